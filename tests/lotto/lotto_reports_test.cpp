#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/report_text.h"
#include "lotto/lotto_analyses.h"
#include "lotto_fixture.h"

namespace krv {
namespace {

std::string Golden(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The printed lines, split at CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  lines.push_back(bytes.substr(start));
  return lines;
}

class LottoReportTest : public LottoTest {
 protected:
  // The printed analysis of a sample database of 12 drawings with N = 12
  // and the given pop-up item (0: Esc).
  std::string Print(int gameType, const std::string& highest, int item) {
    MakeDatabase("SAMPLE", gameType, highest, SampleDrawings(gameType, 12));
    TypeEntries("12");
    if (item == 0)
      t.input.Key("\x1b", 40);
    else
      PickItem(item);
    RunLottoAnalysis(t.p, state, AnalysisOutput::kPrinter);
    return t.printer.Bytes();
  }
  std::string Header() const {
    ReportText header;
    WriteReportHeader(header);
    return header.Bytes();
  }
};

TEST_F(LottoReportTest, EveryGameTypePrintsItsReportByteForByte) {
  struct Case {
    int gameType;
    const char* highest;
    int item;
    const char* golden;
  };
  const Case cases[] = {
      {5, "39", 4, "five_every_possibility_of_8.txt"},
      {8, "39", 2, "five_bonus_every_possibility_of_6.txt"},
      {6, "36", 7, "six_criss_cross.txt"},
      {7, "49", 3, "seven_every_possibility_of_9.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    t.printer = CapturingPrinter();
    const std::string bytes = Print(c.gameType, c.highest, c.item);
    EXPECT_EQ(bytes, Golden(c.golden));
    EXPECT_TRUE(t.input.Done());  // no wait after printing
    EXPECT_EQ(Row(12, 35, 11), "PRINTING...");
  }
}

TEST_F(LottoReportTest, FiveOfEightPrintsTwoGamesALineAtColumns22And41) {
  const std::vector<std::string> lines = Lines(Print(5, "39", 4));
  auto game = std::find(lines.begin(), lines.end(),
                        std::string(21, ' ') + "EVERY POSSIBILITY OF BEST 8 NUMBERS");
  ASSERT_NE(game, lines.end());
  for (int i = 1; i <= 28; ++i) {
    const std::string& line = *(game + i);
    ASSERT_EQ(line.size(), 55u) << line;
    EXPECT_EQ(line.substr(0, 21), std::string(21, ' '));
    EXPECT_EQ(line[21], ' ');  // the number line's own blank at 22
    EXPECT_NE(line[22], ' ');
    EXPECT_EQ(line.substr(36, 4), "    ");
    EXPECT_EQ(line[40], ' ');  // the second game's blank at 41
    EXPECT_NE(line[41], ' ');
  }
  EXPECT_EQ(*(game + 29), std::string(14, ' ') + std::string(50, '-'));
}

TEST_F(LottoReportTest, EscPrintsTheStraightGameAndSaysItsPickSize) {
  struct Case {
    int gameType, pickSize, column;
  };
  for (const Case& c : {Case{5, 5, 33}, Case{6, 6, 30}, Case{7, 7, 29}}) {
    SCOPED_TRACE(c.gameType);
    t.printer = CapturingPrinter();
    const std::vector<std::string> lines = Lines(Print(c.gameType, "49", 0));
    const std::string title =
        "User selects " + std::to_string(c.pickSize) + " numbers to be used in analyzing the";
    EXPECT_EQ(lines[10], std::string(CenteredColumn(title.size()) - 1, ' ') + title);
    EXPECT_EQ(lines[11],
              std::string(14, ' ') + "Computer-Picked Lottery Numbers in SAMPLE database");
    // One game right after the dashes, then the closing lines.
    EXPECT_EQ(lines[13].find_first_not_of(' '), static_cast<size_t>(c.column));
    EXPECT_EQ(lines[13].size(), static_cast<size_t>(c.column - 1 + 3 * c.pickSize));
    EXPECT_EQ(lines[14], lines[12]);
    EXPECT_EQ(lines[15], std::string(27, ' ') + "SAMPLE Analyst Complete!\f");
    EXPECT_EQ(lines.size(), 16u);
  }
}

// A header and a title without their form feed would leave the next report
// on the same page: a refused choice prints nothing and says why.
TEST_F(LottoReportTest, ARefusedChoicePrintsNothingAndSaysWhy) {
  struct Case {
    int gameType, item;
    const char* highest;
    int needs;
  };
  const Case cases[] = {{5, 7, "19", 20}, {5, 8, "24", 25}, {8, 8, "24", 25},
                        {6, 5, "17", 18}, {6, 6, "23", 24}, {7, 5, "20", 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gameType) + "/" + std::to_string(c.item));
    t.printer = CapturingPrinter();
    MakeDatabase("SAMPLE", c.gameType, c.highest, SampleDrawings(c.gameType, 12));
    TypeEntries("12");
    PickItem(c.item);
    AnyKey();  // ends the notice
    RunLottoAnalysis(t.p, state, AnalysisOutput::kPrinter);
    EXPECT_EQ(t.printer.Bytes(), "");
    EXPECT_TRUE(ShownOnRow(24, " This display needs a highest number of at least " +
                                   std::to_string(c.needs) + "; SAMPLE draws up to " + c.highest +
                                   " "));
    EXPECT_TRUE(t.input.Done());
  }
}

TEST_F(LottoReportTest, SixNumberCrissCrossBelow36PrintsNothingAndShowsTheNotice) {
  MakeDatabase("SAMPLE", 6, "35", SampleDrawings(6, 12));
  TypeEntries("12");
  PickItem(7);
  AnyKey();
  RunLottoAnalysis(t.p, state, AnalysisOutput::kPrinter);
  EXPECT_TRUE(t.input.Done());  // the notice waited for the key
  EXPECT_TRUE(OnScreen("is less than 36, which is the minimum"));
  EXPECT_TRUE(OnScreen("Press Any Key for Main Menu!"));
  EXPECT_EQ(t.printer.Bytes(), "");
}

TEST_F(LottoReportTest, APrinterNotReadyIsShownAndTheReportStillPrintsOnce) {
  t.printer.FailNextWrites(1);
  MakeDatabase("SAMPLE", 5, "39", SampleDrawings(5, 12));
  TypeEntries("12");
  PickItem(1);
  AnyKey();  // the key after the notice
  RunLottoAnalysis(t.p, state, AnalysisOutput::kPrinter);
  EXPECT_TRUE(t.display.EverShown("PRINTER NOT READY"));
  EXPECT_EQ(t.printer.FailedWrites(), 1);
  const std::string& bytes = t.printer.Bytes();
  EXPECT_EQ(bytes.find(Header()), 0u);
  EXPECT_EQ(bytes.find(Header(), 1), std::string::npos);
  EXPECT_EQ(bytes.back(), '\f');
}

}  // namespace
}  // namespace krv
