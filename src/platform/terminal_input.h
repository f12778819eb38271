// Input from the terminal: the bytes of standard input through the decoder,
// and the terminal's changes of size.
//
// Wait blocks in poll() for at most the time asked (never spinning), wakes
// early when the decoder has an Esc to settle, and reports a SIGWINCH as a
// Resize event (the signal handler only writes to a pipe that poll watches).
#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/event_source.h"
#include "platform/input_decoder.h"

namespace krv {

class TerminalInput : public EventSource {
 public:
  // Reads fd (standard input); clock gives the arrival time of the bytes.
  explicit TerminalInput(Clock& clock, int fd = 0);
  ~TerminalInput() override;
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  void Wait(int maxMs, std::vector<InputEvent>& out) override;
  bool ReportsMouse() const override { return mouse_; }
  // Called when the input ends or fails (the terminal hung up); without it
  // the input is simply no longer read.
  void OnHangUp(std::function<void()> handler) { onHangUp_ = std::move(handler); }

 private:
  // Reads what is there without blocking; false at end of input.
  bool ReadAvailable(std::vector<InputEvent>& out);

  Clock& clock_;
  int fd_;
  InputDecoder decoder_;
  // Bytes read while the terminal was being set up (keys typed early).
  std::string early_;
  bool mouse_ = false;
  bool endOfInput_ = false;
  std::function<void()> onHangUp_;
};

// Whether a terminal of this kind reports the mouse in the xterm way: it has
// a mouse key in terminfo, or its name says it descends from xterm or is one
// of the emulators known to do so.
bool TerminalLooksMouseCapable(const char* term, bool hasMouseKey);

}  // namespace krv
