#include "analysis/number_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace krv {
namespace {

TEST(AnalysisStatistics, CountsExpectedCountsAndGapsOfAHandCountedFixture) {
  // Two numbers of 1..5 a drawing, oldest first.
  const std::vector<std::vector<int>> drawings = {{1, 2}, {1, 3}, {4, 5}, {1, 2}};
  const DrawingStatistics stats = ComputeStatistics({2, 5, false}, drawings);
  ASSERT_EQ(stats.numbers.size(), 5u);
  struct Expected {
    int number, drawn, currentGap, longestGap;
  };
  const Expected expected[] = {
      {1, 3, 0, 1}, {2, 2, 0, 2}, {3, 1, 2, 2}, {4, 1, 1, 2}, {5, 1, 1, 2}};
  for (size_t i = 0; i < 5; ++i) {
    const NumberStatistic& n = stats.numbers[i];
    EXPECT_EQ(n.number, expected[i].number);
    EXPECT_EQ(n.timesDrawn, expected[i].drawn) << n.number;
    EXPECT_EQ(n.currentGap, expected[i].currentGap) << n.number;
    EXPECT_EQ(n.longestGap, expected[i].longestGap) << n.number;
    EXPECT_DOUBLE_EQ(n.expected, 1.6);                       // D*k/H = 4*2/5
    EXPECT_DOUBLE_EQ(n.standardDeviation, std::sqrt(0.96));  // sqrt(D p (1-p)), p = 2/5
  }
  // Plain X^2 = (1.4^2 + 0.4^2 + 3 * 0.6^2) / 1.6 = 2; times (H-1)/(H-k) = 4/3.
  ASSERT_EQ(stats.tests.size(), 1u);
  EXPECT_NEAR(stats.tests[0].statistic, 8.0 / 3.0, 1e-12);
  EXPECT_EQ(stats.tests[0].degreesOfFreedom, 4);
  // With 4 degrees of freedom P(X >= x) = exp(-x/2) (1 + x/2).
  EXPECT_NEAR(ChiSquareUpperTail(8.0 / 3.0, 4), std::exp(-4.0 / 3.0) * (1 + 4.0 / 3.0), 1e-12);
  // But 1.6 expected drawings of each number are too few for the test.
  EXPECT_DOUBLE_EQ(stats.tests[0].expected, 1.6);
  EXPECT_FALSE(stats.tests[0].holds);
  EXPECT_TRUE(std::isnan(stats.tests[0].pValue));
}

TEST(AnalysisStatistics, DigitGamesAreCountedAndTestedPerPosition) {
  const std::vector<std::vector<int>> drawings = {{1, 2}, {1, 3}, {2, 2}};
  const DrawingStatistics stats = ComputeStatistics({2, 9, true}, drawings);
  ASSERT_EQ(stats.numbers.size(), 20u);
  EXPECT_EQ(stats.numbers[1].position, 1);
  EXPECT_EQ(stats.numbers[1].number, 1);
  EXPECT_EQ(stats.numbers[1].timesDrawn, 2);
  EXPECT_EQ(stats.numbers[1].currentGap, 1);
  EXPECT_EQ(stats.numbers[12].position, 2);
  EXPECT_EQ(stats.numbers[12].number, 2);
  EXPECT_EQ(stats.numbers[12].timesDrawn, 2);
  EXPECT_EQ(stats.numbers[12].longestGap, 1);
  EXPECT_EQ(stats.numbers[0].currentGap, 3);  // 0 never came up first
  EXPECT_DOUBLE_EQ(stats.numbers[0].expected, 0.3);
  ASSERT_EQ(stats.tests.size(), 2u);
  // Position 1: counts 2 and 1 and eight zeros against 0.3 each.
  EXPECT_NEAR(stats.tests[0].statistic, (1.7 * 1.7 + 0.7 * 0.7 + 8 * 0.09) / 0.3, 1e-12);
  EXPECT_EQ(stats.tests[0].degreesOfFreedom, 9);
  // The 5 % point of chi-square with 9 degrees of freedom is 16.919.
  EXPECT_NEAR(ChiSquareUpperTail(16.919, 9), 0.05, 1e-4);
}

TEST(AnalysisStatistics, TheBonusBallIsCountedAsAGameOfOneNumberAfterTheMainNumbers) {
  // Two main numbers, then the bonus of 1..3.
  const std::vector<std::vector<int>> drawings = {{1, 2, 3}, {1, 3, 3}, {2, 4, 1}};
  const DrawingStatistics bonus = ComputeStatistics({1, 3, false, 2}, drawings);
  ASSERT_EQ(bonus.numbers.size(), 3u);
  struct Expected {
    int drawn, currentGap, longestGap;
  };
  const Expected expected[] = {{1, 0, 2}, {0, 3, 3}, {2, 1, 1}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bonus.numbers[i].timesDrawn, expected[i].drawn) << i + 1;
    EXPECT_EQ(bonus.numbers[i].currentGap, expected[i].currentGap) << i + 1;
    EXPECT_EQ(bonus.numbers[i].longestGap, expected[i].longestGap) << i + 1;
    EXPECT_DOUBLE_EQ(bonus.numbers[i].expected, 1.0);
  }
  // (0^2 + 1^2 + 1^2) / 1, no correction for one number a drawing.
  EXPECT_NEAR(bonus.tests[0].statistic, 2.0, 1e-12);
  EXPECT_EQ(bonus.tests[0].degreesOfFreedom, 2);
}

