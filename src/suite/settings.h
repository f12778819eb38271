// The two settings of the Options menu as they are kept in SOUND.DAT and
// SORT.DAT: reading them at start-up, the sound items and the sort toggle.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// The sound mode a SOUND.DAT letter stands for: A 1, B 2, C 3, D 0; any
// other letter keeps current.
SoundMode SoundModeFromLetter(char letter, SoundMode current);
// The letter stored for a sound mode.
char SoundLetter(SoundMode soundMode);

// soundMode from SOUND.DAT (unchanged when it holds no known letter).
void ReadSoundSetting(SharedState& state);
// sortOption from SORT.DAT: its letter, or None when the file holds none. A
// missing SORT.DAT is created holding "Y" (sorting on).
void ReadSortSetting(SharedState& state);

// Sets soundMode and stores its letter in SOUND.DAT. When it cannot be
// stored, a notice says why; the choice holds for this run all the same.
void ChooseSound(Platform& p, SharedState& state, SoundMode soundMode);
// Off ("N") becomes On ("Y") and On becomes Off, stored in SORT.DAT (a notice says
// why when it cannot be); anything else stays as it is.
void ToggleSort(Platform& p, SharedState& state);

}  // namespace krv
