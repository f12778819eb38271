#include "support/test_platform.h"

#include <cstdio>

#include "platform/cp437.h"

namespace krv::test {

std::string RowText(const Console& console, int row, int col, int length) {
  std::string out;
  for (int c = col; c < col + length && c <= kScreenCols; ++c) {
    out += Cp437ToUtf8(console.Cell(row, c).ch);
  }
  return out;
}

std::vector<std::string> ScreenRows(const Console& console, int top, int bottom) {
  std::vector<std::string> rows;
  for (int r = top; r <= bottom; ++r) rows.push_back(RowText(console, r));
  return rows;
}

std::string RowAttributes(const Console& console, int row, int col, int length) {
  std::string out;
  char hex[3];
  for (int c = col; c < col + length && c <= kScreenCols; ++c) {
    std::snprintf(hex, sizeof hex, "%02X", console.Cell(row, c).attr);
    out += hex;
  }
  return out;
}

std::string DumpScreen(const Console& console) {
  std::string out;
  char label[8];
  for (int r = 1; r <= kScreenRows; ++r) {
    std::snprintf(label, sizeof label, "%2d|", r);
    out += label + RowText(console, r) + "|\n";
  }
  return out;
}

std::string Cp(const std::string& utf8) { return Utf8ToCp437(utf8); }

}  // namespace krv::test
