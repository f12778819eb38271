#include <gtest/gtest.h>

#include "command_fixture.h"
#include "database/database_commands.h"
#include "database/drawing_date_entry.h"

namespace krv::testing {
namespace {

constexpr char kEsc[] = "\x1b";
constexpr char kBack[] = "\b";

class DateEntryTest : public CommandTest {};

struct DateCase {
  const char* keys;  // typed at the date, then a key to accept
  DrawingDate expected;
};

TEST_F(DateEntryTest, DigitRulesAndTwoDigitYears) {
  const DateCase cases[] = {
      {"13"
       "0"
       "15"
       "97",
       {"10", "15", "1997"}},  // month 1-3: the 3 is ignored
      {"12"
       "321"
       "97",
       {"12", "31", "1997"}},  // day 3-2: the 2 is ignored
      {"0331"
       "50",
       {"03", "31", "2050"}},
      {"0315"
       "51",
       {"03", "15", "1951"}},
      {"0000"
       "00",
       {"00", "00", "2000"}},  // not checked against the calendar
      {"\b0315\b"
       "6"
       "99",
       {"03", "16", "1999"}},  // Backspace at the first digit does nothing
      {"03\b"
       "4"
       "15"
       "97",
       {"04", "15", "1997"}},  // from the day back to the month
      {"0315"
       "9\b"
       "88",
       {"03", "15", "1988"}},  // within the year
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.keys);
    SharedState fresh;
    state = fresh;
    Keys(c.keys);
    Key("x");
    ASSERT_EQ(EnterDrawingDate(p, state), DateEntry::kCompleted);
    EXPECT_EQ(state.lastDate, c.expected);
    EXPECT_EQ(state.entriesAdded, 1);
    EXPECT_TRUE(input.Done());
  }
}

TEST_F(DateEntryTest, BackspaceAtTheConfirmationAsksForTheYearsLastDigitAgain) {
  Keys("031597");
  Key(kBack);
  Keys("8");
  Key("\r");
  ASSERT_EQ(EnterDrawingDate(p, state), DateEntry::kCompleted);
  EXPECT_EQ(state.lastDate, (DrawingDate{"03", "15", "1998"}));
  EXPECT_EQ(Row(10, 26, 29), " DRAWING DATE IS: 03/15/1998 ");
  EXPECT_EQ(test::RowAttributes(p.console, 10, 26, 1), "4F");  // light red falls back to red
}

TEST_F(DateEntryTest, EscAnywhereAborts) {
  for (const char* typed : {"", "03", "0315", "031597"}) {
    SCOPED_TRACE(typed);
    state = SharedState{};
    Keys(typed);
    Key(kEsc);
    EXPECT_EQ(EnterDrawingDate(p, state), DateEntry::kAborted);
    EXPECT_EQ(state.entriesAdded, 0);
  }
}

class DigitEntryTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    WriteFile("LOTNAMES.KRV", CatalogLine("PICK3", "9", 3));
    Select("PICK3", 3);
  }
  // One drawing: date, accept, digits, accept.
  void Drawing(const std::string& date, const std::string& digits) {
    Keys(date);
    Key("x");
    Keys(digits);
    Key("x");
  }
};

TEST_F(DigitEntryTest, StoresTheDigitsAsDrawnUnderTheDateKey) {
  Drawing("031597", "047");
  Key(kEsc);
  EnterDigitDrawings(p, state);
  EXPECT_EQ(FileBytes("PICK3.KRV"), DrawingLine("19970315", "047"));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), CatalogLine("PICK3", "9", 3));
  EXPECT_TRUE(display.EverShown(" LAST ENTRY ADDED WAS 03/15/1997 047 "));
  EXPECT_TRUE(display.EverShown("Sorting 3-Digit Database!"));
  // The scratch file is renamed over the file it rewrote; none is left.
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_EQ(state.entriesAdded, 2);
  EXPECT_EQ(state.selectedName, "PICK3");
}

TEST_F(DigitEntryTest, FourDigitsWithBackspaceInsideAndAtTheConfirmation) {
  Select("PICK4", 4);
  Keys(
      "0101"
      "05");
  Key("x");
  Key(kBack);  // at the first digit: ignored
  Keys(
      "12\b"
      "345");
  Key(kBack);  // at the confirmation: the last digit again
  Keys("9");
  Key("x");
  Key(kEsc);
  EnterDigitDrawings(p, state);
  EXPECT_EQ(FileBytes("PICK4.KRV"), DrawingLine("20050101", "1349"));
  EXPECT_TRUE(display.EverShown("ADD NUMBERS TO PICK4 4-DIGIT DATABASE"));
}

