// The in-memory 80x25 console: cells, cursor, colours and print area.
//
// This is the single source of truth for what the screen shows; every screen
// of the programs draws into it and the terminal back end only mirrors it.
// Rows and columns are counted from 1. Writes outside the screen are dropped.
#pragma once

#include <array>
#include <string_view>

#include "platform/screen_cell.h"

namespace krv {

class Console {
 public:
  Console();

  // Direct cell access (no cursor movement, no scrolling).
  ScreenCell Cell(int row, int col) const;
  void Put(int row, int col, std::uint8_t ch, ColorAttribute attr);
  void PutAttribute(int row, int col, ColorAttribute attr);
  void PutCell(int row, int col, ScreenCell cell);

  // Console operations of the toolkit.
  // Moves the cursor; a value of 0 leaves that coordinate unchanged.
  void Locate(int row, int col);
  // Sets the current colours: foreground 0-31 (16-31 blink), background 0-7;
  // a negative value leaves that colour unchanged.
  void SetColor(int foreground, int background = -1);
  // Prints CP437 text at the cursor in the current colours. With endLine the
  // cursor then goes to column 1 of the next row, scrolling the print area
  // when it was on its bottom row; otherwise it stays just behind the text.
  // Text reaching column 80 continues on the next row.
  void Print(std::string_view text, bool endLine);
  // Clears the print area to spaces in the current colours; cursor to its
  // top-left cell.
  void ClearPrintArea();
  void SetPrintArea(int top, int bottom);
  void ShowCursor(bool visible);
  void SetCursorShape(int firstLine, int lastLine);
  // Back to the power-on state: grey on black, full print area, cursor home.
  void Reset();

  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  ColorAttribute CurrentAttribute() const { return AttributeOf(foreground_, background_); }
  int PrintTop() const { return printTop_; }
  int PrintBottom() const { return printBottom_; }
  bool CursorVisible() const { return cursorVisible_; }
  int CursorFirstLine() const { return cursorFirst_; }
  int CursorLastLine() const { return cursorLast_; }

  // Rows changed since the last ClearDamage (for the display's diffing).
  bool RowDamaged(int row) const;
  void ClearDamage();

 private:
  void ScrollPrintArea();
  void NextLine();

  std::array<std::array<ScreenCell, kScreenCols>, kScreenRows> cells_{};
  std::array<bool, kScreenRows> damaged_{};
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  int foreground_ = 7;
  int background_ = 0;
  int printTop_ = 1;
  int printBottom_ = kScreenRows;
  bool cursorVisible_ = false;
  int cursorFirst_ = 6;
  int cursorLast_ = 7;
};

}  // namespace krv
