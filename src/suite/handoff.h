// Carrying the hand-off record between the programs of the suite: a private
// state file (made with mkstemp, readable by its owner only) whose path
// travels on the command line as "--handoff PATH". The receiver reads it
// and deletes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "suite/shared_state.h"

namespace krv {

inline constexpr char kHandOffOption[] = "--handoff";

// Writes the record to a new private file; its path, or nothing when no
// file could be written.
std::optional<std::string> WriteHandOffFile(const SharedState& state, const Console& screen);

// Reads and deletes the file at path. True when it was a complete, valid
// record; state and screen are changed only then. A path that is not a
// regular file of this user is neither read nor deleted.
bool ReadHandOffFile(const std::string& path, SharedState& state, Console& screen);

// The path after "--handoff" in a program's arguments, if any.
std::optional<std::string> HandOffPath(const std::vector<std::string>& args);

}  // namespace krv
