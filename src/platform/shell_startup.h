// The user's interactive shell, started so that one more word leaves it as
// exit does (the command shell's banner says "Type EXIT to return").
//
// The word is given through a start-up file that also reads the user's own,
// so the shell is the user's as always plus that one command:
// - bash: --rcfile names a private file that sources ~/.bashrc, then
//   defines the word;
// - sh (dash, ash, posh, and bash run as sh): ENV names the private file,
//   which sets ENV back to the user's value, sources the user's file from
//   it and defines the word.
// Other shells start as before, with -i alone. The file is made with
// mkstemp and removed when the PreparedShell goes; nothing of it is ever
// run through "sh -c".
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace krv {

enum class ShellFamily { kBash, kPosix, kOther };

// By the program's file name: bash, or one of the plain POSIX shells.
ShellFamily ShellFamilyOf(const std::string& shellPath);

// The start-up file for a family that takes one, defining word as exit.
// Pre: word is a plain name (letters, digits, underscores).
std::string ShellStartupText(ShellFamily family, const std::string& word);

// The variable that carries the user's own ENV past ours.
inline constexpr char kUserEnvVariable[] = "QUORVANE_USER_ENV";

class PreparedShell {
 public:
  // An empty or unusable word, or a start-up file that cannot be made,
  // leaves the shell as it would start without one.
  PreparedShell(const std::string& shellPath, const std::string& leaveWord);
  ~PreparedShell();
  PreparedShell(const PreparedShell&) = delete;
  PreparedShell& operator=(const PreparedShell&) = delete;

  const std::vector<std::string>& Argv() const { return argv_; }
  // Variables to set in the shell's environment.
  const std::vector<std::pair<std::string, std::string>>& Environment() const {
    return environment_;
  }
  // The start-up file made for the shell; empty when none.
  const std::string& StartupFile() const { return file_; }

 private:
  std::vector<std::string> argv_;
  std::vector<std::pair<std::string, std::string>> environment_;
  std::string file_;
};

}  // namespace krv
