// One input event as the terminal back end (or a test script) delivers it.
#pragma once

#include <string>

namespace krv {

struct InputEvent {
  enum class Kind {
    kKey,           // an ordinary or extended key: `key` holds its key code
    kAltChord,      // Alt held together with a key: `key` holds that key's code
    kAltTap,        // Alt pressed on its own (F10 stands for it)
    kAltPress,      // the Alt key went down (terminals that report modifier keys)
    kAltRelease,    // the Alt key came up
    kMousePress,    // `button` pressed at (row, col)
    kMouseRelease,  // `button` released at (row, col)
    kMouseMove,     // the pointer moved to (row, col)
    kResize,        // the terminal changed size
  };
  Kind kind = Kind::kKey;
  std::string key;
  int button = 0;  // 0 left, 1 right, 2 middle
  int row = 1;
  int col = 1;

  static InputEvent Key(std::string code) { return {Kind::kKey, std::move(code)}; }
  static InputEvent AltChord(std::string code) { return {Kind::kAltChord, std::move(code)}; }
  static InputEvent AltTap() { return {Kind::kAltTap, {}}; }
  static InputEvent AltPress() { return {Kind::kAltPress, {}}; }
  static InputEvent AltRelease() { return {Kind::kAltRelease, {}}; }
  static InputEvent Press(int which, int row, int col) {
    return {Kind::kMousePress, {}, which, row, col};
  }
  static InputEvent Release(int which, int row, int col) {
    return {Kind::kMouseRelease, {}, which, row, col};
  }
  static InputEvent Move(int row, int col) { return {Kind::kMouseMove, {}, 0, row, col}; }
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace krv
