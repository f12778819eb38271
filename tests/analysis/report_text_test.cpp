#include "analysis/report_text.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(ReportText, CenteredColumnRoundsHalfToEven) {
  EXPECT_EQ(CenteredColumn(5), 38);  // 2.5 -> 2
  EXPECT_EQ(CenteredColumn(7), 36);  // 3.5 -> 4
  EXPECT_EQ(CenteredColumn(6), 37);
  EXPECT_EQ(CenteredColumn(0), 40);
}

TEST(ReportText, TabFillsStaysOrStartsANewLine) {
  ReportText r;
  r.At(5, "abc");  // head now at 8
  r.Tab(8);        // already there: nothing
  r.Text("d");
  r.Tab(3);  // past it: line end and two blanks
  r.Text("e");
  EXPECT_EQ(r.Bytes(), "    abcd\r\n  e");
  EXPECT_EQ(r.Column(), 4);
}

TEST(ReportText, NumbersCarryTheirBlanksAndTheReportEndsWithAFormFeed) {
  ReportText r;
  r.Number(12);
  r.Number(-3);
  r.EndLine();
  r.FormFeed();
  EXPECT_EQ(r.Bytes(), " 12 -3 \r\n\f");
}

TEST(ReportText, HeaderHasItsEmptyLinesAndProductAndNoticeLinesAtColumnSeven) {
  ReportText r;
  WriteReportHeader(r);
  EXPECT_EQ(r.Bytes(),
            "\r\n\r\n\r\n      QUORVANE GOLD 3.0\r\n\r\n\r\n"
            "      An independent lottery-number workbench\r\n"
            "      Past drawings do not change the odds of the next one.\r\n\r\n\r\n");
}

}  // namespace
}  // namespace krv
