// The data folder's lock. Every change to the folder (an append, a rewrite,
// a catalogue change, a create, a delete, a restore, a settings file) holds
// it from its first read to its last rename, so that two programs on one
// folder never lose each other's changes or share the scratch file. The
// operations that change files take a FolderLock, so none can run without
// it; reading needs no lock, as every file is replaced whole by a rename.
//
// It is an exclusive flock on the lock file KRVDATA.LCK in the folder, made
// when missing and never removed (a removed file would let a second program
// lock a new one while the first still holds the old). The lock is held by
// one FolderLock at a time, also within one process: taking it again while
// it is held waits like any other program would.
#pragma once

#include <functional>
#include <optional>

#include "data/data_folder.h"
#include "data/file_result.h"

namespace krv {

inline constexpr char kLockFileName[] = "KRVDATA.LCK";

// How long to wait for a lock another program holds, and how.
struct LockWaiting {
  int timeoutMs = 3000;
  int retryMs = 50;
  // Lets ms pass between tries; the screens wait through the platform's
  // clock. Empty: the thread sleeps.
  std::function<void(int ms)> pause;
};

class FolderLock {
 public:
  // Takes the lock of folder, trying again every retryMs until timeoutMs
  // have passed, and completes a change an interrupted program left in its
  // journal (see change_journal.h); fails with the reason when that cannot
  // be done. Fails with DataError::kFolderBusy when another holder kept
  // it all that time, or with the reason the lock file cannot be opened.
  static FileResult Take(const DataFolder& folder, const LockWaiting& waiting,
                         std::optional<FolderLock>& lock);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Gives the lock up.
  ~FolderLock();

  // The folder the lock is held on.
  const DataFolder& folder() const { return folder_; }

 private:
  FolderLock(DataFolder folder, int fd) : folder_(std::move(folder)), fd_(fd) {}
  DataFolder folder_;
  int fd_;
};

}  // namespace krv
