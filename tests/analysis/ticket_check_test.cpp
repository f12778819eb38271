#include "analysis/ticket_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/ticket.h"

namespace krv {
namespace {

const GameShape kBonus59{5, 59, false, true};
const GameShape kSix49{6, 49, false, false};
const GameShape kPick3{3, 9, true, false};
const GameShape kPick4{4, 9, true, false};

TEST(AnalysisTicket, FormsAndRefusals) {
  struct Case {
    const GameShape* game;
    std::string text;
    std::vector<int> numbers;  // empty: refused
    int bonus;                 // 0: none
    std::string reason;
  };
  const std::vector<Case> cases = {
      {&kBonus59, "03-15-27-44-59+09", {3, 15, 27, 44, 59}, 9, ""},
      {&kBonus59, " 59 3,15 - 27\t44 + 9 ", {3, 15, 27, 44, 59}, 9, ""},
      {&kBonus59, "03-15-27-44-61+09", {}, 0, "61 is out of range 1-59"},
      {&kBonus59, "00-15-27-44-59+09", {}, 0, "00 is out of range 1-59"},
      {&kBonus59, "03-15-27-44-59", {}, 0, "needs the bonus ball after \"+\""},
      {&kBonus59, "03-15-27-44+09", {}, 0, "needs 5 numbers, has 4"},
      {&kBonus59, "03-15-15-44-59+09", {}, 0, "15 is there twice"},
      {&kBonus59, "03--15-27-44-59+09", {}, 0, "a number is missing before \"-\""},
      {&kBonus59, "03-15-27-44-59,+09", {}, 0, "a number is missing at the end"},
      {&kBonus59, "03-15-27-44-59+00", {}, 0, "bonus ball 00 is out of range 1-99"},
      {&kBonus59, "03-15-27-44-59+", {}, 0, "needs 1 bonus ball, has 0"},
      {&kBonus59, "03-15-27-44-59+9+1", {}, 0, "bonus ball: \"+\" is not part of a number"},
      {&kBonus59, "03-15-2x-44-59+01", {}, 0, "\"x\" is not part of a number"},
      {&kSix49, "1 2 3 4 5 49", {1, 2, 3, 4, 5, 49}, 0, ""},
      {&kSix49, "1-2-3-4-5-6+7", {}, 0, "the game has no bonus ball"},
      {&kSix49, "1-2-3-4-5-6-7", {}, 0, "needs 6 numbers, has 7"},
      {&kSix49, "1-2-3-4-5-123456789012", {}, 0, "123456789012 is out of range 1-49"},
      {&kPick3, "347", {3, 4, 7}, 0, ""},
      {&kPick3, "3-4-7", {3, 4, 7}, 0, ""},
      {&kPick3, "7 4 3", {7, 4, 3}, 0, ""},  // digits keep their order
      {&kPick3, "34", {}, 0, "needs 3 digits, has 2"},
      {&kPick3, "3477", {}, 0, "needs 3 digits, has 4"},
      {&kPick3, "3-47", {}, 0, "\"47\" is not one digit 0-9"},
      {&kPick3, "347+1", {}, 0, "the game has no bonus ball"},
      {&kPick3, "", {}, 0, "needs 3 digits, has 0"},
      {&kPick4, "0990", {0, 9, 9, 0}, 0, ""},
  };
  for (const Case& c : cases) {
    const TicketReading read = ReadTicket(c.text, *c.game);
    if (c.numbers.empty()) {
      EXPECT_FALSE(read.ticket) << c.text;
      EXPECT_EQ(read.reason, c.reason) << c.text;
      continue;
    }
    ASSERT_TRUE(read.ticket) << c.text << ": " << read.reason;
    EXPECT_EQ(read.ticket->numbers, c.numbers) << c.text;
    EXPECT_EQ(read.ticket->bonus.value_or(0), c.bonus) << c.text;
  }
  EXPECT_EQ(TicketText(*ReadTicket("59 3 15 27 44+9", kBonus59).ticket, kBonus59),
            "03-15-27-44-59+09");
  EXPECT_EQ(TicketText(*ReadTicket("0-9-9-0", kPick4).ticket, kPick4), "0990");
}

Ticket Numbers(std::vector<int> numbers, std::optional<int> bonus = std::nullopt) {
  return {std::move(numbers), bonus};
}

TEST(AnalysisTicketCheck, BonusGameLevelsAndBestMatches) {
  const GameShape game{5, 20, false, true};
  const std::vector<std::vector<int>> drawings = {
      {1, 2, 3, 10, 20, 5},  // 2, 3, 10
      {2, 3, 4, 15, 16, 2},  // 2, 3, 4, 16; its bonus 2 is no main match
      {5, 7, 9, 11, 13, 6},  // the bonus only
      {2, 4, 6, 8, 10, 20},  // 2, 4, 10
  };
  const std::vector<Ticket> tickets = {Numbers({2, 3, 4, 10, 16}, 6)};
  const std::vector<LottoTicketResult> results = CheckLottoTickets(game, drawings, tickets);
  ASSERT_EQ(results.size(), 1u);
  const LottoTicketResult& r = results[0];
  ASSERT_EQ(r.levels.size(), 6u);
  const int counts[] = {0, 1, 2, 0, 0, 1};  // m = 5 down to 0
  const int withBonus[] = {0, 0, 0, 0, 0, 1};
  const double ways[] = {1, 75, 1050, 4550, 6825, 3003};  // C(5,m) C(15,5-m)
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.levels[i].main, 5 - static_cast<int>(i));
    EXPECT_EQ(r.levels[i].count, counts[i]) << i;
    EXPECT_EQ(r.levels[i].withBonus, withBonus[i]) << i;
    EXPECT_NEAR(r.levels[i].expected, 4 * ways[i] / 15504, 1e-12) << i;
  }
  ASSERT_EQ(r.best.size(), 3u);  // the drawing with the bonus only is no match
  const std::vector<std::tuple<size_t, int, bool>> best = {
      {1, 4, false}, {3, 3, false}, {0, 3, false}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(std::make_tuple(r.best[i].drawing, r.best[i].main, r.best[i].bonus), best[i]) << i;
  }
}

