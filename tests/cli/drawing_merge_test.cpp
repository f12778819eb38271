#include "cli/drawing_merge.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "data/line_sort.h"
#include "data/records.h"

namespace krv {
namespace {

struct MergeCase {
  const char* what;
  int gameType;
  int highest;
  std::vector<Drawing> stored;
};

// The merged file is written from the records without the lines as texts
// first, by one number a line where every line is in the form of its game:
// it must hold the bytes the line sort gives the same lines.
TEST(CliDrawingMerge, TheMergedFileIsTheLineSortOfStoredAndAddedLines) {
  const std::vector<MergeCase> cases = {
      {"hand-edited stored lines",
       8,
       39,
       {{"2015107", "01-02-03-04-05 (B-01)"}, {"20151007", "05-04-03-02-01 (B-01)"}, {"", "x"}}},
      {"stored lines of the game, one typed unsorted",
       8,
       39,
       {{"20151007", "05-04-03-02-01 (B-01)"}, {"20151003", "01-02-03-04-05 (B-02)"}}},
      {"seven numbers: the seventh decides", 7, 15, {{"20151004", "01-03-05-07-09-11-14"}}},
      {"digits", 4, 9, {{"20151002", "0123"}, {"20151002", "0123"}}},
  };
  for (const MergeCase& c : cases) {
    const GameTypeInfo& info = *FindGameType(c.gameType);
    std::mt19937 random(24);
    std::string csv = "date,numbers,bonus\n";
    for (int i = 0; i < 25000; ++i) {  // enough for the sort to run in parts
      // Few dates and small numbers, so that most drawings share a date and
      // their first numbers with others.
      const int day = 1 + static_cast<int>(random() % 9);
      csv += "2015-10-0" + std::to_string(day) + ",";
      for (int n = 0; n < info.mainNumbers; ++n) {
        csv += std::to_string(info.digitGame ? random() % 10 : 1 + 2 * n + random() % 2) + " ";
      }
      csv += (info.bonusBall ? "," + std::to_string(1 + random() % 39) : std::string(",")) + "\n";
    }
    ImportRows rows = ReadImportRows(csv, {&info, c.highest}, {});
    ASSERT_GT(rows.Count(), 20000u) << c.what << rows.layoutError;
    std::vector<uint32_t> added(rows.Count());
    std::iota(added.begin(), added.end(), 0u);

    std::string lineText;
    for (const Drawing& drawing : c.stored) AppendDrawingLine(lineText, drawing);
    for (size_t i : added) {
      const ImportedDrawing d = rows.Drawing(i);
      AppendDrawingLine(lineText, {std::string(d.dateKey), std::string(d.numbers)});
    }
    std::vector<std::string_view> lines = SplitLines(lineText);
    EXPECT_EQ(MergedDrawingText(c.stored, rows, added, info, false), JoinLines(lines)) << c.what;
    SortLineViews(lines);
    EXPECT_EQ(MergedDrawingText(c.stored, rows, added, info, true), JoinLines(lines)) << c.what;
  }
}

}  // namespace
}  // namespace krv
