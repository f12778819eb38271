#include "cli/text_table.h"

#include <algorithm>
#include <cstdio>

#include "cli/shown_text.h"

namespace krv {

TableCell TableCell::Text(const std::string& text) { return {ShownName(text), Json(text), false}; }

TableCell TableCell::Int(long value) { return {std::to_string(value), Json(value), true}; }

TableCell TableCell::Real(double value, int decimals) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return {buffer, JsonReal(value), true};
}

TableCell TableCell::Missing() { return {"-", Json(nullptr), false}; }

TextTable::TextTable(std::vector<std::string> headers, std::vector<std::string> keys)
    : headers_(std::move(headers)), keys_(std::move(keys)) {}

void TextTable::AddRow(std::vector<TableCell> row) { rows_.push_back(std::move(row)); }

std::string TextTable::Text() const {
  std::vector<size_t> widths(headers_.size());
  std::vector<bool> right(headers_.size(), false);
  for (size_t c = 0; c < headers_.size(); ++c) widths[c] = headers_[c].size();
  for (const auto& row : rows_) {
    for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], row[c].text.size());
      if (row[c].right) right[c] = true;
    }
  }
  std::string out;
  auto addLine = [&](auto textOf) {
    std::string line;
    for (size_t c = 0; c < headers_.size(); ++c) {
      const std::string& text = textOf(c);
      const std::string pad(widths[c] - std::min(widths[c], text.size()), ' ');
      if (c > 0) line += "  ";
      line += right[c] ? pad + text : text + pad;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  };
  addLine([&](size_t c) -> const std::string& { return headers_[c]; });
  static const std::string kEmpty;
  for (const auto& row : rows_) {
    addLine([&](size_t c) -> const std::string& { return c < row.size() ? row[c].text : kEmpty; });
  }
  return out;
}

Json TextTable::ToJson() const {
  Json array = Json::array();
  for (const auto& row : rows_) {
    Json object = Json::object();
    for (size_t c = 0; c < keys_.size() && c < row.size(); ++c) object[keys_[c]] = row[c].json;
    array.push_back(std::move(object));
  }
  return array;
}

}  // namespace krv
