#include "shell/menu_table.h"

namespace krv {

namespace {
const MenuItem kSeparator{"~", 0, 0, 0};
}

MenuTable LoadMenuTable() {
  MenuTable table;
  table.menus = {
      Menu{1, 30,
           {{"Select A Lottery Database", 1, 1, 0},
            {"Create A Lottery Database", 1, 1, 0},
            {"Delete A Lottery Database", 1, 1, 0},
            kSeparator,
            {"Add Winning Numbers", 1, 1, 0},
            {"View Numbers In A Database", 1, 1, 0},
            {"Delete Numbers In A Database", 8, 1, 0},
            kSeparator,
            {"Backup Data Files", 1, 1, 0},
            {"Restore Data Files", 1, 1, 0},
            kSeparator,
            {"Exit", 1, 1, 0}}},
      Menu{1, 37,
           {{"Computer-Analyze Numbers to Screen", 29, 1, 0},
            {"Computer-Analyze Numbers to Printer", 29, 1, 0}}},
      Menu{1, 27,
           {{"Print Database  (Printer)", 1, 1, 0},
            {"Hit Chart       (Printer)", 1, 1, 0},
            {"Average Position (Screen)", 1, 1, 0},
            {"Hot and Cold     (Screen)", 9, 1, 0}}},
      Menu{1, 21,
           {{"About This Version", 1, 1, 0},
            {"Print Documentation", 7, 1, 0},
            {"View Calendar", 6, 1, 0},
            kSeparator,
            {"Select Sound SQueak", 15, 1, 0},
            {"Select Sound Tick", 14, 1, 0},
            {"Select Sound Beep", 14, 1, 0},
            {"Turn Sound Off", 12, 1, 0},
            kSeparator,
            {"Toggle Sort On/Off", 8, 1, 1},
            kSeparator,
            {"On-Line HELP", 9, 1, 0}}},
      Menu{1, 14, {{"Exit Program", 1, 1, 0}, {"Shell To Dos", 1, 1, 0}}},
  };
  return table;
}

MenuItem& ToggleSortItem(MenuTable& table) {
  return table.menus[menu::kOptions - 1].items[options_item::kToggleSort - 1];
}

}  // namespace krv
