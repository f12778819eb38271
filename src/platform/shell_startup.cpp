/*
 * Prepares what launching an interactive shell takes: arguments, extra environment variables and a
 * start-up script. The program's file name picks the family, the family picks the script text, and
 * the arguments or ENV then point to the temporary file holding it. That file is deleted with the
 * PreparedShell, so the object must outlast the shell's reading of it.
 */
#include "platform/shell_startup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace krv {

namespace {

// The word goes unquoted into shell code, so only ASCII letters, digits and underscores pass, with
// no leading digit.
bool PlainName(const std::string& word) {
  if (word.empty() || (word[0] >= '0' && word[0] <= '9')) return false;
  for (char c : word) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// A private file holding text; its path, or empty when it cannot be made.
std::string MakeStartupFile(const std::string& text) {
  const char* tmp = std::getenv("TMPDIR");
  std::string path =
      std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/krv-shell-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return {};
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    // A short write resumes at done; an error ends the loop, and the size check below then removes
    // the partial file.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  if (done != text.size()) {
    unlink(path.c_str());
    return {};
  }
  return path;
}

}  // namespace

ShellFamily ShellFamilyOf(const std::string& shellPath) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  std::string name = shellPath.substr(shellPath.find_last_of('/') + 1);
  if (!name.empty() && name[0] == '-') name.erase(0, 1);  // a login shell's name
  if (name.rfind("bash", 0) == 0) return ShellFamily::kBash;
  for (const char* posix : {"sh", "dash", "ash", "posh"}) {
    if (name == posix) return ShellFamily::kPosix;
  }
  return ShellFamily::kOther;
}

std::string ShellStartupText(ShellFamily family, const std::string& word) {
  const std::string header =
      "# Made by QUORVANE GOLD for one command shell; removed when the shell ends.\n";
  // An alias of the same name would be expanded in the definition.
  const std::string define = "unalias " + word + " 2>/dev/null\n" + word + "() { " +
                             (family == ShellFamily::kBash ? "builtin " : "") + "exit \"$@\"; }\n";
  // The user's file is sourced before the definition, so the definition wins over one made there.
  switch (family) {
    case ShellFamily::kBash:
      return header + "if [ -f ~/.bashrc ]; then . ~/.bashrc; fi\n" + define;
    case ShellFamily::kPosix:
      // The +set form tells an ENV that was set but empty from one that was not set at all.
      return header + "if [ \"${" + kUserEnvVariable + "+set}\" = set ]; then\n" + "  ENV=$" +
             kUserEnvVariable + "\n  export ENV\n  unset " + kUserEnvVariable +
             "\n  if [ -r \"$ENV\" ]; then . \"$ENV\"; fi\nelse\n  unset ENV\nfi\n" + define;
    case ShellFamily::kOther:
      break;
  }
  return {};
}

PreparedShell::PreparedShell(const std::string& shellPath, const std::string& leaveWord) {
  argv_ = {shellPath};
  const ShellFamily family = ShellFamilyOf(shellPath);
  if (family != ShellFamily::kOther && PlainName(leaveWord)) {
    file_ = MakeStartupFile(ShellStartupText(family, leaveWord));
  }
  if (!file_.empty() && family == ShellFamily::kBash) {
    // Bash wants its long options before the single-letter ones, so -i is added last.
    argv_.insert(argv_.end(), {"--rcfile", file_});
  } else if (!file_.empty() && family == ShellFamily::kPosix) {
    if (const char* userEnv = std::getenv("ENV"))
      environment_.emplace_back(kUserEnvVariable, userEnv);
    environment_.emplace_back("ENV", file_);
  }
  argv_.push_back("-i");
}

PreparedShell::~PreparedShell() {
  if (!file_.empty()) unlink(file_.c_str());
}

}  // namespace krv
