#include "cli/number_tokens.h"

#include <algorithm>

#include "data/ascii_text.h"

namespace krv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kHeldValue = 1000000;

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '|' || c == ',' || c == ';' || c == '(' || c == ')';
}

}  // namespace

size_t AddNumberTokens(std::string_view field, std::vector<std::string_view>& tokens) {
  size_t marked = std::string_view::npos;
  size_t pos = 0;
  while (pos < field.size()) {
    while (pos < field.size() && IsSeparator(field[pos])) ++pos;
    if (pos == field.size()) break;
    const size_t start = pos;
    ++pos;  // the first character, a sign too
    while (pos < field.size() && !IsSeparator(field[pos]) && field[pos] != '-') ++pos;
    const std::string_view token = field.substr(start, pos - start);
    if (pos < field.size() && field[pos] == '-') ++pos;  // the dash between two tokens
    if (token == "-") continue;
    if (token == "B") {
      marked = tokens.size();
      continue;
    }
    tokens.push_back(token);
  }
  return marked < tokens.size() ? marked : std::string_view::npos;
}

bool ReadPlainNumbers(std::string_view field, PlainNumbers& numbers) {
  numbers = {};
  bool inNumber = false;
  for (char c : field) {
    if (IsDigit(c)) {
      if (!inNumber) ++numbers.count;
      inNumber = true;
      if (numbers.count == 1) {
        numbers.first = std::min(kHeldValue, numbers.first * 10 + (c - '0'));
        ++numbers.firstLength;
      }
    } else if (c == ' ' || c == '\t' || c == '|' || c == ',' || c == ';') {
      inNumber = false;
    } else {
      return false;
    }
  }
  return true;
}

int NumberValue(std::string_view token) {
  bool negative = false;
  if (!token.empty() && token[0] == '-') {
    negative = true;
    token.remove_prefix(1);
  }
  const size_t point = token.find('.');
  if (point != std::string_view::npos) {
    const std::string_view fraction = token.substr(point + 1);
    if (fraction.empty() ||
        !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; })) {
      return kNotANumber;
    }
    token = token.substr(0, point);
  }
  if (token.empty()) return kNotANumber;
  int value = 0;
  for (char c : token) {
    if (!IsDigit(c)) return kNotANumber;
    value = std::min(kHeldValue, value * 10 + (c - '0'));
  }
  return negative ? kNegativeNumber : value;
}

std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return shown;
}

std::string Shown(std::string_view text) {
  constexpr size_t kMost = 40;
  if (text.size() <= kMost) return QuotedText(Printable(text));
  return QuotedText(Printable(text.substr(0, kMost)) + "...");
}

}  // namespace krv
