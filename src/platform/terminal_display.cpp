#include "platform/terminal_display.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/cp437.h"

namespace krv {

namespace {

// The PC colour order (blue before red) in curses colour numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// curs_set: 0 hidden, 1 normal, 2 block (a shape starting high in the cell).
int CursorMode(const Console& console) {
  if (!console.CursorVisible()) return 0;
  return console.CursorFirstLine() <= 3 ? 2 : 1;
}

}  // namespace

TerminalDisplay::TerminalDisplay(TerminalSession& session) : session_(session) { SetUpColours(); }

void TerminalDisplay::SetUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  colour_ = true;
  sixteen_ = COLORS >= 16 && COLOR_PAIRS > 128;
  // Pair 1 + fg + 16 * bg with all 16 foregrounds, or 1 + fg + 8 * bg with
  // eight where the terminal has only eight colours (bright then is bold).
  const int foregrounds = sixteen_ ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < foregrounds; ++fg) {
      const int pair = 1 + fg + foregrounds * bg;
      if (pair >= COLOR_PAIRS) continue;
      const short fore = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
      init_pair(static_cast<short>(pair), fore, kCursesColour[bg]);
    }
  }
  if (!sixteen_) return;
  // Light backgrounds 8-15 after them: pair 1 + fg + 16 * (bg + 8), as far
  // as the terminal has pairs.
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      const int pair = 1 + fg + 16 * (bg + 8);
      if (pair >= COLOR_PAIRS) return;
      const short fore = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
      init_pair(static_cast<short>(pair), fore, static_cast<short>(kCursesColour[bg] + 8));
      lightTwinsUpTo_ = pair - 128;
    }
  }
}

bool TerminalDisplay::CheckSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resize_term(size.ws_row, size.ws_col);
    clearok(curscr, TRUE);
    diff_.Invalidate();
    cursorRow_ = -1;
  }
  return LINES >= kScreenRows && COLS >= kScreenCols;
}

void TerminalDisplay::DrawCell(const CellChange& change) {
  const ColorAttribute a = change.cell.attr;
  const int fg = a & 15;
  const int bg = (a >> 4) & 7;
  attr_t attrs = (a & 128) ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (colour_) {
    if (sixteen_) {
      pair = static_cast<short>(1 + fg + 16 * bg);
      if (change.cell.lightBackground && 1 + fg + 16 * bg <= lightTwinsUpTo_)
        pair = static_cast<short>(pair + 128);
    } else {
      pair = static_cast<short>(1 + (fg & 7) + 8 * bg);
      if (fg >= 8) attrs |= A_BOLD;
    }
    if (pair >= COLOR_PAIRS) pair = 0;
  } else {
    // Monochrome: light text on dark, reversed where the background is lit.
    if (fg >= 8) attrs |= A_BOLD;
    if (bg == 7 || (bg != 0 && (fg & 7) == 0)) attrs |= A_REVERSE;
  }
  wchar_t text[2] = {static_cast<wchar_t>(Cp437CodePoint(change.cell.ch)), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attrs, pair, nullptr);
  // The bottom-right cell reports ERR (the cursor cannot move on) but is
  // drawn all the same.
  mvadd_wch(change.row - 1, change.col - 1, &cell);
}

void TerminalDisplay::ShowCursor(const Console& console) {
  const int mode = CursorMode(console);
  if (mode != cursorMode_) {
    curs_set(mode);
    cursorMode_ = mode;
  }
  cursorRow_ = console.CursorRow();
  cursorCol_ = console.CursorCol();
  move(cursorRow_ - 1, cursorCol_ - 1);
}

void TerminalDisplay::Flush(Console& console, const std::optional<PointerOverlay>& pointer) {
  if (session_.Generation() != seenGeneration_) {
    seenGeneration_ = session_.Generation();
    diff_.Invalidate();
    cursorRow_ = -1;
    cursorMode_ = -1;
  }
  if (!CheckSize()) {
    // Drawn again after every change of size: the terminal may have wrapped
    // or cleared the message that was there.
    if (!tooSmall_ || LINES != messageRows_ || COLS != messageCols_) {
      tooSmall_ = true;
      messageRows_ = LINES;
      messageCols_ = COLS;
      erase();
      curs_set(0);
      cursorMode_ = 0;
      mvaddnstr(0, 0, kTooSmallMessage, COLS > 0 ? COLS : 0);
      refresh();
    }
    diff_.Invalidate();
    console.ClearDamage();
    return;
  }
  if (tooSmall_) {
    tooSmall_ = false;
    erase();
    diff_.Invalidate();
    cursorRow_ = -1;
    cursorMode_ = -1;
  }
  const std::vector<CellChange> changes = diff_.Update(console, pointer);
  for (const CellChange& change : changes) DrawCell(change);
  const bool cursorMoved = console.CursorRow() != cursorRow_ || console.CursorCol() != cursorCol_;
  const int mode = CursorMode(console);
  // A hidden cursor's moves need not reach the terminal.
  if (changes.empty() && mode == cursorMode_ && (mode == 0 || !cursorMoved)) return;
  ShowCursor(console);
  refresh();
}

void TerminalDisplay::Bell() { beep(); }

}  // namespace krv
