#include "suite/handoff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "suite/handoff_format.h"

namespace krv {

namespace {

// A hand-off is about 8 KB; anything far larger is not one.
constexpr off_t kLargestHandOff = off_t{64} * 1024;

// The names the program makes: the folder under the temporary folder and
// the file, each with the six characters mkdtemp and mkstemp fill in.
constexpr std::string_view kFolderPrefix = "krv-";
constexpr std::string_view kFilePrefix = "handoff-";
constexpr size_t kUniqueLength = 6;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The folder a temporary folder is made in: $TMPDIR when it is an absolute
// folder, otherwise /tmp.
std::string TempFolder() {
  const char* folder = std::getenv("TMPDIR");
  if (folder != nullptr && folder[0] == '/') {
    struct stat info {};
    if (stat(folder, &info) == 0 && S_ISDIR(info.st_mode)) return WithoutTrailingSlashes(folder);
  }
  return "/tmp";
}

// An open folder that only this user can enter: owned by the user, no
// group or other permission bits, and not a link.
bool IsPrivateFolder(int fd) {
  struct stat info {};
  return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (info.st_mode & 077) == 0;
}

Descriptor OpenFolder(const std::string& path) {
  return Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// $XDG_RUNTIME_DIR when it is set to a private folder of the user's.
std::optional<std::string> RuntimeFolder() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || folder[0] != '/') return std::nullopt;
  std::string path = WithoutTrailingSlashes(folder);
  const Descriptor fd = OpenFolder(path);
  if (fd.get() < 0 || !IsPrivateFolder(fd.get())) return std::nullopt;
  return path;
}

bool HasMadeName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kUniqueLength || name.substr(0, prefix.size()) != prefix)
    return false;
  for (char c : name.substr(prefix.size())) {
    const bool alphanumeric =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alphanumeric) return false;
  }
  return true;
}

struct SplitPath {
  std::string folder;
  std::string name;
};

SplitPath Split(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Whether folder is one the program makes hand-offs in: the runtime folder,
// or a folder of its making right under a temporary folder. made tells
// which (a made folder goes with its hand-off).
bool IsHandOffFolder(const std::string& folder, bool& made) {
  made = false;
  if (const auto runtime = RuntimeFolder(); runtime && folder == *runtime) return true;
  const SplitPath parts = Split(folder);
  made = HasMadeName(parts.name, kFolderPrefix) &&
         (parts.folder == TempFolder() || parts.folder == "/tmp");
  return made;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads the whole of a hand-off file opened in folderFd, or nothing when
// it is not a regular file of this user's with one name only, or too large.
std::optional<std::string> ReadFileIn(int folderFd, const std::string& name) {
  const Descriptor fd(
      openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
      info.st_nlink != 1 || info.st_size > kLargestHandOff)
    return std::nullopt;
  std::string text;
  for (;;) {
    char buffer[4096];
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > static_cast<size_t>(kLargestHandOff)) return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> WriteHandOffFile(const SharedState& state, const Console& screen) {
  std::string folder;
  bool madeFolder = false;
  if (const auto runtime = RuntimeFolder()) {
    folder = *runtime;
  } else {
    folder = TempFolder() + "/" + std::string(kFolderPrefix) + std::string(kUniqueLength, 'X');
    if (mkdtemp(folder.data()) == nullptr) return std::nullopt;
    madeFolder = true;
  }
  std::string path = folder + "/" + std::string(kFilePrefix) + std::string(kUniqueLength, 'X');
  const int fd = mkstemp(path.data());
  bool written = fd >= 0 && WriteAll(fd, EncodeHandOff(state, screen));
  if (fd >= 0 && close(fd) != 0) written = false;
  if (!written) {
    if (fd >= 0) unlink(path.c_str());
    if (madeFolder) rmdir(folder.c_str());
    return std::nullopt;
  }
  return path;
}

bool ReadHandOffFile(const std::string& path, SharedState& state, Console& screen) {
  if (path.empty() || path[0] != '/') return false;
  const SplitPath parts = Split(path);
  bool madeFolder = false;
  if (!HasMadeName(parts.name, kFilePrefix) || !IsHandOffFolder(parts.folder, madeFolder))
    return false;
  const Descriptor folder = OpenFolder(parts.folder);
  if (folder.get() < 0 || !IsPrivateFolder(folder.get())) return false;
  const std::optional<std::string> text = ReadFileIn(folder.get(), parts.name);
  if (!text) return false;
  // Decoded into copies, so that a record that fails leaves both unchanged.
  SharedState received = state;
  Console shown = screen;
  if (!DecodeHandOff(*text, received, shown)) return false;
  state = received;
  screen = shown;
  unlinkat(folder.get(), parts.name.c_str(), 0);
  if (madeFolder) rmdir(parts.folder.c_str());
  return true;
}

void DiscardHandOffFile(const std::string& path) {
  const SplitPath parts = Split(path);
  bool madeFolder = false;
  if (!HasMadeName(parts.name, kFilePrefix) || !IsHandOffFolder(parts.folder, madeFolder)) return;
  unlink(path.c_str());
  if (madeFolder) rmdir(parts.folder.c_str());
}

std::optional<std::string> HandOffPath(const std::vector<std::string>& args) {
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == kHandOffOption) return args[i + 1];
  return std::nullopt;
}

}  // namespace krv
