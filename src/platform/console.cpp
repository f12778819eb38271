/*
 * Keeps the screen's cells and records which rows changed. Printing and clearing reach the cells
 * through PutCell, which marks a row damaged only when a cell really differs; Reset and scrolling
 * write the cells directly and so must mark the rows themselves. Marks stay until ClearDamage.
 * Positions count from 1 in the interface and from 0 in the arrays.
 */
#include "platform/console.h"

#include <algorithm>

namespace krv {

namespace {
bool OnScreen(int row, int col) {
  return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}
}  // namespace

Console::Console() { Reset(); }

void Console::Reset() {
  for (auto& row : cells_) row.fill(ScreenCell{});
  damaged_.fill(true);
  cursorRow_ = cursorCol_ = 1;
  foreground_ = 7;
  background_ = 0;
  printTop_ = 1;
  printBottom_ = kScreenRows;
  cursorVisible_ = false;
  cursorFirst_ = 6;
  cursorLast_ = 7;
}

ScreenCell Console::Cell(int row, int col) const {
  if (!OnScreen(row, col)) return ScreenCell{};
  return cells_[row - 1][col - 1];
}

void Console::PutCell(int row, int col, ScreenCell cell) {
  if (!OnScreen(row, col)) return;
  ScreenCell& target = cells_[row - 1][col - 1];
  if (target == cell) return;
  target = cell;
  damaged_[row - 1] = true;
}

void Console::Put(int row, int col, std::uint8_t ch, ColorAttribute attr) {
  PutCell(row, col, ScreenCell{ch, attr});
}

void Console::PutAttribute(int row, int col, ColorAttribute attr) {
  // Checked before PutCell does, because the old character is read from the array first.
  if (!OnScreen(row, col)) return;
  PutCell(row, col, ScreenCell{cells_[row - 1][col - 1].ch, attr});
}

void Console::Locate(int row, int col) {
  if (row > 0) cursorRow_ = std::clamp(row, 1, kScreenRows);
  if (col > 0) cursorCol_ = std::clamp(col, 1, kScreenCols);
}

void Console::SetColor(int foreground, int background) {
  if (foreground >= 0) foreground_ = foreground & 31;
  if (background >= 0) background_ = background & 7;
}

void Console::ScrollPrintArea() {
  // Index r holds the row below row r, so each row takes the one under it. Working from the top
  // matters: the other way round, the bottom row would be copied over all of them.
  for (int r = printTop_; r < printBottom_; ++r) {
    cells_[r - 1] = cells_[r];
    damaged_[r - 1] = true;
  }
  const ScreenCell blank{' ', CurrentAttribute()};
  cells_[printBottom_ - 1].fill(blank);
  damaged_[printBottom_ - 1] = true;
}

void Console::NextLine() {
  cursorCol_ = 1;
  // Scrolls only from the area's bottom row; a cursor below the area just moves down and stops at
  // row 25.
  if (cursorRow_ == printBottom_) {
    ScrollPrintArea();
  } else if (cursorRow_ < kScreenRows) {
    ++cursorRow_;
  }
}

void Console::Print(std::string_view text, bool endLine) {
  for (char c : text) {
    // The column can stand at 81 after a full row. So 80 characters from column 1 with endLine
    // move down one row, not two.
    if (cursorCol_ > kScreenCols) NextLine();
    Put(cursorRow_, cursorCol_, static_cast<std::uint8_t>(c), CurrentAttribute());
    ++cursorCol_;
  }
  // Without endLine a text that ends on column 80 leaves the line break
  // pending until more text comes, so the bottom row never scrolls by itself.
  if (endLine) NextLine();
}

void Console::ClearPrintArea() {
  const ScreenCell blank{' ', CurrentAttribute()};
  for (int r = printTop_; r <= printBottom_; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) PutCell(r, c, blank);
  }
  cursorRow_ = printTop_;
  cursorCol_ = 1;
}

void Console::SetPrintArea(int top, int bottom) {
  top = std::clamp(top, 1, kScreenRows);
  // Clamped against the adjusted top, so the area has at least one row: 10 and 5 give row 10
  // alone.
  bottom = std::clamp(bottom, top, kScreenRows);
  printTop_ = top;
  printBottom_ = bottom;
  cursorRow_ = top;
  cursorCol_ = 1;
}

void Console::ShowCursor(bool visible) { cursorVisible_ = visible; }

void Console::SetCursorShape(int firstLine, int lastLine) {
  cursorFirst_ = std::clamp(firstLine, 0, 7);
  cursorLast_ = std::clamp(lastLine, 0, 7);
}

bool Console::RowDamaged(int row) const {
  return row >= 1 && row <= kScreenRows && damaged_[row - 1];
}

void Console::ClearDamage() { damaged_.fill(false); }

}  // namespace krv
