#include "cli/json_drawings.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace krv {
namespace {

// A reader of the JSON grammar that keeps only what the drawings need:
// texts, numbers as their written form, and the place of each value.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  int Line() const { return line_; }
  const std::string& Error() const { return error_; }
  bool Failed() const { return !error_.empty(); }

  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\n')) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  bool At(char c) {
    SkipBlanks();
    return pos_ < text_.size() && text_[pos_] == c;
  }

  bool Expect(char c) {
    if (At(c)) {
      ++pos_;
      return true;
    }
    Fail(std::string("\"") + c + "\" expected");
    return false;
  }

  bool AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
  }

  std::optional<std::string> String() {
    if (!Expect('"')) return std::nullopt;
    std::string value;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c == '\n') return Fail("a line break inside a text"), std::nullopt;
      if (c == '\\' && pos_ < text_.size()) {
        const char escaped = text_[pos_++];
        switch (escaped) {
          case 'n':
            c = '\n';
            break;
          case 't':
            c = '\t';
            break;
          case 'r':
            c = '\r';
            break;
          case 'b':
            c = '\b';
            break;
          case 'f':
            c = '\f';
            break;
          case 'u':
            // Only the texts of dates and names matter here: any other
            // character stands as a question mark.
            pos_ = std::min(text_.size(), pos_ + 4);
            c = '?';
            break;
          default:
            c = escaped;
        }
      }
      value += c;
    }
    if (!Expect('"')) return std::nullopt;
    return value;
  }

  // A number, true, false or null, as written.
  std::optional<std::string> Literal() {
    SkipBlanks();
    const size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-.0123456789eEtruefalsn").find(text_[pos_]) !=
                                      std::string_view::npos) {
      ++pos_;
    }
    if (pos_ == start) return Fail("a value expected"), std::nullopt;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Skips any value.
  bool SkipValue() {
    if (At('"')) return String().has_value();
    if (At('[') || At('{')) {
      const char close = text_[pos_] == '[' ? ']' : '}';
      const bool object = close == '}';
      ++pos_;
      if (At(close)) return ++pos_, true;
      do {
        if (object && (!String() || !Expect(':'))) return false;
        if (!SkipValue()) return false;
      } while (At(',') && ++pos_);
      return Expect(close);
    }
    return Literal().has_value();
  }

  void Fail(const std::string& what) {
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + what;
  }

  size_t pos_ = 0;

 private:
  std::string_view text_;
  int line_ = 1;
  std::string error_;
};

// One drawing object as a row; false when it is not an object.
bool ReadDrawing(JsonReader& json, std::string& row) {
  std::string date, numbers, bonus;
  if (!json.Expect('{')) return false;
  if (!json.At('}')) {
    do {
      const std::optional<std::string> key = json.String();
      if (!key || !json.Expect(':')) return false;
      if (*key == "date" && json.At('"')) {
        const std::optional<std::string> value = json.String();
        if (!value) return false;
        date = *value;
      } else if (*key == "numbers" && json.At('[')) {
        ++json.pos_;
        if (!json.At(']')) {
          do {
            const std::optional<std::string> value = json.Literal();
            if (!value) return false;
            numbers += (numbers.empty() ? "" : " ") + *value;
          } while (json.At(',') && ++json.pos_);
        }
        if (!json.Expect(']')) return false;
      } else if (*key == "bonus" && !json.At('"') && !json.At('[') && !json.At('{')) {
        const std::optional<std::string> value = json.Literal();
        if (!value) return false;
        if (*value != "null") bonus = *value;
      } else if (!json.SkipValue()) {
        return false;
      }
    } while (json.At(',') && ++json.pos_);
  }
  if (!json.Expect('}')) return false;
  // Texts holding a separator or a quote cannot stand in a row; they are
  // no dates, so they are dropped for the row to be refused as dateless.
  if (date.find_first_of(",\"") != std::string::npos) date.clear();
  row = date + "," + numbers + "," + bonus + "\n";
  return true;
}

}  // namespace

bool LooksLikeJson(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

JsonRows JsonDrawingsAsRows(std::string_view text) {
  JsonRows rows;
  rows.csv = "date,numbers,bonus\n";
  JsonReader json(text);
  bool found = false;
  if (json.At('{')) {
    // The object of krv export: find its "drawings".
    ++json.pos_;
    if (!json.At('}')) {
      do {
        const std::optional<std::string> key = json.String();
        if (!key || !json.Expect(':')) break;
        if (*key == "drawings" && json.At('[')) {
          found = true;
          break;
        }
        if (!json.SkipValue()) break;
      } while (json.At(',') && ++json.pos_);
    }
  } else {
    found = json.At('[');
  }
  if (!found) {
    json.Fail("no \"drawings\" list");
    rows.error = json.Error();
    return rows;
  }
  json.Expect('[');
  if (!json.At(']')) {
    do {
      json.SkipBlanks();
      const int line = json.Line();
      std::string row;
      if (!ReadDrawing(json, row)) break;
      rows.csv += row;
      rows.lines.push_back(line);
    } while (json.At(',') && ++json.pos_);
  }
  if (!json.Failed()) json.Expect(']');
  rows.error = json.Error();
  return rows;
}

}  // namespace krv
