// Reports -> "Print Database  (Printer)".
#include <string>
#include <vector>

#include "analysis/database_listing.h"
#include "data/files.h"
#include "digits/digit_commands.h"
#include "digits/print_confirm_box.h"
#include "digits/printed_report.h"
#include "ui/keys.h"
#include "ui/window.h"

namespace krv {

void PrintDatabaseListing(Platform& p, SharedState& state) {
  if (!PrintConfirmBox(p, state) && !state.selectedName.empty()) return;
  if (state.selectedName.empty()) {
    p.console.SetColor(0, 7);
    const char* const lines[] = {"NO LOTTERY DATABASE IS CURRENTLY SELECTED",
                                 "            Press Any Key to            ",
                                 "          Return to Main Menu!          "};
    for (int i = 0; i < 3; ++i) {
      p.console.Locate(12 + i, 0);
      CenterText(p, lines[i]);
    }
    WaitKeyOrMouse(p, 0);
    return;
  }
  const std::vector<Drawing> drawings = ReadDrawings(state.selectedName);
  SendPrintedReport(p, state, DatabaseListingReport(state.selectedName, drawings));
}

}  // namespace krv
