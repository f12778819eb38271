#include "cli/output_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "cli/command_error.h"

namespace krv {

void WriteOutput(const std::string& path, std::string_view text, CommandContext& context) {
  if (path == "-") {
    context.out << text;
    return;
  }
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (file) file.close();
  if (!file) {
    const int error = errno;
    throw CommandError(kExitData, path,
                       std::string("could not be written") +
                           (error != 0 ? std::string(": ") + std::strerror(error) : ""));
  }
}

}  // namespace krv
