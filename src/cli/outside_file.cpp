#include "cli/outside_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "cli/command_error.h"

namespace krv {

std::string ReadOutsideFile(const std::string& file) {
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
    return text;
  }
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) {
    throw CommandError(kExitData, file, errno == ENOENT ? "no such file" : std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) throw CommandError(kExitData, file, "is not a plain file");
  std::ifstream in(file, std::ios::binary);
  text.resize(static_cast<size_t>(st.st_size));
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw CommandError(kExitData, file, "cannot be read");
  }
  return text;
}

}  // namespace krv
