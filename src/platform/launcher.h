// Running other programs: the interactive command shell, outside programs the
// main program waits for, and the hand-off to a program that takes the
// place of the running one.
#pragma once

#include <string>
#include <vector>

namespace krv {

// How the interactive command shell starts.
struct ShellStart {
  // The screen row (1-25) of the shell's first prompt; 0 leaves the cursor
  // where it is.
  int promptRow = 0;
  // A command, besides exit, that leaves the shell (a plain name), given to
  // the shells that can be handed one at their start; empty for none.
  std::string leaveWord;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Runs the user's interactive shell with the terminal in its normal mode
  // and waits until the user leaves it. Returns its exit status, or -1 when
  // it could not be started.
  virtual int RunShell(const ShellStart& start) = 0;
  // Runs a program from an argument vector (never through a shell) and waits.
  // Returns its exit status, or -1 when it could not be started.
  virtual int RunProgram(const std::vector<std::string>& argv) = 0;
  // Replaces the running program with another (exec). Returns only when that
  // failed, with false.
  virtual bool ReplaceWith(const std::vector<std::string>& argv) = 0;
};

}  // namespace krv
