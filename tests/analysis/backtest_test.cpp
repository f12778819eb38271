#include "analysis/backtest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace krv {
namespace {

TEST(AnalysisBacktest, LottoMatchesCountedByHand) {
  // 5 of 1..15. The first ten drawings are all 1-5; the analysis of the ten
  // drawings before drawing 11 ranks 5, 4, 3, 2, 1 (equal counts, higher
  // first), then the undrawn numbers from 15 down: its first game holds
  // 1-5 and its six numbers 1-5 and 15. Drawing 11 holds 1, 2, 3: 3 and 3.
  // Before drawing 12 (drawings 2-11) 1, 2, 3 lead, then 5, 4, then 11
  // (10 and 11 once, the higher first): drawing 12 holds 4 and 11, so the
  // first game matches 1 and the six numbers 2.
  std::vector<std::string> numbers(10, "01-02-03-04-05");
  numbers.push_back("01-02-03-10-11");
  numbers.push_back("04-07-08-09-11");
  const BacktestResult result = RunBacktest(
      numbers,
      {.gameType = 5, .highest = 15, .window = 10, .drawings = 2, .pickSize = 6, .digits = {}});
  EXPECT_EQ(result.firstTested, 10u);
  ASSERT_EQ(result.measures.size(), 2u);
  const BacktestMeasure& first = result.measures[0];
  const BacktestMeasure& all = result.measures[1];
  EXPECT_EQ(first.name, "first game");
  EXPECT_EQ(all.name, "all 6 numbers");
  EXPECT_EQ(first.observed, (std::vector<double>{3, 1}));
  EXPECT_EQ(all.observed, (std::vector<double>{3, 2}));
  EXPECT_DOUBLE_EQ(first.observedMean, 2.0);
  EXPECT_DOUBLE_EQ(all.observedMean, 2.5);
  // A random pick of S numbers matches S*k/H on average (hypergeometric),
  // variance S (k/H) ((H-k)/H) ((H-S)/(H-1)).
  EXPECT_NEAR(first.randomMean, 5.0 * 5 / 15, 1e-12);
  EXPECT_NEAR(all.randomMean, 6.0 * 5 / 15, 1e-12);
  EXPECT_NEAR(all.randomStandardError, std::sqrt(2 * 6.0 / 3 * 2 / 3 * 9 / 14) / 2, 1e-12);
  EXPECT_EQ(first.best, 0u);
  EXPECT_EQ(first.worst, 1u);
}

TEST(AnalysisBacktest, DigitHitsStraightAndBoxed) {
  // Ten drawings of 1, 2, 3: the overall order starts 3, 2, 1 (equal
  // counts, higher first), the straight first set of method 1. Drawing 11,
  // 3-2-1, is a straight and a boxed hit of it; drawing 12, 1-2-3, only a
  // boxed one.
  std::vector<std::string> numbers(10, "123");
  numbers.push_back("321");
  numbers.push_back("132");
  const BacktestResult result = RunBacktest(
      numbers,
      {.gameType = 3, .highest = 9, .window = 10, .drawings = 2, .digits = ChosenDigitItem(3, 1)});
  ASSERT_EQ(result.measures.size(), 4u);
  EXPECT_EQ(result.measures[0].name, "first set straight");
  EXPECT_EQ(result.measures[0].observed[0], 1);
  EXPECT_DOUBLE_EQ(result.measures[0].randomMean, 0.001);
  EXPECT_EQ(result.measures[1].name, "first set boxed");
  EXPECT_EQ(result.measures[1].observed, (std::vector<double>{1, 1}));
  // Three different digits come up in 6 of the 1000 orders.
  EXPECT_DOUBLE_EQ(result.measures[1].randomMean, 0.006);
}

}  // namespace
}  // namespace krv
