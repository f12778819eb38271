#include "cli/drawing_merge.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/line_sort.h"
#include "data/records.h"

namespace krv {
namespace {

// The merged file is written from the records without the lines as texts
// first: it must hold the bytes the line sort gives the same lines.
TEST(CliDrawingMerge, TheMergedFileIsTheLineSortOfStoredAndAddedLines) {
  const GameTypeInfo& info = *FindGameType(8);
  std::mt19937 random(24);
  // Hand-edited stored lines too: a short date key, numbers out of order.
  std::vector<Drawing> stored = {
      {"2015107", "01-02-03-04-05 (B-01)"}, {"20151007", "05-04-03-02-01 (B-01)"}, {"", "x"}};
  std::string csv = "date,numbers,bonus\n";
  for (int i = 0; i < 3000; ++i) {
    // Few dates, so that most drawings share a date with others and many
    // share the first number too.
    const int day = 1 + static_cast<int>(random() % 20);
    std::string line = "2015-10-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ",";
    line += std::to_string(1 + random() % 3) + " ";
    for (int n = 0; n < 4; ++n) line += std::to_string(4 + n * 9 + random() % 9) + " ";
    line += "," + std::to_string(1 + random() % 39) + "\n";
    csv += line;
    if (i % 7 == 0) stored.push_back({"201510" + line.substr(8, 2), "01-02-03-04-05 (B-02)"});
  }
  const ImportRows rows = ReadImportRows(csv, {&info, 39}, {});
  ASSERT_EQ(rows.Count(), 3000u) << rows.layoutError;
  std::vector<size_t> added;
  for (size_t i = 0; i < rows.Count(); ++i) added.push_back(i);

  std::string lineText;
  for (const Drawing& drawing : stored) AppendDrawingLine(lineText, drawing);
  for (size_t i : added) {
    const ImportedDrawing d = rows.Drawing(i);
    AppendDrawingLine(lineText, {std::string(d.dateKey), std::string(d.numbers)});
  }
  std::vector<std::string_view> lines = SplitLines(lineText);
  EXPECT_EQ(MergedDrawingText(stored, rows, added, false), JoinLines(lines));
  SortLineViews(lines);
  EXPECT_EQ(MergedDrawingText(stored, rows, added, true), JoinLines(lines));
}

}  // namespace
}  // namespace krv
