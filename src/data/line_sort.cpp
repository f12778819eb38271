#include "data/line_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace krv {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c != '\r' && c != '\n') continue;
    lines.push_back(text.substr(start, pos - start));
    if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    start = pos + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Eight bytes of s from offset as one big-endian number, zero bytes past
// the end, so the numbers compare as the bytes do.
uint64_t LineKeyWord(std::string_view s, size_t offset) {
  if (s.size() >= offset + 8) {
    uint64_t word;
    std::memcpy(&word, s.data() + offset, 8);
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
  }
  uint64_t word = 0;
  for (size_t at = offset; at < offset + 8; ++at) {
    word = (word << 8) | (at < s.size() ? static_cast<unsigned char>(s[at]) : 0u);
  }
  return word;
}

namespace {

// Sixteen bytes cover the date of a drawing line with its quotes and the
// comma and the first number, so that two drawings of one date seldom fall
// back to a comparison of their whole text.
using SortKey = LineSortKey;

constexpr int kKeyBytes = 16;

unsigned KeyByte(const SortKey& key, int byte) {
  const uint64_t word = byte < 8 ? key.head : key.next;
  return static_cast<unsigned>(word >> (8 * (7 - byte % 8))) & 0xFF;
}

// Orders keys by their sixteen bytes, keeping the input order among equal
// keys: a least-significant-byte-first radix sort, which skips the byte
// positions where every line has the same byte (quotes, commas, dashes of
// the line form).
void RadixSortKeys(std::vector<SortKey>& keys) {
  std::vector<std::array<uint32_t, 256>> counts(kKeyBytes);
  for (auto& count : counts) count.fill(0);
  for (const SortKey& key : keys) {
    for (int byte = 0; byte < 8; ++byte) {
      ++counts[byte][(key.head >> (8 * (7 - byte))) & 0xFF];
      ++counts[8 + byte][(key.next >> (8 * (7 - byte))) & 0xFF];
    }
  }
  std::vector<SortKey> spare(keys.size());
  for (int byte = kKeyBytes - 1; byte >= 0; --byte) {
    std::array<uint32_t, 256>& count = counts[byte];
    if (count[KeyByte(keys.front(), byte)] == keys.size()) continue;
    uint32_t offset = 0;
    for (uint32_t& slot : count) offset += std::exchange(slot, offset);
    for (const SortKey& key : keys) spare[count[KeyByte(key, byte)]++] = key;
    keys.swap(spare);
  }
}

}  // namespace

void SortLineKeys(std::vector<LineSortKey>& keys,
                  const std::function<int(uint32_t, uint32_t)>& compare) {
  if (keys.size() < 2) return;
  RadixSortKeys(keys);
  auto sameStart = [](const SortKey& a, const SortKey& b) {
    return a.head == b.head && a.next == b.next;
  };
  for (auto run = keys.begin(); run != keys.end();) {
    auto runEnd = run + 1;
    while (runEnd != keys.end() && sameStart(*run, *runEnd)) ++runEnd;
    if (runEnd - run > 1) {
      std::sort(run, runEnd, [&compare](const SortKey& a, const SortKey& b) {
        const int order = compare(a.index, b.index);
        return order != 0 ? order < 0 : a.index < b.index;
      });
    }
    run = runEnd;
  }
}

void SortLineViews(std::vector<std::string_view>& lines) {
  if (lines.size() < 2) return;
  std::vector<SortKey> keys(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    keys[i] = {LineKeyWord(lines[i], 0), LineKeyWord(lines[i], 8), static_cast<uint32_t>(i)};
  }
  // string_view compares through char_traits<char>, which orders bytes as
  // unsigned char values.
  SortLineKeys(keys, [&lines](uint32_t a, uint32_t b) { return lines[a].compare(lines[b]); });
  std::vector<std::string_view> sorted;
  sorted.reserve(lines.size());
  for (const SortKey& key : keys) sorted.push_back(lines[key.index]);
  lines.swap(sorted);
}

std::string JoinLines(const std::vector<std::string_view>& lines) {
  size_t size = 0;
  for (std::string_view line : lines) size += line.size() + 2;
  // Appended line by line into reserved room: filling the text with zeros
  // first would touch every byte twice.
  std::string text;
  text.reserve(size);
  for (std::string_view line : lines) {
    text.append(line);
    text.append("\r\n", 2);
  }
  return text;
}

}  // namespace krv
