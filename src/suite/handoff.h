// Carrying the hand-off record between the programs of the suite: a state
// file whose path travels on the command line as "--handoff PATH".
//
// The file is made only in a private folder of the user's: $XDG_RUNTIME_DIR
// when it is one, otherwise a folder made with mkdtemp under $TMPDIR or /tmp
// (mode 0700), under a name the program makes (mkstemp, mode 0600), and it
// begins with the record's magic line. The receiver reads and removes a file
// only when it is all of that: in such a folder, owned by the user, no link,
// with a name of the program's making, the magic line and a valid body.
// Anything else is left exactly as it was, and the program starts fresh.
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

// Reads the hand-off at path and removes it (with the folder made for it).
// True when it was a hand-off with a complete, valid record; state and
// screen are changed only then, and nothing is removed otherwise.
bool ReadHandOffFile(const std::string& path, SharedState& state, Console& screen);

// Removes a hand-off this program wrote and that no one took (the program
// to receive it could not be started).
void DiscardHandOffFile(const std::string& path);

// The path after "--handoff" in a program's arguments, if any.
std::optional<std::string> HandOffPath(const std::vector<std::string>& args);

}  // namespace krv
