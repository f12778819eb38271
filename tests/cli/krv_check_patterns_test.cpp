// krv check and krv patterns as a user and a script see them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "krv_cli_fixture.h"

namespace krv {
namespace {

using json = nlohmann::ordered_json;

class CliCheckPatterns : public testing::KrvCliTest {
 protected:
  // Four drawings of a 5 + bonus ball game of 1..20, a 3-digit database of
  // five and an empty one.
  static void MakeDatabases() {
    WriteFile("LOTNAMES.KRV",
              Lines({"\"BONUS\",\"20\",8", "\"EMPTY\",\"9\",4", "\"PICK3\",\"9\",3"}));
    WriteFile("BONUS.KRV", Lines({"\"20200101\",\"01-02-03-10-20 (B-05)\"",
                                  "\"20200102\",\"02-03-04-15-16 (B-02)\"",
                                  "\"20200103\",\"05-07-09-11-13 (B-06)\"",
                                  "\"20200104\",\"02-04-06-08-10 (B-20)\""}));
    WriteFile("PICK3.KRV",
              Lines({"\"20210301\",\"347\"", "\"20210302\",\"337\"", "\"20210303\",\"777\"",
                     "\"20210304\",\"000\"", "\"20210305\",\"473\""}));
    WriteFile("EMPTY.KRV", "");
  }

