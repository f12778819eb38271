#include "platform/input_decoder.h"

#include <algorithm>
#include <charconv>

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/kitty_key_report.h"
#include "platform/mouse_driver.h"
#include "platform/screen_cell.h"

namespace krv {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr size_t kLongestSequence = 64;

// What a recognised key sequence stands for.
struct KeyAction {
  enum Kind { kExtended, kAltTap, kEnter, kIgnore } kind;
  int scan = 0;
};

constexpr KeyAction Ext(int scan) { return {KeyAction::kExtended, scan}; }
constexpr KeyAction kTapAlt{KeyAction::kAltTap, 0};
constexpr KeyAction kEnterKey{KeyAction::kEnter, 0};
constexpr KeyAction kNothing{KeyAction::kIgnore, 0};

namespace fkey {
constexpr int kF1 = 59;  // F1-F9 are 59-67 in a row
constexpr int kF11 = 133;
constexpr int kF12 = 134;
}  // namespace fkey

// The terminal variants of the keys the programs use, all mapped to one PC
// form. intro '[' is CSI, 'O' is SS3. For '~' sequences the first parameter
// picks the key; for letter finals any parameters (modifiers) are ignored.
struct Quirk {
  char intro;
  int param;  // first parameter of a '~' sequence; -1 for letter finals
  char final;
  KeyAction action;
};

constexpr Quirk kQuirks[] = {
    {'[', -1, 'A', Ext(scan::kUp)},        // xterm/vt100 normal cursor mode; CSI 1;5A is Ctrl+Up
    {'[', -1, 'B', Ext(scan::kDown)},      // same, Down
    {'[', -1, 'C', Ext(scan::kRight)},     // same, Right
    {'[', -1, 'D', Ext(scan::kLeft)},      // same, Left
    {'[', -1, 'H', Ext(scan::kHome)},      // xterm and its descendants send Home as CSI H
    {'[', -1, 'F', Ext(scan::kEnd)},       // ... and End as CSI F
    {'[', -1, 'Z', Ext(scan::kShiftTab)},  // back-tab (kcbt) everywhere
    {'[', -1, 'E', kNothing},              // xterm keypad 5 without NumLock: no key of ours
    {'[', -1, 'P', Ext(fkey::kF1)},        // xterm modified F1 (CSI 1;2P): Shift etc. dropped
    {'[', -1, 'Q', Ext(fkey::kF1 + 1)},    // ... F2
    {'[', -1, 'R', Ext(fkey::kF1 + 2)},    // ... F3
    {'[', -1, 'S', Ext(fkey::kF1 + 3)},    // ... F4
    {'[', 1, '~', Ext(scan::kHome)},       // vt220 "Find", which tmux and screen send for Home
    {'[', 2, '~', Ext(scan::kInsert)},     // vt220 Insert
    {'[', 3, '~', Ext(scan::kDelete)},     // vt220 Remove = Delete
    {'[', 4, '~', Ext(scan::kEnd)},        // vt220 "Select", which tmux and screen send for End
    {'[', 5, '~', Ext(scan::kPageUp)},     // vt220 Prev Screen
    {'[', 6, '~', Ext(scan::kPageDown)},   // vt220 Next Screen
    {'[', 7, '~', Ext(scan::kHome)},       // rxvt Home
    {'[', 8, '~', Ext(scan::kEnd)},        // rxvt End
    {'[', 11, '~', Ext(fkey::kF1)},        // rxvt and old xterm F1-F4 (vt220 has no F1-F5)
    {'[', 12, '~', Ext(fkey::kF1 + 1)},    // ... F2
    {'[', 13, '~', Ext(fkey::kF1 + 2)},    // ... F3
    {'[', 14, '~', Ext(fkey::kF1 + 3)},    // ... F4
    {'[', 15, '~', Ext(fkey::kF1 + 4)},    // F5 on every vt220-like terminal
    {'[', 17, '~', Ext(fkey::kF1 + 5)},    // F6 (16 is skipped by the vt220 numbering)
    {'[', 18, '~', Ext(fkey::kF1 + 6)},    // F7
    {'[', 19, '~', Ext(fkey::kF1 + 7)},    // F8
    {'[', 20, '~', Ext(fkey::kF1 + 8)},    // F9
    {'[', 21, '~', kTapAlt},               // F10 stands for a tap of Alt: it opens the menu bar
    {'[', 23, '~', Ext(fkey::kF11)},       // F11 (22 skipped as well)
    {'[', 24, '~', Ext(fkey::kF12)},       // F12
    {'[', 200, '~', kNothing},             // bracketed paste start: the pasted text comes as keys
    {'[', 201, '~', kNothing},             // bracketed paste end
    {'O', -1, 'A', Ext(scan::kUp)},        // application cursor mode (after smkx, or tmux's choice)
    {'O', -1, 'B', Ext(scan::kDown)},      // same, Down
    {'O', -1, 'C', Ext(scan::kRight)},     // same, Right
    {'O', -1, 'D', Ext(scan::kLeft)},      // same, Left
    {'O', -1, 'H', Ext(scan::kHome)},      // application-mode Home
    {'O', -1, 'F', Ext(scan::kEnd)},       // application-mode End
    {'O', -1, 'P', Ext(fkey::kF1)},        // xterm, tmux, vt100 PF1-PF4 = F1-F4
    {'O', -1, 'Q', Ext(fkey::kF1 + 1)},    // ... F2
    {'O', -1, 'R', Ext(fkey::kF1 + 2)},    // ... F3
    {'O', -1, 'S', Ext(fkey::kF1 + 3)},    // ... F4
    {'O', -1, 'M', kEnterKey},             // keypad Enter in application keypad mode
};

std::optional<KeyAction> LookUp(char intro, int param, char final) {
  for (const Quirk& q : kQuirks) {
    if (q.intro == intro && q.final == final && (q.param == -1 || q.param == param)) {
      return q.action;
    }
  }
  return std::nullopt;
}

void Emit(const KeyAction& action, std::vector<InputEvent>& out) {
  switch (action.kind) {
    case KeyAction::kExtended:
      out.push_back(InputEvent::Key(ExtendedKey(action.scan)));
      break;
    case KeyAction::kAltTap:
      out.push_back(InputEvent::AltTap());
      break;
    case KeyAction::kEnter:
      out.push_back(InputEvent::Key("\r"));
      break;
    case KeyAction::kIgnore:
      break;
  }
}

// The numbers of a parameter string "1;5" (sub-parameters after ':' and
// anything not a digit are skipped); an empty field counts as 0.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= params.size()) {
    size_t end = params.find(';', start);
    if (end == std::string_view::npos) end = params.size();
    std::string_view field = params.substr(start, end - start);
    field = field.substr(0, field.find(':'));
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    out.push_back(value);
    start = end + 1;
  }
  return out;
}

