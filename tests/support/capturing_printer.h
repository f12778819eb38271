// The printer of the tests.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace krv {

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
