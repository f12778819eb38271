// The toolkit's sounds: the user's sound modes, the refusal chirp, the
// opening and closing sweeps of exploding windows and the tick.
#pragma once

#include "platform/platform.h"

namespace krv {

// The user's sound choice.
enum SoundMode { kSoundOff = 0, kSoundSqueak = 1, kSoundTick = 2, kSoundBeep = 3 };

// The refusal sound of every widget (silent when sound is 0).
void ErrorChirp(Platform& p, int sound);
void PlayOpeningSweep(Platform& p);
void PlayClosingSweep(Platform& p);
void PlayTick(Platform& p);

}  // namespace krv
