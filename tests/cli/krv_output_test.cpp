// What krv writes, as a script reads it: failed writes to standard output,
// the export's bytes, the shapes of the JSON output (parsed, not matched as
// text), and text from hand-edited files on a terminal and in messages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/descriptor_output.h"
#include "krv_cli_fixture.h"

namespace krv {
namespace {

using nlohmann::json;

class CliOutput : public testing::KrvCliTest {
 protected:
  // A bonus-ball game of 1-39 with twelve drawings (number j of drawing i
  // is 1 + (7i + 4j) mod 30, the bonus 26 in the first, then 1 + i mod 4)
  // and a 3-digit game of twelve drawings.
  static void MakeDatabases() {
    WriteFile("LOTNAMES.KRV", Lines({"\"BIG\",\"39\",8", "\"PICK3\",\"9\",3"}));
    std::vector<std::string> big, pick3;
    for (int i = 0; i < 12; ++i) {
      std::string numbers;
      std::vector<int> values;
      values.reserve(5);
      for (int j = 0; j < 5; ++j) values.push_back(1 + (7 * i + 4 * j) % 30);
      std::sort(values.begin(), values.end());
      char field[8];
      for (int j = 0; j < 5; ++j) {
        std::snprintf(field, sizeof field, "%s%02d", j ? "-" : "", values[j]);
        numbers += field;
      }
      std::snprintf(field, sizeof field, "%02d", i == 0 ? 26 : 1 + i % 4);
      const std::string date = "1997" + std::string(i < 9 ? "010" : "01") + std::to_string(i + 1);
      big.push_back("\"" + date + "\",\"" + numbers + " (B-" + field + ")\"");
      pick3.push_back("\"" + date + "\",\"" + std::to_string(100 + 37 * i % 900) + "\"");
    }
    WriteFile("BIG.KRV", Lines(big));
    WriteFile("PICK3.KRV", Lines(pick3));
  }

  // krv with standard output on the descriptor fd, as krv_main runs it.
  static testing::KrvResult KrvTo(int fd, std::vector<std::string> args) {
    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    return KrvWritingTo(out, std::move(args));
  }

  static json ParsedOut(const std::vector<std::string>& args) {
    const testing::KrvResult result = Krv(args);
    EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
    return json::parse(result.out);  // throws, failing the test, on anything not JSON
  }

  static std::set<std::string> Keys(const json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
  }
};

// Every subcommand, with what it writes to standard output.
const std::vector<std::vector<std::string>> kEveryCommand = {
    {"list"},
    {"list", "--json"},
    {"create", "NEW", "--type", "pick4"},
    {"import", "PICK3", "more.csv"},
    {"import", "PICK3", "more.csv", "--json", "--dry-run"},
    {"export", "BIG"},
    {"export", "BIG", "--format", "json"},
    {"analyze", "BIG"},
    {"listing", "BIG"},
    {"hitchart", "BIG"},
    {"heat", "BIG"},
    {"positions", "BIG", "--json"},
    {"stats", "BIG"},
    {"backtest", "BIG", "--window", "10"},
    {"backtest", "PICK3", "--window", "10", "--json"},
    {"check", "BIG", "01-02-03-04-05+06"},
    {"check", "PICK3", "347", "--json"},
    {"patterns", "BIG"},
    {"patterns", "PICK3", "--json"},
    {"export", "--help"},
    {"--version"},
};

TEST_F(CliOutput, AFullDiskStopsEveryCommandWithOneLineNamingStandardOutput) {
  MakeDatabases();
  WriteFile("more.csv", "1998-01-01,1,2,3\n");
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  for (const std::vector<std::string>& args : kEveryCommand) {
    const testing::KrvResult result = KrvTo(full, args);
    EXPECT_EQ(result.status, 2) << args[0];
    EXPECT_EQ(result.err, "krv: standard output: no space left on device\n") << args[0];
  }
  ::close(full);
}

TEST_F(CliOutput, AClosedPipeEndsTheCommandQuietly) {
  MakeDatabases();
  WriteFile("more.csv", "1998-01-01,1,2,3\n");
  const auto previous = std::signal(SIGPIPE, SIG_IGN);  // as krv_main does
  for (const std::vector<std::string>& args : kEveryCommand) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);  // the reader is gone before the first byte
    const testing::KrvResult result = KrvTo(ends[1], args);
    ::close(ends[1]);
    EXPECT_EQ(result.status, 0) << args[0];
    EXPECT_EQ(result.err, "") << args[0];
  }
  std::signal(SIGPIPE, previous);
}

