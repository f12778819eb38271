#include "analysis/heat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv {
namespace {

std::string Labels(const std::vector<int>& counts, int first, int last) {
  const HeatLimits limits = HeatLimitsOf(counts, first, last);
  std::string out;
  for (int v = first; v <= last; ++v) out += HeatLabelText(LabelOf(counts[v], limits))[0];
  return out;
}

TEST(HeatLimits, ThirdsOfTheRangeAsRealNumbers) {
  struct Case {
    const char* name;
    std::vector<int> counts;
    int first, last;
    int min, max, range;
    double cold, hot;
    std::string labels;  // C, A, H per value from first to last
  } cases[] = {
      {"nothing drawn", std::vector<int>(10, 0), 0, 9, 0, 0, 1, 1 / 3.0, 2 / 3.0, "CCCCCCCCCC"},
      {"one drawing of three digits",
       {0, 0, 0, 1, 0, 1, 0, 0, 1, 0},
       0,
       9,
       0,
       1,
       2,
       2 / 3.0,
       4 / 3.0,
       "CCCACACCAC"},
      {"counts 10 to 40",
       {},
       1,
       31,
       10,
       40,
       31,
       10 + 31 / 3.0,
       10 + 62 / 3.0,
       std::string(11, 'C') + std::string(10, 'A') + std::string(10, 'H')},
      // Counts exactly on a limit belong to the third below it.
      {"limits on whole counts", {0, 5, 6, 7}, 1, 3, 5, 7, 3, 6, 7, "CCA"},
      // The smallest count is the true one even when every count is large.
      {"all counts above 999",
       {0, 1500, 1200, 1800},
       1,
       3,
       1200,
       1800,
       601,
       1200 + 601 / 3.0,
       1200 + 1202 / 3.0,
       "ACH"},
  };
  for (Case& c : cases) {
    if (c.counts.empty()) {
      c.counts.push_back(0);
      for (int n = 10; n <= 40; ++n) c.counts.push_back(n);
    }
    const HeatLimits limits = HeatLimitsOf(c.counts, c.first, c.last);
    EXPECT_EQ(limits.min, c.min) << c.name;
    EXPECT_EQ(limits.max, c.max) << c.name;
    EXPECT_EQ(limits.range, c.range) << c.name;
    EXPECT_DOUBLE_EQ(limits.coldLimit, c.cold) << c.name;
    EXPECT_DOUBLE_EQ(limits.hotLimit, c.hot) << c.name;
    EXPECT_EQ(Labels(c.counts, c.first, c.last), c.labels) << c.name;
  }
}

TEST(HeatLimits, OnlyTheShownValuesCount) {
  // Value 0 of a lotto count and the values above H are not shown.
  const std::vector<int> counts = {50, 2, 3, 4, 90};
  const HeatLimits limits = HeatLimitsOf(counts, 1, 3);
  EXPECT_EQ(limits.min, 2);
  EXPECT_EQ(limits.max, 4);
}

TEST(HeatLabelText, FourCharactersEach) {
  EXPECT_EQ(HeatLabelText(HeatLabel::kCold), "COLD");
  EXPECT_EQ(HeatLabelText(HeatLabel::kAverage), "AVG ");
  EXPECT_EQ(HeatLabelText(HeatLabel::kHot), "HOT ");
}

TEST(CountHeat, DigitGames) {
  const std::vector<std::string> three = {"385", "337", "9x1", ""};
  std::vector<int> expected(10, 0);
  for (int d : {3, 8, 5, 3, 3, 7, 9, 0, 1, 0, 0, 0}) ++expected[d];  // x and missing count as 0
  EXPECT_EQ(CountHeat(GameType::Digit3, three, 9), expected);

  const std::vector<std::string> four = {"1234", "5566"};
  EXPECT_EQ(CountHeat(GameType::Digit4, four, 9), (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 0, 0, 0}));
}

TEST(CountHeat, LottoGamesCountTheMainNumbersUpToTheTopValue) {
  struct Case {
    GameType type;
    std::string numbers;
    int top;
    std::vector<int> counted;
  } cases[] = {
      {GameType::Lotto5, "01-02-03-04-30", 30, {1, 2, 3, 4, 30}},
      {GameType::Lotto5, "01-02-03-04-31", 30, {1, 2, 3, 4}},  // above the top value
      {GameType::Lotto6, "05-10-15-20-25-44", 45, {5, 10, 15, 20, 25, 44}},
      {GameType::Lotto7, "01-02-03-04-05-06-60", 60, {1, 2, 3, 4, 5, 6, 60}},
      {GameType::Lotto5Bonus, "11-12-13-14-15 (B-16)", 30, {11, 12, 13, 14, 15}},
      {GameType::Lotto6,
       "00-1 -x3- 4-05",
       30,
       {1, 4, 5}},  // 00, "x3" and the missing sixth add nothing
      {GameType::Lotto6, "07-07-07-07-07-07", 30, {7, 7, 7, 7, 7, 7}},
  };
  for (const Case& c : cases) {
    std::vector<int> expected(static_cast<size_t>(c.top) + 1, 0);
    for (int v : c.counted) ++expected[v];
    EXPECT_EQ(CountHeat(c.type, std::vector<std::string>{c.numbers}, c.top), expected) << c.numbers;
  }
}

TEST(HeatCountText, DigitsWhileTheyFitThenThousands) {
  EXPECT_EQ(HeatCountText(0, 3), "0");
  EXPECT_EQ(HeatCountText(999, 3), "999");
  EXPECT_EQ(HeatCountText(1000, 3), "1K");
  EXPECT_EQ(HeatCountText(1499, 3), "1K");
  EXPECT_EQ(HeatCountText(2500, 3), "2K");  // halves to even
  EXPECT_EQ(HeatCountText(1234, 4), "1234");
  EXPECT_EQ(HeatCountText(12345, 4), "12K");
  EXPECT_EQ(HeatCountText(12345, 5), "12345");
  EXPECT_EQ(HeatCountText(123456, 5), "123K");
}

}  // namespace
}  // namespace krv
