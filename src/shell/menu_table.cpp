#include "shell/menu_table.h"

namespace krv {

MenuTable LoadMenuTable() {
  MenuTable table;
  for (const CommandMenu& commands : MainMenuCommands()) {
    Menu menu;
    menu.barHotkey = 1;
    menu.width = commands.width;
    for (const CommandItem& c : commands.items)
      menu.items.push_back(MenuItem{c.text, c.hotkey, c.enabled, c.mark});
    table.menus.push_back(std::move(menu));
  }
  return table;
}

MenuPosition FindMenuItem(std::string_view text) {
  const std::vector<CommandMenu>& menus = MainMenuCommands();
  for (size_t m = 0; m < menus.size(); ++m)
    for (size_t k = 0; k < menus[m].items.size(); ++k)
      if (menus[m].items[k].text == text)
        return MenuPosition{static_cast<int>(m) + 1, static_cast<int>(k) + 1};
  return MenuPosition{};
}

MenuItem& ToggleSortItem(MenuTable& table) {
  const MenuPosition at = FindMenuItem(kToggleSortText);
  return table.menus[static_cast<size_t>(at.menu - 1)].items[static_cast<size_t>(at.item - 1)];
}

AfterCommand DispatchMenuChoice(Platform& p, SharedState& state, MenuTable& table, int menu,
                                int item) {
  const std::vector<CommandMenu>& menus = MainMenuCommands();
  if (menu < 1 || menu > static_cast<int>(menus.size())) return AfterCommand::kWaitForUser;
  const std::vector<CommandItem>& items = menus[static_cast<size_t>(menu - 1)].items;
  if (item < 1 || item > static_cast<int>(items.size())) return AfterCommand::kWaitForUser;
  const MenuCommand& run = items[static_cast<size_t>(item - 1)].run;
  if (!run) return AfterCommand::kWaitForUser;
  return run(p, state, table);
}

}  // namespace krv
