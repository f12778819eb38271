#include "suite/handoff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "suite/handoff_format.h"

namespace krv {

namespace {

// A hand-off is about 8 KB; anything far larger is not one.
constexpr off_t kLargestHandOff = off_t{64} * 1024;

std::string TempFolder() {
  const char* folder = std::getenv("TMPDIR");
  if (folder != nullptr && folder[0] == '/') {
    struct stat info {};
    if (stat(folder, &info) == 0 && S_ISDIR(info.st_mode)) return folder;
  }
  return "/tmp";
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteHandOffFile(const SharedState& state, const Console& screen) {
  std::string path = TempFolder() + "/krv-handoff-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return std::nullopt;
  const bool written = WriteAll(fd, EncodeHandOff(state, screen));
  if (close(fd) != 0 || !written) {
    unlink(path.c_str());
    return std::nullopt;
  }
  return path;
}

bool ReadHandOffFile(const std::string& path, SharedState& state, Console& screen) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    close(fd);
    return false;
  }
  std::string text;
  bool ok = info.st_size <= kLargestHandOff;
  while (ok) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
    ok = text.size() <= static_cast<size_t>(kLargestHandOff);
  }
  close(fd);
  unlink(path.c_str());
  return ok && DecodeHandOff(text, state, screen);
}

std::optional<std::string> HandOffPath(const std::vector<std::string>& args) {
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == kHandOffOption) return args[i + 1];
  return std::nullopt;
}

}  // namespace krv
