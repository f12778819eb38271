#include "analysis/database_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/report_text.h"
#include "golden.h"

namespace krv {
namespace {

using test::ReportLines;

std::vector<Drawing> TwelveDrawings() {
  std::vector<Drawing> drawings;
  const char* numbers[] = {"047", "385", "112", "900", "736", "218",
                           "554", "069", "471", "333", "802", "615"};
  for (int i = 0; i < 12; ++i) {
    const std::string day = (i + 3 < 10 ? "0" : "") + std::to_string(i + 3);
    drawings.push_back({"199703" + day, numbers[i]});
  }
  return drawings;
}

// The lines after the report header.
std::vector<std::string> Body(const std::string& bytes) {
  ReportText header;
  WriteReportHeader(header);
  EXPECT_EQ(bytes.substr(0, header.Bytes().size()), header.Bytes());
  return ReportLines(bytes.substr(header.Bytes().size()));
}

TEST(DatabaseListing, TwelveDrawingsMatchTheGoldenListing) {
  const std::string bytes = DatabaseListingReport("PICK3", TwelveDrawings());
  test::ExpectGolden("listing_pick3_12.txt", bytes);

  const std::vector<std::string> body = Body(bytes);
  const std::string title = "Winning Lottery Numbers and Dates in PICK3 database";
  EXPECT_EQ(body[0], std::string(11, ' ') + title);
  EXPECT_EQ(body[1], std::string(11, ' ') + std::string(51, '-'));
  EXPECT_EQ(body[2], "");
  for (int i = 1; i <= 12; ++i) {
    const std::string& line = body[2 + static_cast<size_t>(i)];
    const std::string number = std::to_string(i);
    // The last digit in column 14, the date at 23, the numbers at 39.
    EXPECT_EQ(line.substr(0, 15), std::string(14 - number.size(), ' ') + number + " ") << i;
    EXPECT_EQ(line.substr(22, 8).substr(0, 6), "03/" + line.substr(25, 2) + "/") << i;
    EXPECT_EQ(line.substr(38), TwelveDrawings()[static_cast<size_t>(i - 1)].numbers) << i;
  }
  EXPECT_EQ(body[3].substr(22), "03/03/97        047");
  EXPECT_EQ(body[15], "");
  EXPECT_EQ(body[16], std::string(11, ' ') + std::string(51, '-'));
  // Tabbed to column 23 after the dashes, the closing text starts a new line.
  EXPECT_EQ(body[17], std::string(22, ' ') + "PICK3 database list complete!");
  EXPECT_EQ(body[18], "\f");
  EXPECT_EQ(body.size(), 19u);
}

TEST(DatabaseListing, DateAsMonthDayYear) {
  EXPECT_EQ(ListingDate("19970315"), "03/15/97");
  EXPECT_EQ(ListingDate("20050101"), "01/01/05");
}

TEST(DatabaseListing, LineNumbersKeepTheirLastDigitInColumnFourteen) {
  for (int i : {1, 9, 10, 99, 100, 999, 1000, 9999, 10000}) {
    const int column = ListingNumberColumn(i);
    // The number's leading blank at column, its digits right after.
    EXPECT_EQ(column + static_cast<int>(std::to_string(i).size()), 14) << i;
  }
}

TEST(DatabaseListing, EveryDrawingIsPrintedHoweverMany) {
  std::vector<Drawing> drawings(1200, Drawing{"20000101", "123"});
  const std::vector<std::string> body = Body(DatabaseListingReport("BIG", drawings));
  ASSERT_EQ(body.size(), 3u + 1200u + 4u);
  EXPECT_EQ(body[3 + 999].substr(0, 15), std::string(10, ' ') + "1000 ");
  EXPECT_EQ(body[3 + 1199].substr(0, 15), std::string(10, ' ') + "1200 ");
  EXPECT_EQ(body[3 + 1199].substr(22), "01/01/00        123");
}

TEST(DatabaseListing, AnEmptyFileHasTitleAndClosingLinesOnly) {
  const std::vector<std::string> body = Body(DatabaseListingReport("EMPTY", {}));
  ASSERT_EQ(body.size(), 7u);
  EXPECT_EQ(body[3], "");
  EXPECT_EQ(body[5], std::string(22, ' ') + "EMPTY database list complete!");
  EXPECT_EQ(body[6], "\f");
}

TEST(DatabaseListing, ABonusBallTextIsPrintedWholeAtColumn39) {
  const std::vector<Drawing> drawings = {{"19970315", "03-11-25-30-41 (B-07)"}};
  const std::vector<std::string> body = Body(DatabaseListingReport("BONUS", drawings));
  EXPECT_EQ(body[3], std::string(13, ' ') + "1" + std::string(8, ' ') + "03/15/97" +
                         std::string(8, ' ') + "03-11-25-30-41 (B-07)");
}

TEST(DatabaseListing, ARecordWithoutDateEndsTheListingAtOnce) {
  const std::vector<Drawing> drawings = {{"19970315", "123"}, {"", "456"}, {"19970316", "789"}};
  const std::string bytes = DatabaseListingReport("BROKEN", drawings);
  const std::vector<std::string> body = Body(bytes);
  ASSERT_EQ(body.size(), 5u);
  EXPECT_EQ(body[3].substr(38), "123");
  EXPECT_EQ(body[4], "");
  EXPECT_EQ(bytes.find('\f'), std::string::npos);
}

}  // namespace
}  // namespace krv
