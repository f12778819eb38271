// The pop-up menu: a framed window with a title and a short list of choices.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace krv {

// chosen: in negative to flash the choice; out the 1-based item chosen, 0
// when cancelled. The items come back with leading and trailing spaces
// removed.
void PopUpMenu(Platform& p, const std::string& title, int top, int left, int count, int width,
               std::vector<std::string>& items, ColorAttribute normal, ColorAttribute highlight,
               ColorAttribute titleColour, int shadow, int mouseEnabled, int sound, int& chosen,
               int startItem);

}  // namespace krv
