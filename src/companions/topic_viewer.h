// Showing a help topic file: in the user's pager ($PAGER, else less), run
// from an argument vector on the terminal in its normal mode, or in the
// built-in viewer when no pager is installed or it cannot be started.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace krv {

// The pager's program and options, with the file name still to come.
// Empty: the built-in viewer.
struct TopicViewer {
  std::vector<std::string> pager;
};

// The words of $PAGER (split at blanks, never given to a shell) when its
// program can be found, else less from PATH, else the built-in viewer.
// pagerVariable is the value of $PAGER, if set.
TopicViewer FindTopicViewer(const std::optional<std::string>& pagerVariable);
// The same for this process's environment.
TopicViewer UsersTopicViewer();

// Shows the file at path titled title. A file that cannot be read gives a
// one-line notice naming it instead.
void ShowTopicFile(Platform& p, const TopicViewer& viewer, const std::string& path,
                   const std::string& title, int sound);

}  // namespace krv
