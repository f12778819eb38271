/*
 * Decides which names may stand for files in the data folder and builds drawing file names.
 * IsPlainFileName judges a bare database name and has to come before DrawingFileName, which checks
 * nothing itself, while IsDataFolderFileName judges a complete file name with its extension.
 */
#include "data/file_name.h"

#include "data/change_journal.h"
#include "data/folder_lock.h"
#include "data/settings_file.h"

namespace krv {
namespace {

// Folds only a-z, whatever the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    // Where char is signed, bytes from 128 up are negative and would be refused as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 32 || byte == 127) return false;
  }
  // LOTNAMES.KRV is the catalogue and TEMPNAME.KRV the scratch file of every
  // rewrite; a database of either name would overwrite them.
  return !EqualsIgnoringCase(name, "LOTNAMES") && !EqualsIgnoringCase(name, "TEMPNAME");
}

bool IsDataFolderFileName(std::string_view name) {
  const std::string_view extension = kDrawingFileExtension;
  return name.ends_with(extension) || name == kSoundFileName || name == kSortFileName ||
         name == kLockFileName || IsChangeJournalName(name);
}

std::string DrawingFileName(std::string_view name) {
  std::string fileName(name);
  fileName += kDrawingFileExtension;
  return fileName;
}

}  // namespace krv
