#include "suite/settings.h"

#include "data/settings_file.h"
#include "support/suite_fixture.h"

namespace krv {
namespace {

using SettingsTest = ShellTest;

TEST_F(SettingsTest, SoundFileLettersGiveTheirModesAndOthersKeepTheValue) {
  struct Case {
    std::string content;
    int before, after;
  } cases[] = {
      {"A", 0, 1}, {"B", 0, 2}, {"C", 3, 3},
      {"D", 2, 0}, {"a", 2, 2},  // letters are upper case only
      {"X", 3, 3},               // unknown letter
      {"", 1, 1},                // an empty file holds no letter
  };
  for (const Case& c : cases) {
    WriteFile(kSoundFileName, c.content);
    state.soundMode = c.before;
    ReadSoundSetting(state);
    EXPECT_EQ(state.soundMode, c.after) << "SOUND.DAT \"" << c.content << "\"";
  }
}

TEST_F(SettingsTest, MissingSoundFileIsCreatedEmptyAndChangesNothing) {
  state.soundMode = 2;
  ReadSoundSetting(state);
  EXPECT_EQ(state.soundMode, 2);
  EXPECT_TRUE(Exists(kSoundFileName));
  EXPECT_EQ(FileBytes(kSoundFileName), "");
}

TEST_F(SettingsTest, SortFlagIsTheLetterOrEmpty) {
  WriteFile(kSortFileName, "N" + std::string(127, ' '));
  ReadSortSetting(state);
  EXPECT_EQ(state.sortFlag, "N");
  WriteFile(kSortFileName, "");  // an existing empty file holds no letter
  ReadSortSetting(state);
  EXPECT_EQ(state.sortFlag, "");
  EXPECT_EQ(FileBytes(kSortFileName), "");
}

// In a new data folder the sort toggle must work: the file made at start-up
// says "Y", so the first toggle turns sorting off.
TEST_F(SettingsTest, MissingSortFileIsCreatedHoldingYAndTheToggleWorks) {
  ReadSortSetting(state);
  EXPECT_EQ(state.sortFlag, "Y");
  EXPECT_EQ(FileBytes(kSortFileName), "Y" + std::string(127, ' '));
  ToggleSort(t.p, state);
  EXPECT_EQ(state.sortFlag, "N");
  EXPECT_EQ(ReadSettingLetter(folder, kSortFileName), 'N');
}

TEST_F(SettingsTest, ChosenSoundIsStoredAsItsLetter) {
  const std::pair<int, char> cases[] = {{1, 'A'}, {2, 'B'}, {3, 'C'}, {0, 'D'}};
  for (auto [mode, letter] : cases) {
    ChooseSound(t.p, state, mode);
    EXPECT_EQ(state.soundMode, mode);
    EXPECT_EQ(ReadSettingLetter(folder, kSoundFileName), letter);
    EXPECT_EQ(FileBytes(kSoundFileName).size(), kSettingRecordSize);
  }
}

TEST_F(SettingsTest, ToggleSortSwapsYAndNOnly) {
  state.sortFlag = "Y";
  ToggleSort(t.p, state);
  EXPECT_EQ(state.sortFlag, "N");
  EXPECT_EQ(ReadSettingLetter(folder, kSortFileName), 'N');
  ToggleSort(t.p, state);
  EXPECT_EQ(state.sortFlag, "Y");
  EXPECT_EQ(ReadSettingLetter(folder, kSortFileName), 'Y');

  for (const std::string other : {"", "X"}) {
    WriteFile(kSortFileName, other);
    state.sortFlag = other;
    ToggleSort(t.p, state);
    EXPECT_EQ(state.sortFlag, other);
    EXPECT_EQ(FileBytes(kSortFileName), other);
  }
}

}  // namespace
}  // namespace krv
