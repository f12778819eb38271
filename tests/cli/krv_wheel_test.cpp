// krv wheel: the printed wheel and its JSON, the check of a ticket file,
// the numbers of a database's analysis, and the refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "krv_cli_fixture.h"

namespace krv {
namespace {

using CliWheel = testing::KrvCliTest;

// The Fano plane on 1..7, one line a ticket.
constexpr char kFano[] = "01-02-04\n02-03-05\n03-04-06\n04-05-07\n01-05-06\n02-06-07\n01-03-07\n";

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(CliWheel, PrintsTicketsThenTheSummaryAndTheyPassTheCheck) {
  const testing::KrvResult result = Krv({"wheel", "1-7", "--pick", "3", "--guarantee", "2if2"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = LinesOf(result.out);
  ASSERT_EQ(lines.size(), 8u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], std::regex("0[1-7]-0[1-7]-0[1-7]"))) << lines[i];
  }
  EXPECT_EQ(lines[7],
            "# 7 tickets, 2 if 2 over 7 numbers, lower bound 7 (Schönheim), checked on all 21 "
            "sets of 2");
  // The printed wheel, summary line and all, is a ticket file --verify reads.
  WriteFile("wheel.txt", result.out);
  const testing::KrvResult verified =
      Krv({"wheel", "--verify", "wheel.txt", "1-7", "--pick", "3", "--guarantee", "2if2"});
  EXPECT_EQ(verified.status, 0) << verified.err;
}

TEST_F(CliWheel, NumbersOutOfOrderAndTheBuiltInDesign) {
  // 22 numbers given as ranges and single numbers, any order.
  const testing::KrvResult result =
      Krv({"wheel", "30-40", "10", "2,4", "50-57", "--pick", "6", "--guarantee", "3IF3"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = LinesOf(result.out);
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(lines.front().substr(0, 3), "02-");
  EXPECT_EQ(lines.back(),
            "# 77 tickets, 3 if 3 over 22 numbers, lower bound 77 (Schönheim), checked on all "
            "1540 sets of 3");
}

TEST_F(CliWheel, JsonHasTheFixedKeys) {
  const testing::KrvResult result =
      Krv({"wheel", "1-8", "--pick", "4", "--guarantee", "3if3", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(result.out);
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"numbers", "pick", "guarantee", "tickets", "lowerBound",
                                            "verified"}));
  EXPECT_EQ(json["numbers"], nlohmann::ordered_json::parse("[1,2,3,4,5,6,7,8]"));
  EXPECT_EQ(json["pick"], 4);
  EXPECT_EQ(json["guarantee"], nlohmann::ordered_json::parse(R"({"match": 3, "drawn": 3})"));
  EXPECT_EQ(json["tickets"].size(), 14u);
  EXPECT_EQ(json["tickets"][0].size(), 4u);
  EXPECT_EQ(json["lowerBound"], 14);
  EXPECT_EQ(json["verified"], true);

  const testing::KrvResult below =
      Krv({"wheel", "1-12", "--pick", "6", "--guarantee", "3if4", "--json", "--seconds", "0.2"});
  ASSERT_EQ(below.status, 0) << below.err;
  EXPECT_TRUE(nlohmann::json::parse(below.out)["lowerBound"].is_null());
}

TEST_F(CliWheel, VerifyNamesASetNoTicketCovers) {
  WriteFile("fano.txt", kFano);
  const std::vector<std::string> fano = {"wheel",  "--verify", "fano.txt",    "1-7",
                                         "--pick", "3",        "--guarantee", "2if2"};
  const testing::KrvResult holds = Krv(fano);
  EXPECT_EQ(holds.status, 0) << holds.err;
  EXPECT_EQ(holds.out,
            "fano.txt: 7 tickets, 2 if 2 over 7 numbers, lower bound 7 (Schönheim), checked on "
            "all 21 sets of 2\n");

  // Without the line 01-02-04 the pair 01 02 is on no ticket.
  WriteFile("fano.txt", std::string(kFano).substr(9));
  const testing::KrvResult fails = Krv(fano);
  EXPECT_EQ(fails.status, 2);
  EXPECT_EQ(fails.out, "");
  EXPECT_EQ(fails.err, "krv: fano.txt: the guarantee 2 if 2 fails: no ticket holds 2 of 01-02\n");
  std::vector<std::string> json = fano;
  json.push_back("--json");
  const testing::KrvResult failsJson = Krv(json);
  EXPECT_EQ(failsJson.status, 2);
  const nlohmann::json parsed = nlohmann::json::parse(failsJson.out);
  EXPECT_EQ(parsed["verified"], false);
  EXPECT_EQ(parsed["uncovered"], nlohmann::json::parse("[1,2]"));

  struct BadFile {
    std::string bytes;
    std::string err;
  };
  const BadFile bad[] = {
      {"01-02-04\n01 03 05 07\n", "krv: fano.txt:2: a ticket of 4 numbers; --pick is 3\n"},
      {"# a comment\n01-02-08\n", "krv: fano.txt:2: 8 is not among the numbers\n"},
      {"01-02-x4\n", "krv: fano.txt:1: \"x4\" is not a number 1-99\n"},
      {"01-02-01\n", "krv: fano.txt:1: a number is on the ticket twice\n"},
  };
  for (const BadFile& b : bad) {
    WriteFile("fano.txt", b.bytes);
    const testing::KrvResult result = Krv(fano);
    EXPECT_EQ(result.status, 2) << b.bytes;
    EXPECT_EQ(result.err, b.err);
  }
  // The check alone of 1,120,529,256 sets goes beyond the default 10 s.
  WriteFile("one.txt", "01-02-03-04-05-06\n");
  const testing::KrvResult huge =
      Krv({"wheel", "--verify", "one.txt", "1-99", "--pick", "6", "--guarantee", "6if6"});
  EXPECT_EQ(huge.status, 1);
  EXPECT_EQ(huge.err,
            "krv: wheel: there are 1120529256 sets of 6 numbers to check; that takes about 23 "
            "seconds: give --seconds 23 or more\n");
  std::vector<std::string> missing = fano;
  missing[2] = "none.txt";
  EXPECT_EQ(Krv(missing).err, "krv: none.txt: cannot be read\n");
}

TEST_F(CliWheel, FromTheBestNumbersOfADatabase) {
  // Ten drawings of the odd numbers 3-13 and two of 1, 2, 4, 6, 8, 10: the
  // six odd ones lead with 10 each, and of the numbers drawn twice the
  // higher comes first, so the best seven are 3 5 7 9 11 13 and 10.
  std::vector<std::string> rows;
  for (int i = 0; i < 12; ++i) {
    const std::string numbers = i < 10 ? "03-05-07-09-11-13" : "01-02-04-06-08-10";
    rows.push_back("\"" + std::to_string(20200101 + i) + "\",\"" + numbers + "\"");
  }
  WriteFile("LOTNAMES.KRV", Lines({"\"SAMPLE\",\"20\",6", "\"DIGITS\",\"9\",3"}));
  WriteFile("SAMPLE.KRV", Lines(rows));
  const testing::KrvResult result =
      Krv({"wheel", "--from", "sample", "--display", "7", "--guarantee", "5if5", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["numbers"], nlohmann::json::parse("[3,5,7,9,10,11,13]"));
  EXPECT_EQ(json["pick"], 6);  // the game's
  EXPECT_EQ(json["tickets"].size(), 6u);

  const testing::KrvResult text =
      Krv({"wheel", "--from", "SAMPLE", "--display", "7", "--pick", "5", "--guarantee", "5if5"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(LinesOf(text.out).front(),
            "# the best 7 numbers of SAMPLE by the analysis of its last 12 drawings: 03 05 07 09 "
            "10 11 13");
  EXPECT_EQ(LinesOf(text.out).size(), 1u + 21u + 1u);

  const testing::KrvResult digits =
      Krv({"wheel", "--from", "DIGITS", "--display", "3", "--guarantee", "2if2"});
  EXPECT_EQ(digits.status, 1);
  EXPECT_EQ(digits.err,
            "krv: --from DIGITS: a digit game has no numbers to wheel; use a lotto database\n");
  EXPECT_EQ(Krv({"wheel", "--from", "NONE", "--display", "7", "--guarantee", "2if2"}).status, 2);
}

TEST_F(CliWheel, Refusals) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"1-5", "--pick", "6", "--guarantee", "3if3"},
       "krv: wheel: a ticket of 6 numbers needs at least 6 numbers to wheel; there are 5\n"},
      {{"1-9", "--pick", "3", "--guarantee", "4if4"},
       "krv: wheel: a ticket of 3 numbers cannot hold 4 of the numbers drawn\n"},
      {{"1-9", "--pick", "3", "--guarantee", "3if2"},
       "krv: wheel: T if M needs T at most M: 3 of 2 drawn cannot match\n"},
      {{"1-9", "--pick", "3", "--guarantee", "2if10"},
       "krv: wheel: 10 drawn among 9 numbers cannot happen\n"},
      {{"1-49", "--pick", "6", "--guarantee", "3if6"},
       "krv: wheel: there are 13983816 sets of 6 numbers to cover and check; that takes about "
       "14 seconds: give --seconds 14 or more\n"},
      {{"1-49", "--pick", "6", "--guarantee", "3if6", "--seconds", "13"},
       "krv: wheel: there are 13983816 sets of 6 numbers to cover and check; that takes about "
       "14 seconds: give --seconds 14 or more\n"},
      {{"1-9", "--pick", "3", "--guarantee", "3of3"},
       "krv: --guarantee 3of3: give it as TifM, such as 3if6: T of the numbers drawn on one "
       "ticket if M of them are among the numbers wheeled\n"},
      {{"1-9", "5", "--pick", "3", "--guarantee", "2if2"}, "krv: 5: the number is given twice\n"},
      {{"9-1", "--pick", "3", "--guarantee", "2if2"}, "krv: 9-1: a range runs from low to high\n"},
      {{"0-5", "--pick", "3", "--guarantee", "2if2"},
       "krv: 0-5: not a number 1-99 or a range such as 1-22\n"},
      {{"--pick", "3", "--guarantee", "2if2"},
       "krv: wheel: give the numbers (such as 1-22) or --from NAME\n"},
      {{"1-9", "--guarantee", "2if2"}, "krv: --pick: the numbers on a ticket are needed\n"},
      {{"1-9", "--pick", "3", "--guarantee", "2if2", "--display", "7"},
       "krv: --display: needs --from NAME\n"},
      {{"1-9", "--from", "X", "--display", "7", "--guarantee", "2if2"},
       "krv: --from X: give either the numbers or --from, not both\n"},
      {{"--from", "X", "--guarantee", "2if2"},
       "krv: --from X: --display P tells how many of the best numbers to wheel\n"},
      {{"1-9", "--pick", "3", "--guarantee", "2if2", "--seconds", "0"},
       "krv: --seconds: give a time from more than 0 up to 86400\n"},
      {{"1-40", "--pick", "3", "--guarantee", "3if3"},
       "krv: wheel: the wheel needs at least 9880 tickets; krv wheel builds wheels of up to "
       "5000\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "wheel");
    const testing::KrvResult result = Krv(args);
    EXPECT_EQ(result.status, 1) << c.err;
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(CliWheel, Help) {
  const testing::KrvResult help = Krv({"wheel", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--pick", "--guarantee", "--seconds", "--seed", "--json", "--from",
                             "--display", "--verify"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace krv
