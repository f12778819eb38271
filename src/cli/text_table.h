// The tables the tool prints: columns under a header row, numbers aligned
// on the right, or the same rows as a JSON array of objects.
#pragma once

#include <string>
#include <vector>

#include "cli/json_value.h"

namespace krv {

struct TableCell {
  std::string text;  // as shown in the text table
  Json json;         // as written in the JSON output
  bool right = false;

  // A text from a file is shown visibly (see VisibleText) and cut like a
  // name in a message (see ShownName); the JSON output keeps it whole.
  static TableCell Text(const std::string& text);
  static TableCell Int(long value);
  // Shown with decimals digits after the point.
  static TableCell Real(double value, int decimals);
  // "-" in the text table, null in the JSON output.
  static TableCell Missing();
};

class TextTable {
 public:
  // keys name the columns in the JSON output, headers in the text.
  TextTable(std::vector<std::string> headers, std::vector<std::string> keys);
  void AddRow(std::vector<TableCell> row);

  // Columns two blanks apart, every line ending in a line feed.
  std::string Text() const;
  Json ToJson() const;
  bool Empty() const { return rows_.empty(); }

 private:
  std::vector<std::string> headers_;
  std::vector<std::string> keys_;
  std::vector<std::vector<TableCell>> rows_;
};

}  // namespace krv
