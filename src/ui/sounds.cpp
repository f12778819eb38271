#include "ui/sounds.h"

namespace krv {

namespace {
// The programmable interval timer's clock: a tone of divisor d sounds at kTimerHz / d.
constexpr double kTimerHz = 1193182.0;
}  // namespace

void PlayOpeningSweep(Platform& p) {
  for (int k = 0; k <= 9; ++k) {
    p.speaker.Tone(kTimerHz / (1810 - 200 * k), (19 - k) * 0.293);
    p.speaker.Off();
  }
}

void PlayClosingSweep(Platform& p) {
  for (int k = 0; k <= 9; ++k) p.speaker.Tone(kTimerHz / (100 + 300 * k), (11 + k) * 0.356);
  p.speaker.Off();
}

void PlayTick(Platform& p) {
  p.speaker.Tone(kTimerHz / 880, 3);
  p.speaker.Off();
}

void ErrorChirp(Platform& p, int sound) {
  if (sound == 0) return;
  p.speaker.Tone(700, 0.2 * kMsPerTick);
  p.speaker.Tone(880, 0.3 * kMsPerTick);
  p.speaker.Off();
}

}  // namespace krv
