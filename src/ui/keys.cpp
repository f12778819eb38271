#include "ui/keys.h"

#include <algorithm>
#include <cmath>

#include "ui/mouse.h"

namespace krv {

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
    // Any key ends the wait, an Alt chord too (it is gone afterwards).
    p.Pump();
    const std::string key = p.keyboard.TakeAnyKey();
    if (!key.empty()) {
      const unsigned char first = static_cast<unsigned char>(key[0]);
      result = first != 0
                   ? first
                   : kWaitExtendedBase + (key.size() > 1 ? static_cast<unsigned char>(key[1]) : 0);
      break;
    }
    const int held = ReadMouse(p).buttons;
    if (held != 0) {
      // The release is taken here, so the caller never sees the same click
      // twice. A key that comes while the button is down ends the press (the
      // driver forgets it: its release may never come) and is the answer.
      while (ReadMouse(p).buttons != 0) p.Idle();
      if (p.keyboard.HasAnyKey()) continue;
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
