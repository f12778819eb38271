#include "suite/program_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace krv {

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || self.empty()) return {};
  return self.parent_path().string();
}

std::optional<std::string> ExecutableIn(const std::string& folder, const std::string& name) {
  if (folder.empty() || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::string path = folder + "/" + name;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (access(path.c_str(), X_OK) != 0) return std::nullopt;
  return path;
}

std::string SuiteFilesFolder(const std::string& programFolder, const std::string& name) {
  const std::filesystem::path beside = std::filesystem::path(programFolder) / name;
  const std::filesystem::path installed =
      std::filesystem::path(programFolder).parent_path() / "share" / "quorvane-gold" / name;
  std::error_code error;
  if (std::filesystem::is_directory(beside, error)) return beside.string();
  if (std::filesystem::is_directory(installed, error)) return installed.string();
  return beside.string();
}

std::optional<std::string> FindToolOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view rest = path;
  while (true) {
    const size_t colon = rest.find(':');
    const std::string folder(rest.substr(0, colon));
    if (!folder.empty() && folder[0] == '/')
      if (auto found = ExecutableIn(folder, name)) return found;
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

}  // namespace krv
