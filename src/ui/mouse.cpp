#include "ui/mouse.h"

#include <algorithm>
#include <cmath>

#include "ui/rounding.h"

namespace krv {

void MouseCall(Platform& p, int& ax, int& bx, int& cx, int& dx, int enabled) {
  if (enabled != 1) {
    ax = bx = cx = dx = 0;
    return;
  }
  MouseCall(p, ax, bx, cx, dx);
}

void MouseCall(Platform& p, int& ax, int& bx, int& cx, int& dx) {
  p.Pump();
  p.mouse.Call(ax, bx, cx, dx);
}

int PixelToCell(int pixels) { return RoundHalfEven(pixels / 8.0 + 1.0); }

MouseState ReadMouse(Platform& p, int enabled) {
  int ax = 3, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
  return MouseState{bx, PixelToCell(dx), PixelToCell(cx)};
}

namespace {
ButtonCount ButtonInfo(Platform& p, int function, int which, int enabled) {
  int ax = function, bx = which, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
  return ButtonCount{ax, bx, PixelToCell(dx), PixelToCell(cx)};
}
}  // namespace

ButtonCount MousePresses(Platform& p, int which, int enabled) {
  return ButtonInfo(p, 5, which, enabled);
}

ButtonCount MouseReleases(Platform& p, int which, int enabled) {
  return ButtonInfo(p, 6, which, enabled);
}

void HideMouse(Platform& p, int enabled) {
  int ax = 2, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
}

void ShowMouse(Platform& p, int enabled) {
  int ax = 1, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
}

void StartMouse(Platform& p, int x, int y) {
  int ax = 0, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx);
  ax = 1;
  MouseCall(p, ax, bx, cx, dx);
  ax = 10, bx = 0, cx = 28672, dx = 3844;
  MouseCall(p, ax, bx, cx, dx);
  ax = 4, bx = 0, cx = x, dx = y;
  MouseCall(p, ax, bx, cx, dx);
}

std::string PollKey(Platform& p) {
  p.Pump();
  return p.keyboard.TakeKey();
}

void ClearTypeAhead(Platform& p) {
  p.Pump();
  p.keyboard.ClearTypeAhead();
}

bool AltHeld(Platform& p) {
  p.Pump();
  return p.keyboard.AltHeld();
}

void ClearAltFlag(Platform& p) { p.keyboard.ClearAlt(); }

int WaitKeyOrMouse(Platform& p, int timeoutTicks) {
  ClearTypeAhead(p);
  MouseReleases(p, 0);
  const std::uint16_t start = p.clock.Ticks();
  int result = kWaitTimedOut;
  for (;;) {
    const std::string key = PollKey(p);
    if (!key.empty()) {
      const unsigned char first = static_cast<unsigned char>(key[0]);
      result = first != 0 ? first
                          : kWaitExtendedBase + (key.size() > 1 ? static_cast<unsigned char>(key[1]) : 0);
      break;
    }
    const int held = ReadMouse(p).buttons;
    if (held != 0) {
      // The release is taken here, so the caller never sees the same click twice.
      while (ReadMouse(p).buttons != 0) p.Idle();
      result = kWaitMouseBase + held;
      break;
    }
    if (timeoutTicks != 0) {
      const int elapsed = static_cast<std::uint16_t>(p.clock.Ticks() - start);
      if (elapsed >= timeoutTicks) break;
      // Wait no longer than until the tick that ends the time-out.
      const int ticksLeft = timeoutTicks - elapsed;
      const double msToNextTick =
          (std::floor(p.clock.NowMs() / kMsPerTick) + ticksLeft) * kMsPerTick - p.clock.NowMs();
      p.Idle(std::clamp(static_cast<int>(std::ceil(msToNextTick)), 1, Platform::kIdleMs));
    } else {
      p.Idle();
    }
  }
  ClearTypeAhead(p);
  return result;
}

}  // namespace krv
