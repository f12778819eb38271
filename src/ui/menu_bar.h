// The pull-down menu bar on the top row and its drop-down menus.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace krv {

// One drop-down item. A text beginning with "~" is a separator line.
struct MenuItem {
  std::string text;
  int hotkey = 0;   // 1-based position of the hotkey letter in the text; 0 none
  int enabled = 1;  // 0: shown in the disabled colour, not selectable
  int mark = 0;     // 0 none; 1/-1 toggle; 2/-2 one of a group; bullet while positive
};

struct Menu {
  int barHotkey = 1;  // position of the title's hotkey letter in its word
  int width = 0;      // text columns inside the drop-down frame
  std::vector<MenuItem> items;
};

// The menus of the bar, in the order of the titles of the bar text.
struct MenuTable {
  std::vector<Menu> menus;
};

struct MenuColours {
  ColorAttribute normal = 48;
  ColorAttribute hotkey = 127;  // only its foreground is used
  ColorAttribute selected = 14;
  ColorAttribute disabled = 56;
};

// Runs the bar until the user chooses an item or cancels. menu: in the menu
// highlighted first, out the current menu at return. item: in negative to
// ask for the flashing confirmation; out the chosen item (its place in the
// menu, separators counted) or 0. The marks of the table change as the
// items are chosen; everything else is returned unchanged.
void PullDownMenu(Platform& p, const std::string& barText, int barRow, int barCol,
                  const MenuColours& colours, MenuTable& table, int mouseEnabled,
                  int closeOnReturn, int& menu, int shadow, int sound, int& item);

}  // namespace krv
