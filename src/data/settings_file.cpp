#include "data/settings_file.h"

#include "data/safe_file.h"

namespace krv {

char ReadSettingLetter(const std::string& file) {
  std::string first;
  ReadFileText(file, true, first, 1);
  return first.empty() ? '\0' : first[0];
}

bool WriteSettingLetter(const std::string& file, char letter) {
  std::string record(kSettingRecordSize, ' ');
  record[0] = letter;
  return ReplaceFile(file, record, file + "~");
}

}  // namespace krv
