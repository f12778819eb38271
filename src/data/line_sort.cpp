#include "data/line_sort.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

namespace {

// count bytes of s from offset as one big-endian number, zero bytes past
// the end, so the numbers compare as the bytes do.
uint64_t Word(std::string_view s, size_t offset, size_t count) {
  uint64_t word = 0;
  for (size_t at = offset; at < offset + count; ++at) {
    word = (word << 8) | (at < s.size() ? static_cast<unsigned char>(s[at]) : 0u);
  }
  return word;
}

// A line's first twelve bytes and its place in the input, in sixteen bytes
// so that the sort moves little memory. Twelve bytes cover the date of a
// drawing line with its quotes and the comma.
struct SortKey {
  uint64_t head;
  uint32_t next;
  uint32_t index;
};

constexpr int kKeyBytes = 12;

unsigned KeyByte(const SortKey& key, int byte) {
  if (byte < 8) return static_cast<unsigned>(key.head >> (8 * (7 - byte))) & 0xFF;
  return (key.next >> (8 * (11 - byte))) & 0xFF;
}

// Orders keys by their twelve bytes, keeping the input order among equal
// keys: a least-significant-byte-first radix sort, which skips the byte
// positions where every line has the same byte (quotes, commas, dashes of
// the line form).
void RadixSortKeys(std::vector<SortKey>& keys) {
  std::vector<std::array<size_t, 256>> counts(kKeyBytes);
  for (auto& count : counts) count.fill(0);
  for (const SortKey& key : keys) {
    for (int byte = 0; byte < kKeyBytes; ++byte) ++counts[byte][KeyByte(key, byte)];
  }
  std::vector<SortKey> spare(keys.size());
  for (int byte = kKeyBytes - 1; byte >= 0; --byte) {
    std::array<size_t, 256>& count = counts[byte];
    if (count[KeyByte(keys.front(), byte)] == keys.size()) continue;
    size_t offset = 0;
    for (size_t& slot : count) offset += std::exchange(slot, offset);
    for (const SortKey& key : keys) spare[count[KeyByte(key, byte)]++] = key;
    keys.swap(spare);
  }
}

}  // namespace

void SortLineViews(std::vector<std::string_view>& lines) {
  if (lines.size() < 2) return;
  std::vector<SortKey> keys(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    keys[i] = {Word(lines[i], 0, 8), static_cast<uint32_t>(Word(lines[i], 8, 4)),
               static_cast<uint32_t>(i)};
  }
  RadixSortKeys(keys);
  // Lines whose first twelve bytes agree are put in order by their whole
  // text; equal lines keep their input order. string_view compares through
  // char_traits<char>, which orders bytes as unsigned char values.
  auto sameStart = [](const SortKey& a, const SortKey& b) {
    return a.head == b.head && a.next == b.next;
  };
  for (auto run = keys.begin(); run != keys.end();) {
    auto runEnd = run + 1;
    while (runEnd != keys.end() && sameStart(*run, *runEnd)) ++runEnd;
    if (runEnd - run > 1) {
      std::sort(run, runEnd, [&lines](const SortKey& a, const SortKey& b) {
        const int order = lines[a.index].compare(lines[b.index]);
        return order != 0 ? order < 0 : a.index < b.index;
      });
    }
    run = runEnd;
  }
  std::vector<std::string_view> sorted;
  sorted.reserve(lines.size());
  for (const SortKey& key : keys) sorted.push_back(lines[key.index]);
  lines.swap(sorted);
}

std::string JoinLines(const std::vector<std::string_view>& lines) {
  size_t size = 0;
  for (std::string_view line : lines) size += line.size() + 2;
  std::string text(size, '\0');
  char* out = text.data();
  for (std::string_view line : lines) {
    out = std::copy(line.begin(), line.end(), out);
    *out++ = '\r';
    *out++ = '\n';
  }
  return text;
}

}  // namespace krv
