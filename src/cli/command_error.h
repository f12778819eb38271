// How a command of the tool fails: the exit status and the one line it
// prints on standard error, naming the file (or option) and the reason.
#pragma once

#include <stdexcept>
#include <string>

#include "cli/shown_text.h"

namespace krv {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;  // bad usage: an option or argument that cannot be used
inline constexpr int kExitData = 2;   // bad data or a failed write

class CommandError : public std::runtime_error {
 public:
  // The subject is shown as a name (see ShownName); a name within the
  // reason is cut by the caller with ShownName.
  CommandError(int exitCode, const std::string& subject, const std::string& reason)
      : std::runtime_error(ShownName(subject) + ": " + reason), exitCode_(exitCode) {}
  int exitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

}  // namespace krv
