// The notices many commands stop with, and the count of drawings that
// decides whether an analysis may run.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// "No Databases currently exist." box (the console bell first, always).
void ShowNoDatabases(Platform& p, const SharedState& state);
// "No Database is Selected!" box.
void ShowNoSelection(Platform& p, const SharedState& state);
// Reads the drawings of the selected database and counts them into
// totalEntries; true when there are at least ten (their numbers texts are
// then kept in checkedDrawings for the analysis), otherwise shows the
// ten-drawings notice first.
bool CheckTenDrawings(Platform& p, SharedState& state);
// What the user answered the printer notice.
enum class PrinterAnswer { kTryAgain, kGiveUp };
// The red "PRINTER NOT READY" box and its wait for a key: Esc or the right
// button gives the report up, any other key or click tries again.
PrinterAnswer PrinterNotReady(Platform& p, const SharedState& state);

}  // namespace krv
