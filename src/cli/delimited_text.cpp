#include "cli/delimited_text.h"

#include <algorithm>
#include <array>

namespace krv {
namespace {

constexpr std::array<char, 3> kSeparators{'\t', ';', ','};
constexpr size_t kLinesLookedAt = 5;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::array<size_t, 3> CountOutsideQuotes(std::string_view line) {
  std::array<size_t, 3> counts{};
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    for (size_t s = 0; s < kSeparators.size(); ++s) counts[s] += c == kSeparators[s];
  }
  return counts;
}

std::string_view TrimBlanks(std::string_view text, char separator) {
  // A tab is a blank only when it does not separate the fields.
  auto blank = [separator](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<NumberedLine> SplitNumberedLines(std::string_view text) {
  std::vector<NumberedLine> lines;
  lines.reserve(text.size() / 24 + 1);
  size_t start = 0;
  int number = 1;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c != '\r' && c != '\n') continue;
    lines.push_back({number++, text.substr(start, pos - start)});
    if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    start = pos + 1;
  }
  if (start < text.size()) lines.push_back({number, text.substr(start)});
  return lines;
}

char DetectSeparator(const std::vector<NumberedLine>& lines) {
  std::vector<std::array<size_t, 3>> counts;
  for (const NumberedLine& line : lines) {
    if (std::all_of(line.text.begin(), line.text.end(), IsBlank)) continue;
    counts.push_back(CountOutsideQuotes(line.text));
    if (counts.size() == kLinesLookedAt) break;
  }
  if (counts.empty()) return ',';
  for (size_t s = 0; s < kSeparators.size(); ++s) {
    const size_t first = counts.front()[s];
    if (first > 0 && std::all_of(counts.begin(), counts.end(),
                                 [&](const auto& line) { return line[s] == first; })) {
      return kSeparators[s];
    }
  }
  size_t best = kSeparators.size() - 1;
  for (size_t s = 0; s < kSeparators.size(); ++s) {
    if (counts.front()[s] > counts.front()[best]) best = s;
  }
  return kSeparators[best];
}

const std::vector<std::string_view>& FieldSplitter::Split(std::string_view line) {
  fields_.clear();
  storage_.clear();
  size_t pos = 0;
  for (;;) {
    while (pos < line.size() && line[pos] != separator_ && IsBlank(line[pos])) ++pos;
    if (pos < line.size() && line[pos] == '"') {
      // A quoted field: to the closing quote, "" standing for one quote.
      const size_t open = ++pos;
      bool escaped = false;
      while (pos < line.size()) {
        if (line[pos] == '"') {
          if (pos + 1 < line.size() && line[pos + 1] == '"') {
            escaped = true;
            pos += 2;
            continue;
          }
          break;
        }
        ++pos;
      }
      std::string_view field = line.substr(open, pos - open);
      if (escaped) {
        std::string& text = storage_.emplace_back();
        for (size_t i = 0; i < field.size(); ++i) {
          text += field[i];
          if (field[i] == '"') ++i;
        }
        field = text;
      }
      fields_.push_back(TrimBlanks(field, separator_));
      // Whatever follows the closing quote up to the separator is dropped.
      const size_t next = line.find(separator_, pos);
      if (next == std::string_view::npos) break;
      pos = next + 1;
      continue;
    }
    const size_t next = line.find(separator_, pos);
    const size_t end = next == std::string_view::npos ? line.size() : next;
    fields_.push_back(TrimBlanks(line.substr(pos, end - pos), separator_));
    if (next == std::string_view::npos) break;
    pos = next + 1;
  }
  return fields_;
}

bool IsEmptyRow(std::string_view line, char separator) {
  return std::all_of(line.begin(), line.end(),
                     [separator](char c) { return IsBlank(c) || c == separator || c == '"'; });
}

}  // namespace krv
