#include "suite/printing.h"

#include "suite/notices.h"

namespace krv {

void PrintOut(Platform& p, const SharedState& state, std::string_view bytes) {
  while (!p.printer.Write(bytes)) PrinterNotReady(p, state);
}

void EndPrintedReport(Platform& p, const SharedState& state) {
  while (!p.printer.EndReport()) PrinterNotReady(p, state);
}

}  // namespace krv
