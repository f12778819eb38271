// The built-in viewer for a text file, used when no pager program is
// installed: the lines on rows 2-24 under a title row, the keys on row 25;
// Up, Down, Page Up, Page Down, Home and End scroll, Esc (or the right
// mouse button) leaves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace krv {

// The lines of a text as they are shown: line ends LF, CR LF or CR, tabs to
// the next multiple of eight, UTF-8 turned into the screen's characters,
// at most 80 columns.
std::vector<std::string> ViewerLines(std::string_view text);

// Shows lines with title on the top row until the user leaves.
void ViewText(Platform& p, std::string_view title, const std::vector<std::string>& lines);

}  // namespace krv
