// The JSON values of the tool's --json output, built with nlohmann-json:
// objects keep their members in the order they were set.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

namespace krv {

using Json = nlohmann::ordered_json;

// A real number for the output: NaN and the infinities stand as null.
Json JsonReal(double value);

// value as indented text (two blanks a level) and a line end. Bytes of a
// text that are not UTF-8 (a hand-edited catalogue) are written as U+FFFD,
// so the output is always valid JSON.
void WriteJson(std::ostream& out, const Json& value);

// text as a JSON string literal, quotes included, with the same
// replacement of bytes that are not UTF-8.
std::string JsonString(std::string_view text);

}  // namespace krv
