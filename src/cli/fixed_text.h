// A number shown with a fixed count of decimals, as the tables and the
// sentences of the tool show figures.
#pragma once

#include <cstdio>
#include <string>

namespace krv {

inline std::string FixedText(double value, int decimals) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace krv
