#include "analysis/digit_report.h"

#include "analysis/report_text.h"

namespace krv {
namespace {

struct Dashes {
  int column;
  int length;
};

// The header, "User selects P numbers ..." and the database line, both
// centred, and the dashes under the second line. Returns where they stand.
Dashes WriteAnalysisTitle(ReportText& report, std::string_view databaseName, int pickSize) {
  WriteReportHeader(report);
  report.Centered("User selects " + std::to_string(pickSize) +
                  " numbers to be used in analyzing the");
  report.EndLine();
  const std::string second =
      "Computer-Picked Lottery Numbers in " + std::string(databaseName) + " database";
  report.Centered(second);
  report.EndLine();
  const Dashes dashes{CenteredColumn(static_cast<int>(second.size())),
                      static_cast<int>(second.size())};
  report.At(dashes.column, std::string(static_cast<size_t>(dashes.length), '-'));
  report.EndLine();
  return dashes;
}

// The dashes again, then (for the criss cross) the two centred note lines and
// an empty line, then the closing line with the form feed and a line end.
void WriteAnalysisEnd(ReportText& report, std::string_view databaseName, const Dashes& dashes,
                      std::string_view note1, std::string_view note2) {
  report.At(dashes.column, std::string(static_cast<size_t>(dashes.length), '-'));
  report.EndLine();
  if (!note1.empty()) {
    report.Centered(note1);
    report.EndLine();
    report.Centered(note2);
    report.EndLine();
    report.EndLine();
  }
  report.Centered(std::string(databaseName) + " Analyst Complete!");
  report.FormFeed();
  report.EndLine();
}

std::string SetsTitle(const DigitChoice& item) {
  return "BEST " + std::to_string(item.setCount) + (item.setCount == 1 ? " SET" : " SETS") +
         " USING " + std::to_string(item.pickSize) + " NUMBERS";
}

}  // namespace

std::string ThreeDigitReport(std::string_view databaseName, const DigitChoice& item,
                             const std::array<std::vector<DigitSet>, 3>& methods) {
  ReportText report;
  const Dashes dashes = WriteAnalysisTitle(report, databaseName, item.pickSize);
  if (item.crissCross) {
    report.At(34, "CRISS CROSS!");
  } else {
    report.At(item.setCount == 1 ? 27 : 26, SetsTitle(item));
  }
  report.EndLine();
  report.At(14, "METHOD 1");
  report.At(36, "METHOD 2");
  report.At(58, "METHOD 3");
  report.EndLine();
  constexpr int kMethodColumns[3] = {13, 35, 57};
  for (size_t j = 0; j < methods[0].size(); ++j) {
    for (size_t m = 0; m < 3; ++m)
      if (j < methods[m].size()) report.At(kMethodColumns[m], DigitSetText(methods[m][j]));
    report.EndLine();
  }
  if (item.crissCross) {
    WriteAnalysisEnd(report, databaseName, dashes,
                     "It is possible that duplicate sets of numbers may occur in",
                     "method 3 using the criss cross option on 3-digit drawings!");
  } else {
    WriteAnalysisEnd(report, databaseName, dashes, "", "");
  }
  return report.Bytes();
}

std::string FourDigitReport(std::string_view databaseName, const DigitChoice& item,
                            const std::vector<DigitSet>& sets) {
  ReportText report;
  const Dashes dashes = WriteAnalysisTitle(report, databaseName, item.pickSize);
  if (item.crissCross) {
    report.At(35, "CRISS CROSS");
  } else {
    report.At(33, "BEST " + std::to_string(item.pickSize) + " NUMBERS");
  }
  report.EndLine();
  for (const DigitSet& set : sets) {
    report.At(34, DigitSetText(set));
    report.EndLine();
  }
  if (item.crissCross) {
    WriteAnalysisEnd(report, databaseName, dashes, "It is possible that duplicate sets of numbers",
                     "may occur using criss cross on 4-digit drawings!");
  } else {
    WriteAnalysisEnd(report, databaseName, dashes, "", "");
  }
  return report.Bytes();
}

}  // namespace krv
