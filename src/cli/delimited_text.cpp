#include "cli/delimited_text.h"

#include <algorithm>
#include <array>
#include <cstring>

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

bool LineCursor::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  const size_t start = pos_;
  // Most lines end in LF: look for it (once for a text of lines ending in
  // CR alone), then see whether a CR came first.
  if (!lfKnown_ || lf_ < start) {
    lfKnown_ = true;
    const void* found = std::memchr(text_.data() + start, '\n', text_.size() - start);
    lf_ =
        found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
  }
  const size_t end = lf_;
  const void* cr = std::memchr(text_.data() + start, '\r', end - start);
  if (cr) {
    const size_t at = static_cast<size_t>(static_cast<const char*>(cr) - text_.data());
    line = text_.substr(start, at - start);
    pos_ = at + 1 < text_.size() && text_[at + 1] == '\n' ? at + 2 : at + 1;
    return true;
  }
  line = text_.substr(start, end - start);
  pos_ = std::min(end + 1, text_.size());  // a last line may have no end
  return true;
}

std::vector<std::string_view> PartsAtLines(std::string_view text, size_t count) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t part = 1; part <= count; ++part) {
    size_t end = text.size();
    if (part < count) {
      end = std::max(start, text.size() * part / count);
      // To the end of the line the cut falls in: after its LF.
      while (end < text.size() && end > 0 && text[end - 1] != '\n') ++end;
    }
    parts.push_back(text.substr(start, end - start));
    start = end;
  }
  return parts;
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
  overflowed_ = false;
  size_t pos = 0;
  for (;;) {
    if (fields_.size() == kMostFields) {
      overflowed_ = true;
      break;
    }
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
