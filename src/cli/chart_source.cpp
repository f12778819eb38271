#include "cli/chart_source.h"

#include <algorithm>

#include "cli/command_error.h"
#include "cli/game_names.h"

namespace krv {

ChartData ChartDataOf(const Database& database, const std::vector<std::vector<int>>& values,
                      size_t from) {
  ChartData data;
  data.name = database.entry.name;
  data.game = database.info;
  data.gameText = GamePhrase(*database.info);
  if (!database.info->digitGame) data.gameText += ", numbers 1-" + std::to_string(database.highest);
  data.highest = database.highest;
  data.drawings = std::span<const Drawing>(database.drawings).subspan(from);
  data.values = std::span<const std::vector<int>>(values).subspan(from);
  data.totalDrawings = static_cast<int>(values.size());
  return data;
}

ChartData ChartSource::Data() const { return ChartDataOf(database, values, from); }

int ChartSource::BonusHighest() const {
  int highest = 0;
  const size_t main = static_cast<size_t>(database.info->mainNumbers);
  for (const std::vector<int>& drawing : values) {
    if (drawing.size() > main) highest = std::max(highest, drawing.back());
  }
  return highest;
}

ChartSource LoadChartSource(const DataFolder& folder, const std::string& name,
                            std::optional<int> last) {
  if (last && *last < 1) {
    throw CommandError(kExitUsage, "--last", "the number of drawings must be at least 1");
  }
  ChartSource source;
  source.database = LoadDatabase(folder, name);
  source.values = DrawingValues(source.database, true);
  if (source.values.empty()) {
    throw CommandError(kExitData, source.database.fileName, "holds no drawings");
  }
  const size_t total = source.values.size();
  source.from = last ? total - std::min(total, static_cast<size_t>(*last)) : 0;
  return source;
}

}  // namespace krv
