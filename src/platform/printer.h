// The line printer, reached as a character device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends bytes to the printer; false when the output failed (not ready).
  virtual bool Write(std::string_view bytes) = 0;
  // Ends one report (the spooler takes a finished report as one job);
  // false when the report could not be handed over.
  virtual bool EndReport() { return true; }
};

// Keeps everything printed, for tests; can be told to fail some outputs.
class CapturingPrinter : public Printer {
 public:
  bool Write(std::string_view bytes) override {
    if (failuresLeft_ > 0) {
      --failuresLeft_;
      ++failedWrites_;
      return false;
    }
    bytes_.append(bytes);
    return true;
  }
  void FailNextWrites(int count) { failuresLeft_ = count; }
  const std::string& Bytes() const { return bytes_; }
  int FailedWrites() const { return failedWrites_; }

 private:
  std::string bytes_;
  int failuresLeft_ = 0;
  int failedWrites_ = 0;
};

}  // namespace krv
