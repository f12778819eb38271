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

class ScreenDiff {
 public:
  // The cells that differ from what was last sent, left to right and top to
  // bottom; they count as sent from now on. Clears the console's damage.
  std::vector<CellChange> Update(Console& console, const std::optional<PointerOverlay>& pointer);
  // Forgets what the terminal shows (it was cleared or resized), so that the
  // next Update sends every cell.
  void Invalidate() { known_ = false; }
  // What was last sent for a row (1-25).
  const ScreenRow& Sent(int row) const { return sent_[static_cast<size_t>(row - 1)]; }

 private:
  std::array<ScreenRow, kScreenRows> sent_{};
  bool known_ = false;
  std::optional<PointerOverlay> lastPointer_;
};

}  // namespace krv
