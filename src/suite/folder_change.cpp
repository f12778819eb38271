#include "suite/folder_change.h"

#include "suite/notice_frame.h"

namespace krv {

const char* const kFolderBusyNotice = "The data folder is busy: another program is writing it";

std::optional<FolderLock> LockDataFolder(Platform& p, const SharedState& state,
                                         const std::string& what) {
  LockWaiting waiting;
  waiting.timeoutMs = kFolderLockWaitMs;
  waiting.pause = [&p](int ms) { p.Delay(ms); };
  std::optional<FolderLock> lock;
  const FileResult taken = FolderLock::Take(state.dataFolder, waiting, lock);
  if (!taken.ok()) ShowChangeFailed(p, what, taken);
  return lock;
}

void ShowFileNotice(Platform& p, const std::string& text) {
  // The bell rings whatever the sound setting: nothing was changed, and the
  // user must not miss it.
  ShowRowNotice(p, text, [&p] { p.speaker.Bell(); });
}

void ShowChangeFailed(Platform& p, const std::string& what, const FileResult& result) {
  if (result.error == DataError::kFolderBusy) {
    ShowFileNotice(p, kFolderBusyNotice);
  } else {
    ShowFileNotice(p, "Cannot " + what + ": " + result.Reason());
  }
}

void ShowReadProblem(Platform& p, const FileResult& result) {
  if (result.ok()) return;
  if (result.error.category() == DataErrorCategory()) {
    ShowFileNotice(p, result.Reason() + ": it is not used");
  } else {
    ShowFileNotice(p, "Cannot read " + result.file + ": " + result.Reason());
  }
}

}  // namespace krv
