#include "suite/settings.h"

#include "data/settings_file.h"

namespace krv {

int SoundModeFromLetter(char letter, int current) {
  switch (letter) {
    case 'A': return 1;
    case 'B': return 2;
    case 'C': return 3;
    case 'D': return 0;
    default: return current;
  }
}

char SoundLetter(int soundMode) {
  switch (soundMode) {
    case 1: return 'A';
    case 2: return 'B';
    case 3: return 'C';
    default: return 'D';
  }
}

void ReadSoundSetting(SharedState& state) {
  state.soundMode =
      SoundModeFromLetter(ReadSettingLetter(state.dataFolder, kSoundFileName), state.soundMode);
}

void ReadSortSetting(SharedState& state) {
  const char letter = ReadSettingLetter(state.dataFolder, kSortFileName);
  state.sortFlag = letter == '\0' ? std::string() : std::string(1, letter);
}

void ChooseSound(SharedState& state, int soundMode) {
  state.soundMode = soundMode;
  WriteSettingLetter(state.dataFolder, kSoundFileName, SoundLetter(soundMode));
}

void ToggleSort(SharedState& state) {
  if (state.sortFlag == "N")
    state.sortFlag = "Y";
  else if (state.sortFlag == "Y")
    state.sortFlag = "N";
  else
    return;
  WriteSettingLetter(state.dataFolder, kSortFileName, state.sortFlag[0]);
}

}  // namespace krv
