// The numbers of one field of an imported row: "18", "11 21 27 36 62",
// "18|30|40", "03-11-25-30-41 (B-07)", "8-1-0", "18.0".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The tokens of a numbers field, appended to tokens: runs of characters
// between blanks, tabs, "|", ",", ";" and parentheses, and "-" between two
// tokens. A "-" that begins a token is its sign ("-1" stays one token, never
// 1). The "B" that marks the bonus ball of the stored form ("(B-07)") is no
// token: the index of the token after it is returned, or npos when the field
// has no such mark.
size_t AddNumberTokens(std::string_view field, std::vector<std::string_view>& tokens);

// The numbers of a field made only of digits and blanks, tabs, "|", ","
// and ";" (most fields of most files), counted in one look: how many there
// are, and the value and length of the first. False for any other field,
// which AddNumberTokens reads.
struct PlainNumbers {
  size_t count = 0;
  int first = 0;
  size_t firstLength = 0;
};
bool ReadPlainNumbers(std::string_view field, PlainNumbers& numbers);

inline constexpr int kNotANumber = -1;
inline constexpr int kNegativeNumber = -2;

// The value of a token: its digits, with a fraction of zeros allowed
// ("18.0" is 18); kNegativeNumber for "-" and digits, kNotANumber for
// anything else. Values above a million are held there, out of every range
// (years of four digits stay what they are).
int NumberValue(std::string_view token);

// A text shown in a message, between double quotes and cut after 40
// characters, so that a long field makes no long message; control
// characters of the file stand as "?" (see Printable).
std::string Shown(std::string_view text);

// Text of a file as a message may show it: control characters (a terminal
// would act on them) stand as "?".
std::string Printable(std::string_view text);

}  // namespace krv
