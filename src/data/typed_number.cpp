#include "data/typed_number.h"

namespace krv {

int LeadingInteger(std::string_view text, bool blanksBetweenDigits) {
  size_t pos = 0;
  const auto skipBlanks = [&] {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  };
  skipBlanks();
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (blanksBetweenDigits) skipBlanks();
  // Held to the 16-bit range like every count of the programs.
  const int limit = negative ? 32768 : 32767;
  int value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos++] - '0');
    if (value > limit) value = limit;
    if (blanksBetweenDigits) skipBlanks();
  }
  return negative ? -value : value;
}

}  // namespace krv