// Our buttons are 0 left, 1 right, 2 middle; the terminal counts 0 left,
// 1 middle, 2 right.
int OurButton(int terminalButton) {
  static constexpr int kMap[] = {button::kLeft, button::kMiddle, button::kRight};
  return kMap[terminalButton];
}

int ClampRow(int row) { return std::clamp(row, 1, kScreenRows); }
int ClampCol(int col) { return std::clamp(col, 1, kScreenCols); }

// One xterm mouse report: b the button byte (without X10's offset), at the
// 1-based cell (col, row); `released` for the SGR 'm' form.
void MouseReport(int b, int col, int row, bool released, std::vector<InputEvent>& out) {
  if (b & 64) return;  // wheel and buttons 4+: the driver has none
  row = ClampRow(row);
  col = ClampCol(col);
  if (b & 32) {
    out.push_back(InputEvent::Move(row, col));
    return;
  }
  if ((b & 3) == 3) return;  // "no button" press: nothing to report
  const int which = OurButton(b & 3);
  out.push_back(released ? InputEvent::Release(which, row, col)
                         : InputEvent::Press(which, row, col));
}

}  // namespace

std::string KeyCodeOf(unsigned char code) { return std::string(1, static_cast<char>(code)); }

std::string KeyCodeOfCharacter(char32_t c) {
  if (c == '\r' || c == '\n') return "\r";  // Enter, whether the terminal sends CR or LF
  if (c == 127 || c == 8) return "\b";      // Backspace, whether DEL or ^H
  // 0 (Ctrl+Space) would read as an extended-key prefix.
  if (c == 0) return {};
  if (c < 0x80) return KeyCodeOf(static_cast<unsigned char>(c));
  // Only the codes from 128 up: the glyphs of the control range (♦, ►, ...)
  // would arrive as control keys such as Enter or Backspace.
  const auto cp437 = Cp437FromCodePoint(c);
  if (cp437 && *cp437 >= 128) return KeyCodeOf(*cp437);
  return {};
}

std::optional<double> InputDecoder::Deadline() const {
  if (buffer_.empty()) return std::nullopt;
  // ESC alone, or ESC with one more byte, may still be a key of its own;
  // anything longer is a sequence on its way.
  const bool shortEscape = buffer_[0] == static_cast<char>(kEsc) && buffer_.size() <= 2;
  return startedMs_ + (shortEscape ? kEscTimeoutMs : kSequenceTimeoutMs);
}

