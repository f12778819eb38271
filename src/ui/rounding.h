// Rounding of real values to integers: to the nearest, halves to even, the
// rule every screen position and count of the programs follows.
#pragma once

#include <cmath>

namespace krv {

inline int RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double fraction = value - down;
  if (fraction > 0.5) return static_cast<int>(down) + 1;
  if (fraction < 0.5) return static_cast<int>(down);
  const int even = static_cast<int>(down);
  return even % 2 == 0 ? even : even + 1;
}

}  // namespace krv
