#include "platform/terminal_launcher.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/child_process.h"
#include "platform/shell_startup.h"

namespace krv {

int TerminalLauncher::RunShell(const ShellStart& start) {
  const char* shell = std::getenv("SHELL");
  const std::string path = shell != nullptr && shell[0] != '\0' ? shell : "/bin/sh";
  const PreparedShell prepared(path, start.leaveWord);
  if (session_) {
    session_->Suspend();
    if (start.promptRow > 0) {
      // Suspending leaves the cursor on the last row; the prompt goes where
      // the caller's screen expects it.
      const std::string move = "\033[" + std::to_string(start.promptRow) + ";1H";
      (void)!write(STDOUT_FILENO, move.data(), move.size());
    }
  }
  ChildOptions options;
  options.environment = prepared.Environment();
  const int status = RunChild(prepared.Argv(), options);
  if (session_) session_->Resume();
  return status;
}

int TerminalLauncher::RunProgram(const std::vector<std::string>& argv) {
  if (session_) session_->Suspend();
  const int status = RunChild(argv);
  if (session_) session_->Resume();
  return status;
}

bool TerminalLauncher::ReplaceWith(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  // Refuse early what exec would refuse, so the terminal is not handed over
  // for nothing.
  if (access(argv[0].c_str(), X_OK) != 0) return false;
  if (beforeHandOff_) beforeHandOff_();
  if (session_) session_->HandOff();
  std::vector<char*> args = ArgvPointers(argv);
  execv(args[0], args.data());
  if (session_) session_->Resume();
  return false;
}

}  // namespace krv
