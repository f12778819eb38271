#include "database/copy_data_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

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

CopyOutcome CopyDataFiles(const DataFolder& from, const DataFolder& to,
                          const std::string& shownLocation, const ProgressLine& show) {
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
    if (read) copied = ReplaceFile(to, name, content, name + "~");
    if (!copied.ok()) {
      show((read ? "Cannot write " : "Cannot read ") + name + ": " + copied.Reason());
      outcome.failed = true;
      return outcome;
    }
    ++outcome.copied;
  }
  show(outcome.copied == 1 ? "1 file copied." : std::to_string(outcome.copied) + " files copied.");
  return outcome;
}

}  // namespace krv
