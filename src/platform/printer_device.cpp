#include "platform/printer_device.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/child_process.h"

namespace krv {

namespace {

// The system's reason in lower case: "no space left on device".
std::string ReasonOf(int error) {
  if (error == ENXIO) return "the printer is not ready (nothing reads from it)";
  std::string reason = std::strerror(error);
  if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
      !std::isupper(static_cast<unsigned char>(reason[1])))
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder part of a path ("." for a plain name) and its last part.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Ignores SIGPIPE while it lives: a pipe whose reader went away fails the
// write (EPIPE) instead of ending the program.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~PipeSignalIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
  PipeSignalIgnored(const PipeSignalIgnored&) = delete;
  PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

// Writes all of bytes to a non-blocking descriptor, waiting at most waitMs
// for the printer to take more each time it takes none.
int WriteWithin(int fd, std::string_view bytes, int waitMs) {
  const PipeSignalIgnored pipeSignal;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    pollfd wait{fd, POLLOUT, 0};
    const int ready = ::poll(&wait, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return errno;
    if (ready == 0) return ETIMEDOUT;
  }
  return 0;
}

}  // namespace

std::string FilePrinter::DataFileRefusal(int fd) const {
  if (!guard_.isDataFile) return {};
  struct stat target;
  if (::fstat(fd, &target) != 0 || !S_ISREG(target.st_mode)) return {};
  const int self = ::openat(guard_.folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (self < 0) return {};
  DIR* dir = ::fdopendir(self);
  if (dir == nullptr) {
    ::close(self);
    return {};
  }
  std::string refusal;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat st;
    if (guard_.isDataFile(entry->d_name) &&
        ::fstatat(self, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, target)) {
      refusal = std::string(entry->d_name);
      break;
    }
  }
  ::closedir(dir);
  return refusal;
}

int FilePrinter::Open() {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = -1;
  if (inDataFolder_) {
    // The printer file is a file of the data folder like the others.
    struct stat st;
    if (::fstatat(guard_.folderFd, path_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
      reason_ = path_ + " is not a regular file";
      return -1;
    }
    fd = ::openat(guard_.folderFd, path_.c_str(), kFlags | O_CREAT | O_NOFOLLOW, 0644);
    if (fd < 0) {
      reason_ = errno == ELOOP ? path_ + " is a symbolic link" : ReasonOf(errno);
    } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      reason_ = path_ + " is not a regular file";
      ::close(fd);
      fd = -1;
    }
    return fd;
  }
  // A path the user names is used as asked, but never for a data file: not
  // by its name in the data folder (also one not made yet) ...
  const auto [folder, name] = SplitPath(path_);
  struct stat folderInfo, dataFolder;
  const bool folderKnown = guard_.folderFd == AT_FDCWD ? ::stat(".", &dataFolder) == 0
                                                       : ::fstat(guard_.folderFd, &dataFolder) == 0;
  if (guard_.isDataFile && guard_.isDataFile(name) && folderKnown &&
      ::stat(folder.c_str(), &folderInfo) == 0 && SameFile(folderInfo, dataFolder)) {
    reason_ = std::string(kPrinterVariable) + " names " + name + ", a file of the data folder";
    return -1;
  }
  fd = ::open(path_.c_str(), kFlags);
  // A new file is made only where no link stands.
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path_.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    if (fd < 0 && errno == EEXIST) {
      reason_ = path_ + " is a symbolic link to nothing";
      return -1;
    }
  }
  if (fd < 0) {
    reason_ = ReasonOf(errno);
    return -1;
  }
  // ... nor through a link or another name of one.
  if (const std::string refused = DataFileRefusal(fd); !refused.empty()) {
    reason_ = std::string(kPrinterVariable) + " names " + refused + ", a file of the data folder";
    ::close(fd);
    return -1;
  }
  return fd;
}

bool FilePrinter::Write(std::string_view bytes) {
  reason_.clear();
  const int fd = held_ >= 0 ? held_ : Open();
  if (fd < 0) return false;
  int error = WriteWithin(fd, bytes, waitMs_);
  struct stat st;
  const bool keep = error == 0 && ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode);
  if (keep) {
    held_ = fd;
  } else {
    held_ = -1;
    // A device or a full disk may only report the failure on close.
    if (::close(fd) != 0 && error == 0) error = errno;
  }
  if (error == ETIMEDOUT) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", waitMs_ / 1000.0);
    reason_ = std::string("the printer is not ready (it took nothing for ") + seconds + " seconds)";
  } else if (error != 0) {
    reason_ = ReasonOf(error);
  }
  return error == 0;
}

bool FilePrinter::EndReport() { return CloseHeld(); }

bool FilePrinter::CloseHeld() {
  if (held_ < 0) return true;
  const int fd = std::exchange(held_, -1);
  if (::close(fd) == 0) return true;
  reason_ = ReasonOf(errno);
  return false;
}

bool SpoolerPrinter::Write(std::string_view bytes) {
  report_.append(bytes);
  return true;
}

bool SpoolerPrinter::EndReport() {
  if (report_.empty()) return true;
  ChildOptions options;
  options.searchPath = false;
  options.useStdin = true;
  options.stdinBytes = report_;
  options.quiet = true;  // lp's "request id is ..." would land on our screen
  if (RunChild({lp_}, options) != 0) {
    reason_ = "the print spooler (lp) refused the report";
    return false;
  }
  reason_.clear();
  report_.clear();
  return true;
}

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  const std::string dirs(path);
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

bool NamesDefaultDestination(const std::string& lpstatOutput) {
  // "system default destination: office" against "no system default
  // destination" (and nothing at all when the spooler is not running).
  const std::string marker = "default destination:";
  const size_t at = lpstatOutput.find(marker);
  if (at == std::string::npos) return false;
  const size_t name = lpstatOutput.find_first_not_of(" \t", at + marker.size());
  return name != std::string::npos && lpstatOutput[name] != '\n';
}

namespace {

// Picks the spooler or the print file at the start of each report.
class SystemPrinter : public Printer {
 public:
  explicit SystemPrinter(PrinterGuard guard) : guard_(std::move(guard)) {}
  bool Write(std::string_view bytes) override {
    if (!current_) current_ = Choose();
    return current_->Write(bytes);
  }
  bool EndReport() override {
    if (!current_) return true;
    if (!current_->EndReport()) return false;  // kept for a retry
    current_.reset();
    return true;
  }
  std::string FailureReason() const override {
    return current_ ? current_->FailureReason() : std::string();
  }
  void AbandonReport() override {
    if (current_) current_->AbandonReport();
    current_.reset();
  }

 private:
  std::unique_ptr<Printer> Choose() const {
    const std::string lp = FindOnPath("lp");
    const std::string lpstat = FindOnPath("lpstat");
    if (!lp.empty() && !lpstat.empty()) {
      std::string answer;
      ChildOptions options;
      options.searchPath = false;
      options.output = &answer;
      options.quiet = true;
      RunChild({lpstat, "-d"}, options);
      if (NamesDefaultDestination(answer)) return std::make_unique<SpoolerPrinter>(lp);
    }
    return std::make_unique<FilePrinter>(kPrintFileName, guard_, true);
  }

  PrinterGuard guard_;
  std::unique_ptr<Printer> current_;
};

}  // namespace

std::unique_ptr<Printer> MakeSystemPrinter(const PrinterGuard& guard) {
  const char* device = std::getenv(kPrinterVariable);
  if (device != nullptr && device[0] != '\0') return std::make_unique<FilePrinter>(device, guard);
  return std::make_unique<SystemPrinter>(guard);
}

}  // namespace krv
