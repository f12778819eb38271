// GUIDEOUT, the documentation printer: sends the manual (the help topics in
// order, under a title page) to the printer. KRV30 runs it for Options ->
// "Print Documentation" with the terminal in its normal mode; it can also be
// typed at the shell prompt. Exit status 0 when the printer took the manual.
#include <cstdio>
#include <memory>

#include "companions/help_topics.h"
#include "companions/manual.h"
#include "data/file_name.h"
#include "platform/printer_device.h"
#include "suite/program_files.h"

int main() {
  const std::string folder = krv::TopicFolder(krv::ProgramFolder());
  std::string missing;
  const auto topics = krv::ReadManualTopics(folder, missing);
  if (!topics) {
    std::fprintf(stderr, "GUIDEOUT: the help file %s is missing from %s\n", missing.c_str(),
                 folder.c_str());
    return 2;
  }
  std::printf("Sending the QUORVANE GOLD manual to the printer...\n");
  std::fflush(stdout);
  // Started in the data folder: the printer never writes into its files.
  const std::unique_ptr<krv::Printer> printer =
      krv::MakeSystemPrinter({.isDataFile = krv::IsDataFolderFileName});
  if (!printer->Write(krv::ManualText(*topics)) || !printer->EndReport()) {
    const std::string reason = printer->FailureReason();
    std::fprintf(stderr, "GUIDEOUT: the printer did not take the manual%s%s.\n",
                 reason.empty() ? "" : ": ", reason.c_str());
    return 1;
  }
  std::printf("The manual has been sent to the printer.\n");
  return 0;
}
