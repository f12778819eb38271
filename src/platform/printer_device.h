// The line printer: where printed reports go.
//
// With KRV_PRINTER set to a file or device path (such as /dev/usb/lp0),
// every output is appended to it. Otherwise each report goes to the system
// print spooler (lp, to the user's default destination) as one job, and
// where no spooler or no default destination exists, reports are appended
// to the text file KRVPRINT.TXT in the current folder. An output that did
// not get out is reported as a failure, never as success.
#pragma once

#include <memory>
#include <string>

#include "platform/printer.h"

namespace krv {

constexpr const char* kPrinterVariable = "KRV_PRINTER";
constexpr const char* kPrintFileName = "KRVPRINT.TXT";

// Appends every output to one file or device, opened for each output.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  bool Write(std::string_view bytes) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Collects a report and hands it to the spooler as one job at its end.
class SpoolerPrinter : public Printer {
 public:
  explicit SpoolerPrinter(std::string lpPath) : lp_(std::move(lpPath)) {}
  bool Write(std::string_view bytes) override;
  // False when lp refused the job; the report is kept, so that a second
  // EndReport sends it again.
  bool EndReport() override;
  void AbandonReport() override { report_.clear(); }

 private:
  std::string lp_;
  std::string report_;
};

// The full path of a program found through PATH, or empty.
std::string FindOnPath(const std::string& name);
// Whether `lpstat -d` output names a default destination.
bool NamesDefaultDestination(const std::string& lpstatOutput);

// The printer the programs use: KRV_PRINTER, else the spooler, else the
// print file (the choice between the last two is made afresh for every
// report, so a spooler started meanwhile is used).
std::unique_ptr<Printer> MakeSystemPrinter();

}  // namespace krv
