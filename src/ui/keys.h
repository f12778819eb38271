// Keyboard input of the toolkit: the key poll, the type-ahead flush, the Alt
// key and the "press any key or mouse button" wait.
#pragma once

#include <string>

#include "platform/platform.h"

namespace krv {

// Result codes of WaitKeyOrMouse.
constexpr int kWaitTimedOut = 0;
constexpr int kWaitExtendedBase = 256;  // + scan code
constexpr int kWaitMouseBase = 512;     // + button bits

// The next key in key-code form, or an empty text; never waits.
std::string PollKey(Platform& p);
void ClearTypeAhead(Platform& p);
bool AltHeld(Platform& p);
// Clears the Alt bit of the keyboard flags.
void ClearAltFlag(Platform& p);

// Waits for a key or a click (returned after the button is released) or
// for timeoutTicks clock ticks (0: no time-out). Returns the character code,
// 256 + scan code, 512 + button bits or 0 for the time-out; the type-ahead
// is empty afterwards.
int WaitKeyOrMouse(Platform& p, int timeoutTicks);

}  // namespace krv
