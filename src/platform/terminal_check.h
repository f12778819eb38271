// The programs run only on a terminal.
#pragma once

#include <string_view>

namespace krv {

// Whether standard input and standard output are both a terminal.
bool OnTerminal();
// Refuses at once when they are not: the one line "<programName> needs a
// terminal" on standard error and exit status 1. Called first thing in main,
// before any file is touched.
void RequireTerminal(std::string_view programName);

}  // namespace krv
