// Rows of delimited text as spreadsheets and lottery web sites write them:
// comma, semicolon or tab separated, fields optionally between double
// quotes with "" standing for a quote inside them. A row is one line; a
// quote that is not closed runs to the end of its line.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// One line of a text with its 1-based line number; the line end (CR LF, LF
// or CR) is not part of the text.
struct NumberedLine {
  int number;
  std::string_view text;
};

std::vector<NumberedLine> SplitNumberedLines(std::string_view text);

// The separator of the rows: among comma, semicolon and tab, the one found
// the same number of times (at least once) outside quotes in each of the
// first non-blank lines, tab before semicolon before comma; when none is
// that regular, the one found most often in the first line; comma when the
// lines hold none.
char DetectSeparator(const std::vector<NumberedLine>& lines);

// Splits one row into fields, each trimmed of surrounding blanks and with
// its quotes removed. Fields usually are views into the line; a field with
// "" inside its quotes is unescaped into storage, which must outlive them.
class FieldSplitter {
 public:
  explicit FieldSplitter(char separator) : separator_(separator) {}
  const std::vector<std::string_view>& Split(std::string_view line);

 private:
  char separator_;
  std::vector<std::string_view> fields_;
  std::deque<std::string> storage_;  // a deque keeps its strings in place
};

// True when a line holds nothing but blanks and separators.
bool IsEmptyRow(std::string_view line, char separator);

}  // namespace krv
