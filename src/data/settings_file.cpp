#include "data/settings_file.h"

#include "data/safe_file.h"

namespace krv {

char ReadSettingLetter(const DataFolder& folder, const std::string& file) {
  std::string first;
  ReadFileText(folder, file, true, first, 1);
  return first.empty() ? '\0' : first[0];
}

FileResult WriteSettingLetter(const FolderLock& lock, const std::string& file, char letter) {
  std::string record(kSettingRecordSize, ' ');
  record[0] = letter;
  return ReplaceFile(lock.folder(), file, record, file + "~");
}

}  // namespace krv
