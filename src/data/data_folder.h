// The folder the data files live in. Every file operation of the data layer
// takes one and works relative to it (openat and its kin with plain file
// names), so nothing outside it is named and the process's current folder
// plays no part once a folder is opened.
#pragma once

#include <memory>
#include <string>

#include "data/file_result.h"

namespace krv {

class DataFolder {
 public:
  // The process's current folder as it is at each use. The programs open
  // their folder instead (Open), so that it stays the one they started in.
  DataFolder() = default;

  // Opens path as the data folder. On failure folder is left as it was.
  static FileResult Open(const std::string& path, DataFolder& folder);

  // The descriptor for the *at calls: the open folder, or AT_FDCWD.
  int fd() const;
  // The path it was opened with ("." for the current folder).
  const std::string& path() const { return path_; }

  friend bool operator==(const DataFolder& a, const DataFolder& b) { return a.path_ == b.path_; }

 private:
  // Shared by the copies; the last one closes the descriptor.
  std::shared_ptr<const int> fd_;
  std::string path_ = ".";
};

}  // namespace krv
