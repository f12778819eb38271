// Random screens for checking the terminal back end: windows, texts, lines,
// shades and single cells in random colours, the text cursor and the
// software mouse pointer, a band of rows moved up or down as a list
// scrolls, changed a little or a lot from one step to the next. The same seed gives the same
// screens, so two processes can draw and check the same sequence.
#pragma once

#include <iterator>
#include <optional>
#include <random>

#include "platform/console.h"
#include "platform/mouse_driver.h"

namespace krv::test {

class RandomScreens {
 public:
  explicit RandomScreens(unsigned seed) : random_(seed) {}

  // One step: mostly small changes, sometimes a whole new screen.
  void Step(Console& console) {
    switch (Below(14)) {
      case 0:
        Full(console);
        break;
      case 1:
      case 2:
        Box(console);
        break;
      case 3:
      case 4:
        Text(console);
        break;
      case 5:
        console.Put(Row(), Col(), Character(), Attribute());
        break;
      case 6:
        pointer_.reset();
        if (Below(2)) pointer_ = PointerOverlay{Row(), Col()};
        break;
      case 7:
        if (pointer_)
          pointer_->col = std::min(pointer_->col + 1, kScreenCols);
        else
          pointer_ = PointerOverlay{Row(), Col()};
        break;
      case 8:
        console.ShowCursor(Below(2) == 0);
        console.SetCursorShape(Below(2) ? 0 : 6, 7);
        console.Locate(Row(), Col());
        break;
      case 9:
        // A column of like cells, as a window's side.
        for (int r = Row(), c = Col(), n = Below(10), a = Attribute(); n >= 0 && r <= kScreenRows;
             --n, ++r)
          console.Put(r, c, 186, static_cast<ColorAttribute>(a));
        break;
      case 10:
      case 11:
        Scroll(console);
        break;
      default:
        for (int n = Below(6); n >= 0; --n) console.Put(Row(), Col(), Character(), Attribute());
    }
  }

  // A whole screen: a background, then windows and texts over it.
  void Full(Console& console) {
    const ColorAttribute background = Attribute();
    const std::uint8_t fill = Below(3) == 0 ? 176 : ' ';
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c) console.Put(r, c, fill, background);
    for (int n = Below(5); n >= 0; --n) Box(console);
    for (int n = Below(8); n >= 0; --n) Text(console);
  }

  const std::optional<PointerOverlay>& Pointer() const { return pointer_; }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int Row() { return 1 + Below(kScreenRows); }
  int Col() { return 1 + Below(kScreenCols); }
  // Mostly the colours screens use, sometimes any attribute at all.
  ColorAttribute Attribute() {
    static constexpr ColorAttribute kCommon[] = {0x07, 0x17, 0x1F, 0x1E, 0x30, 0x38,
                                                 0x0E, 0x4F, 0x70, 0x08, 0x9F, 0x74};
    if (Below(4) == 0) return static_cast<ColorAttribute>(Below(256));
    return kCommon[Below(static_cast<int>(std::size(kCommon)))];
  }
  std::uint8_t Character() {
    switch (Below(6)) {
      case 0:
        return ' ';
      case 1:
        return static_cast<std::uint8_t>(176 + Below(48));  // shades, lines, blocks
      case 2:
        return static_cast<std::uint8_t>(Below(256));
      default:
        return static_cast<std::uint8_t>('!' + Below(94));
    }
  }
  // A framed window filled with blanks, as the toolkit draws them.
  void Box(Console& console) {
    const int top = Row(), left = Col();
    const int bottom = std::min(kScreenRows, top + Below(12));
    const int right = std::min(kScreenCols, left + Below(50));
    const ColorAttribute attr = Attribute();
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) {
        std::uint8_t ch = ' ';
        if (r == top || r == bottom) ch = 205;
        if (c == left || c == right) ch = 186;
        console.Put(r, c, ch, attr);
      }
  }
  // Rows top..bottom of columns left..right moved by a few lines, as a list
  // in a window scrolls (sometimes the whole width), the new rows written.
  void Scroll(Console& console) {
    const int top = Row();
    const int bottom = std::min(kScreenRows, top + 2 + Below(15));
    const int left = Below(3) == 0 ? 1 : Col();
    const int right =
        left == 1 && Below(2) == 0 ? kScreenCols : std::min(kScreenCols, left + Below(60));
    const int lines = (1 + Below(3)) * (Below(2) == 0 ? 1 : -1);
    const int n = std::min(lines > 0 ? lines : -lines, bottom - top);
    if (lines > 0) {
      for (int r = top; r <= bottom - n; ++r)
        for (int c = left; c <= right; ++c) console.PutCell(r, c, console.Cell(r + n, c));
    } else {
      for (int r = bottom; r >= top + n; --r)
        for (int c = left; c <= right; ++c) console.PutCell(r, c, console.Cell(r - n, c));
    }
    const ColorAttribute attr = Attribute();
    const int first = lines > 0 ? bottom - n + 1 : top;
    for (int r = first; r < first + n; ++r)
      for (int c = left; c <= right; ++c)
        console.Put(r, c, Below(4) == 0 ? ' ' : Character(), attr);
  }
  void Text(Console& console) {
    const int row = Row();
    int col = Col();
    const ColorAttribute attr = Attribute();
    for (int n = Below(40); n >= 0 && col <= kScreenCols; --n, ++col)
      console.Put(row, col, Below(5) == 0 ? ' ' : Character(), attr);
  }

  std::mt19937 random_;
  std::optional<PointerOverlay> pointer_;
};

}  // namespace krv::test