TEST_F(CliOutput, ExportWritesTheBytesItAlwaysWrote) {
  // The output of the export that built its whole text before writing it.
  WriteFile("LOTNAMES.KRV", Lines({"\"BIG\",\"39\",8", "\"DAILY\",\"9\",4", "\"SEVEN\",\"47\",7",
                                   "\"EMPTY\",\"30\",5"}));
  WriteFile("BIG.KRV", Lines({"\"19970315\",\"03-11-25-30-39 (B-07)\"",
                              "\"19970318\",\"01-02-03-04-05 (B-39)\""}));
  WriteFile("DAILY.KRV",
            Lines({"\"20151007\",\"0047\"", "\"20151007\",\"9990\"", "\"20151008\",\"1234\""}));
  WriteFile("SEVEN.KRV", "\"20001231\",\"01-05-09-13-17-21-47\"");  // no line end at all
  struct Golden {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Golden> goldens = {
      {{"export", "BIG", "--format", "json"},
       "{\n  \"name\": \"BIG\",\n  \"type\": \"bonus\",\n  \"highest\": 39,\n  \"drawings\": [\n"
       "    {\n      \"date\": \"1997-03-15\",\n      \"numbers\": [3, 11, 25, 30, 39],\n"
       "      \"bonus\": 7\n    },\n"
       "    {\n      \"date\": \"1997-03-18\",\n      \"numbers\": [1, 2, 3, 4, 5],\n"
       "      \"bonus\": 39\n    }\n  ]\n}\n"},
      {{"export", "BIG"},
       "date,n1,n2,n3,n4,n5,bonus\n1997-03-15,3,11,25,30,39,7\n1997-03-18,1,2,3,4,5,39\n"},
      {{"export", "DAILY"},
       "date,d1,d2,d3,d4\n2015-10-07,0,0,4,7\n2015-10-07,9,9,9,0\n2015-10-08,1,2,3,4\n"},
      {{"export", "SEVEN", "--format", "json"},
       "{\n  \"name\": \"SEVEN\",\n  \"type\": \"lotto7\",\n  \"highest\": 47,\n"
       "  \"drawings\": [\n    {\n      \"date\": \"2000-12-31\",\n"
       "      \"numbers\": [1, 5, 9, 13, 17, 21, 47]\n    }\n  ]\n}\n"},
      {{"export", "EMPTY", "--format", "json"},
       "{\n  \"name\": \"EMPTY\",\n  \"type\": \"lotto5\",\n  \"highest\": 30,\n"
       "  \"drawings\": []\n}\n"},
      {{"export", "EMPTY"}, "date,n1,n2,n3,n4,n5\n"},
  };
  for (const Golden& golden : goldens) {
    const testing::KrvResult result = Krv(golden.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, golden.out) << golden.args[1];
  }
}

TEST_F(CliOutput, ExportReadsLongFilesAcrossPiecesWithEveryLineEnd) {
  // 9,000 drawings (about 300 KB, several pieces of 64 KiB), their line
  // ends CR LF, LF and CR in turn, so that pieces end inside lines and
  // between the CR and the LF of a line end.
  WriteFile("LOTNAMES.KRV", Lines({"\"LOTTO\",\"49\",6"}));
  std::string file, expected = "date,n1,n2,n3,n4,n5,n6\n";
  const char* ends[] = {"\r\n", "\n", "\r"};
  char line[80];
  for (int i = 0; i < 9000; ++i) {
    const int year = 1900 + i / 336, month = 1 + i / 28 % 12, day = 1 + i % 28;
    const int first = 1 + i % 40;
    std::snprintf(line, sizeof line, "\"%04d%02d%02d\",\"%02d-%02d-%02d-%02d-%02d-%02d\"%s", year,
                  month, day, first, first + 1, first + 2, first + 3, first + 5, first + 9,
                  ends[i % 3]);
    file += line;
    std::snprintf(line, sizeof line, "%04d-%02d-%02d,%d,%d,%d,%d,%d,%d\n", year, month, day, first,
                  first + 1, first + 2, first + 3, first + 5, first + 9);
    expected += line;
  }
  WriteFile("LOTTO.KRV", file);
  const testing::KrvResult result = Krv({"export", "LOTTO"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, expected);
}

TEST_F(CliOutput, ABadDrawingStopsTheExportBeforeAnyOutput) {
  WriteFile("LOTNAMES.KRV", Lines({"\"LOTTO\",\"49\",6"}));
  WriteFile("LOTTO.KRV", Lines({"\"20151007\",\"01-02-03-04-05-06\"", "\"20151008\",\"1-2\""}));
  for (const char* format : {"csv", "json"}) {
    const testing::KrvResult result = Krv({"export", "LOTTO", "--format", format});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "") << format;
    EXPECT_EQ(result.err,
              "krv: LOTTO.KRV: drawing 2 (2015-10-08): \"1-2\" is not a drawing of a 6-number "
              "game\n");
  }
}

TEST_F(CliOutput, JsonKeysAreFixedWords) {
  MakeDatabases();
  // Backtest: one set of keys for every display of a game, the display as
  // --display names it.
  std::set<std::string> perDrawingKeys;
  for (const char* display : {"5", "8", "25"}) {
    const json backtest =
        ParsedOut({"backtest", "BIG", "--window", "10", "--display", display, "--json"});
    EXPECT_EQ(backtest["display"], display);
    ASSERT_EQ(backtest["drawings"].size(), 2u);
    for (const json& drawing : backtest["drawings"]) {
      EXPECT_EQ(Keys(drawing), (std::set<std::string>{"date", "firstGame", "allNumbers"}));
    }
    EXPECT_EQ(backtest["measures"][1]["key"], "allNumbers");
  }
  const json criss =
      ParsedOut({"backtest", "PICK3", "--window", "10", "--display", "criss", "--json"});
  EXPECT_EQ(criss["display"], "criss");
  EXPECT_EQ(Keys(criss["drawings"][0]),
            (std::set<std::string>{"date", "firstSetStraight", "firstSetBoxed", "allSetsStraight",
                                   "allSetsBoxed"}));

  // The other outputs, each key checked.
  const json exported = ParsedOut({"export", "BIG", "--format", "json"});
  EXPECT_EQ(Keys(exported), (std::set<std::string>{"name", "type", "highest", "drawings"}));
  ASSERT_EQ(exported["drawings"].size(), 12u);
  EXPECT_EQ(exported["drawings"][0],
            json::parse(R"({"date": "1997-01-01", "numbers": [1, 5, 9, 13, 17], "bonus": 26})"));
  for (const json& row : ParsedOut({"heat", "BIG", "--json"})) {
    EXPECT_EQ(Keys(row), (std::set<std::string>{"number", "drawn", "heat"}));
  }
  WriteFile("more.csv", "1998-01-01,1,2,3\n1998-01-02,1,2\n");
  const json imported = ParsedOut({"import", "PICK3", "more.csv", "--json"});
  EXPECT_EQ(Keys(imported),
            (std::set<std::string>{"database", "file", "dryRun", "added", "duplicates", "rejected",
                                   "rejectedCount", "addedBesideSameDate",
                                   "datesWithSeveralDrawings", "notes"}));
  EXPECT_EQ(imported["added"], 1);
  ASSERT_EQ(imported["rejected"].size(), 1u);
  EXPECT_EQ(imported["rejected"][0]["line"], 2);
  EXPECT_TRUE(imported["rejected"][0]["reason"].is_string());

  // Positions: the bonus line has the keys of the others, its flag set.
  const json positions = ParsedOut({"positions", "BIG", "--json"});
  ASSERT_EQ(positions.size(), 6u);
  for (size_t i = 0; i < positions.size(); ++i) {
    EXPECT_EQ(Keys(positions[i]), Keys(positions[0]));
    EXPECT_EQ(positions[i]["bonus"], i == 5) << i;
  }
  EXPECT_EQ(positions[0]["position"], 1);
  EXPECT_TRUE(positions[5]["position"].is_null());

  // Stats: the bonus ball's own table over 1..26 (the highest bonus in the
  // file), as hand-counted from the fixture: bonus 1 in drawings 5 and 9,
  // 26 in the first.
  const json stats = ParsedOut({"stats", "BIG", "--json"});
  const json& bonus = stats["bonus"];
  EXPECT_EQ(bonus["highest"], 26);
  EXPECT_EQ(bonus["highestFrom"], "file");
  ASSERT_EQ(bonus["numbers"].size(), 26u);
  EXPECT_EQ(bonus["numbers"][0]["number"], 1);
  EXPECT_EQ(bonus["numbers"][0]["drawn"], 2);
  EXPECT_EQ(bonus["numbers"][0]["currentGap"], 3);
  EXPECT_EQ(bonus["numbers"][25]["drawn"], 1);
  EXPECT_EQ(bonus["numbers"][25]["currentGap"], 11);
  // 12 drawings over 26 numbers: no p-value, and why.
  EXPECT_TRUE(bonus["uniformity"]["pValue"].is_null());
  EXPECT_NE(bonus["uniformity"]["noPValue"].get<std::string>().find("at least 5"),
            std::string::npos);
  EXPECT_TRUE(stats["uniformity"][0]["pValue"].is_null());
  EXPECT_TRUE(ParsedOut({"stats", "PICK3", "--json"})["bonus"].is_null());
  EXPECT_EQ(ParsedOut({"stats", "BIG", "--json", "--bonus-highest", "30"})["bonus"]["highestFrom"],
            "option");
}

TEST_F(CliOutput, BonusStatisticsInText) {
  MakeDatabases();
  const testing::KrvResult stats = Krv({"stats", "BIG", "--last", "4"});
  ASSERT_EQ(stats.status, 0) << stats.err;
  // The last four drawings hold the bonuses 1, 2, 3, 4; B is still the 26
  // of the first drawing. Expected 4/26, SD sqrt(4 (1/26) (25/26)).
  EXPECT_NE(stats.out.find("\nBonus ball 1-26 (the highest bonus in the file; --bonus-highest "
                           "sets it)\nBONUS  DRAWN  EXPECTED    SD  CURRENT GAP  LONGEST GAP\n"
                           "    1      1      0.15  0.38            3            3\n"
                           "    2      1      0.15  0.38            2            2\n"),
            std::string::npos)
      << stats.out;
  EXPECT_NE(stats.out.find("\nUniformity of the bonus ball: chi-square "), std::string::npos);
  struct Refusal {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::vector<Refusal> refusals = {
      {{"stats", "BIG", "--bonus-highest", "20"},
       1,
       "krv: --bonus-highest 20: the drawings counted hold the bonus 26\n"},
      {{"stats", "BIG", "--bonus-highest", "100"},
       1,
       "krv: --bonus-highest 100: a bonus ball is 1 to 99\n"},
      {{"stats", "PICK3", "--bonus-highest", "9"},
       1,
       "krv: --bonus-highest: PICK3 is a 3-digit game without a bonus ball\n"},
  };
  for (const Refusal& refusal : refusals) {
    const testing::KrvResult result = Krv(refusal.args);
    EXPECT_EQ(result.status, refusal.status);
    EXPECT_EQ(result.err, refusal.err);
  }
  // Only the drawings counted are held against the option.
  EXPECT_EQ(Krv({"stats", "BIG", "--last", "4", "--bonus-highest", "4"}).status, 0);
  EXPECT_EQ(Krv({"stats", "BIG", "--last", "4", "--bonus-highest", "3"}).err,
            "krv: --bonus-highest 3: the drawings counted hold the bonus 4\n");
}

TEST_F(CliOutput, HandEditedNamesComeOutAsValidJsonAndVisibleText) {
  // A name with an escape sequence, a byte that is not UTF-8 and a C1
  // control, and a name in proper UTF-8.
  WriteFile("LOTNAMES.KRV", "\"A\x1b[2J\xff\xc2\x9b\",\"9\",3\r\n\"\xc3\x84RGER\",\"9\",3\r\n");
  const testing::KrvResult text = Krv({"list"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\nA\\x1b[2J\\xff\\xc2\\x9b  pick3"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\n\xc3\x84RGER"), std::string::npos);
  const json list = ParsedOut({"list", "--json"});
  EXPECT_EQ(list[0]["name"], "A\x1b[2J\xef\xbf\xbd\xc2\x9b");  // the bad byte as U+FFFD
  EXPECT_EQ(list[1]["name"], "\xc3\x84RGER");
  // A drawing typed into the file by hand shows in the listing visibly,
  // the report's own line ends as they are.
  WriteFile("LOTNAMES.KRV", "\"P3\",\"9\",3\r\n");
  WriteFile("P3.KRV", "\"19970101\",\"1\x1b[31m2\"\r\n");
  const testing::KrvResult listing = Krv({"listing", "P3"});
  EXPECT_NE(listing.out.find("1\\x1b[31m2"), std::string::npos) << listing.out;
  EXPECT_EQ(listing.out.find('\x1b'), std::string::npos);
  EXPECT_NE(listing.out.find("\r\n"), std::string::npos);
  const testing::KrvResult missing = Krv({"stats", "\x1b]0;title\x07"});
  EXPECT_EQ(missing.err, "krv: LOTNAMES.KRV: no database named \\x1b]0;title\\x07\n");
}

TEST_F(CliOutput, ALongNameIsCutInMessages) {
  const std::string name(size_t{10} * 1024 * 1024, 'N');
  WriteFile("LOTNAMES.KRV", "\"" + name + "\",\"9\",3\r\n");
  const testing::KrvResult result = Krv({"list"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "krv: " + std::string(120, 'N') + "...: file name too long\n");
  // A name of two-byte characters is cut at a character's end: after
  // "x" and 59 of them, 119 bytes.
  std::string umlauts = "x";
  for (int i = 0; i < 100; ++i) umlauts += "\xc3\x84";
  EXPECT_EQ(Krv({"export", umlauts}).err,
            "krv: LOTNAMES.KRV: no database named " + umlauts.substr(0, 119) + "...\n");
}

TEST_F(CliOutput, UsageErrorsNameTheSubcommand) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"frobnicate"}, "krv: no subcommand named \"frobnicate\" (krv --help lists them)\n"},
      {{"--data", ".", "Export"}, "krv: no subcommand named \"Export\" (krv --help lists them)\n"},
      {{"import"}, "krv: NAME is required (krv import --help tells the usage)\n"},
      {{"--data", ".", "export", "X", "--format", "xml"},
       "krv: --format: xml not in {csv,json} (krv export --help tells the usage)\n"},
      {{}, "krv: A subcommand is required (krv --help tells the usage)\n"},
  };
  for (const Case& c : cases) {
    const testing::KrvResult result = Krv(c.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.err);
  }
}

}  // namespace
}  // namespace krv
