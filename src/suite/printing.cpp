#include "suite/printing.h"

#include "suite/notices.h"

namespace krv {

PrintResult PrintOut(Platform& p, const SharedState& state, std::string_view bytes) {
  while (!p.printer.Write(bytes))
    if (PrinterNotReady(p, state) == PrinterAnswer::kGiveUp) return PrintResult::kGivenUp;
  return PrintResult::kSent;
}

PrintResult EndPrintedReport(Platform& p, const SharedState& state) {
  while (!p.printer.EndReport())
    if (PrinterNotReady(p, state) == PrinterAnswer::kGiveUp) return PrintResult::kGivenUp;
  return PrintResult::kSent;
}

PrintResult SendPrintedReport(Platform& p, const SharedState& state, std::string_view report) {
  while (!report.empty()) {
    const size_t end = report.find("\r\n");
    const size_t length = end == std::string_view::npos ? report.size() : end + 2;
    if (PrintOut(p, state, report.substr(0, length)) == PrintResult::kGivenUp) {
      p.printer.AbandonReport();
      return PrintResult::kGivenUp;
    }
    report.remove_prefix(length);
  }
  if (EndPrintedReport(p, state) == PrintResult::kGivenUp) {
    p.printer.AbandonReport();
    return PrintResult::kGivenUp;
  }
  return PrintResult::kSent;
}

}  // namespace krv
