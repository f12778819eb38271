// The main screen: the centre box with the selected database, the date on
// the menu row, the start screen and the menu title line.
#pragma once

#include <string>

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// "     Files     Analyze     Reports     Options     Exit           "
extern const char* const kMenuTitleLine;

// "      Selected Database is " and the name, or NONE, cut at the box's
// inner edge (47 characters).
std::string StatusLine(const SharedState& state);

// Redraws the whole main screen (rows 2-25 only while keepMenuRow > 0,
// which it then resets).
void DrawMainScreen(Platform& p, SharedState& state);
// The main screen as first shown after the title screen.
void DrawStartScreen(Platform& p, SharedState& state);
// Black on cyan, the menu title line on row 1 from column 1.
void PrintMenuTitleLine(Platform& p);

}  // namespace krv
