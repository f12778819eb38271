// The choice box: a message box with one or two push buttons.
#include "ui/choice_box.h"

#include <algorithm>

#include "data/ascii_text.h"
#include "ui/keys.h"
#include "ui/mouse.h"
#include "ui/sounds.h"
#include "ui/window.h"

namespace krv {

namespace {

constexpr int kBorderDouble = 1;

int FloorDiv(int a, int b) {
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

ChoiceResult ChoiceBox(Platform& p, const ChoiceBoxOptions& options) {
  const int top = options.top, left = options.left;
  const std::string &line1 = options.line1, &line2 = options.line2;
  const std::string &button1 = options.button1, &button2 = options.button2;
  const int hotkey1 = options.hotkey1, hotkey2 = options.hotkey2;
  const ColorAttribute windowColour = options.windowColour, focusColour = options.focusColour;
  const ColorAttribute hotkeyColour = options.hotkeyColour;
  const int mouseEnabled = options.mouse ? 1 : 0;
  const int sound = options.sound;
  const int len1 = static_cast<int>(line1.size());
  const int len2 = static_cast<int>(line2.size());
  const int w = std::max({25, len1, len2});
  const int bottom = top + 5;
  const int right = left + w + 2;

  // Old releases must not count.
  ScreenSaveStack stack;
  MouseReleases(p, button::kLeft, mouseEnabled);
  MouseReleases(p, button::kRight, mouseEnabled);
  HideMouse(p, mouseEnabled);

  // The box.
  OpenWindow(p, {top, left, bottom, right},
             {.colour = windowColour,
              .border = kBorderDouble,
              .shadow = options.shadow,
              .explode = options.explode,
              .sound = sound},
             stack);

  // The separator ╟───╢.
  std::string separator(1, static_cast<char>(199));
  separator += std::string(static_cast<size_t>(w + 1), static_cast<char>(196));
  separator += static_cast<char>(182);
  PrintAt(p, separator, bottom - 2, left, windowColour);

  // The two message lines, centred.
  const int middle = FloorDiv(left + right, 2);
  PrintAt(p, line1, top + 1, middle - len1 / 2 + 1, options.textColour);
  PrintAt(p, line2, top + 2, middle - len2 / 2 + 1, options.textColour);

  // Where the buttons go on the bottom line.
  const int b1len = static_cast<int>(button1.size());
  const int b2len = static_cast<int>(button2.size());
  const int gap = right - left - b1len - b2len + 2;
  const int buttonRow = bottom - 1;
  const int b1col = left + FloorDiv(gap, 3);
  const int b2col = b1col + b1len + FloorDiv(gap, 3) - 1;

  const ColorAttribute focusedHotkey =
      static_cast<ColorAttribute>((focusColour & 0x70) | (hotkeyColour & 0x0F));
  auto overButton = [&](int col) {
    if (col >= b1col && col < b1col + b1len) return 1;
    if (col >= b2col && col < b2col + b2len) return 2;
    return 0;
  };

  // The buttons.
  int result = 1;
  bool doneFlag = false;
  auto drawButtons = [&] {
    HideMouse(p, mouseEnabled);
    PrintAt(p, button1, buttonRow, b1col, result == 1 ? focusColour : windowColour);
    PrintAt(p, button2, buttonRow, b2col, result == 2 ? focusColour : windowColour);
    if (hotkey1 >= 1)
      p.console.PutAttribute(buttonRow, b1col + hotkey1 - 1,
                             result == 1 ? focusedHotkey : hotkeyColour);
    if (hotkey2 >= 1)
      p.console.PutAttribute(buttonRow, b2col + hotkey2 - 1,
                             result == 2 ? focusedHotkey : hotkeyColour);
    ShowMouse(p, mouseEnabled);
  };
  auto hotkeyLetter = [](const std::string& button, int hotkey) -> int {
    if (hotkey < 1 || hotkey > static_cast<int>(button.size())) return -1;
    return LowerAscii(static_cast<unsigned char>(button[static_cast<size_t>(hotkey - 1)]));
  };
  drawButtons();

  // Input.
  ShowMouse(p, mouseEnabled);
  while (!doneFlag) {
    bool happened = false;
    const MouseState state = ReadMouse(p, mouseEnabled);
    if (mouseEnabled == 1 && MouseReleases(p, button::kRight, mouseEnabled).count > 0) {
      result = 0;
      break;
    }
    if ((state.buttons & 1) && state.row == buttonRow) {
      const int over = overButton(state.col);
      if ((over == 1 && result == 2) || (over == 2 && result == 1)) {
        result = over;
        drawButtons();
      }
    }
    if (state.buttons != 0) happened = true;
    if (mouseEnabled == 1) {
      const ButtonCount release = MouseReleases(p, button::kLeft, mouseEnabled);
      if (release.count > 0) {
        happened = true;
        if (release.row == buttonRow && overButton(release.col) != 0) break;
        ErrorChirp(p, sound);
      }
    }
    const std::string key = PollKey(p);
    if (!key.empty()) {
      happened = true;
      if (key == "\r") break;
      if (key == "\x1b") {
        result = 0;
        break;
      }
      if (key == "\t" || key == ExtendedKey(scan::kShiftTab)) {
        result = result == 1 ? 2 : 1;
        drawButtons();
        continue;
      }
      const int ch = key.size() == 1 ? LowerAscii(static_cast<unsigned char>(key[0])) : -2;
      if (ch == hotkeyLetter(button1, hotkey1) || ch == hotkeyLetter(button2, hotkey2)) {
        result = ch == hotkeyLetter(button1, hotkey1) ? 1 : 2;
        doneFlag = true;
        drawButtons();
        ShowMouse(p, mouseEnabled);
        break;
      }
      ErrorChirp(p, sound);
    }
    if (!happened || state.buttons != 0) p.Idle();
  }

  // Finish.
  HideMouse(p, mouseEnabled);
  CloseWindow(p, stack);
  stack.blocks.clear();
  ShowMouse(p, mouseEnabled);
  return static_cast<ChoiceResult>(result);
}

}  // namespace krv
