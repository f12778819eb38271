#include "analysis/picks.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace krv {

namespace {

// One entry of a walk table: before writing line `line`, exchange the pairs
// of positions (1-based) in order, then set the pointer when newPointer > 0.
struct WalkStep {
  int line;
  std::vector<std::pair<int, int>> exchanges;
  int newPointer = 0;
};

struct Walk {
  int numbersPerGame;
  int pickSize;
  int lines;
  std::vector<WalkStep> steps;
  int noExchangeFrom = 0;  // from this line on no exchange follows a line
};

const std::vector<Walk>& Walks() {
  static const std::vector<Walk> walks = {
      {5, 6, 6, {}},
      {5,
       7,
       21,
       {{6, {{6, 7}}, 6},
        {11, {{6, 7}}, 5},
        {15, {{6, 7}}, 4},
        {18, {{6, 7}}, 3},
        {20, {{6, 7}}, 2},
        {21, {{6, 7}}, 1}}},
      {5,
       8,
       56,
       {{6, {{6, 7}}, 6},       {11, {{6, 7}}, 5},
        {15, {{6, 7}}, 4},      {18, {{6, 7}}, 3},
        {20, {{6, 7}}, 2},      {21, {{6, 8}}, 6},
        {26, {{6, 8}}, 5},      {30, {{6, 8}}, 4},
        {33, {{6, 8}}, 3},      {35, {{6, 8}}, 2},
        {36, {{6, 8}}, 2},      {37, {{4, 7}, {2, 3}, {2, 6}}},
        {38, {{3, 6}}},         {39, {{3, 7}}},
        {40, {{3, 8}}},         {41, {{2, 6}, {3, 7}}},
        {42, {{3, 8}}},         {43, {{3, 7}}},
        {44, {{2, 8}, {3, 7}}}, {45, {{3, 7}}},
        {46, {{2, 7}}},         {47, {{1, 6}, {2, 8}, {3, 7}}},
        {48, {{3, 8}}},         {49, {{3, 7}}},
        {50, {{2, 8}, {3, 7}}}, {51, {{3, 7}}},
        {52, {{2, 7}}},         {53, {{1, 8}, {2, 7}, {3, 7}}},
        {54, {{3, 7}}},         {55, {{2, 7}}},
        {56, {{1, 7}}}},
       37},
      {6, 7, 7, {}},
      {6,
       8,
       28,
       {{7, {{7, 8}}, 7},
        {13, {{7, 8}}, 6},
        {18, {{7, 8}}, 5},
        {22, {{7, 8}}, 4},
        {25, {{7, 8}}, 3},
        {27, {{7, 8}}, 2},
        {28, {{7, 8}}, 1}}},
      {7, 8, 8, {}},
      {7,
       9,
       36,
       {{8, {{8, 9}}, 8},
        {15, {{8, 9}}, 7},
        {21, {{8, 9}}, 6},
        {26, {{8, 9}}, 5},
        {30, {{8, 9}}, 4},
        {33, {{8, 9}}, 3},
        {35, {{8, 9}}, 2},
        {36, {{8, 9}}, 1}}},
  };
  return walks;
}

const Walk* FindWalk(int numbersPerGame, int pickSize) {
  for (const Walk& walk : Walks())
    if (walk.numbersPerGame == numbersPerGame && walk.pickSize == pickSize) return &walk;
  return nullptr;
}

Game Ranks(std::span<const int> ranked, int from, int count) {
  return Game(ranked.begin() + from, ranked.begin() + from + count);
}

}  // namespace

std::string MakeNumberLine(std::span<const int> numbers) {
  std::string line = " ";
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) line += '-';
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", numbers[i]);
    line += digits;
  }
  return line;
}

