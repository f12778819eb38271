// The games an analysis proposes, taken from the head of the order of
// preference: the straight game, every possibility of the best K+1 or K+2
// (or, for 5-number games, 8) numbers, all-different games and the criss
// cross; and the text form every pick is shown and printed in.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace krv {

// A pick as text: a blank, then every number in two digits joined by "-"
// (5, 12, 33 give " 05-12-33").
std::string MakeNumberLine(std::span<const int> numbers);

enum class DisplayKind { kStraight, kEveryPossibility, kAllDifferent, kCrissCross, kUnknown };

// What the pick size P of a display choice means for games of K numbers.
DisplayKind KindOfDisplay(int numbersPerGame, int pickSize);

// Whether a choice fits the game's highest number: it needs P ranked numbers.
// Refused with the listed minimums (20 and 25 for K = 5; 18, 24 and 36 for
// K = 6; 21 for K = 7); every other listed choice fits any H from 15 up.
inline bool ChoiceFits(int pickSize, int highest) { return pickSize <= highest; }

using Game = std::vector<int>;

// Every game of K numbers out of ranked[0..P-1] once, in the fixed order of
// the swap walk (K-of-K+1, K-of-K+2 and 5-of-8); empty for other sizes.
// Needs at least P ranked numbers.
std::vector<Game> SwapWalk(std::span<const int> ranked, int numbersPerGame, int pickSize);

// The K x K grid of ranks 1..K*K filled row by row: its rows, its columns,
// the diagonal from top left and the one from top right (2K + 2 games).
// Needs at least K*K ranked numbers.
std::vector<Game> CrissCross(std::span<const int> ranked, int numbersPerGame);

// The picks of one display choice.
struct Picks {
  DisplayKind kind = DisplayKind::kUnknown;
  // The preference line of ranks 1..P (every-possibility choices only).
  std::vector<int> preference;
  std::vector<Game> games;
};

// The games of a choice in display order; no games when it does not fit the
// ranked numbers there are.
Picks MakePicks(std::span<const int> ranked, int numbersPerGame, int pickSize);

// The seven best bonus balls of a bonus ranking (fewer when H is below 7).
std::vector<int> BestBonusBalls(std::span<const int> rankedBonus);

}  // namespace krv
