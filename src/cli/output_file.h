// Where a command writes a picture or a page: a file named on the command
// line, or standard output for "-".
#pragma once

#include <string>
#include <string_view>

#include "cli/commands.h"

namespace krv {

// Writes text to path ("-": the command's standard output). A file that
// cannot be opened or written fails with exit status 2, naming it.
void WriteOutput(const std::string& path, std::string_view text, CommandContext& context);

}  // namespace krv