DisplayKind KindOfDisplay(int numbersPerGame, int pickSize) {
  const int k = numbersPerGame;
  if (k <= 0) return DisplayKind::kUnknown;
  if (pickSize == k) return DisplayKind::kStraight;
  if (FindWalk(k, pickSize)) return DisplayKind::kEveryPossibility;
  if ((k == 5 || k == 6) && pickSize == k * k) return DisplayKind::kCrissCross;
  if (pickSize % k == 0 && pickSize / k >= 2 && pickSize / k <= 4)
    return DisplayKind::kAllDifferent;
  return DisplayKind::kUnknown;
}

std::vector<Game> SwapWalk(std::span<const int> ranked, int numbersPerGame, int pickSize) {
  const Walk* walk = FindWalk(numbersPerGame, pickSize);
  if (!walk || static_cast<int>(ranked.size()) < pickSize) return {};
  const int k = numbersPerGame;
  const int anchor = k + 1;
  // w[1..P] is the working list; w[0] is unused so positions read as listed.
  std::vector<int> w(static_cast<size_t>(pickSize) + 1, 0);
  std::copy_n(ranked.begin(), pickSize, w.begin() + 1);
  int pointer = anchor;
  auto step = walk->steps.begin();
  std::vector<Game> games;
  for (int line = 1; line <= walk->lines; ++line) {
    if (step != walk->steps.end() && step->line == line) {
      for (const auto& [a, b] : step->exchanges) std::swap(w[a], w[b]);
      if (step->newPointer > 0) pointer = step->newPointer;
      ++step;
    }
    games.emplace_back(w.begin() + 1, w.begin() + 1 + k);
    --pointer;
    const bool exchange = walk->noExchangeFrom == 0 || line < walk->noExchangeFrom;
    if (exchange && pointer >= 1) std::swap(w[pointer], w[anchor]);
  }
  return games;
}

std::vector<Game> CrissCross(std::span<const int> ranked, int numbersPerGame) {
  const int k = numbersPerGame;
  if (k <= 0 || static_cast<int>(ranked.size()) < k * k) return {};
  auto cell = [&](int row, int col) {
    return ranked[static_cast<size_t>(row) * static_cast<size_t>(k) + static_cast<size_t>(col)];
  };
  std::vector<Game> games;
  for (int row = 0; row < k; ++row) {
    Game game;
    for (int col = 0; col < k; ++col) game.push_back(cell(row, col));
    games.push_back(game);
  }
  for (int col = 0; col < k; ++col) {
    Game game;
    for (int row = 0; row < k; ++row) game.push_back(cell(row, col));
    games.push_back(game);
  }
  Game down, up;
  for (int i = 0; i < k; ++i) {
    down.push_back(cell(i, i));
    up.push_back(cell(i, k - 1 - i));
  }
  games.push_back(down);
  games.push_back(up);
  return games;
}

Picks MakePicks(std::span<const int> ranked, int numbersPerGame, int pickSize) {
  Picks picks;
  picks.kind = KindOfDisplay(numbersPerGame, pickSize);
  if (static_cast<int>(ranked.size()) < pickSize) return picks;
  const int k = numbersPerGame;
  switch (picks.kind) {
    case DisplayKind::kStraight:
      picks.games.push_back(Ranks(ranked, 0, k));
      break;
    case DisplayKind::kEveryPossibility:
      picks.preference = Ranks(ranked, 0, pickSize);
      picks.games = SwapWalk(ranked, k, pickSize);
      break;
    case DisplayKind::kAllDifferent:
      for (int from = 0; from < pickSize; from += k) picks.games.push_back(Ranks(ranked, from, k));
      break;
    case DisplayKind::kCrissCross:
      picks.games = CrissCross(ranked, k);
      break;
    case DisplayKind::kUnknown:
      break;
  }
  return picks;
}

std::vector<int> BestBonusBalls(std::span<const int> rankedBonus) {
  return Game(rankedBonus.begin(),
              rankedBonus.begin() + std::min<std::ptrdiff_t>(std::ssize(rankedBonus), 7));
}

}  // namespace krv
