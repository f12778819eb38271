// Changes to the data folder made from the screens: the folder's lock taken
// for the length of one change, with the wait on the platform's clock, and
// the one-line notice that says why a change was not made or a file not used.
#pragma once

#include <optional>
#include <string>

#include "data/file_result.h"
#include "data/folder_lock.h"
#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// How long a command waits for another program to finish writing the folder.
inline constexpr int kFolderLockWaitMs = 3000;

// The notice of a folder another program keeps busy.
extern const char* const kFolderBusyNotice;

// Takes the lock of state.dataFolder for the change what ("delete PICK3"),
// waiting up to kFolderLockWaitMs while another program holds it. When it
// cannot be had, the notice says why and nothing is returned: the caller
// then changes nothing.
std::optional<FolderLock> LockDataFolder(Platform& p, const SharedState& state,
                                         const std::string& what);

// One line on row 24, centred in bright white on red and cut to the screen,
// with the bell; it stays until a key or a click, then the row is as it was.
void ShowFileNotice(Platform& p, const std::string& text);

// The notice of a failed change: "Cannot " + what + ": " + the reason, or
// the busy notice as it stands.
void ShowChangeFailed(Platform& p, const std::string& what, const FileResult& result);

// The notice of a file that could not be read ("PICK3.KRV is a symbolic
// link: it is not used", "Cannot read PICK3.KRV: permission denied");
// nothing when result is a success.
void ShowReadProblem(Platform& p, const FileResult& result);

}  // namespace krv
