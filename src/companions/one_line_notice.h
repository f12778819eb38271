// A short message in a small red box in the middle of the screen, shown
// until a key or a click.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace krv {

// text should be at most 70 characters; sound is the user's sound mode.
void ShowOneLineNotice(Platform& p, std::string_view text, int sound);

}  // namespace krv
