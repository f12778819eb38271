#include "suite/settings.h"

#include "data/settings_file.h"
#include "support/suite_fixture.h"

namespace krv {
namespace {

using SettingsTest = ShellTest;

TEST_F(SettingsTest, SoundFileLettersGiveTheirModesAndOthersKeepTheValue) {
  struct Case {
    std::string content;
    SoundMode before, after;
  } cases[] = {
      {"A", kSoundOff, kSoundSqueak},   {"B", kSoundOff, kSoundTick},
      {"C", kSoundBeep, kSoundBeep},    {"D", kSoundTick, kSoundOff},
      {"a", kSoundTick, kSoundTick},     // letters are upper case only
      {"X", kSoundBeep, kSoundBeep},     // unknown letter
      {"", kSoundSqueak, kSoundSqueak},  // an empty file holds no letter
  };
  for (const Case& c : cases) {
    WriteFile(kSoundFileName, c.content);
    state.soundMode = c.before;
    ReadSoundSetting(state);
    EXPECT_EQ(state.soundMode, c.after) << "SOUND.DAT \"" << c.content << "\"";
  }
}

TEST_F(SettingsTest, MissingSoundFileIsCreatedEmptyAndChangesNothing) {
  state.soundMode = kSoundTick;
  ReadSoundSetting(state);
  EXPECT_EQ(state.soundMode, 2);
  EXPECT_TRUE(Exists(kSoundFileName));
  EXPECT_EQ(FileBytes(kSoundFileName), "");
}

TEST_F(SettingsTest, SortFlagIsTheLetterOrEmpty) {
  WriteFile(kSortFileName, "N" + std::string(127, ' '));
  ReadSortSetting(state);
  EXPECT_EQ(state.sortOption, SortOption::Off);
  WriteFile(kSortFileName, "");  // an existing empty file holds no letter
  ReadSortSetting(state);
  EXPECT_EQ(state.sortOption, SortOption::None);
  EXPECT_EQ(FileBytes(kSortFileName), "");
}

// In a new data folder the sort toggle must work: the file made at start-up
// says "Y", so the first toggle turns sorting off.
TEST_F(SettingsTest, MissingSortFileIsCreatedHoldingYAndTheToggleWorks) {
  ReadSortSetting(state);
  EXPECT_EQ(state.sortOption, SortOption::On);
  EXPECT_EQ(FileBytes(kSortFileName), "Y" + std::string(127, ' '));
  ToggleSort(t.p, state);
  EXPECT_EQ(state.sortOption, SortOption::Off);
  EXPECT_EQ(ReadSettingLetter(folder, kSortFileName), 'N');
}

TEST_F(SettingsTest, ChosenSoundIsStoredAsItsLetter) {
  const std::pair<SoundMode, char> cases[] = {
      {kSoundSqueak, 'A'}, {kSoundTick, 'B'}, {kSoundBeep, 'C'}, {kSoundOff, 'D'}};
  for (auto [mode, letter] : cases) {
    ChooseSound(t.p, state, mode);
    EXPECT_EQ(state.soundMode, mode);
    EXPECT_EQ(ReadSettingLetter(folder, kSoundFileName), letter);
    EXPECT_EQ(FileBytes(kSoundFileName).size(), kSettingRecordSize);
  }
}

TEST_F(SettingsTest, ToggleSortSwapsYAndNOnly) {
  state.sortOption = SortOption::On;
  ToggleSort(t.p, state);
  EXPECT_EQ(state.sortOption, SortOption::Off);
  EXPECT_EQ(ReadSettingLetter(folder, kSortFileName), 'N');
  ToggleSort(t.p, state);
  EXPECT_EQ(state.sortOption, SortOption::On);
  EXPECT_EQ(ReadSettingLetter(folder, kSortFileName), 'Y');

  const std::pair<std::string, SortOption> others[] = {{"", SortOption::None},
                                                       {"X", static_cast<SortOption>('X')}};
  for (const auto& [other, option] : others) {
    WriteFile(kSortFileName, other);
    state.sortOption = option;
    ToggleSort(t.p, state);
    EXPECT_EQ(state.sortOption, option);
    EXPECT_EQ(FileBytes(kSortFileName), other);
  }
}

}  // namespace
}  // namespace krv