// A small stand-in for random drawings: a fixed linear congruential
// sequence; seven numbers of 1..20 and a bonus ball of 1..4.
std::vector<std::vector<int>> SevenOfTwentyAndBonus(size_t count) {
  unsigned state = 12345;
  auto next = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % range) + 1;
  };
  std::vector<std::vector<int>> drawings;
  while (drawings.size() < count) {
    std::vector<int> numbers;
    while (numbers.size() < 7) {
      const int n = next(20);
      if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    numbers.push_back(next(4));
    drawings.push_back(numbers);
  }
  return drawings;
}

TEST(AnalysisTicketCheck, LevelsAndBestAgreeWithMatchingOneDrawingAtATime) {
  // 150 drawings span three words of the bit rows; seven numbers fill all
  // three bit planes of a count. The levels of one and no match, and their
  // bonus matches, are worked out from how often each number came up.
  const GameShape game{7, 20, false, true};
  const std::vector<std::vector<int>> drawings = SevenOfTwentyAndBonus(150);
  std::vector<int> latest(drawings[130].begin(), drawings[130].begin() + 7);
  const std::vector<Ticket> tickets = {Numbers({1, 2, 3, 4, 5, 6, 7}, 1),
                                       Numbers(latest, drawings[130][7]),
                                       Numbers({14, 15, 16, 17, 18, 19, 20}, 3)};
  const std::vector<LottoTicketResult> results = CheckLottoTickets(game, drawings, tickets);
  for (size_t t = 0; t < tickets.size(); ++t) {
    std::vector<int> counts(8, 0), withBonus(8, 0);
    std::vector<std::tuple<int, size_t, bool>> matches;  // (matched, drawing, bonus)
    for (size_t d = 0; d < drawings.size(); ++d) {
      int m = 0;
      for (int n : tickets[t].numbers) {
        m += static_cast<int>(std::count(drawings[d].begin(), drawings[d].begin() + 7, n));
      }
      const bool bonus = drawings[d][7] == tickets[t].bonus;
      ++counts[static_cast<size_t>(m)];
      withBonus[static_cast<size_t>(m)] += bonus ? 1 : 0;
      if (m > 0) matches.push_back({m, d, bonus});
    }
    std::sort(matches.begin(), matches.end(), std::greater<>());
    for (const MatchLevel& level : results[t].levels) {
      EXPECT_EQ(level.count, counts[static_cast<size_t>(level.main)]) << t << " " << level.main;
      EXPECT_EQ(level.withBonus, withBonus[static_cast<size_t>(level.main)])
          << t << " " << level.main;
    }
    ASSERT_EQ(results[t].best.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
      const TicketMatch& got = results[t].best[i];
      EXPECT_EQ(std::make_tuple(got.main, got.drawing, got.bonus), matches[i]) << t << " " << i;
    }
  }
  EXPECT_EQ(results[1].best[0].main, 7);
  EXPECT_EQ(results[1].best[0].drawing, 130u);
  EXPECT_TRUE(results[1].best[0].bonus);
}

