#include "platform/screen_diff.h"

namespace krv {

std::vector<CellChange> ScreenDiff::Update(Console& console,
                                           const std::optional<PointerOverlay>& pointer) {
  std::array<bool, kScreenRows + 1> look{};
  for (int r = 1; r <= kScreenRows; ++r) look[r] = !known_ || console.RowDamaged(r);
  // The pointer is not in the console: its old and new rows change without
  // the console knowing.
  auto lookAt = [&look](const std::optional<PointerOverlay>& p) {
    if (p && p->row >= 1 && p->row <= kScreenRows) look[p->row] = true;
  };
  lookAt(lastPointer_);
  lookAt(pointer);

  std::vector<CellChange> changes;
  for (int r = 1; r <= kScreenRows; ++r) {
    if (!look[r]) continue;
    for (int c = 1; c <= kScreenCols; ++c) {
      ScreenCell cell = console.Cell(r, c);
      if (pointer && pointer->row == r && pointer->col == c) {
        cell = PointerCell(cell, pointer->screenMask, pointer->pointerMask);
      }
      ScreenCell& sent = sent_[r - 1][c - 1];
      if (known_ && sent == cell) continue;
      sent = cell;
      changes.push_back({r, c, cell});
    }
  }
  known_ = true;
  lastPointer_ = pointer;
  console.ClearDamage();
  return changes;
}

}  // namespace krv
