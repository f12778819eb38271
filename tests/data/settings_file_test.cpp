#include "data/settings_file.h"

#include <filesystem>

#include "support/data_folder.h"

namespace krv {
namespace {

using DataSettingsFile = testing::LockedFolderTest;
using testing::Ok;

TEST_F(DataSettingsFile, MissingFileIsCreatedEmptyAndGivesNoLetter) {
  EXPECT_EQ(ReadSettingLetter(folder, "SOUND.DAT"), '\0');
  EXPECT_TRUE(Exists("SOUND.DAT"));
  EXPECT_EQ(FileBytes("SOUND.DAT"), "");
}

TEST_F(DataSettingsFile, WrittenLetterIsOneRecordAndReadsBack) {
  WriteFile("SORT.DAT", std::string(300, 'x'));
  ASSERT_TRUE(Ok(WriteSettingLetter(lock(), "SORT.DAT", 'N')));
  const std::string bytes = FileBytes("SORT.DAT");
  ASSERT_EQ(bytes.size(), 128u);
  EXPECT_EQ(bytes[0], 'N');
  EXPECT_EQ(ReadSettingLetter(folder, "SORT.DAT"), 'N');
  ASSERT_TRUE(Ok(WriteSettingLetter(lock(), "SORT.DAT", 'Y')));
  EXPECT_EQ(ReadSettingLetter(folder, "SORT.DAT"), 'Y');
  EXPECT_FALSE(Exists("SORT.DAT~"));
}

TEST_F(DataSettingsFile, HandWrittenFileGivesItsFirstByte) {
  WriteFile("SOUND.DAT", "C\r\n");
  EXPECT_EQ(ReadSettingLetter(folder, "SOUND.DAT"), 'C');
}

TEST_F(DataSettingsFile, DirectoryInTheWayIsNoLetterAndNoWrite) {
  std::filesystem::create_directory("SOUND.DAT");
  EXPECT_EQ(ReadSettingLetter(folder, "SOUND.DAT"), '\0');
  EXPECT_FALSE(Ok(WriteSettingLetter(lock(), "SOUND.DAT", 'A')));
  EXPECT_TRUE(std::filesystem::is_directory("SOUND.DAT"));
}

}  // namespace
}  // namespace krv
