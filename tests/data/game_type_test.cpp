#include "data/game_type.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/records.h"

namespace krv {
namespace {

struct FormCase {
  GameType type;
  std::vector<int> numbers;
  const char* text;
};

// Every game type's numbers text, its length and its round trip through a
// drawing line.
TEST(DataGameTypeForm, EveryTypeRoundTripsThroughItsLine) {
  const std::vector<FormCase> cases = {
      {GameType::Digit3, {3, 0, 9}, "309"},
      {GameType::Digit4, {0, 0, 7, 1}, "0071"},
      {GameType::Lotto5, {1, 9, 10, 33, 39}, "01-09-10-33-39"},
      {GameType::Lotto6, {2, 11, 25, 30, 41, 49}, "02-11-25-30-41-49"},
      {GameType::Lotto7, {1, 2, 3, 40, 50, 60, 99}, "01-02-03-40-50-60-99"},
      {GameType::Lotto5Bonus, {3, 11, 25, 30, 41, 7}, "03-11-25-30-41 (B-07)"},
  };
  ASSERT_EQ(GameTypes().size(), cases.size());
  for (const FormCase& c : cases) {
    const GameTypeInfo* info = FindGameType(static_cast<int>(c.type));
    ASSERT_NE(info, nullptr);
    const std::string text = FormatNumbers(c.type, c.numbers);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(text.size(), static_cast<size_t>(info->numbersTextLength)) << c.text;

    std::string line;
    ASSERT_TRUE(AppendDrawingLine(line, {"20240315", text}));
    const std::vector<Drawing> back = ParseDrawings(line);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].dateKey, "20240315");
    EXPECT_EQ(ParseNumbers(c.type, back[0].numbers), c.numbers) << c.text;
  }
}

TEST(DataGameTypeForm, RefusesWhatDoesNotFit) {
  EXPECT_EQ(FormatNumbers(GameType::Digit3, std::vector<int>{1, 2}), "");
  EXPECT_EQ(FormatNumbers(GameType::Digit3, std::vector<int>{1, 2, 10}), "");
  EXPECT_EQ(FormatNumbers(GameType::Lotto5, std::vector<int>{1, 2, 3, 4, 100}), "");
  EXPECT_EQ(FormatNumbers(GameType::Lotto5Bonus, std::vector<int>{1, 2, 3, 4, 5}), "");
  EXPECT_EQ(FormatNumbers(GameType::None, std::vector<int>{}), "");

  EXPECT_FALSE(ParseNumbers(GameType::Digit3, "3a9"));
  EXPECT_FALSE(ParseNumbers(GameType::Digit4, "309"));
  EXPECT_FALSE(ParseNumbers(GameType::Lotto5, "01-09-10-33+39"));
  EXPECT_FALSE(ParseNumbers(GameType::Lotto5, "1-9-10-33-39-1"));
  EXPECT_FALSE(ParseNumbers(GameType::Lotto5Bonus, "03-11-25-30-41 (B-07]"));
  EXPECT_FALSE(ParseNumbers(GameType::Lotto5Bonus, "03-11-25-30-41-(B-07)"));
}

TEST(DataGameTypeTable, OnlyThreeToEightAreUsable) {
  for (int value : {-1, 0, 1, 2, 9, 256}) EXPECT_FALSE(IsUsableGameType(value)) << value;
  for (int value = 3; value <= 8; ++value) EXPECT_TRUE(IsUsableGameType(value)) << value;
  EXPECT_EQ(FindGameType(8)->createMenuText, "   5 + BONUS BALL");
  EXPECT_EQ(FindGameType(8)->entryTitleWord, " 6-DIGIT");
  EXPECT_EQ(FindGameType(3)->entryTitleWord, " 3-DIGIT DATABASE ");
}

}  // namespace
}  // namespace krv
