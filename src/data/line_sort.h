// In-process line sort: ascending byte order of the line text, stable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The lines of text. A line ends at CR LF, LF or CR; the ends are not part of
// the lines, and a final line without an end still counts.
std::vector<std::string_view> SplitLines(std::string_view text);

// Sorts lines by their bytes as unsigned values, keeping equal lines in order.
void SortLineViews(std::vector<std::string_view>& lines);

// The lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string_view>& lines);

// The sort of lines by their keys, for callers whose lines are not texts
// yet (an import writes the new drawing file straight from its records):
// a line's first sixteen bytes as two big-endian numbers (zero bytes past
// its end) and its place among the lines.
struct LineSortKey {
  uint64_t head;
  uint64_t next;
  uint32_t index;
};

// The first eight bytes of text from offset, as LineSortKey holds them.
uint64_t LineKeyWord(std::string_view text, size_t offset);

// Puts keys in the order of their lines: by the sixteen bytes, then, where
// those agree, by compare(a, b) of the whole lines (negative, zero or
// positive as strcmp), equal lines in their order of index.
void SortLineKeys(std::vector<LineSortKey>& keys,
                  const std::function<int(uint32_t, uint32_t)>& compare);

}  // namespace krv
