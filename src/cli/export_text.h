// The drawings of a database as a CSV or JSON file for other programs: the
// date in ISO form, the numbers as integers, the bonus ball in a column of
// its own, a header row naming the columns. krv import reads either back.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/data_access.h"

namespace krv {

enum class ExportFormat { kCsv, kJson };

// "date,n1,...,n6", "date,d1,d2,d3" or "date,n1,...,n5,bonus".
std::string ExportHeader(const GameTypeInfo& info);

// Writes an export to out as it goes: the head when made, each drawing as
// it is added, the end by Finish. At most one piece of 64 KiB is held.
class ExportWriter {
 public:
  ExportWriter(std::ostream& out, const Database& database, ExportFormat format);
  // values are the drawing's values (DrawingValuesAt), bonus ball last.
  void Add(const std::string& dateKey, const std::vector<int>& values);
  void Finish();

 private:
  void Flush();

  std::ostream& out_;
  const GameTypeInfo& info_;
  ExportFormat format_;
  bool first_ = true;
  std::string buffer_;
};

}  // namespace krv
