// krv stats, heat, positions and backtest as a script sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "krv_cli_fixture.h"

namespace krv {
namespace {

class CliTables : public testing::KrvCliTest {
 protected:
  // Twelve 3-digit drawings: the first position shows 0, 1, 2 in turn, the
  // second always 5, the third the drawing's number mod 10.
  static void MakePick3();
};

void CliTables::MakePick3() {
  std::vector<std::string> lines;
  for (int i = 0; i < 12; ++i) {
    const std::string digits = std::to_string(i % 3) + "5" + std::to_string(i % 10);
    lines.push_back("\"199701" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "\",\"" +
                    digits + "\"");
  }
  WriteFile("LOTNAMES.KRV", Lines({"\"PICK3\",\"9\",3"}));
  WriteFile("PICK3.KRV", Lines(lines));
}

TEST_F(CliTables, StatsCountsEachDigitPositionAndEndsWithTheOdds) {
  MakePick3();
  const testing::KrvResult result = Krv({"stats", "PICK3", "--last", "10"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Of the last ten (drawings 3-12) the second position is always 5: drawn
  // 10 times against 1 expected, last seen in the newest drawing, never
  // missing; 4 never came up there.
  EXPECT_NE(result.out.find("PICK3: 3-digit game; the last 10 of 12 drawings\n"),
            std::string::npos);
  EXPECT_NE(result.out.find("\n       2      5     10      1.00  0.95            0            0\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\n       2      4      0      1.00  0.95           10           10\n"),
            std::string::npos);
  // Position 2: (10 - 1)^2 / 1 + 9 * (0 - 1)^2 / 1 = 90; with 1 expected
  // drawing of each digit the test gives no p-value.
  EXPECT_NE(result.out.find("Uniformity of position 2: chi-square 90.00, 9 degrees of freedom; "
                            "no p-value: each number is expected 1.00 times, and the chi-square "
                            "test needs at least 5; take more drawings\n"),
            std::string::npos)
      << result.out;
  EXPECT_TRUE(
      result.out.ends_with("Past frequencies do not change the odds of the next drawing.\n"));
  const testing::KrvResult json = Krv({"stats", "PICK3", "--json"});
  EXPECT_NE(json.out.find("\"drawings\": 12,"), std::string::npos);
  EXPECT_NE(json.out.find("\"degreesOfFreedom\": 9,"), std::string::npos);
}

TEST_F(CliTables, HeatAndPositionsTables) {
  MakePick3();
  const testing::KrvResult heat = Krv({"heat", "PICK3"});
  ASSERT_EQ(heat.status, 0) << heat.err;
  // Over all positions: 5 stands 12 + 1 times, the most; 3 once.
  EXPECT_NE(heat.out.find("\n    5     13  HOT\n"), std::string::npos) << heat.out;
  EXPECT_NE(heat.out.find("\n    3      1  COLD\n"), std::string::npos);
  EXPECT_NE(Krv({"heat", "PICK3", "--json"})
                .out.find("\"digit\": 5,\n    \"drawn\": 13,\n    "
                          "\"heat\": \"HOT\""),
            std::string::npos);
  const testing::KrvResult positions = Krv({"positions", "PICK3"});
  ASSERT_EQ(positions.status, 0) << positions.err;
  EXPECT_NE(positions.out.find("\n       2       4.50  5.00    5     5         5.00           5"
                               "            5\n"),
            std::string::npos)
      << positions.out;
}

TEST_F(CliTables, BacktestNeedsAWindowBeforeEveryTestedDrawing) {
  MakePick3();
  const testing::KrvResult result = Krv({"backtest", "PICK3", "--window", "10"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Only the last two drawings have ten before them.
  EXPECT_NE(result.out.find("2 drawings tested, 1997-01-11 to 1997-01-12\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("first set straight  0.0000       0.0010"), std::string::npos);
  EXPECT_EQ(Krv({"backtest", "PICK3", "--window", "12"}).err,
            "krv: PICK3.KRV: a window of 12 needs more than 12 drawings; it holds 12\n");
  EXPECT_EQ(Krv({"backtest", "PICK3", "--window", "5"}).status, 1);
}

}  // namespace
}  // namespace krv
