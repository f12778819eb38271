// The main program's menu table: every item of the bar's drop-down menus
// with its text, hotkey, state, mark and the command it runs. The menu bar
// and the dispatch both read this one table, so an item's number is always
// its place in it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "shell/main_loop.h"
#include "suite/shared_state.h"
#include "ui/menu_bar.h"

namespace krv {

// The command of one item; table is the loop's, whose marks the bar has
// already changed for the item chosen.
using MenuCommand = std::function<AfterCommand(Platform& p, SharedState& state, MenuTable& table)>;

struct CommandItem {
  std::string text{};  // "~": a separator line
  int hotkey = 0;      // 1-based position of the hotkey letter in the text; 0 none
  bool enabled = true;
  Mark mark = Mark::kNone;
  MenuCommand run{};  // empty for a separator
};

struct CommandMenu {
  int width = 0;  // text columns inside the drop-down frame
  std::vector<CommandItem> items{};
};

// The menus in the order of the titles of the menu title line.
const std::vector<CommandMenu>& MainMenuCommands();

// The table as the menu bar takes it.
MenuTable LoadMenuTable();

// Where an item stands: 1-based menu and item numbers, separators counted.
struct MenuPosition {
  int menu = 0;
  int item = 0;
};
// The place of the item with this text; menu and item 0 when there is none.
MenuPosition FindMenuItem(std::string_view text);

inline constexpr std::string_view kToggleSortText = "Toggle Sort On/Off";

// The item whose bullet shows the sort option.
MenuItem& ToggleSortItem(MenuTable& table);

}  // namespace krv
