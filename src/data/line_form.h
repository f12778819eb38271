// The line form of the catalogue and drawing files: one record per line,
// text fields between double quotes with nothing escaped, fields separated by
// one comma, integers in plain decimal, every line ending in CR LF.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// One field of a line to write: a text (quoted) or an integer (bare).
class LineField {
 public:
  LineField(std::string_view text) : text_(text), isText_(true) {}
  LineField(const std::string& text) : text_(text), isText_(true) {}
  LineField(const char* text) : text_(text), isText_(true) {}
  LineField(int value) : value_(value), isText_(false) {}

  std::string_view text() const { return text_; }
  int value() const { return value_; }
  bool isText() const { return isText_; }

 private:
  std::string_view text_;
  int value_ = 0;
  bool isText_;
};

// True when text can stand between quotes on one line: it holds no double
// quote, carriage return or line feed.
bool IsWritableText(std::string_view text);

// Appends one line made of fields to out. Returns false and appends nothing
// when a text field is not writable, so a broken line is never produced.
bool AppendLine(std::string& out, std::initializer_list<LineField> fields);

// Reads records from the text of a file, one record per line.
//
// Rules, chosen so that hand-edited files read predictably and no line can
// swallow its neighbours:
// - A line ends at CR LF, at a lone LF or at a lone CR. Lines that are empty
//   or hold only blanks (space, tab) are skipped.
// - Leading blanks of a field are skipped. A field that then starts with a
//   double quote runs to its closing quote; whatever follows the closing
//   quote up to the next comma is ignored. A quote that is never closed runs
//   to the end of its line. Any other field runs to the next comma or the
//   end of the line.
// - Fields missing at the end of a line are empty; fields beyond those asked
//   for are ignored. Any other byte, NUL included, is ordinary text.
// The fields are views into the text given to the constructor.
class LineReader {
 public:
  explicit LineReader(std::string_view text);

  // Fills fields with the next record. Returns false at the end of the text.
  bool Next(std::span<std::string_view> fields);

 private:
  size_t Find(char c) const;
  size_t LineEnd();

  std::string_view text_;
  size_t pos_ = 0;
  // Where the next CR and LF at or after pos_ are, npos when there is none.
  size_t nextCr_;
  size_t nextLf_;
};

// The integer value of a field: an optional sign and the leading digits after
// any blanks, held to the 16-bit range; 0 when there are no digits.
int FieldInteger(std::string_view field);

}  // namespace krv
