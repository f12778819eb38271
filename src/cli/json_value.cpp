#include "cli/json_value.h"

#include <cmath>
#include <cstdio>

namespace krv {

Json Json::Bool(bool value) {
  Json json(Kind::Literal);
  json.text_ = value ? "true" : "false";
  return json;
}

Json Json::Int(long value) {
  Json json(Kind::Literal);
  json.text_ = std::to_string(value);
  return json;
}

Json Json::Real(double value) {
  if (!std::isfinite(value)) return Null();
  Json json(Kind::Literal);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  json.text_ = buffer;
  return json;
}

Json Json::Text(std::string_view value) {
  Json json(Kind::Text);
  json.text_ = value;
  return json;
}

Json& Json::Add(Json value) {
  members_.emplace_back(std::string(), std::move(value));
  return *this;
}

Json& Json::Set(std::string_view key, Json value) {
  members_.emplace_back(std::string(key), std::move(value));
  return *this;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void Json::Write(std::string& out, int indent) const {
  switch (kind_) {
    case Kind::Null:
      out += "null";
      return;
    case Kind::Literal:
      out += text_;
      return;
    case Kind::Text:
      out += JsonString(text_);
      return;
    case Kind::Array:
    case Kind::Object:
      break;
  }
  const bool object = kind_ == Kind::Object;
  if (members_.empty()) {
    out += object ? "{}" : "[]";
    return;
  }
  // Arrays of plain values (the numbers of a drawing) stay on one line.
  const bool flat = !object && members_.front().second.kind_ == Kind::Literal;
  out += object ? '{' : '[';
  const std::string inner(static_cast<size_t>(indent + 2), ' ');
  for (size_t i = 0; i < members_.size(); ++i) {
    if (i > 0) out += flat ? ", " : ",";
    if (!flat) out += "\n" + inner;
    if (object) out += JsonString(members_[i].first) + ": ";
    members_[i].second.Write(out, indent + 2);
  }
  if (!flat) out.append(1, '\n').append(static_cast<size_t>(indent), ' ');
  out += object ? '}' : ']';
}

std::string Json::Dump() const {
  std::string out;
  Write(out, 0);
  return out + "\n";
}

}  // namespace krv
