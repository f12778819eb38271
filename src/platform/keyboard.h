// The keyboard: the type-ahead queue of key codes and the Alt flag.
//
// Key codes are texts: empty (no key), one character (code 1-255), or the
// character 0 followed by the PC scan code for extended keys.
//
// Most terminals report Alt only together with a key (ESC + letter), and F10
// stands for Alt on its own. Such a chord is modelled as "Alt held, then the
// letter": it waits in the queue with the Alt flag up for it, and survives
// ClearTypeAhead. When the flag is cleared (the menu bar does so each time it
// polls) the chord's letter becomes an ordinary key in its place. A key reader
// that does not look at the Alt flag and comes to a chord drops it: Alt+letter
// means nothing there, and the flag goes down with it, so that it cannot open
// a menu later. An F10 taken that way is the F10 key.
//
// Terminals that speak the kitty keyboard protocol report the Alt key itself:
// PressAlt and ReleaseAlt follow it, and the flag is up while it is down.
#pragma once

#include <deque>
#include <string>

namespace krv {

namespace scan {
constexpr int kShiftTab = 15;
constexpr int kF10 = 68;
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
  // Alt together with a key.
  void PushAltChord(std::string code);
  // F10: Alt on its own, as a key.
  void TapAlt();
  // The Alt key itself went down or up (terminals that report it).
  void PressAlt() { altDown_ = true; }
  void ReleaseAlt() { altDown_ = false; }

  // Whether TakeKey would give a key.
  bool HasKey() const;
  // The next key, or an empty text; Alt chords met on the way are dropped.
  std::string TakeKey();
  // The same for a reader that takes any key at all ("press any key"): an
  // Alt chord met first is taken as its Alt key (code 0 and the key's scan
  // code, as Alt+R gives 0 and 19), so it ends the wait and is gone. While
  // the menu bar runs, chords stay meant for it, as with TakeKey.
  std::string TakeAnyKey();
  // Whether TakeAnyKey would give a key.
  bool HasAnyKey() const;
  // Discards the keys; Alt chords and F10 stay, as the Alt flag is up for them.
  void ClearTypeAhead();

  bool AltHeld() const;
  // Lowers the Alt flag (the Alt key's own too, until it is pressed again):
  // chords become their keys, F10 taps go.
  void ClearAlt();
  // Drops the chords and F10 taps that no Alt reader took (the screen they
  // came to has ended); the Alt key itself stays as it is.
  void DropAltChords();
  // While the menu bar runs, chords and F10 taps are meant for it: TakeKey
  // passes them by (the bar's own polls take them after ClearAlt). Those still
  // waiting when it ends stay meant for the menus: DropAltChords keeps them.
  void MenuBarRunning(bool running);

 private:
  enum class Kind { kKey, kAltChord, kAltTap };
  struct Entry {
    std::string code;
    Kind kind;
    bool forMenus = false;
  };
  std::deque<Entry> queue_;
  bool altDown_ = false;
  bool menuBar_ = false;
};

}  // namespace krv
