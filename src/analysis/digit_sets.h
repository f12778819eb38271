// The sets of digits the 3- and 4-digit analyses propose: the display items,
// the three methods of the 3-digit game, the position sets of the 4-digit
// game and the criss-cross grids.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/digit_ranking.h"

namespace krv {

// One item of the display pop-up of a digit game.
struct DigitDisplayItem {
  std::string_view text;  // 52 characters, as the pop-up shows it
  int pickSize;           // the number of digits used, printed in the report header
  int setCount;           // sets per method
  bool crissCross;
};

// The six items of the 3-digit and of the 4-digit game, in pop-up order.
std::span<const DigitDisplayItem> ThreeDigitItems();
std::span<const DigitDisplayItem> FourDigitItems();
// The pop-up texts of a list of items.
std::vector<std::string> DigitItemTexts(std::span<const DigitDisplayItem> items);
// The item chosen in the pop-up (1-based); no choice (Esc, 0) or one out of
// range runs item 1, the straight game.
const DigitDisplayItem& ChosenDigitItem(std::span<const DigitDisplayItem> items, int chosen);

// One game: three or four digits in the order they are shown.
using DigitSet = std::vector<int>;

// A set as shown and printed: every digit with a blank before and after it,
// so " 5  2  8 " for three digits.
std::string DigitSetText(const DigitSet& set);

// The orders a 3-digit run ranks: over all positions and per position.
struct ThreeDigitOrders {
  DigitOrder overall, pos1, pos2, pos3;
};

// The sets of the three methods of the 3-digit game for an item: setCount
// sets each, or the eight criss-cross sets (rows, columns, both diagonals).
std::array<std::vector<DigitSet>, 3> BuildDigitSets(const DigitDisplayItem& item,
                                                    const ThreeDigitOrders& orders);

// The sets of the 4-digit game: set k is the k-th best digit of every
// position; the criss cross plays the rows, the columns and both diagonals of
// the 4 x 4 grid of places 1-4, ten sets.
std::vector<DigitSet> BuildFourDigitSets(const DigitDisplayItem& item,
                                         const std::array<DigitOrder, 4>& positions);

}  // namespace krv
