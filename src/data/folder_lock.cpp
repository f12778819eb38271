#include "data/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "data/change_journal.h"

namespace krv {
namespace {

// The lock file, made when missing. A folder or lock file this user may not
// write can still be locked through a read-only descriptor (flock does not
// need write access); the change itself then fails with its own reason.
FileResult OpenLockFile(const DataFolder& folder, int& fd) {
  constexpr int kCommon = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  fd = ::openat(folder.fd(), kLockFileName, O_RDWR | O_CREAT | kCommon, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    const int writeError = errno;
    fd = ::openat(folder.fd(), kLockFileName, O_RDONLY | kCommon);
    if (fd < 0) return SystemFailure(kLockFileName, errno == ENOENT ? writeError : errno);
  }
  if (fd < 0 && errno == ELOOP) return DataFailure(kLockFileName, DataError::kSymbolicLink);
  if (fd < 0 && errno == EISDIR) return DataFailure(kLockFileName, DataError::kNotRegularFile);
  if (fd < 0) return SystemFailure(kLockFileName, errno);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fd = -1;
    return DataFailure(kLockFileName, DataError::kNotRegularFile);
  }
  return {};
}

}  // namespace

FileResult FolderLock::Take(const DataFolder& folder, const LockWaiting& waiting,
                            std::optional<FolderLock>& lock) {
  lock.reset();
  int fd = -1;
  if (FileResult opened = OpenLockFile(folder, fd); !opened.ok()) return opened;
  int waited = 0;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // A change another program was killed in the middle of is finished
      // first, so that nothing is changed on top of half of it.
      if (FileResult completed = CompleteChangeJournal(folder); !completed.ok()) {
        ::close(fd);
        return completed;
      }
      lock.emplace(FolderLock(folder, fd));
      return {};
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      FileResult failed = SystemFailure(kLockFileName, errno);
      ::close(fd);
      return failed;
    }
    if (waited >= waiting.timeoutMs) break;
    const int step = std::max(1, std::min(waiting.retryMs, waiting.timeoutMs - waited));
    if (waiting.pause) {
      waiting.pause(step);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(step));
    }
    waited += step;
  }
  ::close(fd);
  return DataFailure(folder.path(), DataError::kFolderBusy);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), fd_(std::exchange(other.fd_, -1)) {}

FolderLock::~FolderLock() {
  // Closing the only descriptor of the lock file gives the lock up.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace krv
