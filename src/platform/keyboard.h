// The keyboard: the type-ahead queue of key codes and the Alt flag.
//
// Key codes are texts: empty (no key), one character (code 1-255), or the
// character 0 followed by the PC scan code for extended keys.
//
// Terminals report Alt only together with a key. Alt+letter is modelled as
// "Alt held, then the letter": the Alt flag goes up and the letter waits
// aside, surviving ClearTypeAhead; when the flag is cleared (the menu bar does
// so when it starts polling) the letter becomes the next key. A tap of Alt on
// its own (F10) raises the flag with no letter.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace krv {

namespace scan {
constexpr int kShiftTab = 15;
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kPageUp = 73;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kPageDown = 81;
constexpr int kInsert = 82;
constexpr int kDelete = 83;
}  // namespace scan

// The key code of an extended key.
inline std::string ExtendedKey(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

class Keyboard {
 public:
  void PushKey(std::string code);
  void PushAltChord(std::string code);
  void TapAlt();

  bool HasKey() const { return !queue_.empty(); }
  // The next key, or an empty text.
  std::string TakeKey();
  void ClearTypeAhead() { queue_.clear(); }

  bool AltHeld() const { return altHeld_; }
  void ClearAlt();

 private:
  std::deque<std::string> queue_;
  bool altHeld_ = false;
  std::optional<std::string> altKey_;
};

}  // namespace krv
