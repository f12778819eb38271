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
  // Why the last output or hand-over failed, in lower case ("no space left
  // on device"); empty when nothing is known.
  virtual std::string FailureReason() const { return {}; }
  // The user gave the report up: what is collected of it is dropped and
  // never handed over; the next output starts a new report.
  virtual void AbandonReport() {}
};

}  // namespace krv
