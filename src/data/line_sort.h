// In-process line sort: ascending byte order of the line text, stable.
#pragma once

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

}  // namespace krv
