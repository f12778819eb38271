#include "cli/json_drawings.h"

#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>

namespace krv {
namespace {

using Json = nlohmann::json;

// An iterator over the text for the parser that counts the line ends it
// passes, so that each drawing can be given the line it begins on.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  LineCountingIterator(const char* at, int* line) : at_(at), line_(line) {}
  reference operator*() const { return *at_; }
  LineCountingIterator& operator++() {
    if (*at_ == '\n') ++*line_;
    ++at_;
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const LineCountingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  int* line_;
};

// Builds the rows from the parser's events. Depth 1 is the document's
// outer value; the drawings are the objects of the drawings list.
class DrawingsReader : public nlohmann::json_sax<Json> {
 public:
  explicit DrawingsReader(JsonRows& rows, const int& line) : rows_(rows), line_(line) {}

  bool FoundList() const { return listSeen_; }

  bool null() override { return Scalar("null", true); }
  bool boolean(bool value) override { return Scalar(value ? "true" : "false", true); }
  bool number_integer(number_integer_t value) override {
    return Scalar(std::to_string(value), true);
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Scalar(std::to_string(value), true);
  }
  bool number_float(number_float_t, const string_t& text) override { return Scalar(text, true); }
  bool string(string_t& value) override { return Scalar(value, false); }
  bool binary(binary_t&) override { return Fail("binary data"); }

  bool start_object(std::size_t) override {
    if (!Enter()) return false;
    if (InList()) {
      // A drawing begins.
      drawingDepth_ = depth_;
      date_.clear();
      numbers_.clear();
      bonus_.clear();
      rows_.lines.push_back(line_);
    } else if (InNumbers()) {
      return Fail("the numbers of a drawing are numbers, not objects");
    }
    return true;
  }
  bool end_object() override {
    if (depth_ == drawingDepth_) {
      // Texts holding a separator or a quote cannot stand in a row; they
      // are no dates, so they are dropped for the row to be refused as
      // dateless.
      if (date_.find_first_of(",\"\r\n") != std::string::npos) date_.clear();
      rows_.csv += date_ + "," + numbers_ + "," + bonus_ + "\n";
      drawingDepth_ = 0;
    }
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (!Enter()) return false;
    if (InNumbers()) {
      if (numbersDepth_ != 0) return Fail("the numbers of a drawing are numbers, not lists");
      numbersDepth_ = depth_;
      return true;
    }
    // The document itself, or the "drawings" member of the outer object.
    const bool listPlace = (depth_ == 1) || (depth_ == 2 && topObject_ && key_ == "drawings");
    if (listPlace) {
      if (listDepth_ != 0 || listSeen_) return Fail("two \"drawings\" lists");
      listDepth_ = depth_;
      listSeen_ = true;
    } else if (InList()) {
      return Fail("a drawing is an object with \"date\" and \"numbers\", not a list");
    }
    return true;
  }
  bool end_array() override {
    if (depth_ == numbersDepth_) numbersDepth_ = 0;
    if (depth_ == listDepth_) listDepth_ = -1;  // done: later lists are refused
    --depth_;
    return true;
  }
  bool key(string_t& value) override {
    key_ = value;
    if (depth_ == 1) topObject_ = true;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // "[json.exception.parse_error.101] parse error at line 2, column 16:
    // syntax error ..." reads "line 2, column 16: syntax error ...".
    std::string what = e.what();
    const std::string::size_type at = what.find(" at line ");
    what = at == std::string::npos ? what : what.substr(at + 4);
    return Fail(what, false);
  }

 private:
  bool Enter() {
    ++depth_;
    if (depth_ > kJsonDepthLimit) {
      return Fail("nested deeper than " + std::to_string(kJsonDepthLimit) + " levels");
    }
    return true;
  }
  bool InList() const { return listDepth_ > 0 && depth_ == listDepth_ + 1; }
  // Whether the value coming is the numbers list of a drawing, or in it.
  bool InNumbers() const {
    if (drawingDepth_ == 0) return false;
    if (numbersDepth_ != 0) return depth_ > numbersDepth_;
    return depth_ == drawingDepth_ + 1 && key_ == "numbers";
  }
  bool Scalar(const std::string& text, bool literal) {
    if (drawingDepth_ != 0 && numbersDepth_ != 0 && depth_ == numbersDepth_) {
      if (!literal) return Fail("the numbers of a drawing are numbers, not texts");
      numbers_ += (numbers_.empty() ? "" : " ") + text;
    } else if (drawingDepth_ != 0 && depth_ == drawingDepth_) {
      if (key_ == "date" && !literal) date_ = text;
      if (key_ == "bonus" && literal && text != "null") bonus_ = text;
    } else if (listDepth_ > 0 && depth_ == listDepth_) {
      return Fail("a drawing is an object with \"date\" and \"numbers\"");
    }
    return true;
  }
  bool Fail(const std::string& what, bool withLine = true) {
    if (rows_.error.empty())
      rows_.error = withLine ? "line " + std::to_string(line_) + ": " + what : what;
    return false;
  }

  JsonRows& rows_;
  const int& line_;
  int depth_ = 0;
  bool topObject_ = false;
  bool listSeen_ = false;
  int listDepth_ = 0;     // depth of the drawings list while in it; -1 after it
  int drawingDepth_ = 0;  // depth of the drawing object while in one
  int numbersDepth_ = 0;  // depth of its numbers list while in it
  std::string key_;       // the last key read
  std::string date_, numbers_, bonus_;
};

}  // namespace

bool LooksLikeJson(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

JsonRows JsonDrawingsAsRows(std::string_view text) {
  JsonRows rows;
  rows.csv = "date,numbers,bonus\n";
  int line = 1;
  DrawingsReader reader(rows, line);
  // The iterators carry the end: the text need not end in a null.
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
  const LineCountingIterator first(text.data(), &line);
  const LineCountingIterator last(text.data() + text.size(), &line);
  const bool parsed = Json::sax_parse(first, last, &reader);
  if (parsed && !reader.FoundList() && rows.error.empty()) {
    if (rows.lines.empty()) rows.error = "no \"drawings\" list";
  }
  if (!rows.error.empty()) {
    rows.csv = "date,numbers,bonus\n";
    rows.lines.clear();
  }
  return rows;
}

}  // namespace krv
