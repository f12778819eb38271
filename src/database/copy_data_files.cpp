#include "database/copy_data_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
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

std::string Reason(int error) { return error != 0 ? std::strerror(error) : "write failed"; }

// Why folder cannot be used, or empty when it is a folder.
std::string FolderProblem(const std::string& folder, const std::string& shown) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "Location not found: " + shown;
    return "Cannot use " + shown + ": " + Reason(errno);
  }
  if (!S_ISDIR(st.st_mode)) return "Not a folder: " + shown;
  return "";
}

// The data file names of folder, drawing files by name, the catalogue last.
bool ListDataFiles(const std::string& folder, std::vector<std::string>& names,
                   std::error_code& error) {
  std::filesystem::directory_iterator it(folder, error);
  if (error) return false;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) return false;
    const std::string name = it->path().filename().string();
    if (IsDataFileName(name) && it->is_regular_file(error)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const bool aCatalog = a == kCatalogFileName, bCatalog = b == kCatalogFileName;
    return aCatalog != bCatalog ? bCatalog : a < b;
  });
  return true;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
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

CopyOutcome CopyDataFiles(const std::string& from, const std::string& to,
                          const std::string& shownLocation, const ProgressLine& show) {
  CopyOutcome outcome;
  for (const std::string& folder : {from, to}) {
    const std::string problem = FolderProblem(folder, folder == "." ? "current folder" : shownLocation);
    if (!problem.empty()) {
      show(problem);
      outcome.failed = true;
      return outcome;
    }
  }
  std::vector<std::string> names;
  std::error_code error;
  if (!ListDataFiles(from, names, error)) {
    show("Cannot read " + shownLocation + ": " + error.message());
    outcome.failed = true;
    return outcome;
  }
  for (const std::string& name : names) {
    show(name);
    const std::string target = InFolder(to, name);
    std::string content;
    errno = 0;
    const bool read = ReadFileText(InFolder(from, name), false, content);
    if (!read || !ReplaceFile(target, content, target + "~")) {
      show((read ? "Cannot write " : "Cannot read ") + name + ": " + Reason(errno));
      outcome.failed = true;
      return outcome;
    }
    ++outcome.copied;
  }
  show(outcome.copied == 1 ? "1 file copied." : std::to_string(outcome.copied) + " files copied.");
  return outcome;
}

}  // namespace krv
