#include "platform/printer_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/child_process.h"

namespace krv {

bool FilePrinter::Write(std::string_view bytes) {
  const int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // A device or a full disk may only report the failure on close.
  if (close(fd) != 0) ok = false;
  return ok;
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
  if (RunChild({lp_}, options) != 0) return false;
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
  void AbandonReport() override {
    if (current_) current_->AbandonReport();
    current_.reset();
  }

 private:
  static std::unique_ptr<Printer> Choose() {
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
    return std::make_unique<FilePrinter>(kPrintFileName);
  }

  std::unique_ptr<Printer> current_;
};

}  // namespace

std::unique_ptr<Printer> MakeSystemPrinter() {
  const char* device = std::getenv(kPrinterVariable);
  if (device != nullptr && device[0] != '\0') return std::make_unique<FilePrinter>(device);
  return std::make_unique<SystemPrinter>();
}

}  // namespace krv
