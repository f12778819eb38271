#include "analysis/digit_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv {
namespace {

std::vector<int> Places(const DigitOrder& order) {
  return {order.digits.begin(), order.digits.end()};
}

TEST(RankDigits, MostFrequentFirstAndTiesToTheHigherDigit) {
  struct Case {
    const char* what;
    std::array<int, 10> counts;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"equal counts", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"equal non-zero counts", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"3 and 3 for 2 and 7", {0, 0, 3, 0, 0, 0, 0, 3, 0, 0}, {7, 2, 9, 8, 6, 5, 4, 3, 1, 0}},
      {"never-drawn 0 comes last", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"0 second highest", {5, 2, 9, 1, 1, 1, 1, 1, 1, 1}, {2, 0, 1, 9, 8, 7, 6, 5, 4, 3}},
      {"0 highest", {7, 6, 5, 4, 3, 2, 1, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 9, 8, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(Places(RankDigits(c.counts)), c.order) << c.what;
}

TEST(RankDigits, PlacesAreOneBased) {
  const DigitOrder order = RankDigits({0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(order[1], 9);
  EXPECT_EQ(order[10], 0);
}

TEST(CountDigits, EveryPositionCountsAndARepeatedDigitCountsTwice) {
  const std::vector<std::string> numbers = {"337"};
  const DigitCounts counts = CountDigits(numbers, 1, 3);
  EXPECT_EQ(counts.overall[3], 2);
  EXPECT_EQ(counts.overall[7], 1);
  EXPECT_EQ(counts.positions[0][3], 1);
  EXPECT_EQ(counts.positions[1][3], 1);
  EXPECT_EQ(counts.positions[2][7], 1);
  EXPECT_EQ(counts.positions[2][3], 0);
}

TEST(CountDigits, OnlyTheLastNRecordsCount) {
  // Two old drawings of 999 and ten recent ones of 123.
  std::vector<std::string> numbers(2, "999");
  numbers.insert(numbers.end(), 10, "123");
  const DigitCounts ten = CountDigits(numbers, 10, 3);
  EXPECT_EQ(ten.overall[9], 0);
  EXPECT_EQ(ten.overall[1], 10);
  const DigitCounts eleven = CountDigits(numbers, 11, 3);
  EXPECT_EQ(eleven.overall[9], 3);
  // More than the file holds counts the whole file.
  EXPECT_EQ(CountDigits(numbers, 50, 3).overall[9], 6);
}

TEST(CountDigits, FourDigitPositionsAndTheLastPositionIsTheLastCharacter) {
  const std::vector<std::string> numbers = {"7007"};
  const DigitCounts counts = CountDigits(numbers, 1, 4);
  EXPECT_EQ(counts.positions[0][7], 1);
  EXPECT_EQ(counts.positions[1][0], 1);
  EXPECT_EQ(counts.positions[2][0], 1);
  EXPECT_EQ(counts.positions[3][7], 1);
  // A text longer than the game's digits: the last position reads its end.
  EXPECT_EQ(DigitAtPosition("12345", 3, 3), 5);
  EXPECT_EQ(DigitAtPosition("12345", 2, 3), 2);
}

TEST(CountDigits, ANonDigitOrMissingCharacterCountsAsZero) {
  const std::vector<std::string> numbers = {"4x", ""};
  const DigitCounts counts = CountDigits(numbers, 2, 3);
  // "4x": 4, x -> 0, last character x -> 0; "": three zeros.
  EXPECT_EQ(counts.overall[4], 1);
  EXPECT_EQ(counts.overall[0], 5);
  EXPECT_EQ(counts.positions[1][0], 2);
}

}  // namespace
}  // namespace krv