void InputDecoder::Feed(unsigned char byte, double nowMs, std::vector<InputEvent>& out) {
  Expire(nowMs, out);  // what was pending may have run out before this byte
  if (skippingRest_) {
    if (byte >= 0x20 && byte < 0x40) return;
    skippingRest_ = false;
    if (byte <= 0x7E && byte >= 0x40) return;  // the cut-off sequence's final byte
  }
  if (buffer_.empty()) startedMs_ = nowMs;
  buffer_.push_back(static_cast<char>(byte));
  Drain(nowMs, out);
}

void InputDecoder::Expire(double nowMs, std::vector<InputEvent>& out) {
  const auto deadline = Deadline();
  if (!deadline || nowMs < *deadline) return;
  if (buffer_ == "\x1b") {
    out.push_back(InputEvent::Key("\x1b"));
  } else if (buffer_ == "\x1bO") {
    // Alt+Shift+O typed on its own looks like a sequence start.
    out.push_back(InputEvent::AltChord("O"));
  } else if (buffer_ == "\x1b[") {
    // Esc, then "[": no sequence followed.
    out.push_back(InputEvent::Key("\x1b"));
    out.push_back(InputEvent::Key("["));
  }
  // Anything else pending is an unfinished sequence or character: dropped.
  buffer_.clear();
}

void InputDecoder::Drain(double nowMs, std::vector<InputEvent>& out) {
  while (!buffer_.empty()) {
    size_t used = 0;
    const Parse result = TryParse(out, used);
    if (result == Parse::kPartial) return;
    buffer_.erase(0, std::max<size_t>(used, 1));
    startedMs_ = nowMs;
  }
}

InputDecoder::Parse InputDecoder::TryParse(std::vector<InputEvent>& out, size_t& used) {
  if (static_cast<unsigned char>(buffer_[0]) == kEsc) return ParseEscape(out, used);
  std::string code;
  const Parse result = ParsePlainKey(0, code, used);
  if (result == Parse::kComplete && !code.empty()) out.push_back(InputEvent::Key(code));
  return result;
}

