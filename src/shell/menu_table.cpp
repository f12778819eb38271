#include "shell/menu_table.h"

namespace krv {

namespace {
const MenuItem kSeparator{"~", 0, false};
}

MenuTable LoadMenuTable() {
  MenuTable table;
  table.menus = {
      Menu{1, 30,
           {{"Select A Lottery Database", 1},
            {"Create A Lottery Database", 1},
            {"Delete A Lottery Database", 1},
            kSeparator,
            {"Add Winning Numbers", 1},
            {"View Numbers In A Database", 1},
            {"Delete Numbers In A Database", 8},
            kSeparator,
            {"Backup Data Files", 1},
            {"Restore Data Files", 1},
            kSeparator,
            {"Exit", 1}}},
      Menu{1, 37,
           {{"Computer-Analyze Numbers to Screen", 29},
            {"Computer-Analyze Numbers to Printer", 29}}},
      Menu{1, 27,
           {{"Print Database  (Printer)", 1},
            {"Hit Chart       (Printer)", 1},
            {"Average Position (Screen)", 1},
            {"Hot and Cold     (Screen)", 9}}},
      Menu{1, 21,
           {{"About This Version", 1},
            {"Print Documentation", 7},
            {"View Calendar", 6},
            kSeparator,
            {"Select Sound SQueak", 15},
            {"Select Sound Tick", 14},
            {"Select Sound Beep", 14},
            {"Turn Sound Off", 12},
            kSeparator,
            {"Toggle Sort On/Off", 8, true, Mark::kToggleOn},
            kSeparator,
            {"On-Line HELP", 9}}},
      Menu{1, 14, {{"Exit Program", 1}, {"Shell To Dos", 1}}},
  };
  return table;
}

MenuItem& ToggleSortItem(MenuTable& table) {
  return table.menus[menu::kOptions - 1].items[options_item::kToggleSort - 1];
}

}  // namespace krv
