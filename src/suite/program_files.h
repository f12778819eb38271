// Finding the programs the main program starts: beside the running program
// (its own folder, never the current one), or for outside tools on PATH.
#pragma once

#include <optional>
#include <string>

namespace krv {

// The folder of the running program (from /proc/self/exe), or empty when it
// cannot be told.
std::string ProgramFolder();

// folder + "/" + name when that is an executable regular file.
std::optional<std::string> ExecutableIn(const std::string& folder, const std::string& name);

// The first executable name in the absolute folders of PATH. Relative and
// empty entries (the current folder) are passed over, so a file dropped into
// the data folder is never run in place of the tool.
std::optional<std::string> FindToolOnPath(const std::string& name);

}  // namespace krv
