// Sending a finished report text to the printer.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Sends the report one line at a time (each with its CR LF; the form feed
// as it stands) and hands it over as one report. A line the printer refuses
// shows the "PRINTER NOT READY" notice and goes again after the key.
void SendPrintedReport(Platform& p, const SharedState& state, std::string_view report);

}  // namespace krv
