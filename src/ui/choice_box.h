// The choice box: a double-framed message box with two lines and one or two
// push buttons.
#pragma once

#include <string>

#include "platform/platform.h"
#include "ui/colours.h"
#include "ui/sounds.h"
#include "ui/window.h"

namespace krv {

struct ChoiceBoxOptions {
  int top = 1;
  int left = 1;
  std::string line1{};  // the two message lines, centred
  std::string line2{};
  std::string button1{};  // an empty second button still takes the focus
  std::string button2{};
  int hotkey1 = 0;  // 1-based position of the button's hotkey letter; 0 none
  int hotkey2 = 0;
  ColorAttribute windowColour = kLightGreyOnBlack;
  ColorAttribute textColour = kLightGreenOnBlack;
  ColorAttribute focusColour = kLightGreyOnBlack;
  ColorAttribute hotkeyColour = kWhiteOnBlack;
  Shadow shadow = Shadow::kLowerRight;
  bool explode = true;
  bool mouse = true;
  int sound = kSoundOff;
};

enum class ChoiceResult { kCancelled = 0, kFirstButton = 1, kSecondButton = 2 };

ChoiceResult ChoiceBox(Platform& p, const ChoiceBoxOptions& options);

}  // namespace krv
