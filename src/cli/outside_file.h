// Files the user names on the command line, outside the data folder too.
#pragma once

#include <string>

namespace krv {

// The whole text of a plain file, or of standard input for "-". A missing,
// unreadable or not plain file fails with exit status 2 naming the file.
std::string ReadOutsideFile(const std::string& file);

}  // namespace krv
