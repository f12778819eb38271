// The one-letter settings files: one 128-byte record of which only the first
// byte has a meaning.
#pragma once

#include <string>

#include "data/data_folder.h"
#include "data/file_result.h"
#include "data/folder_lock.h"

namespace krv {

inline constexpr char kSoundFileName[] = "SOUND.DAT";
inline constexpr char kSortFileName[] = "SORT.DAT";
inline constexpr size_t kSettingRecordSize = 128;

// The first byte of the file, or '\0' (which matches no letter) when the file
// is empty or cannot be read. A missing file is created empty. Never fails.
char ReadSettingLetter(const DataFolder& folder, const std::string& file);

// Makes the file one record: letter followed by 127 blanks, replaced
// crash-safely through file + "~" under the folder's lock.
FileResult WriteSettingLetter(const FolderLock& lock, const std::string& file, char letter);

}  // namespace krv
