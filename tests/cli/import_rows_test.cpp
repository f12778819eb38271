#include "cli/import_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/date_text.h"
#include "cli/delimited_text.h"
#include "cli/header_words.h"
#include "cli/text_encoding.h"

namespace krv {
namespace {

const ImportGame kSix{FindGameType(6), 49};
const ImportGame kBonus{FindGameType(8), 39};
const ImportGame kPick3{FindGameType(3), 9};

// The outcome of each data row: "DATEKEY NUMBERS" or "line N: reason".
std::vector<std::string> Outcomes(const std::string& text, const ImportGame& game,
                                  const ImportOptions& options = {}) {
  const ImportRows rows = ReadImportRows(text, game, options);
  EXPECT_EQ(rows.optionError, "");
  if (!rows.layoutError.empty()) return {"refused: " + rows.layoutError};
  std::vector<std::pair<int, std::string>> byLine;
  for (size_t i = 0; i < rows.Count(); ++i) {
    const ImportedDrawing d = rows.Drawing(i);
    byLine.emplace_back(d.line, std::string(d.dateKey) + " " + std::string(d.numbers));
  }
  for (const RejectedRow& r : rows.rejected) {
    byLine.emplace_back(r.line, "line " + std::to_string(r.line) + ": " + r.reason);
  }
  std::sort(byLine.begin(), byLine.end());
  std::vector<std::string> outcomes;
  outcomes.reserve(byLine.size());
  for (auto& [line, outcome] : byLine) outcomes.push_back(outcome);
  return outcomes;
}

struct RowCase {
  const char* what;
  const ImportGame* game;
  std::string text;
  std::string outcome;
};

TEST(CliImportRows, EachRowFormHasItsOutcome) {
  const std::vector<RowCase> cases = {
      {"ISO date, commas", &kSix, "2015-10-07,49,3,17,22,8,30\n", "20151007 03-08-17-22-30-49"},
      {"MM/DD/YYYY", &kSix, "10/07/2015,1,2,3,4,5,6\n", "20151007 01-02-03-04-05-06"},
      {"M/D/YYYY", &kSix, "3/5/1997,1,2,3,4,5,6\n", "19970305 01-02-03-04-05-06"},
      {"YYYYMMDD", &kSix, "19970305,1,2,3,4,5,6\n", "19970305 01-02-03-04-05-06"},
      {"ISO with a time part", &kSix, "2015-10-07T00:00:00,1,2,3,4,5,6\n",
       "20151007 01-02-03-04-05-06"},
      {"date with a blank and a time", &kSix, "10/07/2015 22:59,1,2,3,4,5,6\n",
       "20151007 01-02-03-04-05-06"},
      {"semicolons", &kSix, "2015-10-07;1;2;3;4;5;6\n", "20151007 01-02-03-04-05-06"},
      {"tabs", &kSix, "2015-10-07\t1\t2\t3\t4\t5\t6\n", "20151007 01-02-03-04-05-06"},
      {"numbers in one field with blanks", &kSix, "2015-10-07,01 02 03 04 05 06\n",
       "20151007 01-02-03-04-05-06"},
      {"numbers in one field with dashes", &kSix, "2015-10-07;01-02-03-04-05-06\n",
       "20151007 01-02-03-04-05-06"},
      {"numbers in one field with bars", &kSix, "2015-10-07,1|2|3|4|5|6\n",
       "20151007 01-02-03-04-05-06"},
      {"numbers in one quoted field with commas", &kSix, "\"2015-10-07\",\"1,2,3,4,5,6\"\n",
       "20151007 01-02-03-04-05-06"},
      {"date not first", &kSix, "7,2015-10-07,1,2,3,4,5\n", "20151007 01-02-03-04-05-07"},
      {"carriage returns", &kSix, "2015-10-07,1,2,3,4,5,6\r\n", "20151007 01-02-03-04-05-06"},
      {"too few numbers", &kSix,
       "date,numbers\n2015-10-05,1 2 3 4 5 6\n2015-10-06,1 2 3 4 5 6\n2015-10-07,1 2 3 4 5\n",
       "line 4: 5 numbers, a 6-number game draws 6"},
      {"too many numbers", &kSix,
       "date,numbers\n2015-10-06,1 2 3 4 5 6\n2015-10-07,1 2 3 4 5 6 7\n",
       "line 3: 7 numbers, a 6-number game draws 6"},
      {"out of range", &kSix, "2015-10-07,1,2,3,4,5,50\n", "line 1: 50 is out of range 1-49"},
      {"zero", &kSix, "2015-10-07,0,2,3,4,5,6\n", "line 1: 0 is out of range 1-49"},
      {"minus one is no 1", &kSix, "2015-10-07,-1,2,3,4,5,6\n", "line 1: \"-1\" is negative"},
      {"minus in one field", &kSix, "2015-10-07,-1 2 3 4 5 6\n", "line 1: \"-1\" is negative"},
      {"a fraction of zeros", &kSix, "2015-10-07,18.0,2,3,4,5,6.00\n",
       "20151007 02-03-04-05-06-18"},
      {"a true fraction", &kSix, "2015-10-06,1,2,3,4,5,6\n2015-10-07,18.5,2,3,4,5,6\n",
       "line 2: \"18.5\" is not a number"},
      {"repeated number", &kSix, "2015-10-07,1,2,3,4,5,3\n", "line 1: 3 is drawn twice"},
      {"not a number", &kSix, "2015-10-06,1,2,3,4,5,6\n2015-10-07,1,2,3,4,5,x6\n",
       "line 2: \"x6\" is not a number"},
      {"a long field is cut in the message", &kSix,
       "2015-10-06,1,2,3,4,5,6\n2015-10-07,1,2,3,4,5," + std::string(60, 'x') + "\n",
       "line 2: \"" + std::string(40, 'x') + "...\" is not a number"},
      {"bad date", &kSix, "2015-10-06,1,2,3,4,5,6\n2015-02-30,1,2,3,4,5,6\n",
       "line 2: bad date \"2015-02-30\""},
      {"no date at all", &kSix, "1,2,3,4,5,6\n",
       "refused: no column holds dates of a known form; --date-col and --date-format name them "
       "(no header row; 6 columns)"},
      {"bonus in a column of its own needs a name", &kBonus, "2015-10-07,10,20,30,39,5,7\n",
       "refused: no column is named as the bonus ball among column 2, column 3, column 4, column "
       "5, "
       "column 6, column 7; --bonus-col names it (no header row; 7 columns)"},
      {"bonus as the last of k+1 in one field", &kBonus, "2015-10-07,10 20 30 39 5 7\n",
       "20151007 05-10-20-30-39 (B-07)"},
      {"bonus may equal a main number", &kBonus, "2015-10-07,10 20 30 39 5 20\n",
       "20151007 05-10-20-30-39 (B-20)"},
      {"bonus game without its bonus", &kBonus, "2015-10-07,10 20 30 39 5\n",
       "refused: no column is named as the bonus ball beside column 2; --bonus-col names it "
       "(no header row; 2 columns)"},
      {"a line of a drawing file", &kBonus, "\"20151007\",\"05-10-20-30-39 (B-07)\"\r\n",
       "20151007 05-10-20-30-39 (B-07)"},
      {"bonus column by header", &kBonus, "Date,Bonus,Numbers\n2015-10-07,7,10 20 30 39 5\n",
       "20151007 05-10-20-30-39 (B-07)"},
      {"empty bonus column", &kBonus, "Date,Numbers,Powerball\n2015-10-07,10 20 30 39 5,\n",
       "line 2: no bonus ball"},
      {"a bonus column of a game without one is left out", &kSix,
       "date,n1,n2,n3,n4,n5,n6,bonus\n"
       "2015-10-07,1,2,3,4,5,6,7\n",
       "20151007 01-02-03-04-05-06"},
      {"digits together", &kPick3, "2015-10-07,047\n", "20151007 047"},
      {"digits apart", &kPick3, "2015-10-07,0,4,7\n", "20151007 047"},
      {"digits with dashes", &kPick3, "2015-10-07,0-4-7\n", "20151007 047"},
      {"two digits of three", &kPick3, "2015-10-05,1-2-3\n2015-10-06,0-4-7\n2015-10-07,4-7\n",
       "line 3: 2 digits, a 3-digit game has 3"},
      {"a number in a digit game", &kPick3, "2015-10-07,0,4,17\n",
       "line 1: \"17\" is not a digit 0-9"},
  };
  for (const RowCase& c : cases) {
    const std::vector<std::string> outcomes = Outcomes(c.text, *c.game);
    EXPECT_EQ(outcomes.back(), c.outcome) << c.what;
  }
}

TEST(CliImportRows, AHeaderAloneWithoutALineEnd) {
  EXPECT_EQ(ReadImportRows("Date,N1,N2,N3,N4,N5,N6", kSix, {}).layoutError,
            "the file holds only a header row (Date,N1,N2,N3,N4,N5,N6)");
  EXPECT_EQ(Outcomes("Date,Numbers\n2015-10-07,1 2 3 4 5 6", kSix),
            std::vector<std::string>{"20151007 01-02-03-04-05-06"});
}

TEST(CliImportRows, HeaderBlankLinesAndLineNumbers) {
  const std::string text =
      "Draw Date;Winning Numbers\n"
      "\n"
      "2015-10-07;1 2 3 4 5 6\n"
      " ; \n"
      "2015-10-08;1 2 3 4 5\n"
      "2015-10-09;6 5 4 3 2 1\n";
  const ImportRows rows = ReadImportRows(text, kSix, {});
  EXPECT_TRUE(rows.header);
  EXPECT_EQ(rows.separator, ';');
  EXPECT_EQ(Outcomes(text, kSix),
            (std::vector<std::string>{"20151007 01-02-03-04-05-06",
                                      "line 5: 5 numbers, a 6-number game draws 6",
                                      "20151009 01-02-03-04-05-06"}));
  // Without a header the first row is a drawing; a first row with a
  // mistyped date is refused, not taken for a header.
  EXPECT_FALSE(ReadImportRows("2015-10-07,1,2,3,4,5,6\n", kSix, {}).header);
  EXPECT_EQ(
      Outcomes("2015-99-07,1,2,3,4,5,6\n2015-10-08,1,2,3,4,5,6\n", kSix),
      (std::vector<std::string>{"line 1: bad date \"2015-99-07\"", "20151008 01-02-03-04-05-06"}));
}

TEST(CliImportRows, ColumnsByNameOrPosition) {
  const std::string text =
      "Draw Date,Winning Numbers,Mega Ball,Multiplier\n"
      "09/26/2020,11 21 27 36 32,24,3\n";
  ImportOptions options;
  options.numberColumns = {"winning numbers"};
  EXPECT_EQ(Outcomes(text, kBonus, options),
            std::vector<std::string>{"20200926 11-21-27-32-36 (B-24)"});
  options.numberColumns = {"2"};
  options.bonusColumn = "4";
  EXPECT_EQ(Outcomes(text, kBonus, options),
            std::vector<std::string>{"20200926 11-21-27-32-36 (B-03)"});
  // Digits taken in the order the columns are named.
  ImportOptions digits;
  digits.dateColumn = "4";
  digits.numberColumns = {"3", "2", "1"};
  EXPECT_EQ(Outcomes("7,4,0,2015-10-07\n", kPick3, digits),
            std::vector<std::string>{"20151007 047"});
  ImportOptions missing;
  missing.numberColumns = {"numbers"};
  EXPECT_EQ(ReadImportRows(text, kBonus, missing).optionError,
            "no column \"numbers\"; the file's columns: Draw Date, Winning Numbers, Mega Ball, "
            "Multiplier");
  EXPECT_EQ(ReadImportRows("2015-10-07,1,2,3,4,5,6\n", kSix, missing).optionError,
            "no column \"numbers\": the file has no header row (its rows have 7 columns; name "
            "them by position)");
  missing.numberColumns = {"8"};
  EXPECT_EQ(ReadImportRows("2015-10-07,1,2,3,4,5,6\n", kSix, missing).optionError,
            "no column 8: the rows have 7 columns");
}

TEST(CliImportRows, DateFormats) {
  EXPECT_EQ(ParseDateKey("07.10.2015", "%d.%m.%Y"), "20151007");
  EXPECT_EQ(ParseDateKey("7-Oct-97", "%d-%b-%y"), "19971007");
  EXPECT_EQ(ParseDateKey("October 7, 2050", "%B %d, %Y"), "20501007");
  EXPECT_EQ(ParseDateKey("29.02.2015", "%d.%m.%Y"), std::nullopt);
  EXPECT_EQ(ParseDateKey("2016-02-29"), "20160229");
  EXPECT_EQ(ParseDateKey("1899-12-31"), std::nullopt);
  EXPECT_EQ(ParseDateKey("2015-10-07x"), std::nullopt);
  EXPECT_EQ(ParseDateKey("201510071"), std::nullopt);
  EXPECT_EQ(ParseDateKey("12"), std::nullopt);
  ImportOptions options;
  options.dateFormat = "%d.%m.%Y";
  EXPECT_EQ(Outcomes("07.10.2015;1;2;3;4;5;6\n", kSix, options),
            std::vector<std::string>{"20151007 01-02-03-04-05-06"});
}

TEST(CliImportRows, DatesOfEveryPublishedFormAndRealTimesOfDay) {
  struct DateCase {
    const char* text;
    DateOrder order;
    std::optional<std::string> key;
  };
  const std::vector<DateCase> cases = {
      {"June 12, 1982", DateOrder::MonthFirst, "19820612"},
      {"Jun 12 1982", DateOrder::MonthFirst, "19820612"},
      {"12 June 1982", DateOrder::MonthFirst, "19820612"},
      {"12-Jun-1982", DateOrder::MonthFirst, "19820612"},
      {"30-SEP-2017", DateOrder::MonthFirst, "20170930"},
      {"31-Sept-2017", DateOrder::MonthFirst, std::nullopt},
      {"Juni 12, 1982", DateOrder::MonthFirst, std::nullopt},
      {"12/06/1982", DateOrder::MonthFirst, "19821206"},
      {"12/06/1982", DateOrder::DayFirst, "19820612"},
      {"12.06.1982", DateOrder::DayFirst, "19820612"},
      {"14/12/2015", DateOrder::MonthFirst, std::nullopt},
      {"2015/10/07", DateOrder::DayFirst, "20151007"},
      {"2015-10-07T23:59:59.250Z", DateOrder::MonthFirst, "20151007"},
      {"2015-10-07T00:00:00-05:00", DateOrder::MonthFirst, "20151007"},
      {"2015-10-07T00:00+0530", DateOrder::MonthFirst, "20151007"},
      {"10/07/2015 10:59 PM", DateOrder::MonthFirst, "20151007"},
      {"10/07/2015 13:59 PM", DateOrder::MonthFirst, std::nullopt},
      {"2099-12-31T25:61", DateOrder::MonthFirst, std::nullopt},
      {"2020-01-01T99:99:99Z", DateOrder::MonthFirst, std::nullopt},
      {"2020-01-01T23:60", DateOrder::MonthFirst, std::nullopt},
      {"2020-01-01T", DateOrder::MonthFirst, std::nullopt},
      {"2020-01-01T12:00+25:00", DateOrder::MonthFirst, std::nullopt},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(ParseDateKey(c.text, {}, c.order), c.key) << c.text;
  }
  for (const auto& [format, error] : std::vector<std::pair<std::string, std::string>>{
           {"%d.%m.%Y", ""},
           {"%d-%b-%y", ""},
           {"%Y-%m", "no day in the format (%d)"},
           {"%m/%d", "no year in the format (%Y or %y)"},
           {"%d.%q.%Y", "unknown directive %q (known: %Y %y %m %d %b %B %%)"},
           {"%d.%m.%Y%", "\"%\" at the end of the format"}}) {
    EXPECT_EQ(DateFormatError(format), error) << format;
  }
}

TEST(CliImportRows, HeaderWordsInAnyCaseAndSpacing) {
  const std::vector<std::pair<const char*, ColumnRole>> cases = {
      {"Draw Date", ColumnRole::Date},
      {"DrawDate", ColumnRole::Date},
      {"BONUS BALL", ColumnRole::Bonus},
      {"bonus_ball", ColumnRole::Bonus},
      {"red_ball", ColumnRole::Bonus},
      {"yellow_ball", ColumnRole::Bonus},
      {"PB", ColumnRole::Bonus},
      {"Mega Ball", ColumnRole::Bonus},
      {"Lucky Star", ColumnRole::Unknown},
      {"Power Play", ColumnRole::LeaveAlone},
      {"power_play", ColumnRole::LeaveAlone},
      {"Draw Number", ColumnRole::LeaveAlone},
      {"Ball Set", ColumnRole::LeaveAlone},
      {"Raffles", ColumnRole::LeaveAlone},
      {"Month", ColumnRole::Month},
      {"Ball 1", ColumnRole::Unknown},
      {"Mega Millions", ColumnRole::Unknown},
      {"white_balls", ColumnRole::Unknown},
  };
  for (const auto& [header, role] : cases) EXPECT_EQ(HeaderRole(header), role) << header;
}

TEST(CliImportRows, ByteOrderMarksAndUtf16) {
  std::string error;
  std::string text =
      "\xEF\xBB\xBF"
      "date";
  EXPECT_TRUE(DecodeImportText(text, error));
  EXPECT_EQ(text, "date");
  // "é,1" in UTF-16 big-endian, and a character beyond the first plane.
  text = std::string("\xFE\xFF\x00\xE9\x00,\x00\x31\xD8\x3D\xDE\x00", 12);
  EXPECT_TRUE(DecodeImportText(text, error));
  EXPECT_EQ(text,
            "\xC3\xA9"
            ",1\xF0\x9F\x98\x80");
  text = std::string("d\0a\0", 4);
  EXPECT_FALSE(DecodeImportText(text, error));
  EXPECT_EQ(error, "NUL bytes in the text: UTF-16 or UTF-32 without a byte-order mark, or no text");
}

TEST(CliImportRows, AHugeLineIsOneRefusedRow) {
  // 300 fields of 1: cut after 256, never split further.
  std::string line = "2015-10-07";
  for (int i = 0; i < 300; ++i) line += ",1";
  const std::string text = "date,numbers\n2015-10-06,1 2 3 4 5 6\n" + line + "\n";
  const std::vector<std::string> outcomes = Outcomes(text, kSix);
  EXPECT_EQ(outcomes.back(), "line 3: more than 256 fields");
}

TEST(CliImportRows, WhereKeepsTheRowsWhoseColumnHoldsTheValue) {
  const std::string text =
      "game,date,draw,digits\n"
      "P3,2015-10-07,MID,1-2-3\n"
      "P3,2015-10-07, eve ,4-5-6\n"
      "P4,2015-10-07,EVE,4-5-6-7\n";
  ImportOptions options;
  options.where = {"draw=EVE", "1=p3"};
  const ImportRows rows = ReadImportRows(text, kPick3, options);
  ASSERT_EQ(rows.Count(), 1u);
  EXPECT_EQ(rows.Drawing(0).line, 3);
  EXPECT_EQ(rows.leftOut, 2u);
}

TEST(CliImportRows, SeparatorIsTheOneEveryLineHasAlike) {
  auto detect = [](const std::string& text) { return DetectSeparator(SplitNumberedLines(text)); };
  EXPECT_EQ(detect("date;numbers\n2015-10-07;1,2,3,4,5,6\n"), ';');
  EXPECT_EQ(detect("a,b\n1,2\n"), ',');
  EXPECT_EQ(detect("\"a;b\",c\n\"1;2\",3\n"), ',');
  EXPECT_EQ(detect("a\tb c\n1\t2 3\n"), '\t');
  FieldSplitter splitter(',');
  EXPECT_EQ(splitter.Split(" \"say \"\"hi\"\"\" , x ,"),
            (std::vector<std::string_view>{"say \"hi\"", "x", ""}));
}

}  // namespace
}  // namespace krv
