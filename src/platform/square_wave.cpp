/*
 * Works out each sample from its index alone, so rounding errors do not add up over a long tone.
 */
#include "platform/square_wave.h"

#include <cmath>

namespace krv {

void AppendSquareWave(double hz, double ms, int rate, std::vector<std::int16_t>& out) {
  if (ms <= 0 || rate <= 0) return;
  const long count = std::lround(ms * rate / 1000.0);
  const bool audible = hz > 0 && hz <= rate / 2.0;
  out.reserve(out.size() + static_cast<size_t>(count));
  for (long i = 0; i < count; ++i) {
    if (!audible) {
      out.push_back(0);
      continue;
    }
    // The position within the period, from the sample's time.
    const double phase = std::fmod(static_cast<double>(i) * hz / rate, 1.0);
    // At 1000 Hz and rate 8000 a period is 8 samples: four high, then four low.
    out.push_back(phase < 0.5 ? kToneAmplitude : static_cast<std::int16_t>(-kToneAmplitude));
  }
}

}  // namespace krv
