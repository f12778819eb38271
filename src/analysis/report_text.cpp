#include "analysis/report_text.h"

#include <string>

namespace krv {

int CenteredColumn(int length) {
  // length / 2 rounded half to even: an odd length gives k + 0.5, which
  // rounds to whichever of k and k + 1 is even.
  int half = length / 2;
  if (length % 2 != 0 && half % 2 != 0) ++half;
  return 40 - half;
}

void ReportText::Text(std::string_view text) {
  bytes_.append(text);
  column_ += static_cast<int>(text.size());
}

void ReportText::Tab(int column) {
  if (column < 1) column = 1;
  if (column_ > column) {
    EndLine();
  }
  if (column_ < column) {
    bytes_.append(static_cast<std::size_t>(column - column_), ' ');
    column_ = column;
  }
}

void ReportText::At(int column, std::string_view text) {
  Tab(column);
  Text(text);
}

void ReportText::Centered(std::string_view text) {
  At(CenteredColumn(static_cast<int>(text.size())), text);
}

void ReportText::Number(long value) {
  std::string digits = std::to_string(value);
  if (value >= 0) digits.insert(digits.begin(), ' ');
  digits.push_back(' ');
  Text(digits);
}

void ReportText::EndLine() {
  bytes_.append("\r\n");
  column_ = 1;
}

void ReportText::EmptyLines(int count) {
  for (int i = 0; i < count; ++i) EndLine();
}

void ReportText::FormFeed() { bytes_.push_back('\f'); }

void WriteReportHeader(ReportText& report) {
  report.EmptyLines(3);
  report.At(7, kReportProductLine);
  report.EndLine();
  report.EmptyLines(2);
  report.At(7, kReportNoticeLine1);
  report.EndLine();
  report.At(7, kReportNoticeLine2);
  report.EndLine();
  report.EmptyLines(2);
}

}  // namespace krv