  static std::vector<std::string> Keys(const json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
  }
};

TEST_F(CliCheckPatterns, CheckPrintsTheLevelsAndBestMatchesOfALottoTicket) {
  MakeDatabases();
  const testing::KrvResult result = Krv({"check", "BONUS", "16 10 4 3 2 + 6"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Expected: 4 C(5,m) C(15,5-m) / C(20,5) for m = 5..0.
  EXPECT_EQ(result.out,
            "BONUS: 5-number + bonus ball game, numbers 1-20; the last 4 of 4 drawings\n"
            "\n"
            "Ticket 02-03-04-10-16+06\n"
            "MAIN MATCHED  DRAWINGS  WITH BONUS  EXPECTED\n"
            "           5         0           0    0.0003\n"
            "           4         1           0    0.0193\n"
            "           3         2           0    0.2709\n"
            "           2         0           0    1.1739\n"
            "           1         0           0    1.7608\n"
            "           0         1           1    0.7748\n"
            "Best matches, most numbers first, then the latest:\n"
            "DATE        MAIN MATCHED  BONUS\n"
            "2020-01-02             4  no\n"
            "2020-01-04             3  no\n"
            "2020-01-01             3  no\n"
            "\n"
            "EXPECTED is the number of drawings a fair game gives at each level. The range of the "
            "bonus ball is not stored, so its matches stand without one.\n"
            "A ticket that matched often before is no likelier to match the next drawing.\n");
}

TEST_F(CliCheckPatterns, CheckJsonOfLottoAndDigitTicketsFromArgumentsAndAFile) {
  MakeDatabases();
  WriteFile("tickets.txt", "# my numbers\r\n\r\n02-03-04-10-16+06  # weekly\r\n 5,7,9,11,13+1\r\n");
  const testing::KrvResult lotto = Krv(
      {"check", "BONUS", "01-02-03-10-20+05", "--tickets", "tickets.txt", "--last", "2", "--json"});
  ASSERT_EQ(lotto.status, 0) << lotto.err;
  const json document = json::parse(lotto.out);
  EXPECT_EQ(Keys(document), (std::vector<std::string>{"database", "drawings", "tickets"}));
  EXPECT_EQ(document["database"], "BONUS");
  EXPECT_EQ(document["drawings"], 2);
  ASSERT_EQ(document["tickets"].size(), 3u);
  const json& first = document["tickets"][0];
  EXPECT_EQ(Keys(first), (std::vector<std::string>{"numbers", "bonus", "levels", "best"}));
  EXPECT_EQ(first["numbers"], json::parse("[1, 2, 3, 10, 20]"));
  EXPECT_EQ(first["bonus"], 5);
  // Of the last two drawings the first ticket matches 2, 10 of the newest
  // and nothing of the other.
  EXPECT_EQ(Keys(first["levels"][0]),
            (std::vector<std::string>{"main", "count", "withBonus", "expected"}));
  EXPECT_EQ(first["levels"][3]["main"], 2);
  EXPECT_EQ(first["levels"][3]["count"], 1);
  EXPECT_EQ(first["levels"][5]["count"], 1);
  EXPECT_EQ(first["best"], json::parse(R"([{"date": "2020-01-04", "main": 2, "bonus": false}])"));
  // The file's second ticket matches the whole of 2020-01-03, bonus apart.
  const json& third = document["tickets"][2];
  EXPECT_EQ(third["levels"][0]["count"], 1);
  EXPECT_EQ(third["levels"][0]["withBonus"], 0);
  EXPECT_EQ(third["best"][0]["date"], "2020-01-03");

  const testing::KrvResult digits = Krv({"check", "PICK3", "7-4-3", "337", "--json"});
  ASSERT_EQ(digits.status, 0) << digits.err;
  const json pick3 = json::parse(digits.out);
  const json& ticket = pick3["tickets"][0];
  EXPECT_EQ(Keys(ticket), (std::vector<std::string>{"numbers", "straight", "box",
                                                    "expectedStraight", "expectedBox", "hits"}));
  EXPECT_EQ(ticket["numbers"], json::parse("[7, 4, 3]"));
  EXPECT_EQ(ticket["straight"], 0);
  EXPECT_EQ(ticket["box"], 2);
  EXPECT_DOUBLE_EQ(ticket["expectedStraight"].get<double>(), 0.005);
  EXPECT_DOUBLE_EQ(ticket["expectedBox"].get<double>(), 0.03);
  EXPECT_EQ(ticket["hits"], json::parse(R"([{"date": "2021-03-05", "straight": false},
                                            {"date": "2021-03-01", "straight": false}])"));
  EXPECT_EQ(pick3["tickets"][1]["straight"], 1);
}

TEST_F(CliCheckPatterns, PatternsTextOfADigitGame) {
  MakeDatabases();
  const testing::KrvResult result = Krv({"patterns", "PICK3"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string& out = result.out;
  EXPECT_TRUE(
      out.starts_with("PICK3: 3-digit game; the last 5 of 5 drawings; main numbers only\n"
                      "\n"
                      "Sums: mean 12.40 (fair 13.50), standard deviation 7.64 (fair 4.97)\n"
                      "SUM  DRAWINGS  EXPECTED\n"
                      "  0         1      0.01\n"
                      "  1         0      0.01\n"))
      << out;
  EXPECT_NE(out.find("\n 14         2      0.38\n"), std::string::npos);  // 75 strings sum to 14
  EXPECT_NE(out.find("\n\nOdd digits in a drawing:\n"
                     "ODD  DRAWINGS  EXPECTED\n"
                     "  0         1      0.62\n"
                     "  1         0      1.88\n"
                     "  2         2      1.88\n"
                     "  3         2      0.62\n"
                     "\nLow digits (0-4) in a drawing:\n"
                     "LOW  DRAWINGS  EXPECTED\n"
                     "  0         1      0.62\n"
                     "  1         0      1.88\n"
                     "  2         3      1.88\n"
                     "  3         1      0.62\n"
                     "\nBox patterns, how the digits repeat:\n"
                     "PATTERN   DRAWINGS  EXPECTED\n"
                     "distinct         2      3.60\n"
                     "pair             1      1.35\n"
                     "triple           2      0.05\n"
                     "\nMany tables give some large differences by chance alone, and none of them "
                     "changes the odds of the next drawing.\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(out.ends_with("of the next drawing.\n"));
  EXPECT_EQ(out.find("Pairs"), std::string::npos);
}

TEST_F(CliCheckPatterns, PatternsOfALottoGameLeaveTheBonusApart) {
  MakeDatabases();
  const testing::KrvResult result = Krv({"patterns", "BONUS"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string& out = result.out;
  EXPECT_NE(out.find("BONUS: 5-number + bonus ball game, numbers 1-20; the last 4 of 4 drawings; "
                     "main numbers only, the bonus ball stays apart\n"),
            std::string::npos);
  EXPECT_NE(out.find("Sums: mean 37.75 (fair 52.50), standard deviation 6.34 (fair 11.46)\n"
                     "SUM  DRAWINGS  EXPECTED\n"
                     " 30         1      0.02\n"),  // 84 sets of five sum to 30
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nDrawings holding two neighbours n and n+1: 2 (expected 2.87)\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nPairs drawn together: 0.21 drawings expected for each of the 190 pairs\n"
                     "The 20 most often:\n"
                     "PAIR   DRAWINGS\n"
                     "02-03         2\n"
                     "02-04         2\n"
                     "02-10         2\n"
                     "01-02         1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("The 20 least often:\n"
                     "PAIR   DRAWINGS\n"
                     "01-04         0\n"
                     "01-05         0\n"),
            std::string::npos)
      << out;

  const testing::KrvResult last = Krv({"patterns", "BONUS", "--last", "3", "--json"});
  ASSERT_EQ(last.status, 0) << last.err;
  const json document = json::parse(last.out);
  EXPECT_EQ(Keys(document),
            (std::vector<std::string>{"database", "drawings", "sums", "odd", "low", "consecutive",
                                      "repeats", "pairs", "expectedPair"}));
  EXPECT_EQ(document["drawings"], 3);
  EXPECT_EQ(Keys(document["sums"]),
            (std::vector<std::string>{"mean", "sd", "fairMean", "fairSd", "counts"}));
  EXPECT_EQ(Keys(document["sums"]["counts"][0]),
            (std::vector<std::string>{"sum", "count", "expected"}));
  EXPECT_EQ(document["sums"]["counts"][0]["sum"], 30);
  EXPECT_EQ(Keys(document["odd"][0]), (std::vector<std::string>{"odd", "count", "expected"}));
  EXPECT_EQ(Keys(document["low"][0]), (std::vector<std::string>{"low", "count", "expected"}));
  EXPECT_EQ(document["odd"][5]["count"], 1);
  EXPECT_EQ(document["consecutive"]["count"], 1);  // 2020-01-02 only
  EXPECT_EQ(Keys(document["repeats"][0]),
            (std::vector<std::string>{"repeated", "count", "expected"}));
  EXPECT_EQ(document["repeats"][0]["count"], 2);
  EXPECT_EQ(document["pairs"][0], json::parse(R"({"numbers": [2, 4], "count": 2})"));
  EXPECT_EQ(document["pairs"].size(), 190u);
  EXPECT_NEAR(document["expectedPair"].get<double>(), 3 * 20.0 / 380, 1e-12);

  const json pick3 = json::parse(Krv({"patterns", "PICK3", "--json"}).out);
  EXPECT_EQ(Keys(pick3),
            (std::vector<std::string>{"database", "drawings", "sums", "odd", "low", "box"}));
  EXPECT_EQ(pick3["box"][2], json::parse(R"({"pattern": "triple", "count": 2, "expected": 0.05})"));
}

TEST_F(CliCheckPatterns, RefusalsAndHelp) {
  MakeDatabases();
  WriteFile("tickets.txt", "1-2-3-4-5+6\n# fine so far\n1-2-3-4-21+6\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"check", "BONUS", "1-2-3-4-5"},
       1,
       "krv: ticket 1-2-3-4-5: needs the bonus ball after \"+\"\n"},
      {{"check", "BONUS", "--tickets", "tickets.txt"},
       1,
       "krv: tickets.txt line 3: 21 is out of range 1-20\n"},
      {{"check", "BONUS", "--tickets", "missing.txt"}, 2, "krv: missing.txt: no such file\n"},
      {{"check", "BONUS"}, 1, "krv: check: give at least one ticket or --tickets FILE\n"},
      {{"check", "BONUS", "1-2-3-4-5+6", "--last", "0"},
       1,
       "krv: --last: the number of drawings must be at least 1\n"},
      {{"check", "PICK3", "12"}, 1, "krv: ticket 12: needs 3 digits, has 2\n"},
      {{"check", "EMPTY", "1234"}, 2, "krv: EMPTY.KRV: holds no drawings\n"},
      {{"patterns", "EMPTY"}, 2, "krv: EMPTY.KRV: holds no drawings\n"},
      {{"patterns", "NOPE"}, 2, "krv: LOTNAMES.KRV: no database named NOPE\n"},
      {{"patterns", "PICK3", "--last", "-3"},
       1,
       "krv: --last: the number of drawings must be at least 1\n"},
  };
  for (const Case& c : cases) {
    const testing::KrvResult result = Krv(c.args);
    EXPECT_EQ(result.status, c.status) << c.args[2];
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
  for (const char* command : {"check", "patterns"}) {
    const testing::KrvResult help = Krv({command, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage:"), std::string::npos) << command;
    EXPECT_NE(help.out.find("--last"), std::string::npos) << command;
    EXPECT_NE(help.out.find("--json"), std::string::npos) << command;
  }
  EXPECT_NE(Krv({"check", "--help"}).out.find("--tickets"), std::string::npos);
}

}  // namespace
}  // namespace krv
