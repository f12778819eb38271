// Works out which cells of the terminal need sending.
//
// Keeps a copy of what was last sent and compares the console (with the
// software pointer drawn over it) against it, row by row, looking only at
// rows the console marks as changed and at the rows the pointer left or
// entered. Pure: the terminal back end sends what it returns, tests read it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/console.h"
#include "platform/mouse_driver.h"

namespace krv {

struct CellChange {
  int row = 1;  // 1-based
  int col = 1;
  ScreenCell cell;
  friend bool operator==(const CellChange&, const CellChange&) = default;
};

// A scroll of the screen rows top..bottom by lines: above 0 the rows move
// up (the bottom ones are new), below 0 down (the top ones are new). Only
// columns left..right move where the terminal has left and right margins;
// a scroll of whole rows spans every column of the terminal.
struct RowScroll {
  int top = 1;
  int bottom = kScreenRows;
  int lines = 0;
  int left = 1;
  int right = kScreenCols;
  bool WholeRows() const { return left == 1 && right == kScreenCols; }
  friend bool operator==(const RowScroll&, const RowScroll&) = default;
};

class ScreenDiff {
 public:
  // The scrolls of a region of rows after which the least would be left to
  // send, the most promising first, where they seem to save more than they
  // cost; none while
  // the terminal's screen is unknown or few rows changed. A list moved by a
  // line is one. freshRowsBlank: the terminal fills the new rows with the
  // blank they need most (else they must be written whole); columns: it can
  // scroll a band of columns (a list window narrower than the screen) too.
  struct ScrollAbilities {
    bool freshRowsBlank = false;
    bool columns = false;
  };
  std::vector<RowScroll> FindScrolls(const Console& console,
                                     const std::optional<PointerOverlay>& pointer,
                                     ScrollAbilities abilities) const;
  // The blank (a space) that the new rows of the scroll show most, if any:
  // the terminal may fill them with it.
  std::optional<ScreenCell> FreshBlank(const Console& console, const RowScroll& scroll) const;
  // The terminal has scrolled: what it shows moved with the rows (in the
  // scroll's columns), the new rows hold fill there (unknown without one). The next Update looks at
  // every row of the region.
  void Scrolled(const RowScroll& scroll, const std::optional<ScreenCell>& fill);

  // The cells that differ from what was last sent, left to right and top to
  // bottom; they count as sent from now on. Clears the console's damage.
  std::vector<CellChange> Update(Console& console, const std::optional<PointerOverlay>& pointer);
  // Forgets what the terminal shows (it was cleared or resized), so that the
  // next Update sends every cell.
  void Invalidate() { known_ = false; }
  // Blanks of one background count as alike whatever their foreground: on
  // the terminal in use they show nothing else (it has colours).
  void BlanksAlikeByBackground(bool on) { blanksAlike_ = on; }
  // What was last sent for a row (1-25).
  const ScreenRow& Sent(int row) const { return sent_[static_cast<size_t>(row - 1)]; }

 private:
  // A row as it is to show: the console's, the pointer drawn over it.
  static ScreenRow Target(const Console& console, const std::optional<PointerOverlay>& pointer,
                          int row);

  std::array<ScreenRow, kScreenRows> sent_{};
  std::array<bool, kScreenRows> unknownRow_{};  // sent_ does not hold what the row shows
  std::array<bool, kScreenRows> lookAgain_{};   // a scrolled row: look at it whatever the damage
  bool known_ = false;
  bool blanksAlike_ = false;
  std::optional<PointerOverlay> lastPointer_;
};

}  // namespace krv
