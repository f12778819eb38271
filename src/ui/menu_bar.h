// The pull-down menu bar on the top row and its drop-down menus.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/colours.h"
#include "ui/sounds.h"
#include "ui/window.h"

namespace krv {

// The bullet of an item: a toggle, or one of a group of which choosing one
// clears the others.
enum class Mark { kNone, kToggleOff, kToggleOn, kGroupOff, kGroupOn };

// Whether the bullet shows.
constexpr bool IsMarked(Mark mark) { return mark == Mark::kToggleOn || mark == Mark::kGroupOn; }

// One drop-down item. A text beginning with "~" is a separator line.
struct MenuItem {
  std::string text{};
  int hotkey = 0;       // 1-based position of the hotkey letter in the text; 0 none
  bool enabled = true;  // otherwise shown in the disabled colour, not selectable
  Mark mark = Mark::kNone;
};

struct Menu {
  int barHotkey = 1;  // position of the title's hotkey letter in its word
  int width = 0;      // text columns inside the drop-down frame
  std::vector<MenuItem> items{};
};

// The menus of the bar, in the order of the titles of the bar text.
struct MenuTable {
  std::vector<Menu> menus{};
};

struct MenuColours {
  ColorAttribute normal = kBlackOnCyan;
  ColorAttribute hotkey = kWhiteOnLightGrey;  // only its foreground is used
  ColorAttribute selected = kYellowOnBlack;
  ColorAttribute disabled = kDarkGreyOnCyan;
};

struct MenuBarOptions {
  int row = 1;  // where the bar text starts
  int col = 1;
  MenuColours colours;
  bool mouse = true;
  bool closeOnReturn = true;  // otherwise the drop-down stays on the screen
  int startMenu = 1;          // highlighted first
  bool flash = false;         // the chosen item flashes three times
  Shadow shadow = Shadow::kLowerRight;
  bool explode = false;
  int sound = kSoundOff;
};

struct MenuBarChoice {
  int menu = 0;  // the current menu at return
  int item = 0;  // the chosen item's place in the menu, separators counted; 0 none
  bool Chosen() const { return item != 0; }
};

// Runs the bar until the user chooses an item or cancels. The marks of the
// table change as the items are chosen; everything else is returned
// unchanged.
MenuBarChoice PullDownMenu(Platform& p, const std::string& barText, MenuTable& table,
                           const MenuBarOptions& options);

}  // namespace krv