TEST_F(DigitEntryTest, SortOptionDecidesWhetherTheFileIsPutInDateOrder) {
  const std::string later = DrawingLine("19970316", "111");
  const std::string earlier = DrawingLine("19970315", "222");
  for (const SortOption option : {SortOption::Off, SortOption::On, SortOption::None}) {
    SCOPED_TRACE(static_cast<int>(option));
    WriteFile("PICK3.KRV", later);
    state.sortOption = option;
    Drawing("031597", "222");
    Key(kEsc);
    EnterDigitDrawings(p, state);
    EXPECT_EQ(FileBytes("PICK3.KRV"),
              option == SortOption::Off ? later + earlier : earlier + later);
  }
}

TEST_F(DigitEntryTest, NoSortWithoutAStoredDrawing) {
  // A hand-edited, unsorted file shows whether a rewrite happened.
  const std::string handWritten = DrawingLine("19970316", "111") + "\"19970315\", \"222\"\r\n";
  WriteFile("PICK3.KRV", handWritten);
  Keys("031597");
  Key("x");
  Keys("12");
  Key(kEsc);  // in the middle of the digits: this drawing is dropped
  EnterDigitDrawings(p, state);
  EXPECT_EQ(FileBytes("PICK3.KRV"), handWritten);
  EXPECT_EQ(state.entriesAdded, 1);
  EXPECT_FALSE(display.EverShown("Sorting"));
}

TEST_F(DigitEntryTest, EscDropsOnlyTheDrawingInProgress) {
  Drawing("031697", "555");
  Keys("031597");
  Key("x");
  Keys("44");
  Key(kEsc);
  EnterDigitDrawings(p, state);
  EXPECT_EQ(FileBytes("PICK3.KRV"), DrawingLine("19970316", "555"));
}

TEST_F(DigitEntryTest, AFailedWriteIsToldAndNotCounted) {
  std::filesystem::create_directory("PICK3.KRV");  // no drawing file can be written
  Drawing("031597", "047");
  Key("x");  // ends the notice
  Key(kEsc);
  EnterDigitDrawings(p, state);
  EXPECT_TRUE(display.EverShown(" Cannot add 03/15/1997 047: PICK3.KRV is not a regular file "));
  EXPECT_TRUE(display.EverShown(" NOT SAVED! 03/15/1997 047 "));
  EXPECT_FALSE(display.EverShown("LAST ENTRY ADDED"));
  EXPECT_EQ(speaker.BellCount(), 1);
  EXPECT_EQ(state.entriesAdded, 1);
  EXPECT_TRUE(input.Done());
}

// A hand-written catalogue may name a database of up to 255 characters; the
// heading keeps its game word and stays inside the panel's frame.
TEST_F(CommandTest, ALongNameIsCutInTheEntryHeading) {
  const std::string name = std::string(236, 'L') + "TAIL";
  struct HeadingCase {
    int type;
    const char* tail;
  };
  for (const HeadingCase& c :
       {HeadingCase{3, " 3-DIGIT DATABASE "}, HeadingCase{4, " 4-DIGIT DATABASE "},
        HeadingCase{6, " 6-DIGIT DATABASE "}, HeadingCase{8, " 6-DIGIT DATABASE "}}) {
    SCOPED_TRACE(c.type);
    display.frames.clear();
    Select(name, c.type, "49");
    Key(kEsc);
    if (c.type <= 4) {
      EnterDigitDrawings(p, state);
    } else {
      EnterLottoDrawings(p, state);
    }
    EXPECT_TRUE(display.EverShown(" ADD NUMBERS TO " + std::string(35, 'L') + c.tail));
    ASSERT_FALSE(display.frames.empty());
    for (const test::FrameDisplay::Frame& frame : display.frames) {
      EXPECT_EQ(test::RowText(frame.screen, 6, 1, 5), "     ");
      EXPECT_EQ(test::RowText(frame.screen, 6, 75, 6), "      ");
      EXPECT_EQ(test::RowText(frame.screen, 7, 1, 80).find('L'), std::string::npos);
    }
  }
}

