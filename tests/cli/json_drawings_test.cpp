// The JSON the import reads: the drawings as the rows they stand for, each
// with the line it begins on, or one reason the text is refused.
#include "cli/json_drawings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv {
namespace {

constexpr char kHeader[] = "date,numbers,bonus\n";

TEST(CliJsonDrawings, ReadsDrawingsAsRowsWithTheirLines) {
  struct Case {
    const char* name;
    std::string text;
    std::string rows;  // after the header
    std::vector<int> lines;
  };
  const std::vector<Case> cases = {
      {"the export's object",
       "{\n  \"name\": \"BIG\",\n  \"drawings\": [\n    {\n      \"date\": \"1997-03-15\",\n"
       "      \"numbers\": [3, 11, 25, 30, 39],\n      \"bonus\": 7\n    },\n"
       "    {\"date\": \"1997-03-18\", \"numbers\": [1, 2, 3, 4, 5], \"bonus\": null}\n  ]\n}\n",
       "1997-03-15,3 11 25 30 39,7\n1997-03-18,1 2 3 4 5,\n",
       {4, 9}},
      {"a list of drawings, other members left alone",
       "[{\"numbers\": [1, 2], \"note\": {\"drawings\": [[1]], \"x\": \"y\"}, \"date\": \"d\"},\n"
       " {}]",
       "d,1 2,\n,,\n",
       {1, 2}},
      {"numbers as written, for the rows to judge",
       "[{\"date\": \"x\", \"numbers\": [18.0, -1, 1e1, true, null, 99999999999]}]",
       "x,18.0 -1 1e1 true null 99999999999,\n",
       {1}},
      {"a date holding a separator is no date",
       "[{\"date\": \"2015,10,07\", \"numbers\": [1]}, {\"date\": \"a\\\"b\", \"numbers\": [2]}]",
       ",1,\n,2,\n",
       {1, 1}},
      {"a date that is no text, a bonus that is a text",
       "[{\"date\": 20151007, \"numbers\": [1], \"bonus\": \"7\"}]",
       ",1,\n",
       {1}},
      {"an empty list", "{\"drawings\": []}", "", {}},
  };
  for (const Case& c : cases) {
    const JsonRows rows = JsonDrawingsAsRows(c.text);
    EXPECT_EQ(rows.error, "") << c.name;
    EXPECT_EQ(rows.csv, kHeader + c.rows) << c.name;
    EXPECT_EQ(rows.lines, c.lines) << c.name;
  }
}

TEST(CliJsonDrawings, RefusesOtherShapesWithOneReason) {
  const auto nested = [](int levels, const std::string& inner) {
    return std::string(static_cast<size_t>(levels), '[') + inner +
           std::string(static_cast<size_t>(levels), ']');
  };
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"{\"name\": \"X\"}", "no \"drawings\" list"},
      {"{\"drawings\": [], \"drawings\": []}", "line 1: two \"drawings\" lists"},
      {"[1, 2]", "line 1: a drawing is an object with \"date\" and \"numbers\""},
      {"[[{\"date\": \"x\"}]]",
       "line 1: a drawing is an object with \"date\" and \"numbers\", not a list"},
      {"[{\"numbers\": [\"7\"]}]", "line 1: the numbers of a drawing are numbers, not texts"},
      {"[{\"numbers\": [[7]]}]", "line 1: the numbers of a drawing are numbers, not lists"},
      {"[{\"numbers\": {\"a\": 1}}]", "line 1: the numbers of a drawing are numbers, not objects"},
      {"[{\"date\": \"x\"}]\n]",
       "line 2, column 1: syntax error while parsing value - "
       "unexpected ']'; expected end of input"},
      {"[{\"date\": \"\xff\"}]",
       "line 1, column 12: syntax error while parsing value - invalid string: ill-formed UTF-8 "
       "byte; last read: '\"\xff'"},
      // 65 levels: one more than the limit, so it is refused where the
      // 65th opens; a hundred thousand likewise, without using the stack.
      {"[{\"note\": " + nested(63, "") + "}]", "line 1: nested deeper than 64 levels"},
      {"[{\"note\":\n" + nested(100000, "") + "}]", "line 2: nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    const JsonRows rows = JsonDrawingsAsRows(c.text);
    EXPECT_EQ(rows.error, c.error) << c.text.substr(0, 40);
    EXPECT_EQ(rows.csv, kHeader);
    EXPECT_TRUE(rows.lines.empty());
  }
  // 64 levels are read.
  EXPECT_EQ(
      JsonDrawingsAsRows("[{\"date\": \"x\", \"numbers\": [1], \"note\": " + nested(62, "") + "}]")
          .csv,
      std::string(kHeader) + "x,1,\n");
}

}  // namespace
}  // namespace krv
