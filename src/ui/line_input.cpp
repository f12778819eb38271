#include "ui/line_input.h"

#include "ui/keys.h"

namespace krv {

namespace {
constexpr char kBackspace = '\b';
constexpr char kEnter = '\r';
constexpr unsigned char kDeleteCharacter = 127;
}  // namespace

std::string ReadLine(Platform& p, int row, int col, int maxLength) {
  Console& console = p.console;
  const bool cursorWasVisible = console.CursorVisible();
  console.Locate(row, col);
  console.ShowCursor(true);
  std::string text;
  for (;;) {
    const std::string key = PollKey(p);
    if (key.empty()) {
      p.Idle();
      continue;
    }
    if (key.size() != 1) continue;  // an extended key
    const char c = key[0];
    if (c == kEnter) break;
    const int end = col + static_cast<int>(text.size());
    if (c == kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      console.Locate(row, end - 1);
      console.Print(" ", false);
      console.Locate(row, end - 1);
      continue;
    }
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < ' ' || code == kDeleteCharacter) continue;
    if (static_cast<int>(text.size()) >= maxLength) continue;
    console.Locate(row, end);
    console.Print(key, false);
    text += c;
  }
  console.ShowCursor(cursorWasVisible);
  return text;
}

}  // namespace krv
