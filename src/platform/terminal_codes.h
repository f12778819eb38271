// The control sequences of the terminal in use, read once from its terminfo
// entry (padding removed) and evaluated for every position and colour the
// display sends, so that the encoder needs no terminfo calls.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_cell.h"

namespace krv {

struct TerminalCodes {
  // Capabilities without parameters; empty where the terminal has none.
  std::string resetAttributes;  // sgr0
  std::string bold, blink, reverse;
  std::string clearScreen;                       // clear: also homes the cursor
  std::string home, carriageReturn, cursorLeft;  // home, cr, cub1
  // cud1: one row down in the same column. Often a line feed, which the
  // display writes with the terminal's newline translation off.
  std::string cursorDown;
  std::string eraseLine;                             // el: to the end of the line
  std::string enterLineDrawing, exitLineDrawing;     // smacs, rmacs
  std::string enableLineDrawing;                     // enacs: makes smacs work
  std::string hideCursor, showCursor, strongCursor;  // civis, cnorm, cvvis
  std::string wrapOff, wrapOn;                       // rmam, smam
  // ht, tbc, hts: a tab, and clearing and setting the tab stops, with which
  // the display sets its own stops before it moves by tabs.
  std::string nextTab, clearTabs, setTab;

  bool autoWrap = true;          // am
  bool lateWrap = true;          // xenl: the wrap waits for the next character
  bool backgroundErase = false;  // bce: erasing fills with the current background
  // 0 (monochrome), 8, or 16 and more.
  int colours = 0;
  // Foregrounds 0-15 and backgrounds 0-7 in the PC order (blue 1, red 4);
  // with 16 colours also the light backgrounds 8-15.
  std::array<std::string, 16> foreground;
  std::array<std::string, 16> background;
  // For each VT100 line-drawing letter, what the terminal wants sent in the
  // line-drawing set (acsc), 0 where it has no such glyph.
  std::array<char, 128> lineDrawing{};

  // Parameterised moves, indexed by 1-based row and column; a table is empty
  // where the capability is missing.
  std::vector<std::string> cursorTo;    // cup: [(row - 1) * kScreenCols + col - 1]
  std::vector<std::string> column;      // hpa: [col - 1]
  std::vector<std::string> row;         // vpa: [row - 1]
  std::vector<std::string> right;       // cuf: [n - 1]
  std::vector<std::string> left;        // cub: [n - 1]
  std::vector<std::string> eraseChars;  // ech: [n - 1]
  // Scrolling within a region of rows (csr with ind and ri): the region of
  // screen rows top..bottom at [(top - 1) * kScreenRows + bottom - 1], and the
  // whole terminal of n rows at [n - 1] (n up to kRegionTableRows). Empty
  // where the terminal cannot scroll a region.
  std::vector<std::string> scrollRegion;
  std::vector<std::string> wholeRegion;
  std::string scrollForward, scrollReverse;  // ind, ri: one line up, one down
  static constexpr int kRegionTableRows = 512;
  // Left and right margins (smglr, mgc), which narrow a scroll to columns
  // left..right: smglr at [(left - 1) * kScreenCols + right - 1]. Used only
  // where the terminal has said it has them (leftRightMargins, from its
  // answer to the question asked at start-up): terminfo entries name them
  // for terminals, such as tmux, that ignore them.
  std::vector<std::string> setMargins;
  std::string clearMargins;
  bool leftRightMargins = false;

  // Whether a region can be scrolled in some of its columns only.
  bool CanScrollColumns(int terminalRows) const {
    return leftRightMargins && !setMargins.empty() && !clearMargins.empty() &&
           CanScroll(terminalRows);
  }
  const std::string& SetMargins(int first, int last) const {
    return setMargins[static_cast<size_t>((first - 1) * kScreenCols + last - 1)];
  }

  // Whether the display can set tab stops and move to them: a tab of one
  // byte (the CSI form some entries name is not known to every terminal that
  // takes their name), the stops cleared and set, and a move right to each.
  bool CanTab() const {
    return nextTab == "\t" && !clearTabs.empty() && !setTab.empty() && !right.empty();
  }

  // Whether a region of a terminal of that many rows can be scrolled.
  bool CanScroll(int terminalRows) const {
    return !scrollRegion.empty() && !scrollForward.empty() && !scrollReverse.empty() &&
           terminalRows >= 1 && terminalRows <= static_cast<int>(wholeRegion.size());
  }
  const std::string& ScrollRegion(int top, int bottom) const {
    return scrollRegion[static_cast<size_t>((top - 1) * kScreenRows + bottom - 1)];
  }

  const std::string& CursorTo(int r, int c) const {
    return cursorTo[static_cast<size_t>((r - 1) * kScreenCols + c - 1)];
  }
  // Whether the terminal can draw the line-drawing letter in its set.
  bool HasLine(char letter) const {
    const auto code = static_cast<unsigned char>(letter);
    return !enterLineDrawing.empty() && code > 0 && code < lineDrawing.size() &&
           lineDrawing[code] != 0;
  }
};

// The codes of the terminal set up by setupterm (cur_term); nullopt when it
// cannot address the cursor.
std::optional<TerminalCodes> CurrentTerminalCodes();
// The codes of a named terminal type from the terminfo database (for tests
// and tools); nullopt when the type is unknown or cannot address the cursor.
// Leaves cur_term as it was.
std::optional<TerminalCodes> TerminalCodesFor(const std::string& type);

}  // namespace krv
