// Small helpers for the ASCII text of keys, menus, files and command lines,
// written once for every program: the C library's versions depend on the
// locale and take an int that must not be a negative char.
#pragma once

#include <string>
#include <string_view>

namespace krv {

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The lower-case letter of an ASCII capital; any other character as it is.
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
// The same for a key code, which may be outside the char range.
constexpr int LowerAscii(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

inline std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

// The text without the blanks (spaces only) at either end.
constexpr std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text between double quotes, built by appending: GCC 12's optimiser
// warns (-Wrestrict, wrongly) of a literal put before a temporary string.
inline std::string QuotedText(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted += '"';
  return quoted;
}

}  // namespace krv
