// What the charts of a database are drawn from: its drawings, checked as
// krv stats checks them, and the window of the last N of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/chart_model.h"
#include "cli/data_access.h"

namespace krv {

struct ChartSource {
  Database database;
  std::vector<std::vector<int>> values;  // of every drawing, bonus last
  size_t from = 0;                       // the first drawing of the window

  // The window as the chart model takes it.
  ChartData Data() const;
  // The highest bonus ball drawn in the whole database: the bonus balls are
  // charted from 1 to it, as the catalogue holds no range for them.
  int BonusHighest() const;
};

// The drawings from `from` on of database, with values (every drawing's
// values), as the chart model takes them.
ChartData ChartDataOf(const Database& database, const std::vector<std::vector<int>>& values,
                      size_t from);

// The database name, its drawings checked (numbers in range, none twice);
// a database without drawings fails with exit status 2, a --last below 1
// with status 1.
ChartSource LoadChartSource(const DataFolder& folder, const std::string& name,
                            std::optional<int> last);

}  // namespace krv
