#include "suite/printing.h"

#include "suite/notices.h"

namespace krv {

void PrintOut(Platform& p, const SharedState& state, std::string_view bytes) {
  while (!p.printer.Write(bytes)) PrinterNotReady(p, state);
}

void EndPrintedReport(Platform& p, const SharedState& state) {
  while (!p.printer.EndReport()) PrinterNotReady(p, state);
}

void SendPrintedReport(Platform& p, const SharedState& state, std::string_view report) {
  while (!report.empty()) {
    const size_t end = report.find("\r\n");
    const size_t length = end == std::string_view::npos ? report.size() : end + 2;
    PrintOut(p, state, report.substr(0, length));
    report.remove_prefix(length);
  }
  EndPrintedReport(p, state);
}

}  // namespace krv
