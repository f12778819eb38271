#include "data/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace krv {
namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool IsRegular(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Opens path, a regular file, with flags; creates it first when asked and
// missing (created tells whether it did). Never blocks on a FIFO or device:
// anything but a regular file is refused.
FileDescriptor OpenRegular(const std::string& path, int flags, bool create, bool* created) {
  constexpr int kCommon = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (created != nullptr) *created = false;
  int fd = ::open(path.c_str(), flags | kCommon);
  if (fd < 0 && errno == ENOENT && create) {
    fd = ::open(path.c_str(), flags | kCommon | O_CREAT | O_EXCL, 0666);
    if (fd >= 0 && created != nullptr) *created = true;
  }
  FileDescriptor file(fd);
  if (!file.valid() || !IsRegular(file.get())) return FileDescriptor(-1);
  // Regular files ignore O_NONBLOCK; clear it anyway so writes behave plainly.
  ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  return file;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder entry of path, so a created, renamed or removed name
// survives a crash. File systems that cannot flush a folder (EINVAL) count
// as done.
bool SyncFolder(const std::string& path) {
  FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return false;
  return ::fsync(folder.get()) == 0 || errno == EINVAL;
}

}  // namespace

bool ReadFileText(const std::string& path, bool createIfMissing, std::string& content,
                  size_t maxBytes) {
  content.clear();
  bool created = false;
  FileDescriptor file = OpenRegular(path, O_RDONLY, createIfMissing, &created);
  if (!file.valid()) return false;
  if (created) SyncFolder(path);
  struct stat st;
  if (::fstat(file.get(), &st) == 0 && st.st_size > 0) {
    content.reserve(std::min(maxBytes, static_cast<size_t>(st.st_size)));
  }
  char buffer[1 << 16];
  while (content.size() < maxBytes) {
    const size_t want = std::min(sizeof buffer, maxBytes - content.size());
    const ssize_t got = ::read(file.get(), buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      content.clear();
      return false;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

bool ReplaceFile(const std::string& path, std::string_view content, const std::string& tempPath) {
  struct stat old;
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return false;
  if (::unlink(tempPath.c_str()) != 0 && errno != ENOENT) return false;
  FileDescriptor temp(
      ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!temp.valid()) return false;
  bool ok = (!exists || ::fchmod(temp.get(), old.st_mode & 07777) == 0) &&
            WriteAll(temp.get(), content) && ::fsync(temp.get()) == 0;
  ok = temp.Close() && ok;
  if (!ok || ::rename(tempPath.c_str(), path.c_str()) != 0) {
    ::unlink(tempPath.c_str());
    return false;
  }
  return SyncFolder(path);
}

bool AppendDurably(const std::string& path, std::string_view data) {
  bool created = false;
  FileDescriptor file = OpenRegular(path, O_RDWR | O_APPEND, true, &created);
  if (!file.valid()) return false;
  struct stat st;
  if (::fstat(file.get(), &st) != 0) return false;
  std::string text;
  if (st.st_size > 0) {
    char last = 0;
    if (::pread(file.get(), &last, 1, st.st_size - 1) != 1) return false;
    if (last != '\r' && last != '\n') text = "\r\n";
  }
  text += data;
  if (!WriteAll(file.get(), text) || ::fsync(file.get()) != 0) {
    // Take a partly written line back out rather than leave half a record.
    if (::ftruncate(file.get(), st.st_size) == 0) ::fsync(file.get());
    return false;
  }
  if (!file.Close()) return false;
  return !created || SyncFolder(path);
}

bool CreateEmptyFile(const std::string& path) {
  bool created = false;
  FileDescriptor file = OpenRegular(path, O_RDONLY, true, &created);
  if (!file.valid()) return false;
  return !created || SyncFolder(path);
}

bool RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return errno == ENOENT;
  return SyncFolder(path);
}

}  // namespace krv
