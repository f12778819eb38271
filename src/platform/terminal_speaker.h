// The speaker on a terminal: the bell is the terminal's bell; tones take
// their time in silence, so that sounds keep the pace they have on the PC.
#pragma once

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/speaker.h"

namespace krv {

class TerminalSpeaker : public Speaker {
 public:
  TerminalSpeaker(Display& display, Clock& clock) : display_(display), clock_(clock) {}
  void Tone(double, double ms) override { clock_.SleepMs(ms); }
  void Off() override {}
  void Bell() override { display_.Bell(); }

 private:
  Display& display_;
  Clock& clock_;
};

}  // namespace krv
