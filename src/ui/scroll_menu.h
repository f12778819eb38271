// The scrolling list menu, with a scroll bar when the mouse is used.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace krv {

// visibleRows is reduced to count when larger (the caller's variable
// changes). chosen: in negative to flash the choice; out the 1-based item
// chosen, 0 when cancelled. The items come back trimmed.
void ScrollMenu(Platform& p, const std::string& title, int top, int left, int& visibleRows,
                int width, int count, std::vector<std::string>& items, ColorAttribute normal,
                ColorAttribute highlight, ColorAttribute titleColour, int shadow, int mouseEnabled,
                int sound, int& chosen);

}  // namespace krv
