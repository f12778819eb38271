// One character cell of the 80x25 text screen and the colour attribute byte.
#pragma once

#include <array>
#include <cstdint>

namespace krv {

// Bits 0-3 foreground, bits 4-6 background, bit 7 blink:
// foreground + 16 * background (+ 128 for blink).
using ColorAttribute = std::uint8_t;

struct ScreenCell {
  std::uint8_t ch = ' ';  // code page 437 character code
  ColorAttribute attr = 7;
  // The background is the light one of its colour (background colours
  // 8-15, such as 12, light red), which the attribute byte cannot hold. The
  // terminal shows it where it has sixteen background colours, else the
  // attribute's own background.
  bool lightBackground = false;
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

// The attribute for a console foreground 0-31 (16-31 blinking) and background 0-7.
constexpr ColorAttribute AttributeOf(int foreground, int background) {
  return static_cast<ColorAttribute>((foreground & 15) | ((background & 7) << 4) |
                                     (foreground >= 16 ? 128 : 0));
}

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// One row of the screen, column c at index c - 1.
using ScreenRow = std::array<ScreenCell, kScreenCols>;

}  // namespace krv
