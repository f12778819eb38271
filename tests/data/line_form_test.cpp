#include "data/line_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records.h"

namespace krv {
namespace {

struct ReadCase {
  const char* what;
  std::string text;
  std::vector<Drawing> expected;
};

// How the readers treat hand-edited and damaged drawing files.
TEST(DataLineFormRead, BadInputFollowsTheRules) {
  const std::string megabyte(1 << 20, 'A');
  const std::vector<ReadCase> cases = {
      {"canonical",
       "\"20240101\",\"01-02\"\r\n\"20240102\",\"03-04\"\r\n",
       {{"20240101", "01-02"}, {"20240102", "03-04"}}},
      {"LF-only ends", "\"1\",\"a\"\n\"2\",\"b\"\n", {{"1", "a"}, {"2", "b"}}},
      {"CR-only ends", "\"1\",\"a\"\r\"2\",\"b\"\r", {{"1", "a"}, {"2", "b"}}},
      {"no final line end", "\"1\",\"a\"", {{"1", "a"}}},
      {"blank lines skipped",
       "\r\n\n  \t \r\n\"1\",\"a\"\r\n\r\n\r\"2\",\"b\"\n\n",
       {{"1", "a"}, {"2", "b"}}},
      {"missing field is empty", "\"20240101\"\r\n", {{"20240101", ""}}},
      {"empty fields", ",\r\n", {{"", ""}}},
      {"extra fields ignored", "\"1\",\"a\",\"x\",7\r\n\"2\",\"b\"\r\n", {{"1", "a"}, {"2", "b"}}},
      {"unbalanced quote stops at its line end",
       "\"1\",\"a\r\n\"2\",\"b\"\r\n",
       {{"1", "a"}, {"2", "b"}}},
      {"unbalanced first field", "\"1,a\r\n\"2\",\"b\"\r\n", {{"1,a", ""}, {"2", "b"}}},
      {"comma inside quotes", "\"1\",\"a,b\"\r\n", {{"1", "a,b"}}},
      {"unquoted fields, leading blanks skipped",
       "  20240101 ,\t01-02\r\n",
       {{"20240101 ", "01-02"}}},
      {"text after a closing quote ignored", "\"1\"xy ,\"a\"zz\r\n", {{"1", "a"}}},
      {"NUL is ordinary text",
       std::string("\"1\",\"a\0b\"\r\n", 11),
       {{"1", std::string("a\0b", 3)}}},
      {"a line of a megabyte",
       megabyte + ",\"x\"\r\n\"2\",\"b\"\r\n",
       {{megabyte, "x"}, {"2", "b"}}},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ParseDrawings(c.text), c.expected) << c.what;
  }
}

TEST(DataLineFormRead, IntegerFieldTakesLeadingDigits) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"3", 3},
      {" 3 ", 3},
      {"\"5\"", 5},
      {"-4", -4},
      {"7x", 7},
      {"x7", 0},
      {"", 0},
      {"99999999999", 32767},
      {"-99999999999", -32768},
  };
  for (const auto& [field, value] : cases) {
    const std::string line = "\"A\",\"9\"," + field + "\r\n";
    const std::vector<CatalogEntry> entries = ParseCatalog(line);
    ASSERT_EQ(entries.size(), 1u) << field;
    EXPECT_EQ(entries[0].gameType, value) << field;
  }
}

TEST(DataLineFormRead, CatalogStopsAtLimit) {
  std::string text;
  for (int i = 0; i < 45; ++i) text += "\"N" + std::to_string(i) + "\",\"9\",3\r\n\r\n";
  const std::vector<CatalogEntry> entries = ParseCatalog(text, 40);
  ASSERT_EQ(entries.size(), 40u);
  EXPECT_EQ(entries.back().name, "N39");
}

TEST(DataLineFormWrite, WritesTheCanonicalForm) {
  std::string out;
  ASSERT_TRUE(AppendCatalogLine(out, {"PICK3", "9", 3}));
  ASSERT_TRUE(AppendDrawingLine(out, {"20240101", "385"}));
  ASSERT_TRUE(AppendLine(out, {"", -12}));
  EXPECT_EQ(out, "\"PICK3\",\"9\",3\r\n\"20240101\",\"385\"\r\n\"\",-12\r\n");
}

TEST(DataLineFormWrite, RefusesTextThatWouldBreakTheLine) {
  for (const char* text : {"4\"9", "\"", "a\rb", "a\nb"}) {
    std::string out = "kept";
    EXPECT_FALSE(AppendCatalogLine(out, {"NAME", text, 6})) << text;
    EXPECT_FALSE(AppendDrawingLine(out, {text, "01"})) << text;
    EXPECT_EQ(out, "kept");
  }
}

TEST(DataLineFormWrite, WrittenRecordsReadBackUnchanged) {
  const std::vector<CatalogEntry> entries = {
      {"PICK3", "9", 3}, {"lower", " 49 ", 6}, {"A,B", "", 8}, {"X", "9", 0}};
  std::string text;
  for (const CatalogEntry& e : entries) ASSERT_TRUE(AppendCatalogLine(text, e));
  EXPECT_EQ(ParseCatalog(text), entries);

  const std::vector<Drawing> drawings = {
      {"20240101", "01-02-03 (B-04)"}, {"", ""}, {" 1", "a,b,c"}, {std::string("\0", 1), "x"}};
  text.clear();
  for (const Drawing& d : drawings) ASSERT_TRUE(AppendDrawingLine(text, d));
  EXPECT_EQ(ParseDrawings(text), drawings);
}

}  // namespace
}  // namespace krv