InputDecoder::Parse InputDecoder::ParseEscape(std::vector<InputEvent>& out, size_t& used) {
  if (buffer_.size() < 2) return Parse::kPartial;
  const unsigned char next = static_cast<unsigned char>(buffer_[1]);
  if (next == '[') return ParseCsi(out, used);
  if (next == 'O') return ParseSs3(out, used);
  if (!((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) {
    // Only letters make Alt chords (the menus' hotkeys): an ESC before any
    // other key is the Esc key typed quickly before it, and what follows is
    // looked at afresh (a second ESC may start a chord or a sequence).
    out.push_back(InputEvent::Key("\x1b"));
    used = 1;
    return Parse::kComplete;
  }
  out.push_back(InputEvent::AltChord(KeyCodeOf(next)));
  used = 2;
  return Parse::kComplete;
}

// Pre: buffer_ starts with ESC [.
InputDecoder::Parse InputDecoder::ParseCsi(std::vector<InputEvent>& out, size_t& used) {
  if (buffer_.size() < 3) return Parse::kPartial;
  if (buffer_[2] == '[') {
    // The linux console's F1-F5: ESC [ [ A .. ESC [ [ E.
    if (buffer_.size() < 4) return Parse::kPartial;
    const char letter = buffer_[3];
    if (letter >= 'A' && letter <= 'E') {
      out.push_back(InputEvent::Key(ExtendedKey(fkey::kF1 + (letter - 'A'))));
    }
    used = 4;
    return Parse::kComplete;
  }
  if (buffer_[2] == 'M') return ParseX10Mouse(out, used);

  // Parameter bytes 0x30-0x3F, intermediates 0x20-0x2F, then a final byte.
  size_t i = 2;
  while (i < buffer_.size()) {
    const unsigned char c = static_cast<unsigned char>(buffer_[i]);
    if (c >= 0x40 && c <= 0x7E) break;
    if (c < 0x20 || c > 0x3F) {
      // Not a sequence after all: drop what came so far and look at this
      // byte afresh (it may be an ESC starting the next sequence).
      used = i;
      return Parse::kInvalid;
    }
    ++i;
  }
  if (i == buffer_.size()) {
    if (buffer_.size() >= kLongestSequence) {
      skippingRest_ = true;
      used = buffer_.size();
      return Parse::kInvalid;
    }
    return Parse::kPartial;
  }
  used = i + 1;
  const char final = buffer_[i];
  const std::string_view params(buffer_.data() + 2, i - 2);

  if (!params.empty() && params[0] == '<') {
    if (final != 'M' && final != 'm') return Parse::kComplete;
    const std::vector<int> n = Numbers(params.substr(1));
    if (n.size() == 3) MouseReport(n[0], n[1], n[2], final == 'm', out);
    return Parse::kComplete;
  }
  if (!params.empty() && (params[0] == '?' || params[0] == '>' || params[0] == '=')) {
    return Parse::kComplete;  // replies to queries (device attributes and the like)
  }
  const KeyReport report = ParseKeyReport(params);
  if (final == 'u') {
    KeyReportEvents(report, out);
    return Parse::kComplete;
  }
  NoteAltState(report, out);
  if (report.event == key_event::kRelease) return Parse::kComplete;
  const int first = params.empty() ? -1 : Numbers(params)[0];
  if (const auto action = LookUp('[', final == '~' ? first : -1, final)) Emit(*action, out);
  return Parse::kComplete;
}

void InputDecoder::NoteAltState(const KeyReport& report, std::vector<InputEvent>& out) {
  // Every report says which modifiers are down: one without Alt while Alt
  // was down means its release was lost (the window lost the focus).
  if (altDown_ && !(report.modifiers & key_modifier::kAlt)) {
    altDown_ = false;
    out.push_back(InputEvent::AltRelease());
  }
}

void InputDecoder::KeyReportEvents(const KeyReport& report, std::vector<InputEvent>& out) {
  if (IsAltKey(report.key)) {
    // A repeat of Alt held down is no new press: the menu bar that the press
    // opened clears the flag and must not see it raised again.
    if (report.event == key_event::kPress) {
      altDown_ = true;
      out.push_back(InputEvent::AltPress());
    } else if (report.event == key_event::kRelease) {
      altDown_ = false;
      out.push_back(InputEvent::AltRelease());
    }
    return;
  }
  if (IsModifierKey(report.key)) return;
  NoteAltState(report, out);
  if (report.event == key_event::kRelease) return;
  const bool alt = report.modifiers & key_modifier::kAlt;
  for (std::string& code : KeyCodesOfReport(report)) {
    out.push_back(alt ? InputEvent::AltChord(std::move(code)) : InputEvent::Key(std::move(code)));
  }
}

// Pre: buffer_ starts with ESC O.
InputDecoder::Parse InputDecoder::ParseSs3(std::vector<InputEvent>& out, size_t& used) const {
  if (buffer_.size() < 3) return Parse::kPartial;
  const unsigned char c = static_cast<unsigned char>(buffer_[2]);
  if (c < 0x40 || c > 0x7E) {
    used = 2;
    return Parse::kInvalid;
  }
  if (const auto action = LookUp('O', -1, static_cast<char>(c))) Emit(*action, out);
  used = 3;
  return Parse::kComplete;
}

// Pre: buffer_ starts with ESC [ M. The old mouse form, for terminals that
// ignore the SGR request: three bytes, each offset by 32.
InputDecoder::Parse InputDecoder::ParseX10Mouse(std::vector<InputEvent>& out, size_t& used) {
  if (buffer_.size() < 6) return Parse::kPartial;
  used = 6;
  const int b = static_cast<unsigned char>(buffer_[3]) - 32;
  const int col = static_cast<unsigned char>(buffer_[4]) - 32;
  const int row = static_cast<unsigned char>(buffer_[5]) - 32;
  if (b < 0) return Parse::kComplete;
  if (!(b & (32 | 64)) && (b & 3) == 3) {
    if (x10Held_ >= 0) {
      out.push_back(InputEvent::Release(OurButton(x10Held_), ClampRow(row), ClampCol(col)));
    }
    x10Held_ = -1;
    return Parse::kComplete;
  }
  if (!(b & (32 | 64))) x10Held_ = b & 3;
  MouseReport(b, col, row, false, out);
  return Parse::kComplete;
}

InputDecoder::Parse InputDecoder::ParsePlainKey(size_t from, std::string& code,
                                                size_t& used) const {
  const unsigned char c = static_cast<unsigned char>(buffer_[from]);
  if (c < 0x80) {
    used = 1;
    code = KeyCodeOfCharacter(c);
    return Parse::kComplete;
  }
  int extra = 0;
  char32_t cp = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    cp = c & 0x07;
  } else {
    used = 1;  // a stray continuation byte or an impossible lead byte
    return Parse::kInvalid;
  }
  for (int k = 1; k <= extra; ++k) {
    if (from + k >= buffer_.size()) return Parse::kPartial;
    const unsigned char cont = static_cast<unsigned char>(buffer_[from + k]);
    if ((cont & 0xC0) != 0x80) {
      used = k;  // the character broke off; the byte that broke it starts afresh
      return Parse::kInvalid;
    }
    cp = (cp << 6) | (cont & 0x3F);
  }
  used = 1 + extra;
  code = KeyCodeOfCharacter(cp);
  return Parse::kComplete;
}

}  // namespace krv
