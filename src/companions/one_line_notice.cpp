#include "companions/one_line_notice.h"

#include <algorithm>

#include "ui/mouse.h"
#include "ui/window.h"

namespace krv {

void ShowOneLineNotice(Platform& p, std::string_view text, int sound) {
  const std::string_view shown = text.substr(0, 70);
  const int width = static_cast<int>(shown.size()) + 6;
  const int left = std::max(1, (kScreenCols - width) / 2 + 1);
  HideMouse(p);
  DrawWindow(p, "", 1, 11, left, 13, left + width - 1, AttributeOf(15, 4), 1, 4, sound);
  PrintAt(p, shown, 12, left + 3, AttributeOf(15, 4));
  ShowMouse(p);
  WaitKeyOrMouse(p, 0);
}

}  // namespace krv
