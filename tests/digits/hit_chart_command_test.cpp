#include <string>
#include <vector>

#include "analysis/golden.h"
#include "digit_fixture.h"
#include "digits/digit_commands.h"

namespace krv {
namespace {

using HitChartCommandTest = DigitCommandTest;

TEST_F(HitChartCommandTest, ADigitDatabaseGetsTheGoldenDigitChart) {
  const std::vector<std::string> numbers = {"123", "449", "070", "998", "449", "505", "612"};
  MakeDatabase("PICK3", 3, "9", numbers);
  AnyKey();
  PrintHitChart(t.p, state);
  test::ExpectGolden("hit_chart_digit3_7.txt", t.printer.Bytes());
}

TEST_F(HitChartCommandTest, ALottoDatabaseGetsARowPerNumberUpToTheHighest) {
  std::vector<std::string> numbers(30, "01-02-03-04-05 (B-09)");
  MakeDatabase("BONUS", 8, "39", numbers);
  AnyKey();
  PrintHitChart(t.p, state);
  const std::string& bytes = t.printer.Bytes();
  EXPECT_NE(bytes.find("HIT CHART for the last 25 drawings of BONUS\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n39)   01 02 03"), std::string::npos);
  EXPECT_EQ(bytes.find("\r\n40)"), std::string::npos);
  // The bonus ball 09 never hits.
  EXPECT_NE(bytes.find("\r\n09)   01 02 03 04 05 06 07 08 09 10"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n05)   XX XX XX"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "!\r\n\f");
}

TEST_F(HitChartCommandTest, EscapeOrNoSelectionPrintsNothing) {
  MakeDatabase("PICK3", 3, "9", {"123"});
  Escape();
  PrintHitChart(t.p, state);
  EXPECT_EQ(t.printer.Bytes(), "");

  state = SharedState{};
  PrintHitChart(t.p, state);
  EXPECT_EQ(t.printer.Bytes(), "");
  EXPECT_EQ(Row(11, 14, 1), "╔");  // the empty box was drawn
}

TEST_F(HitChartCommandTest, ARecordWithoutDatePrintsNothing) {
  WriteFile("PICK3.KRV", "\"20240101\",\"123\"\r\n\"\",\"456\"\r\n");
  state.selectedName = "PICK3";
  state.gameType = GameType::Digit3;
  AnyKey();
  PrintHitChart(t.p, state);
  EXPECT_EQ(t.printer.Bytes(), "");
}

TEST_F(HitChartCommandTest, APrinterNotReadyShowsTheNoticeAndTheChartGoesOut) {
  MakeDatabase("PICK4", 4, "9", std::vector<std::string>(12, "1234"));
  AnyKey();
  t.printer.FailNextWrites(2);
  AnyKey();
  AnyKey();
  PrintHitChart(t.p, state);
  EXPECT_TRUE(t.display.EverShown("PRINTER NOT READY"));
  EXPECT_EQ(t.printer.FailedWrites(), 2);
  EXPECT_NE(t.printer.Bytes().find("FOURTH DIGIT"), std::string::npos);
  EXPECT_EQ(t.printer.Bytes().substr(t.printer.Bytes().size() - 4), "!\r\n\f");
}

}  // namespace
}  // namespace krv
