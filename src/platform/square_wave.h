// Speaker tones as sound samples: the PC speaker gives a square wave of the
// frequency it is set to.
#pragma once

#include <cstdint>
#include <vector>

namespace krv {

// A square wave of hz lasting ms at rate samples a second, appended to out
// (round(ms * rate / 1000) samples, starting on the high half). A frequency
// that the rate cannot carry (above rate / 2) or no frequency gives silence
// of the same length: the PC speaker's highest tones are inaudible too.
void AppendSquareWave(double hz, double ms, int rate, std::vector<std::int16_t>& out);

// The amplitude of the wave: a fifth of full scale, loud enough to hear and
// no louder.
constexpr std::int16_t kToneAmplitude = 6500;

}  // namespace krv
