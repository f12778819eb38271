// How a command of the tool fails: the exit status and the one line it
// prints on standard error, naming the file (or option) and the reason.
#pragma once

#include <stdexcept>
#include <string>

namespace krv {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;  // bad usage: an option or argument that cannot be used
inline constexpr int kExitData = 2;   // bad data or a failed write

class CommandError : public std::runtime_error {
 public:
  CommandError(int exitCode, const std::string& subject, const std::string& reason)
      : std::runtime_error(subject + ": " + reason), exitCode_(exitCode) {}
  int exitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

}  // namespace krv
