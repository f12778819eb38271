#include "data/typed_number.h"

namespace krv {

int TypedNumberValue(std::string_view text) {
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
  // Held to the 16-bit range like every count of the programs.
  const int limit = negative ? 32768 : 32767;
  int value = 0;
  for (skipBlanks(); pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; skipBlanks()) {
    value = value * 10 + (text[pos++] - '0');
    if (value > limit) value = limit;
  }
  return negative ? -value : value;
}

}  // namespace krv
