#include "database/copy_data_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "data/change_journal.h"
#include "data/file_name.h"
#include "data/safe_file.h"

namespace krv {
namespace {

bool IsDataFileName(const std::string& name) {
  const std::string_view extension = kDrawingFileExtension;
  return name.size() > extension.size() &&
         name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

// The data file names of folder, drawing files by name, the catalogue last.
FileResult ListDataFiles(const DataFolder& folder, std::vector<std::string>& names) {
  std::vector<std::string> all;
  FileResult listed = ListRegularFiles(folder, all);
  if (!listed.ok()) return listed;
  for (std::string& name : all)
    if (IsDataFileName(name)) names.push_back(std::move(name));
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const bool aCatalog = a == kCatalogFileName, bCatalog = b == kCatalogFileName;
    return aCatalog != bCatalog ? bCatalog : a < b;
  });
  return {};
}

}  // namespace

std::string LocationFolder(const std::string& typed) {
  std::string folder = typed;
  const char* home = std::getenv("HOME");
  if (folder.rfind("~/", 0) == 0 && home != nullptr && *home != '\0') {
    folder = std::string(home) + folder.substr(1);
  }
  if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

bool OpenLocation(const std::string& typed, DataFolder& folder, std::string& problem) {
  const std::string path = LocationFolder(typed);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
    problem = "Location not found: " + typed;
    return false;
  }
  const FileResult opened = DataFolder::Open(path, folder);
  if (opened.ok()) return true;
  problem = opened.error == std::errc::not_a_directory
                ? "Not a folder: " + typed
                : "Cannot use " + typed + ": " + opened.Reason();
  return false;
}

namespace {

// Copies every data file of from, each through write(name, content); the
// progress and the first failure are shown as CopyDataFiles says.
template <typename Write>
CopyOutcome CopyEach(const DataFolder& from, const std::string& shownLocation,
                     const ProgressLine& show, Write write) {
  CopyOutcome outcome;
  std::vector<std::string> names;
  if (const FileResult listed = ListDataFiles(from, names); !listed.ok()) {
    show("Cannot read " + shownLocation + ": " + listed.Reason());
    outcome.failed = true;
    return outcome;
  }
  for (const std::string& name : names) {
    show(name);
    std::string content;
    FileResult copied = ReadFileText(from, name, false, content);
    const bool read = copied.ok();
    if (read) copied = write(name, content);
    if (!copied.ok()) {
      show((read ? "Cannot write " : "Cannot read ") + name + ": " + copied.Reason());
      outcome.failed = true;
      return outcome;
    }
    ++outcome.copied;
  }
  return outcome;
}

void ShowCount(const CopyOutcome& outcome, const ProgressLine& show) {
  show(outcome.copied == 1 ? "1 file copied." : std::to_string(outcome.copied) + " files copied.");
}

}  // namespace

CopyOutcome CopyDataFiles(const DataFolder& from, const DataFolder& to,
                          const std::string& shownLocation, const ProgressLine& show) {
  CopyOutcome outcome =
      CopyEach(from, shownLocation, show, [&to](const std::string& name, const std::string& text) {
        return ReplaceFile(to, name, text, name + "~");
      });
  if (!outcome.failed) ShowCount(outcome, show);
  return outcome;
}

CopyOutcome RestoreDataFilesFrom(const DataFolder& from, const FolderLock& lock,
                                 const std::string& shownLocation, const ProgressLine& show) {
  FileSetChange change(lock);
  CopyOutcome outcome = CopyEach(from, shownLocation, show,
                                 [&change](const std::string& name, const std::string& text) {
                                   return change.Put(name, text);
                                 });
  if (outcome.failed) {
    outcome.copied = 0;  // nothing was put in place
    return outcome;
  }
  if (const FileResult made = change.Commit(); !made.ok()) {
    show("Cannot restore: " + made.Reason());
    outcome.failed = true;
    outcome.copied = 0;
    return outcome;
  }
  ShowCount(outcome, show);
  return outcome;
}

}  // namespace krv
