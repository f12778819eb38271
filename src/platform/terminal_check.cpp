/*
 * Tests both descriptors with isatty, so redirecting either one is enough to make RequireTerminal
 * end the process through std::exit.
 */
#include "platform/terminal_check.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace krv {

bool OnTerminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

void RequireTerminal(std::string_view programName) {
  if (OnTerminal()) return;
  const std::string line = std::string(programName) + " needs a terminal\n";
  std::fputs(line.c_str(), stderr);
  std::exit(1);
}

}  // namespace krv
