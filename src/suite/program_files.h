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

// The folder `name` of the suite's own files (the help topics, say) for the
// programs in programFolder. In a build folder it lies beside the programs
// (programFolder/name); an installed suite keeps its programs in PREFIX/bin
// and its files in PREFIX/share/quorvane-gold/name. The first of the two
// that is a folder; programFolder/name when neither is.
std::string SuiteFilesFolder(const std::string& programFolder, const std::string& name);

// The first executable name in the absolute folders of PATH. Relative and
// empty entries (the current folder) are passed over, so a file dropped into
// the data folder is never run in place of the tool.
std::optional<std::string> FindToolOnPath(const std::string& name);

}  // namespace krv
