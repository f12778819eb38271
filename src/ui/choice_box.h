// The choice box: a double-framed message box with two lines and one or two
// push buttons.
#pragma once

#include <string>

#include "platform/platform.h"

namespace krv {

// Returns the button chosen (1 or 2), or 0 when cancelled.
int ChoiceBox(Platform& p, int top, int left, const std::string& line1, const std::string& line2,
              const std::string& button1, const std::string& button2, int hotkey1, int hotkey2,
              ColorAttribute windowColour, ColorAttribute textColour, ColorAttribute focusColour,
              ColorAttribute hotkeyColour, int shadow, int mouseEnabled, int sound);

}  // namespace krv
