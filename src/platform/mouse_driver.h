// The emulated mouse driver, fed by the terminal's mouse reports.
//
// It keeps what the classic text-mode driver keeps: the buttons held, the
// pointer position in pixel units (8 per cell, 0 for row 1 / column 1), press
// and release counters per button with the position of the last one, the
// show/hide count (hidden at reset, visible when the count is back at 0) and
// the software text pointer masks. Without a driver (the terminal does not
// report the mouse) every query reports no button, no presses, no releases.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/screen_cell.h"

namespace krv {

namespace button {
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kMiddle = 2;
}  // namespace button

// Where and how the software pointer is shown over the console.
struct PointerOverlay {
  int row = 1;
  int col = 1;
  std::uint16_t screenMask = 0x77FF;
  std::uint16_t pointerMask = 0x7700;
};

// The cell shown under the software pointer: (cell AND screen mask) XOR
// pointer mask, a cell being character + 256 * attribute.
ScreenCell PointerCell(ScreenCell cell, std::uint16_t screenMask, std::uint16_t pointerMask);

class MouseDriver {
 public:
  // Whether a driver is present (the terminal reports the mouse).
  void SetPresent(bool present) { present_ = present; }
  bool Present() const { return present_; }

  // Events from the terminal; cells counted from 1.
  void MoveTo(int row, int col);
  void Press(int which, int row, int col);
  void Release(int which, int row, int col);
  // A key came while buttons were down: their releases may never come (a
  // terminal that lost them), so the buttons count as up from here on,
  // without a release to count.
  void ForgetButtons() { buttons_ = 0; }

  // The driver functions 0-6 and 10: the four registers in, results out.
  void Call(int& ax, int& bx, int& cx, int& dx);

  int Buttons() const { return present_ ? buttons_ : 0; }
  int X() const { return x_; }
  int Y() const { return y_; }
  bool PointerShown() const { return showCount_ >= 0; }
  int ShowCount() const { return showCount_; }
  // The pointer to draw over the console, when it is shown. Until the
  // terminal reports the mouse for the first time there is none to draw: a
  // user of the keyboard alone never sees it stand on the text, and most
  // terminals show a pointer of their own.
  std::optional<PointerOverlay> Overlay() const;

 private:
  struct Counter {
    int count = 0;
    int x = 0;
    int y = 0;
  };
  void Reset();
  void SetPosition(int x, int y);

  bool present_ = false;
  bool reported_ = false;  // the terminal has reported the mouse
  int buttons_ = 0;
  int x_ = 320;
  int y_ = 96;
  int showCount_ = -1;
  std::uint16_t screenMask_ = 0x77FF;
  std::uint16_t pointerMask_ = 0x7700;
  std::array<Counter, 3> presses_{};
  std::array<Counter, 3> releases_{};
};

}  // namespace krv
