// Code page 437, the character set of the PC text screen, and its Unicode
// equivalents (the glyphs of the control range included: 4 is ♦, 16 ►, ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace krv {

// The UTF-8 text of the glyph shown for a CP437 code. Code 0 shows as a blank.
std::string_view Cp437ToUtf8(unsigned char code);
// Decodes one UTF-8 character to its Unicode code point.
char32_t Cp437CodePoint(unsigned char code);
// A whole CP437 text as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);
// A UTF-8 text as CP437 codes; characters without a CP437 code become '?'.
// Lets the code write texts such as "╔═╗" as they look.
std::string Utf8ToCp437(std::string_view utf8);
// The CP437 code whose glyph is the Unicode code point, if there is one.
std::optional<unsigned char> Cp437FromCodePoint(char32_t codePoint);

}  // namespace krv
