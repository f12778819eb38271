// A small program for measuring and eyeballing the terminal back end: it
// draws one full screen (every CP437 code, all colour pairs, a double-line
// box), then waits. Keys: c changes one cell, p shows the mouse pointer,
// m moves it one column to the right, s runs the command shell, q ends.
#include <string>

#include "platform/terminal_platform.h"

namespace {

void DrawScreen(krv::Console& console) {
  for (int row = 1; row <= krv::kScreenRows; ++row) {
    for (int col = 1; col <= krv::kScreenCols; ++col) {
      console.Put(row, col, ' ', static_cast<krv::ColorAttribute>(0x17));
    }
  }
  console.Put(2, 2, 201, 0x1F);
  for (int col = 3; col < 79; ++col) console.Put(2, col, 205, 0x1F);
  console.Put(2, 79, 187, 0x1F);
  for (int code = 0; code < 256; ++code) {
    console.Put(4 + code / 64, 9 + code % 64, static_cast<std::uint8_t>(code), 0x1E);
  }
  for (int attr = 0; attr < 256; ++attr) {
    console.Put(10 + attr / 64, 9 + attr % 64, 'A', static_cast<krv::ColorAttribute>(attr));
  }
  const std::string text = "c: change one cell  p: pointer  s: shell  q: quit";
  for (size_t i = 0; i < text.size(); ++i) {
    console.Put(20, static_cast<int>(10 + i), static_cast<std::uint8_t>(text[i]), 0x70);
  }
}

}  // namespace

int main() {
  krv::TerminalPlatform tp;
  krv::Platform& p = tp.platform();
  DrawScreen(p.console);
  int ax = 0, bx = 0, cx = 0, dx = 0;
  p.mouse.Call(ax, bx, cx, dx);  // reset
  ax = 10, bx = 0, cx = 28672, dx = 3844;
  p.mouse.Call(ax, bx, cx, dx);  // the diamond pointer
  char next = '0';
  for (;;) {
    p.Idle();
    const std::string key = p.keyboard.TakeKey();
    if (p.keyboard.AltHeld()) p.keyboard.ClearAlt();
    if (key == "q") break;
    if (key == "c") {
      p.console.Put(22, 40, static_cast<std::uint8_t>(next), 0x4E);
      next = next == '9' ? '0' : static_cast<char>(next + 1);
    } else if (key == "p") {
      ax = 1;
      p.mouse.Call(ax, bx, cx, dx);
    } else if (key == "m") {
      ax = 3;
      p.mouse.Call(ax, bx, cx, dx);  // where the pointer is (cx, dx in pixels)
      ax = 4;
      cx += 8;
      p.mouse.Call(ax, bx, cx, dx);
    } else if (key == "s") {
      p.launcher.RunShell();
    }
  }
  return 0;
}
