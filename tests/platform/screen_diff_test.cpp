// Which cells the terminal back end sends.
#include "platform/screen_diff.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(ScreenDiff, FirstUpdateSendsEverythingAndASecondOneNothing) {
  Console console;
  ScreenDiff diff;
  EXPECT_EQ(diff.Update(console, std::nullopt).size(), size_t{kScreenRows} * kScreenCols);
  EXPECT_TRUE(diff.Update(console, std::nullopt).empty());
}

TEST(ScreenDiff, OneChangedCellIsOneCellSent) {
  Console console;
  ScreenDiff diff;
  diff.Update(console, std::nullopt);
  console.Put(7, 33, 'X', 0x1E);
  const auto changes = diff.Update(console, std::nullopt);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (CellChange{7, 33, ScreenCell{'X', 0x1E}}));
  EXPECT_FALSE(console.RowDamaged(7));
}

TEST(ScreenDiff, RewritingACellWithWhatItHeldSendsNothing) {
  Console console;
  ScreenDiff diff;
  console.Put(3, 3, 'A', 7);
  diff.Update(console, std::nullopt);
  console.Put(3, 3, 'A', 7);  // the row is damaged, but nothing differs
  EXPECT_TRUE(diff.Update(console, std::nullopt).empty());
}

TEST(ScreenDiff, PointerIsDrawnOverTheCellAndRestoredWhenItMoves) {
  Console console;
  console.Put(5, 10, 'a', 0x1F);  // bright white on blue
  ScreenDiff diff;
  diff.Update(console, std::nullopt);
  const PointerOverlay at5_10{5, 10, 28672, 3844};
  auto changes = diff.Update(console, at5_10);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].cell, (ScreenCell{4, 0x1F}));  // ♦ keeping the blue background

  // Moving to another row: the old cell comes back, the new one gets the ♦.
  const PointerOverlay at9_2{9, 2, 28672, 3844};
  changes = diff.Update(console, at9_2);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], (CellChange{5, 10, ScreenCell{'a', 0x1F}}));
  EXPECT_EQ(changes[1], (CellChange{9, 2, ScreenCell{4, 0x0F}}));

  // Hiding the pointer restores its cell.
  changes = diff.Update(console, std::nullopt);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (CellChange{9, 2, ScreenCell{' ', 7}}));
}

TEST(ScreenDiff, InvalidateSendsEveryCellAgain) {
  Console console;
  ScreenDiff diff;
  diff.Update(console, std::nullopt);
  diff.Invalidate();
  EXPECT_EQ(diff.Update(console, std::nullopt).size(), size_t{kScreenRows} * kScreenCols);
}

}  // namespace
}  // namespace krv
