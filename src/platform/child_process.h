// Starting a program from an argument vector and waiting for it.
//
// Never through a shell: the words of argv reach the program exactly as
// they are, spaces, semicolons and quotes included.
#pragma once

#include <string>
#include <vector>

namespace krv {

struct ChildOptions {
  bool searchPath = true;  // execvp (PATH search) or execv (path as given)
  std::string stdinBytes;  // fed to the child's standard input when useStdin
  bool useStdin = false;
  bool quiet = false;             // child's stdout and stderr to /dev/null
  std::string* output = nullptr;  // when set, collects the child's stdout
  // Variables set in the child's environment (name, value), over ours.
  std::vector<std::pair<std::string, std::string>> environment;
};

// Runs argv and waits. Returns the exit status (128 + signal number when it
// was killed), or -1 when it could not be started.
int RunChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// The argv as the NULL-terminated array exec wants.
std::vector<char*> ArgvPointers(const std::vector<std::string>& argv);

}  // namespace krv
