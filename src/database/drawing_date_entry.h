// The drawing date typed digit by digit as MM/DD/YY on row 10, shared by the
// digit-game and the lotto entry.
#pragma once

#include <string>

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

enum class DateEntry { kCompleted, kAborted };

// Asks for a date. When completed, state.lastDate holds it (two-digit years
// above 50 are 19yy, the others 20yy), the date is shown on row 10 and
// state.entriesAdded has gone up by one.
DateEntry EnterDrawingDate(Platform& p, SharedState& state);

// The four-digit year of a two-digit year typed at the date entry.
std::string FullYear(const std::string& twoDigits);

// YYYYMMDD of state.lastDate, and MM/DD/YYYY for the screen.
std::string DateKey(const DrawingDate& date);
std::string ShownDate(const DrawingDate& date);

}  // namespace krv
