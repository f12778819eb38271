#include "suite/settings.h"

#include <filesystem>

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
  state.soundMode = SoundModeFromLetter(ReadSettingLetter(kSoundFileName), state.soundMode);
}

void ReadSortSetting(SharedState& state) {
  // A new data folder starts with sorting on: an empty file would hold no
  // letter, and the toggle could then never turn sorting off.
  std::error_code error;
  if (!std::filesystem::exists(kSortFileName, error) && !error) {
    WriteSettingLetter(kSortFileName, 'Y');
  }
  const char letter = ReadSettingLetter(kSortFileName);
  state.sortFlag = letter == '\0' ? std::string() : std::string(1, letter);
}

void ChooseSound(SharedState& state, int soundMode) {
  state.soundMode = soundMode;
  WriteSettingLetter(kSoundFileName, SoundLetter(soundMode));
}

void ToggleSort(SharedState& state) {
  if (state.sortFlag == "N")
    state.sortFlag = "Y";
  else if (state.sortFlag == "Y")
    state.sortFlag = "N";
  else
    return;
  WriteSettingLetter(kSortFileName, state.sortFlag[0]);
}

}  // namespace krv
