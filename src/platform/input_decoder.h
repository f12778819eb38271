// Turns the bytes a terminal sends into input events.
//
// A push parser: bytes go in one at a time with the time they arrived, and
// the events they complete come out. The decoder never reads a clock; the
// caller asks for Deadline() and calls Expire() when that time has come, so
// every timing rule can be tested with made-up times.
//
// What it understands: printable and control characters, UTF-8 characters
// that have a CP437 code, the cursor, editing and function keys in their
// xterm / vt220 / rxvt / linux-console / tmux forms, ESC + letter as an Alt
// chord (ESC before any other key is the Esc key, then that key), the key
// reports of the kitty keyboard protocol (presses and repeats as keys,
// releases dropped, the Alt key itself as Alt going down and up), and xterm
// mouse reports (SGR 1006, with the older X10 form as a fallback). Anything
// else that starts like an escape sequence is swallowed whole, so no stray
// byte of it ever arrives as a key.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "platform/kitty_key_report.h"

namespace krv {

class InputDecoder {
 public:
  // An ESC with nothing after it for this long is the Esc key; a key that
  // follows it sooner makes an Alt chord.
  static constexpr double kEscTimeoutMs = 50;
  // A sequence that has got past "ESC [" but never finishes is dropped after
  // this long (a report split across a slow link needs more than 50 ms).
  static constexpr double kSequenceTimeoutMs = 400;

  // Takes one byte that arrived at nowMs and appends the events it completes.
  void Feed(unsigned char byte, double nowMs, std::vector<InputEvent>& out);
  // Settles whatever is pending once its time has run out by nowMs.
  void Expire(double nowMs, std::vector<InputEvent>& out);
  // When Expire has something to settle, if anything is pending.
  std::optional<double> Deadline() const;
  bool Pending() const { return !buffer_.empty(); }

 private:
  // kComplete: `used` bytes made zero or more events. kPartial: more bytes
  // are needed. kInvalid: the first `used` bytes are no event and go.
  enum class Parse { kComplete, kPartial, kInvalid };
  Parse TryParse(std::vector<InputEvent>& out, size_t& used);
  Parse ParseEscape(std::vector<InputEvent>& out, size_t& used);
  Parse ParseCsi(std::vector<InputEvent>& out, size_t& used);
  Parse ParseSs3(std::vector<InputEvent>& out, size_t& used) const;
  Parse ParseX10Mouse(std::vector<InputEvent>& out, size_t& used);
  // A key that does not start with ESC, at buffer_[from]; `code` is left
  // empty for a character that has no key code here.
  Parse ParsePlainKey(size_t from, std::string& code, size_t& used) const;
  void Drain(double nowMs, std::vector<InputEvent>& out);
  // A "CSI ... u" key report.
  void KeyReportEvents(const KeyReport& report, std::vector<InputEvent>& out);
  // Follows the Alt key from the modifiers every key report carries.
  void NoteAltState(const KeyReport& report, std::vector<InputEvent>& out);

  std::string buffer_;    // bytes of an event not yet complete
  double startedMs_ = 0;  // when the first of them arrived
  // An over-long sequence was cut off: its remaining bytes, up to its final
  // byte, are swallowed too.
  bool skippingRest_ = false;
  // X10 reports say "released" without saying which button: remember it.
  int x10Held_ = -1;
  // The Alt key is down, as the terminal reported it.
  bool altDown_ = false;
};

// A CP437 code as the key code the keyboard queue holds.
std::string KeyCodeOf(unsigned char code);
// A typed character (Unicode) as its key code; empty when it has none.
std::string KeyCodeOfCharacter(char32_t c);

}  // namespace krv
