// Numbers as the charts and their reports write them.
#pragma once

#include <string>

namespace krv {

// value with decimals digits after the point ("158.56").
std::string FixedText(double value, int decimals);

// "1,234" for 1234.
std::string GroupedNumber(long value);

}  // namespace krv
