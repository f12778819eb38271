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

// The lines of a text one after the other, without a list of them all.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  // The next line, false at the end of the text.
  bool Next(std::string_view& line);
  // Where the next line begins in the text.
  size_t Offset() const { return pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  size_t lf_ = 0;  // the next LF at or after pos_ once looked for, or the text's size
  bool lfKnown_ = false;
};

// The text cut into count consecutive parts, each beginning at the start of
// a line (some may be empty); every line break ends a line of its part.
std::vector<std::string_view> PartsAtLines(std::string_view text, size_t count);

// The separator of the rows: among comma, semicolon and tab, the one found
// the same number of times (at least once) outside quotes in each of the
// first non-blank lines, tab before semicolon before comma; when none is
// that regular, the one found most often in the first line; comma when the
// lines hold none.
char DetectSeparator(const std::vector<NumberedLine>& lines);

// Splits one row into fields, each trimmed of surrounding blanks and with
// its quotes removed. Fields usually are views into the line; a field with
// "" inside its quotes is unescaped into storage, which must outlive them.
// A row of more than kMostFields fields is cut there (no drawing row has
// that many), so that one huge line takes no memory beyond its text.
class FieldSplitter {
 public:
  static constexpr size_t kMostFields = 256;

  explicit FieldSplitter(char separator) : separator_(separator) {}
  const std::vector<std::string_view>& Split(std::string_view line);
  // Whether the last row split had more than kMostFields fields.
  bool Overflowed() const { return overflowed_; }

 private:
  char separator_;
  bool overflowed_ = false;
  std::vector<std::string_view> fields_;
  std::deque<std::string> storage_;  // a deque keeps its strings in place
};

// True when a line holds nothing but blanks and separators.
bool IsEmptyRow(std::string_view line, char separator);

}  // namespace krv