TEST(AnalysisStatistics, TheTestNeedsFiveExpectedDrawingsOfEachNumber) {
  // One number of 1..10 a drawing, each in turn: at 50 drawings every
  // count is exactly the 5 expected.
  struct Case {
    int drawings;
    bool holds;
  };
  for (const Case c : {Case{49, false}, Case{50, true}}) {
    std::vector<std::vector<int>> drawings;
    drawings.reserve(static_cast<size_t>(c.drawings));
    for (int i = 0; i < c.drawings; ++i) drawings.push_back({i % 10 + 1});
    const UniformityTest test = ComputeStatistics({1, 10, false}, drawings).tests[0];
    EXPECT_EQ(test.holds, c.holds) << c.drawings;
    if (c.holds) {
      EXPECT_NEAR(test.pValue, 1.0, 1e-12);
    } else {
      EXPECT_TRUE(std::isnan(test.pValue));
    }
  }
  // A game of one possible number has nothing to test.
  EXPECT_FALSE(
      ComputeStatistics({1, 1, false}, std::vector<std::vector<int>>(9, {1})).tests[0].holds);
}

// The share of fair simulated histories whose test gives p < 0.05.
double ShareBelowFivePercent(const StatisticsGame& game, int histories, int drawingsEach) {
  std::mt19937 random(20151007);
  std::vector<int> pool(static_cast<size_t>(game.digitGame ? 10 : game.highest));
  int below = 0;
  for (int h = 0; h < histories; ++h) {
    std::vector<std::vector<int>> drawings;
    for (int d = 0; d < drawingsEach; ++d) {
      std::vector<int> drawing;
      if (game.digitGame) {
        for (int i = 0; i < game.numbersPerDrawing; ++i)
          drawing.push_back(static_cast<int>(random() % 10));
      } else {
        std::iota(pool.begin(), pool.end(), 1);
        for (int i = 0; i < game.numbersPerDrawing; ++i) {
          std::swap(pool[i], pool[i + random() % (pool.size() - i)]);
          drawing.push_back(pool[i]);
        }
      }
      drawings.push_back(std::move(drawing));
    }
    below += ComputeStatistics(game, drawings).tests[0].pValue < 0.05;
  }
  return static_cast<double>(below) / histories;
}

TEST(AnalysisStatistics, FairHistoriesFailTheTestAboutOneTimeInTwenty) {
  // Without the correction for drawing without replacement the 6-of-49
  // share falls near 1 %.
  const double lotto = ShareBelowFivePercent({6, 49, false}, 600, 150);
  EXPECT_GE(lotto, 0.02);
  EXPECT_LE(lotto, 0.09);
  const double digits = ShareBelowFivePercent({3, 9, true}, 600, 150);
  EXPECT_GE(digits, 0.02);
  EXPECT_LE(digits, 0.09);
}

}  // namespace
}  // namespace krv