class LottoEntryTest : public CommandTest {};

struct LottoCase {
  const char* name;
  int type;
  SortOption sortOption;
  const char* keys;  // after the date, one key a character; \b is Backspace
  const char* numbers;
  int bells;
};

TEST_F(LottoEntryTest, NumbersAsStored) {
  const LottoCase cases[] = {
      {"strict: a repeated 03 rings and its second digit is asked again", 6, SortOption::On,
       "4903170382235", "03-08-17-22-35-49", 1},
      {"sort off: as typed, the duplicate kept", 6, SortOption::Off, "490317032208",
       "49-03-17-03-22-08", 0},
      {"a SORT.DAT without a letter counts as on", 5, SortOption::None, "00115040302",
       "01-02-03-04-15", 1},
      {"bonus ball 00 is asked again without the bell", 8, SortOption::On, "1020304050007",
       "10-20-30-40-50 (B-07)", 0},
      {"bonus ball may equal a main number", 8, SortOption::On, "504030201020",
       "10-20-30-40-50 (B-20)", 0},
      {"7 numbers: 00 rings", 7, SortOption::On, "007111213141516", "07-11-12-13-14-15-16", 1},
      {"Backspace at the confirmation returns to number 7's second digit", 7, SortOption::On,
       "01020304050607\b9", "01-02-03-04-05-06-09", 0},
      {"Backspace from a number's first digit goes to the previous second digit", 5,
       SortOption::Off, "01\b\b0902030405", "09-02-03-04-05", 0},
      {"Backspace from the bonus ball goes back to number 5", 8, SortOption::On, "0102030405\b699",
       "01-02-03-04-06 (B-99)", 0},
      {"Backspace at number 1's first digit is ignored", 5, SortOption::On, "\b0102030405",
       "01-02-03-04-05", 0},
  };
  for (const LottoCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("LOTTO.KRV");
    speaker.Clear();
    state.sortOption = c.sortOption;
    Select("LOTTO", c.type, "49");
    Keys("031597");
    Key("x");
    Keys(c.keys);
    Key("x");
    Key(kEsc);
    EnterLottoDrawings(p, state);
    EXPECT_EQ(FileBytes("LOTTO.KRV"), DrawingLine("19970315", c.numbers));
    EXPECT_EQ(speaker.BellCount(), c.bells);
    EXPECT_TRUE(input.Done());
  }
}

TEST_F(LottoEntryTest, ScreenOfABonusBallDrawing) {
  Select("POWRBALL", 8, "49");
  state.sortOption = SortOption::On;
  Keys("031597");
  Key("x");
  Keys("1020304050");
  Keys("0");
  Key(kEsc);
  EnterLottoDrawings(p, state);
  EXPECT_TRUE(display.EverShown("ADD NUMBERS TO POWRBALL 6-DIGIT DATABASE"));
  EXPECT_TRUE(display.EverShown(" Enter First Five Numbers in Any Order "));
  EXPECT_TRUE(display.EverShown(" Enter Bonus Ball:"));
  EXPECT_TRUE(display.EverShown("  Use Backspace Key to Correct a Number!  "));
  EXPECT_TRUE(display.EverShown("10-20-30-40-50"));
  EXPECT_EQ(FileBytes("POWRBALL.KRV"), "");
}

TEST_F(LottoEntryTest, LottoFilesAreSortedEvenWithTheSortOptionOff) {
  Select("LOTTO6", 6, "49");
  state.sortOption = SortOption::Off;  // lotto files are put in order all the same
  Keys("031697");
  Key("x");
  Keys("010203040506");
  Key("x");
  Keys("031597");
  Key("x");
  Keys("060504030201");
  Key("x");
  Key(kEsc);
  EnterLottoDrawings(p, state);
  EXPECT_EQ(FileBytes("LOTTO6.KRV"), DrawingLine("19970315", "06-05-04-03-02-01") +
                                         DrawingLine("19970316", "01-02-03-04-05-06"));
  EXPECT_TRUE(display.EverShown(" LAST ENTRY ADDED WAS 03/15/1997 06-05-04-03-02-01 "));
  EXPECT_TRUE(display.EverShown("Sorting 6-Digit Database!"));
}

}  // namespace
}  // namespace krv::testing
