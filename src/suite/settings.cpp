#include "suite/settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "data/settings_file.h"
#include "suite/folder_change.h"

namespace krv {

SoundMode SoundModeFromLetter(char letter, SoundMode current) {
  switch (letter) {
    case 'A':
      return kSoundSqueak;
    case 'B':
      return kSoundTick;
    case 'C':
      return kSoundBeep;
    case 'D':
      return kSoundOff;
    default:
      return current;
  }
}

char SoundLetter(SoundMode soundMode) {
  switch (soundMode) {
    case kSoundSqueak:
      return 'A';
    case kSoundTick:
      return 'B';
    case kSoundBeep:
      return 'C';
    case kSoundOff:
      break;
  }
  return 'D';
}

void ReadSoundSetting(SharedState& state) {
  state.soundMode =
      SoundModeFromLetter(ReadSettingLetter(state.dataFolder, kSoundFileName), state.soundMode);
}

void ReadSortSetting(SharedState& state) {
  // A new data folder starts with sorting on: an empty file would hold no
  // letter, and the toggle could then never turn sorting off.
  struct stat info {};
  if (fstatat(state.dataFolder.fd(), kSortFileName, &info, AT_SYMLINK_NOFOLLOW) != 0 &&
      errno == ENOENT) {
    std::optional<FolderLock> lock;
    if (FolderLock::Take(state.dataFolder, LockWaiting{}, lock).ok() && lock)
      WriteSettingLetter(*lock, kSortFileName, 'Y');
  }
  const char letter = ReadSettingLetter(state.dataFolder, kSortFileName);
  state.sortOption = static_cast<SortOption>(letter);
}

namespace {

void StoreSetting(Platform& p, const SharedState& state, const char* file, char letter,
                  const std::string& what) {
  const std::optional<FolderLock> lock = LockDataFolder(p, state, what);
  if (!lock) return;
  if (const FileResult written = WriteSettingLetter(*lock, file, letter); !written.ok())
    ShowChangeFailed(p, what, written);
}

}  // namespace

void ChooseSound(Platform& p, SharedState& state, SoundMode soundMode) {
  state.soundMode = soundMode;
  StoreSetting(p, state, kSoundFileName, SoundLetter(soundMode), "store the sound setting");
}

void ToggleSort(Platform& p, SharedState& state) {
  if (state.sortOption == SortOption::Off)
    state.sortOption = SortOption::On;
  else if (state.sortOption == SortOption::On)
    state.sortOption = SortOption::Off;
  else
    return;
  StoreSetting(p, state, kSortFileName, static_cast<char>(state.sortOption),
               "store the sort option");
}

}  // namespace krv
