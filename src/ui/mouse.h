// Mouse and keyboard input of the toolkit: the mouse driver calls, the key
// poll, the type-ahead flush, the Alt key and the "press any key or mouse
// button" wait.
#pragma once

#include <string>

#include "platform/platform.h"

namespace krv {

// Result codes of WaitKeyOrMouse.
constexpr int kWaitTimedOut = 0;
constexpr int kWaitExtendedBase = 256;  // + scan code
constexpr int kWaitMouseBase = 512;     // + button bits

// Calls the mouse driver function ax with bx, cx, dx; the four are replaced
// by its results. When enabled is not 1 the driver is not called and all
// four become 0.
void MouseCall(Platform& p, int& ax, int& bx, int& cx, int& dx, int enabled);
// The variant of the main program's own screens: always calls the driver.
void MouseCall(Platform& p, int& ax, int& bx, int& cx, int& dx);

// What function 3 tells, with the pointer's cell.
struct MouseState {
  int buttons = 0;
  int row = 1;
  int col = 1;
};
MouseState ReadMouse(Platform& p, int enabled = 1);

// Press (function 5) or release (function 6) information of one button
// (0 left, 1 right): the count since the last call and the cell of the last one.
struct ButtonCount {
  int buttonsNow = 0;
  int count = 0;
  int row = 1;
  int col = 1;
};
ButtonCount MousePresses(Platform& p, int which, int enabled = 1);
ButtonCount MouseReleases(Platform& p, int which, int enabled = 1);

void HideMouse(Platform& p, int enabled = 1);
void ShowMouse(Platform& p, int enabled = 1);
// Reset, show, the diamond text pointer and the pointer to (x, y) pixels.
void StartMouse(Platform& p, int x, int y);

// Pixel position to cell: x / 8 + 1, rounded halves to even.
int PixelToCell(int pixels);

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
