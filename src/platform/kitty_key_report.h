// Key reports as terminals that speak the kitty keyboard protocol send them:
// "CSI key:shifted ; modifiers:event ; text u" for every key, and the same
// modifiers:event field in the older forms "CSI 1;m:e A" and "CSI n;m:e ~".
//
// Pure functions of the parameter bytes (the part between "CSI" and the
// final byte); the decoder frames the sequences and keeps the state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv {

namespace key_modifier {
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kCapsLock = 64;
}  // namespace key_modifier

namespace key_event {
constexpr int kPress = 1;
constexpr int kRepeat = 2;
constexpr int kRelease = 3;
}  // namespace key_event

struct KeyReport {
  int key = 0;         // the key's (unshifted) character, or a functional key number
  int shiftedKey = 0;  // the character with Shift, when the terminal gives it
  int modifiers = 0;   // key_modifier bits
  int event = key_event::kPress;
  std::u32string text;  // the text the key types, when the terminal gives it
};

KeyReport ParseKeyReport(std::string_view params);

// Left or right Alt on its own.
bool IsAltKey(int key);
// Shift, Ctrl, Alt, Super and the like, and the lock keys: keys that type
// nothing by themselves.
bool IsModifierKey(int key);

// The key codes a "CSI ... u" report types: usually one, none for keys the
// programs have no code for, several for a text of several characters. The
// Alt modifier is not applied here (the caller makes a chord of it).
std::vector<std::string> KeyCodesOfReport(const KeyReport& report);

}  // namespace krv
