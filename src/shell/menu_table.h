// The menus of the main program's menu bar, and the numbers of their items
// as the dispatch sees them (separators counted).
#pragma once

#include "ui/menu_bar.h"

namespace krv {

namespace menu {
constexpr int kFiles = 1, kAnalyze = 2, kReports = 3, kOptions = 4, kExit = 5;
}  // namespace menu

namespace files_item {
constexpr int kSelect = 1, kCreate = 2, kDelete = 3, kAddNumbers = 5, kViewNumbers = 6,
              kDeleteNumbers = 7, kBackup = 9, kRestore = 10, kExit = 12;
}
namespace analyze_item {
constexpr int kToScreen = 1, kToPrinter = 2;
}
namespace reports_item {
constexpr int kPrintDatabase = 1, kHitChart = 2, kAveragePosition = 3, kHotAndCold = 4;
}
namespace options_item {
constexpr int kAbout = 1, kPrintDocumentation = 2, kCalendar = 3, kSqueakItem = 5,
              kTickItem = 6, kBeepItem = 7, kSoundOffItem = 8, kToggleSort = 10, kHelp = 12;
}
namespace exit_item {
constexpr int kExitProgram = 1, kShell = 2;
}

MenuTable LoadMenuTable();

// The item whose bullet shows the sort option.
MenuItem& ToggleSortItem(MenuTable& table);

}  // namespace krv
