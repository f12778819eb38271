// krv import of the layouts lottery publishers use, each from a few rows as
// they are published, with the drawing file each must give byte for byte;
// and the files that cannot be read without a guess, each refused with its
// exit status and the option that settles it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "krv_cli_fixture.h"

namespace krv {
namespace {

// Runs krv import on small files written out in the tests and checks the exact bytes of GAME.KRV,
// or the exit status and single error line where the import must be refused. Two tables drive most
// of this: each entry picks a Game, a file and options, and ImportIntoNewDatabase builds a new
// database, writes draws.csv and imports it. The entries of a table share one folder, so that
// rebuilding keeps one case from seeing the drawings of another. A last test imports once, without
// a table, to check a whole report with rejected rows.
struct Game {
  const char* type;
  const char* highest;  // empty for the digit games
};

const Game kPowerball{"bonus", "59"};
// The case for this game holds a white ball 62, which lies above the 59 of kPowerball.
const Game kPowerball2020{"bonus", "69"};
const Game kMegaMillions{"bonus", "75"};
const Game kLotto649{"lotto6", "49"};
const Game kLotto659{"lotto6", "59"};
// The largest ball in its rows is 54 itself, so the top of the range is covered too.
const Game kLottoTexas{"lotto6", "54"};
const Game kPick3{"pick3", ""};
const Game kPick4{"pick4", ""};

// Runs krv create in this process through RunKrv. An ASSERT macro needs a void function and leaves
// only that function, so a failed create is reported here but does not stop the caller.
void CreateDatabase(const Game& game) {
  std::vector<std::string> args{"krv", "create", "GAME", "--type", game.type};
  if (*game.highest != '\0') args.insert(args.end(), {"--highest", game.highest});
  std::vector<const char*> argv;
  argv.reserve(args.size());
  // argv borrows the characters of args, so args must be complete before this loop and stay
  // unchanged until RunKrv returns.
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  ASSERT_EQ(RunKrv(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
}

class CliImportLayouts : public testing::KrvCliTest {
 protected:
  // krv import GAME draws.csv with the options, into a new database of game.
  static testing::KrvResult ImportIntoNewDatabase(const Game& game, const std::string& file,
                                                  const std::vector<std::string>& options) {
    // The table tests call this once per case in the same folder, so the catalog and the drawings
    // of the previous case have to go first. For the first case there is nothing to remove, which
    // std::filesystem::remove reports by returning false, not as an error.
    std::filesystem::remove("LOTNAMES.KRV");
    std::filesystem::remove("GAME.KRV");
    CreateDatabase(game);
    WriteFile("draws.csv", file);
    std::vector<std::string> args{"import", "GAME", "draws.csv"};
    args.insert(args.end(), options.begin(), options.end());
    return Krv(args);
  }
};

struct LayoutCase {
  const char* what;
  // Points at one of the constants above, which outlive the table.
  const Game* game;
  std::string file;
  std::vector<std::string> options;
  std::vector<std::string> stored;  // the lines of GAME.KRV, CR LF after each
  std::string note;                 // a line the report must hold; empty for none
};

// Whatever the layout, the stored form is the same: oldest drawing first, balls ascending with two
// digits, the bonus apart as (B-nn). The row 30-Sep-2017 with 33,10,21,39,2,58 becomes
// "20170930","02-10-21-33-39-58". Digit games keep the drawn order, so 8-1-0 is stored as 810. In
// the day-first case the 19 of 19/06/1982 cannot be a month, and that also settles 12/06/1982 as
// 12 June.
TEST_F(CliImportLayouts, EachPublishedLayoutGivesItsDrawingFile) {
  // Some literals are split because a hex escape takes in every hex digit after it: \xBF followed
  // directly by the D of Date would be one escape. The UTF-16 text needs an explicit length since
  // its zero bytes would end a C string: 2 bytes of mark, 14 for the header's 7 characters, 22 for
  // the date and its comma, 24 for the six numbers with their spaces and line end. Its zeros are
  // written \000 where a digit follows.
  const std::vector<LayoutCase> cases = {
      {"white balls joined by |, a red ball, a multiplier",
       &kPowerball,
       "date,white_balls,red_ball,power_play\n"
       "11/01/1997,22|25|28|33|37,20,0X\n"
       "11/15/1997,7|21|26|32|45,8,0X\n"
       "10/03/2015,6|26|33|44|46,4,2X\n",
       {},
       {"\"19971101\",\"22-25-28-33-37 (B-20)\"", "\"19971115\",\"07-21-26-32-45 (B-08)\"",
        "\"20151003\",\"06-26-33-44-46 (B-04)\""},
       ""},
      {"a yellow ball and a megaplier",
       &kMegaMillions,
       "date,white_balls,yellow_ball,megaplier\n"
       "10/02/2015,13|36|42|49|55,2,5\n"
       "10/06/2015,3|17|28|40|68,11,3\n",
       {},
       {"\"20151002\",\"13-36-42-49-55 (B-02)\"", "\"20151006\",\"03-17-28-40-68 (B-11)\""},
       ""},
      {"all numbers in one field, newest first, the last the bonus",
       &kPowerball2020,
       "Draw Date,Winning Numbers,Multiplier\n"
       "09/26/2020,11 21 27 36 62 24,3\n"
       "09/23/2020,08 17 49 52 59 01,2\n"
       "09/19/2020,10 24 27 34 42 26,10\n",
       {},
       {"\"20200919\",\"10-24-27-34-42 (B-26)\"", "\"20200923\",\"08-17-49-52-59 (B-01)\"",
        "\"20200926\",\"11-21-27-36-62 (B-24)\""},
       "bonus ball taken as the last of the 6 numbers of \"Winning Numbers\""},
      {"numbers in one field, the bonus in a column of its own",
       &kMegaMillions,
       "Draw Date,Winning Numbers,Mega Ball,Multiplier\n"
       "09/25/2020,14 16 37 48 58,18,3\n"
       "09/22/2020,08 23 26 44 51,03,4\n",
       {},
       {"\"20200922\",\"08-23-26-44-51 (B-03)\"", "\"20200925\",\"14-16-37-48-58 (B-18)\""},
       ""},
      {"the bonus ball named first, before the white balls",
       &kPowerball,
       "Draw Date,PB,W1,W2,W3,W4,W5\n"
       "10/03/2015,4,6,26,33,44,46\n"
       "09/30/2015,17,21,39,40,55,59\n",
       {},
       {"\"20150930\",\"21-39-40-55-59 (B-17)\"", "\"20151003\",\"06-26-33-44-46 (B-04)\""},
       ""},
      {"month names in three forms; a 6-number game leaves the Bonus out",
       &kLotto649,
       "Date,Num1,Num2,Num3,Num4,Num5,Num6,Bonus\n"
       "\"June 12, 1982\",3,11,12,14,41,43,13\n"
       "19 June 1982,8,33,36,37,39,41,9\n"
       "26-Jun-1982,1,6,23,24,27,39,34\n",
       {},
       {"\"19820612\",\"03-11-12-14-41-43\"", "\"19820619\",\"08-33-36-37-39-41\"",
        "\"19820626\",\"01-06-23-24-27-39\""},
       "\"Bonus\" left out: a 6-number game stores no bonus ball"},
      {"month names; the bonus game takes the Bonus column",
       &kPowerball,
       "Date,Num1,Num2,Num3,Num4,Num5,Bonus\n"
       "\"Oct 3, 2015\",6,26,33,44,46,4\n",
       {},
       {"\"20151003\",\"06-26-33-44-46 (B-04)\""},
       ""},
      {"balls in drawn order beside ball set, machine, raffles and draw number",
       &kLotto659,
       "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,Raffles,"
       "DrawNumber\n"
       "30-Sep-2017,33,10,21,39,2,58,36,6,Merlin,\"WQB29543,WQC27690\",2290\n"
       "27-Sep-2017,43,14,50,29,8,37,52,5,Arthur,\"WPX49920\",2289\n",
       {},
       {"\"20170927\",\"08-14-29-37-43-50\"", "\"20170930\",\"02-10-21-33-39-58\""},
       ""},
      {"game and draw columns of text, the digits in one field",
       &kPick3,
       "game,date,draw,digits\n"
       "P3,1975-05-22,EVE,8-1-0\n"
       "P3,1975-05-23,EVE,0-4-7\n",
       {},
       {"\"19750522\",\"810\"", "\"19750523\",\"047\""},
       ""},
      {"a midday and an evening draw on one date, one kept by --where",
       &kPick4,
       "game,date,draw,digits\n"
       "P4,2015-10-07,MID,1-2-3-4\n"
       "P4,2015-10-07,EVE,9-9-0-1\n"
       "P4,2015-10-08,MID,0-0-0-7\n"
       "P4,2015-10-08,EVE,5-5-4-4\n",
       {"--where", "draw=eve"},
       {"\"20151007\",\"9901\"", "\"20151008\",\"5544\""},
       "2 rows left out by --where"},
      {"no header: game name, then month, day and year, then the numbers",
       &kLottoTexas,
       "Lotto Texas,7,22,2026,5,12,23,34,41,50\n"
       "Lotto Texas,7,25,2026,2,9,17,30,44,54\n",
       {},
       {"\"20260722\",\"05-12-23-34-41-50\"", "\"20260725\",\"02-09-17-30-44-54\""},
       ""},
      {"month, day and year under their headers",
       &kLottoTexas,
       "Game Name,Month,Day,Year,Num1,Num2,Num3,Num4,Num5,Num6\n"
       "Lotto Texas,7,22,2026,5,12,23,34,41,50\n",
       {},
       {"\"20260722\",\"05-12-23-34-41-50\""},
       ""},
      {"semicolons and day-first dates",
       &kLotto649,
       "12/06/1982;3;11;12;14;41;43\n"
       "19/06/1982;8;33;36;37;39;41\n",
       {},
       {"\"19820612\",\"03-11-12-14-41-43\"", "\"19820619\",\"08-33-36-37-39-41\""},
       ""},
      {"no first number above 12: month first, and the report says so",
       &kLotto649,
       "date;n1;n2;n3;n4;n5;n6\n"
       "10/07/2015;1;2;3;4;5;6\n",
       {},
       {"\"20151007\",\"01-02-03-04-05-06\""},
       "dates read as month/day/year; use --date-format %d/%m/%Y for day first"},
      {"a UTF-8 byte-order mark",
       &kLotto649,
       "\xEF\xBB\xBF"
       "Date,N1,N2,N3,N4,N5,N6\n2015-10-07,1,2,3,4,5,6\n",
       {},
       {"\"20151007\",\"01-02-03-04-05-06\""},
       ""},
      {"UTF-16 with its mark",
       &kLotto649,
       std::string("\xFF\xFE"
                   "D\0a\0t\0e\0,\0n\0\n\0"
                   "2\0000\0001\0005\0-\0001\0000\0-\0000\0007\0,\0"
                   "1\0 \0002\0 \0003\0 \0004\0 \0005\0 \0006\0\n\0",
                   2 + 14 + 22 + 24),
       {},
       {"\"20151007\",\"01-02-03-04-05-06\""},
       ""},
  };
  // The checks are EXPECT, so one broken layout does not hide the results of those after it; what
  // tells them apart in the output.
  for (const LayoutCase& c : cases) {
    const testing::KrvResult result = ImportIntoNewDatabase(*c.game, c.file, c.options);
    EXPECT_EQ(result.status, 0) << c.what << ": " << result.err;
    // Compares the whole file, so a wrong order, a missing zero, an extra drawing or another line
    // end fails as well.
    EXPECT_EQ(FileBytes("GAME.KRV"), Lines(c.stored)) << c.what;
    if (!c.note.empty()) {
      // The added line end pins the note to the end of a line in the report; what stands before it
      // on that line is left open.
      EXPECT_NE(result.out.find(c.note + "\n"), std::string::npos) << c.what << ": " << result.out;
    }
  }
}

struct Refusal {
  const char* what;
  const Game* game;
  std::string file;
  std::vector<std::string> options;
  // In this table 1 goes with an option that is malformed or names a column the file lacks, and 2
  // with a file whose contents give no usable drawings.
  int status;
  std::string message;  // what the one line on standard error holds
};

// Each refusal must leave the database empty and say on one line what is wrong. Several messages
// also name the option that settles the question, so changing their wording or an option's name
// means changing this table.
TEST_F(CliImportLayouts, WhatCannotBeReadWithoutAGuessIsRefused) {
  // The unknown directive is paired with an empty file on purpose: were the file looked at first,
  // the answer would be "the file is empty" with status 2 instead of the format's own message with
  // status 1. The header with an escape character expects N?1, the control character replaced by a
  // question mark.
  const std::vector<Refusal> cases = {
      {"a bonus ball in a column no header names",
       &kPowerball,
       "Date,N1,N2,N3,N4,N5,N6\n2015-10-03,6,26,33,44,46,4\n",
       {},
       2,
       "no column is named as the bonus ball among \"N1\", \"N2\", \"N3\", \"N4\", \"N5\", \"N6\"; "
       "--bonus-col names it (header: Date,N1,N2,N3,N4,N5,N6)"},
      {"a control character of a header is not sent to the terminal",
       &kPowerball,
       "Date,N\x1b"
       "1,N2,N3,N4,N5,N6\n2015-10-03,6,26,33,44,46,4\n",
       {},
       2,
       "among \"N?1\", \"N2\""},
      {"day first and month first in one file",
       &kLotto649,
       "Date,N1,N2,N3,N4,N5,N6\n14/12/2015,1,2,3,4,5,6\n12/14/2015,1,2,3,4,5,6\n",
       {},
       2,
       "\"Date\" holds dates with the day first and dates with the month first; --date-format "
       "names the form (%d/%m/%Y or %m/%d/%Y)"},
      {"two columns of dates",
       &kLotto649,
       "Draw,Claim By,Numbers\n2015-10-07,2016-04-04,1 2 3 4 5 6\n",
       {},
       2,
       "several columns hold dates (\"Draw\", \"Claim By\"); --date-col names the date of the "
       "drawing"},
      {"more number columns than the game draws",
       &kLotto649,
       "Date,N1,N2,N3,N4,N5,N6,N7\n2015-10-07,1,2,3,4,5,6,7\n",
       {},
       2,
       "--numbers-col names the numbers columns"},
      {"dates of no known form",
       &kLotto649,
       "Date,Numbers\n07.10.15,1 2 3 4 5 6\n",
       {},
       2,
       "\"Date\" holds no dates of a known form; --date-format names their form"},
      {"an empty file", &kLotto649, "", {}, 2, "the file is empty"},
      {"a header and no rows",
       &kLotto649,
       "Date,N1,N2,N3,N4,N5,N6\n",
       {},
       2,
       "the file holds only a header row"},
      {"JSON of another shape", &kLotto649, "{\"results\": [1, 2]}", {}, 2, "\"drawings\""},
      {"JSON without drawings", &kLotto649, "[]", {}, 2, "JSON with no drawings"},
      {"UTF-32", &kLotto649, std::string("\xFF\xFE\0\0D\0\0\0", 8), {}, 2, "UTF-32"},
      {"every row left out by --where",
       &kPick3,
       "game,date,draw,digits\nP3,1975-05-22,EVE,8-1-0\n",
       {"--where", "draw=MID"},
       2,
       "no row has draw=MID"},
      {"an unknown --date-format directive, before any row is read",
       &kLotto649,
       "",
       {"--date-format", "%d.%q.%Y"},
       1,
       "--date-format %d.%q.%Y: unknown directive %q"},
      {"a --date-format without a day",
       &kLotto649,
       "2015-10,1,2,3,4,5,6\n",
       {"--date-format", "%Y-%m"},
       1,
       "--date-format %Y-%m: no day in the format"},
      {"a named column the file does not have",
       &kLotto649,
       "Date,Numbers\n2015-10-07,1 2 3 4 5 6\n",
       {"--numbers-col", "Winning Numbers"},
       1,
       "no column \"Winning Numbers\"; the file's columns: Date, Numbers"},
      {"a --where column the file does not have",
       &kLotto649,
       "Date,Numbers\n2015-10-07,1 2 3 4 5 6\n",
       {"--where", "draw=EVE"},
       1,
       "--where: no column \"draw\"; the file's columns: Date, Numbers"},
      {"a --where without a value",
       &kLotto649,
       "Date,Numbers\n2015-10-07,1 2 3 4 5 6\n",
       {"--where", "draw"},
       1,
       "--where draw: COLUMN=VALUE expected"},
      {"every row a later date than today or an impossible time",
       &kLotto649,
       "Date,Numbers\n2099-12-31T25:61,1 2 3 4 5 6\n2099-12-30,1 2 3 4 5 6\n"
       "2020-01-01T99:99:99Z,1 2 3 4 5 6\n",
       {},
       2,
       "no row is a drawing of a 6-number game"},
  };
  for (const Refusal& c : cases) {
    const testing::KrvResult result = ImportIntoNewDatabase(*c.game, c.file, c.options);
    EXPECT_EQ(result.status, c.status) << c.what << ": " << result.err;
    // A bad --date-format is told before the file is read: by its option.
    const bool option = c.message.rfind("--date-format", 0) == 0;
    // rfind with position 0 tests only the start of the text. Messages about --date-format need
    // just "krv: " in front, while the others, those about --where included, must name draws.csv
    // first.
    EXPECT_EQ(result.err.rfind(option ? "krv: " : "krv: draws.csv: ", 0), 0u)
        << c.what << ": " << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << ": " << result.err;
    // Exactly one line end: a second message or a usage text after the first would fail here.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.what;
    // The database was new before this import, so any byte here would come from the refused file.
    EXPECT_EQ(FileBytes("GAME.KRV"), "") << c.what;
  }
  // Even a file that is not there: the format is checked first.
  EXPECT_EQ(Krv({"import", "GAME", "missing.csv", "--date-format", "%d.%m"}).err,
            "krv: --date-format %d.%m: no year in the format (%Y or %y)\n");
}

TEST_F(CliImportLayouts, RowsRefusedWithTheirLinesAndDatesWithTwoDrawingsNamed) {
  CreateDatabase(kPick3);
  WriteFile("draws.csv",
            "game,date,draw,digits\n"
            "P3,2015-10-07,MID,1-2-3\n"
            "P3,2015-10-07,EVE,4-5-6\n"
            "P3,2015-10-08T25:61,MID,0-0-1\n"
            "P3,2020-01-01T99:99:99Z,EVE,0-0-2\n"
            "P3,2099-12-31,MID,0-0-3\n"
            "P3,2015-10-09T13:05:00-05:00,MID,7-7-7\n");
  // Without --where both the MID and the EVE row of 2015-10-07 are kept, which is what brings up
  // the closing remark about dates.
  const testing::KrvResult result = Krv({"import", "GAME", "draws.csv"});
  EXPECT_EQ(result.status, 0) << result.err;
  // The whole report is compared, so its order counts too: the totals, the rejected rows by line,
  // then the remark on the one date with two drawings.
  EXPECT_EQ(result.out,
            "added 3, skipped 0 duplicates, rejected 3 rows\n"
            "line 4: rejected: bad date \"2015-10-08T25:61\"\n"
            "line 5: rejected: bad date \"2020-01-01T99:99:99Z\"\n"
            "line 6: rejected: the date 2099-12-31 is after today\n"
            "1 date holds more than one drawing; --where COLUMN=VALUE keeps the rows of one game "
            "or draw\n");
  // Drawings of the same date stay in the order of their rows, 123 before 456.
  EXPECT_EQ(FileBytes("GAME.KRV"),
            Lines({"\"20151007\",\"123\"", "\"20151007\",\"456\"", "\"20151009\",\"777\""}));
}

}  // namespace
}  // namespace krv