TEST(AnalysisTicketCheck, ExpectationsMatchAnEnumerationOfASmallGame) {
  // Every set of three of 1..9 drawn once: a ticket matches m numbers in
  // exactly as many drawings as a fair drawing gives it on average.
  std::vector<std::vector<int>> sets;
  for (int a = 1; a <= 9; ++a)
    for (int b = a + 1; b <= 9; ++b)
      for (int c = b + 1; c <= 9; ++c) sets.push_back({a, b, c});
  const std::vector<Ticket> tickets = {Numbers({1, 2, 3}), Numbers({4, 8, 9})};
  for (const LottoTicketResult& r : CheckLottoTickets({3, 9, false, false}, sets, tickets)) {
    int total = 0;
    for (const MatchLevel& level : r.levels) {
      EXPECT_NEAR(level.expected, level.count, 1e-9) << level.main;
      total += level.count;
    }
    EXPECT_EQ(total, 84);
  }
  // Every 3-digit string once: each ticket hits straight once and boxed as
  // often as its digits have orders.
  std::vector<std::vector<int>> strings;
  strings.reserve(1000);
  for (int v = 0; v < 1000; ++v) strings.push_back({v / 100, v / 10 % 10, v % 10});
  const std::vector<Ticket> digits = {Numbers({3, 4, 7}), Numbers({3, 3, 7}), Numbers({7, 7, 7})};
  const std::vector<DigitTicketResult> hits = CheckDigitTickets(kPick3, strings, digits);
  const int orders[] = {6, 3, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(hits[i].straight, 1);
    EXPECT_EQ(hits[i].box, orders[i]);
    EXPECT_NEAR(hits[i].expectedStraight, hits[i].straight, 1e-12);
    EXPECT_NEAR(hits[i].expectedBox, hits[i].box, 1e-12);
  }
}

TEST(AnalysisTicketCheck, DigitStraightAndBoxHits) {
  const std::vector<std::vector<int>> pick3 = {{3, 4, 7}, {3, 3, 7}, {7, 7, 7}, {0, 0, 0},
                                               {4, 7, 3}, {7, 4, 3}, {3, 4, 7}};
  const std::vector<Ticket> tickets = {Numbers({3, 4, 7}), Numbers({3, 7, 3}), Numbers({1, 2, 3})};
  const std::vector<DigitTicketResult> r = CheckDigitTickets(kPick3, pick3, tickets);
  EXPECT_EQ(r[0].straight, 2);
  EXPECT_EQ(r[0].box, 4);
  EXPECT_NEAR(r[0].expectedStraight, 0.007, 1e-12);
  EXPECT_NEAR(r[0].expectedBox, 0.042, 1e-12);
  const std::vector<std::pair<size_t, bool>> hits = {{6, true}, {5, false}, {4, false}, {0, true}};
  ASSERT_EQ(r[0].hits.size(), hits.size());
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(std::make_pair(r[0].hits[i].drawing, r[0].hits[i].straight), hits[i]) << i;
  }
  EXPECT_EQ(r[1].straight, 0);  // 337 was drawn, 373 never
  EXPECT_EQ(r[1].box, 1);
  EXPECT_NEAR(r[1].expectedBox, 0.021, 1e-12);
  EXPECT_EQ(r[2].box, 0);
  EXPECT_TRUE(r[2].hits.empty());

  const std::vector<std::vector<int>> pick4 = {{0, 9, 9, 0}, {9, 0, 0, 9}, {0, 0, 9, 9},
                                               {9, 9, 0, 0}, {0, 9, 0, 9}, {1, 2, 3, 4}};
  const std::vector<Ticket> one = {Numbers({0, 9, 9, 0})};
  const DigitTicketResult f = CheckDigitTickets(kPick4, pick4, one)[0];
  EXPECT_EQ(f.straight, 1);
  EXPECT_EQ(f.box, 5);
  EXPECT_NEAR(f.expectedBox, 6 * 6 / 10000.0, 1e-12);
  EXPECT_EQ(f.hits.front().drawing, 4u);
  EXPECT_TRUE(f.hits.back().straight);
}

}  // namespace
}  // namespace krv
