// A small JSON value for the --json output of the tool: built in code,
// written as indented text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krv {

class Json {
 public:
  static Json Null() { return Json(Kind::Null); }
  static Json Bool(bool value);
  static Json Int(long value);
  // NaN and infinities are written as null.
  static Json Real(double value);
  static Json Text(std::string_view value);
  static Json Array() { return Json(Kind::Array); }
  static Json Object() { return Json(Kind::Object); }

  // Adds an element to an array.
  Json& Add(Json value);
  // Adds a member to an object (members keep the order they were set in).
  Json& Set(std::string_view key, Json value);

  // The value as text, indented by two blanks a level, ending in a line end.
  std::string Dump() const;

 private:
  enum class Kind { Null, Literal, Text, Array, Object };
  explicit Json(Kind kind) : kind_(kind) {}
  void Write(std::string& out, int indent) const;

  Kind kind_;
  std::string text_;  // the literal as written, or the string's value
  std::vector<std::pair<std::string, Json>> members_;  // array elements have empty keys
};

// text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace krv
