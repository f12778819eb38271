// The line printer: where printed reports go.
//
// With KRV_PRINTER set to a file or device path (such as /dev/usb/lp0),
// every output is appended to it. Otherwise each report goes to the system
// print spooler (lp, to the user's default destination) as one job, and
// where no spooler or no default destination exists, reports are appended
// to the text file KRVPRINT.TXT in the data folder. An output that did not
// get out is reported as a failure, never as success.
//
// The printer never writes into a data file: KRVPRINT.TXT is opened like
// every data file (a link there is not followed, only a regular file is
// used), and a KRV_PRINTER path naming a file of the data folder is
// refused. Nothing blocks for long: a printer is opened without waiting (a
// pipe nobody reads is not ready), and an output it does not take within
// kPrinterWaitMs fails.
#pragma once

#include <fcntl.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace krv {

constexpr const char* kPrinterVariable = "KRV_PRINTER";
constexpr const char* kPrintFileName = "KRVPRINT.TXT";
// How long an output may wait for a printer that takes no more bytes.
constexpr int kPrinterWaitMs = 5000;

// The data folder, which the printer file lives in and a printer path must
// not write into.
struct PrinterGuard {
  int folderFd = AT_FDCWD;
  // True for the names of the folder's data files; none when empty.
  std::function<bool(std::string_view name)> isDataFile;
};

// Appends every output to one file or device. A regular file is opened for
// each output, so that a failure shows at that output; a pipe or a device
// stays open from the first output of a report to its end, since a reader
// of a pipe takes a close as the end of what it reads.
class FilePrinter : public Printer {
 public:
  // path as the user named it; the printer file of the data folder when
  // inDataFolder (path is then a plain name in guard's folder).
  explicit FilePrinter(std::string path, PrinterGuard guard = {}, bool inDataFolder = false,
                       int waitMs = kPrinterWaitMs)
      : path_(std::move(path)),
        guard_(std::move(guard)),
        inDataFolder_(inDataFolder),
        waitMs_(waitMs) {}
  ~FilePrinter() override { CloseHeld(); }
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;
  bool Write(std::string_view bytes) override;
  bool EndReport() override;
  void AbandonReport() override { CloseHeld(); }
  std::string FailureReason() const override { return reason_; }
  const std::string& Path() const { return path_; }

 private:
  // The open printer, or -1 with reason_ set.
  int Open();
  // The refusal when the open regular file fd is a data file of the folder.
  std::string DataFileRefusal(int fd) const;
  // Closes the pipe or device held open for the report; false with
  // reason_ set when the close reports a failure.
  bool CloseHeld();

  std::string path_;
  PrinterGuard guard_;
  bool inDataFolder_;
  int waitMs_;
  std::string reason_;
  int held_ = -1;  // the pipe or device of the report under way
};

// Collects a report and hands it to the spooler as one job at its end.
class SpoolerPrinter : public Printer {
 public:
  explicit SpoolerPrinter(std::string lpPath) : lp_(std::move(lpPath)) {}
  bool Write(std::string_view bytes) override;
  // False when lp refused the job; the report is kept, so that a second
  // EndReport sends it again.
  bool EndReport() override;
  std::string FailureReason() const override { return reason_; }
  void AbandonReport() override { report_.clear(); }

 private:
  std::string lp_;
  std::string report_;
  std::string reason_;
};

// The full path of a program found through PATH, or empty.
std::string FindOnPath(const std::string& name);
// Whether `lpstat -d` output names a default destination.
bool NamesDefaultDestination(const std::string& lpstatOutput);

// The printer the programs use: KRV_PRINTER, else the spooler, else the
// print file (the choice between the last two is made afresh for every
// report, so a spooler started meanwhile is used).
std::unique_ptr<Printer> MakeSystemPrinter(const PrinterGuard& guard = {});

}  // namespace krv
