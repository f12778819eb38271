// Runs the command shell and outside programs on the terminal, and hands
// the terminal to a program that takes the running one's place.
//
// While a shell or program runs the terminal is in its normal mode; when it
// ends ours comes back and the whole screen is drawn again.
#pragma once

#include <functional>

#include "platform/launcher.h"
#include "platform/terminal_session.h"

namespace krv {

class TerminalLauncher : public Launcher {
 public:
  // session may be null (nothing to suspend: tests, or no terminal).
  explicit TerminalLauncher(TerminalSession* session) : session_(session) {}
  // Called before a hand-off so that the screen is complete when the next
  // program takes it over (the platform's flush).
  void SetBeforeHandOff(std::function<void()> flush) { beforeHandOff_ = std::move(flush); }

  // $SHELL, else /bin/sh, interactive, with the leave word where the shell
  // takes one (see shell_startup.h).
  int RunShell(const ShellStart& start) override;
  // Found through PATH like a command typed at a shell, but never run by one.
  int RunProgram(const std::vector<std::string>& argv) override;
  // argv[0] is the path of the program as given: no PATH search.
  bool ReplaceWith(const std::vector<std::string>& argv) override;

 private:
  TerminalSession* session_;
  std::function<void()> beforeHandOff_;
};

}  // namespace krv
