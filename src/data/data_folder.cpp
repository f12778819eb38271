#include "data/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace krv {

FileResult DataFolder::Open(const std::string& path, DataFolder& folder) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return SystemFailure(path, errno);
  DataFolder opened;
  opened.fd_ = std::shared_ptr<const int>(new int(fd), [](const int* descriptor) {
    ::close(*descriptor);
    delete descriptor;
  });
  opened.path_ = path;
  folder = std::move(opened);
  return {};
}

int DataFolder::fd() const { return fd_ ? *fd_ : AT_FDCWD; }

}  // namespace krv
