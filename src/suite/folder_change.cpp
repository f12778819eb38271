#include "suite/folder_change.h"

#include <vector>

#include "ui/keys.h"
#include "ui/mouse.h"
#include "ui/window.h"

namespace krv {

const char* const kFolderBusyNotice = "The data folder is busy: another program is writing it";

namespace {

constexpr int kNoticeRow = 24;

}  // namespace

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
  std::string line = text.substr(0, kScreenCols - 2);
  line = " " + line + " ";
  std::vector<ScreenCell> under;
  for (int col = 1; col <= kScreenCols; ++col) under.push_back(p.console.Cell(kNoticeRow, col));

  // The bell rings whatever the sound setting: nothing was changed, and the
  // user must not miss it.
  p.speaker.Bell();
  HideMouse(p);
  p.console.SetColor(15, 4);
  p.console.Locate(kNoticeRow, 0);
  CenterText(p, line);
  ShowMouse(p);
  WaitKeyOrMouse(p, 0);

  HideMouse(p);
  for (int col = 1; col <= kScreenCols; ++col)
    p.console.PutCell(kNoticeRow, col, under[static_cast<size_t>(col - 1)]);
  ShowMouse(p);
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
