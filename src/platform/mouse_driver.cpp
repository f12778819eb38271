/*
 * Turns terminal mouse events and numbered driver calls into one shared state of position, buttons
 * and counters, from which Overlay derives the pointer to draw. Press and Release go through
 * MoveTo first, so the counters they store hold the new position. Call works through its four
 * registers in place, and a function it doesn't handle leaves them as they were.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

namespace krv {

ScreenCell PointerCell(ScreenCell cell, std::uint16_t screenMask, std::uint16_t pointerMask) {
  const std::uint16_t value = static_cast<std::uint16_t>(cell.ch | (cell.attr << 8));
  // With the default masks an 'A' in attribute 7 is 0x0741; the AND keeps 0x0741 and the XOR gives
  // 0x7041, the same character with its colours swapped.
  const std::uint16_t shown = static_cast<std::uint16_t>((value & screenMask) ^ pointerMask);
  return ScreenCell{static_cast<std::uint8_t>(shown & 0xFF),
                    static_cast<ColorAttribute>(shown >> 8)};
}

void MouseDriver::SetPosition(int x, int y) {
  // Text mode: positions snap to whole cells.
  x_ = std::clamp(x, 0, (kScreenCols - 1) * 8) / 8 * 8;
  // Dividing and multiplying by 8 drops the remainder: y = 100 becomes 96, which is row 13.
  y_ = std::clamp(y, 0, (kScreenRows - 1) * 8) / 8 * 8;
}

void MouseDriver::MoveTo(int row, int col) {
  // Set here and not in SetPosition, so a program placing the pointer through function 4 doesn't
  // make it appear.
  reported_ = true;
  SetPosition((col - 1) * 8, (row - 1) * 8);
}

void MouseDriver::Press(int which, int row, int col) {
  if (which < 0 || which > 2) return;
  MoveTo(row, col);
  buttons_ |= 1 << which;
  presses_[which] = Counter{presses_[which].count + 1, x_, y_};
}

void MouseDriver::Release(int which, int row, int col) {
  if (which < 0 || which > 2) return;
  MoveTo(row, col);
  // The pointer has already moved by now; only the button and its counter stay untouched.
  if (!(buttons_ & (1 << which))) return;  // a release without its press
  buttons_ &= ~(1 << which);
  releases_[which] = Counter{releases_[which].count + 1, x_, y_};
}

void MouseDriver::Reset() {
  buttons_ = 0;
  SetPosition(320, 96);
  showCount_ = -1;
  screenMask_ = 0x77FF;
  pointerMask_ = 0x7700;
  presses_ = {};
  releases_ = {};
}

void MouseDriver::Call(int& ax, int& bx, int& cx, int& dx) {
  const int function = ax;
  switch (function) {
    case 0:  // reset
      if (present_) {
        Reset();
        ax = -1;
        bx = 3;
      } else {
        ax = 0;
        bx = 0;
      }
      return;
    case 1:  // show pointer
      // The count stops at 0, so extra shows can't be saved up, while two hides need two shows.
      if (showCount_ < 0) ++showCount_;
      return;
    case 2:  // hide pointer
      --showCount_;
      return;
    case 3:  // get state
      bx = Buttons();
      cx = x_;
      dx = y_;
      return;
    case 4:  // set pointer position
      SetPosition(cx, dx);
      return;
    case 5:    // press information
    case 6: {  // release information
      const int which = std::clamp(bx, 0, 2);
      Counter& counter = function == 5 ? presses_[which] : releases_[which];
      ax = Buttons();
      bx = present_ ? counter.count : 0;
      cx = counter.x;
      dx = counter.y;
      // Reading uses up the count but leaves the position of the last event.
      counter.count = 0;
      return;
    }
    case 10:  // text pointer: only the software pointer exists here
      if (bx == 0) {
        screenMask_ = static_cast<std::uint16_t>(cx);
        pointerMask_ = static_cast<std::uint16_t>(dx);
      }
      return;
    default:
      return;
  }
}

std::optional<PointerOverlay> MouseDriver::Overlay() const {
  if (!present_ || !reported_ || showCount_ < 0) return std::nullopt;
  return PointerOverlay{y_ / 8 + 1, x_ / 8 + 1, screenMask_, pointerMask_};
}

}  // namespace krv
