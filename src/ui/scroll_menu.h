// The scrolling list menu, with a scroll bar when the mouse is used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/popup_menu.h"

namespace krv {

struct ScrollMenuOptions {
  std::string title{};
  int top = 1;
  int left = 1;
  int visibleRows = 10;  // list rows; fewer when there are fewer items
  int width = 20;        // frame included
  ColorAttribute normal = kBlackOnCyan;
  ColorAttribute highlight = kWhiteOnBlack;
  ColorAttribute titleColour = kYellowOnBlack;
  Shadow shadow = Shadow::kLowerRight;
  bool explode = true;
  bool mouse = true;  // with the mouse, a scroll bar when the list scrolls
  int sound = kSoundOff;
  bool flash = false;  // the choice flashes three times
};

struct ScrollChoice : MenuChoice {
  int visibleRows = 0;  // the list rows shown
};

ScrollChoice ScrollMenu(Platform& p, const std::vector<std::string>& items,
                        const ScrollMenuOptions& options);

// The same list of count items whose texts are made only for the rows shown:
// itemText(i) gives item i (1-based). A list of a million drawings keeps no
// text of its own; the choice holds no items (its Text() is empty).
ScrollChoice ScrollMenu(Platform& p, int count, const std::function<std::string(int)>& itemText,
                        const ScrollMenuOptions& options);

}  // namespace krv
