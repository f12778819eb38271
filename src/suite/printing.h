// Sending a report to the line printer. A failed output shows the "PRINTER
// NOT READY" notice and is sent again after the user's key, as often as it
// takes, so nothing printed is lost and nothing is printed twice; Esc or the
// right button at the notice gives the report up.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// How a report ended.
enum class PrintResult { kSent, kGivenUp };

// Sends bytes to the printer, waiting through the notice until they went out.
PrintResult PrintOut(Platform& p, const SharedState& state, std::string_view bytes);
// Hands the finished report over (one spooler job), likewise.
PrintResult EndPrintedReport(Platform& p, const SharedState& state);
// Sends a finished report text one line at a time (each with its CR LF; the
// form feed as it stands) and hands it over as one report. A line the
// printer refuses shows the notice and goes again after the key. Given up,
// nothing more is sent and the report is not handed over (the spooler gets
// no job of it).
PrintResult SendPrintedReport(Platform& p, const SharedState& state, std::string_view report);

}  // namespace krv
