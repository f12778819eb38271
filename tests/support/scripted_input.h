// Input from a test script, timed on a fake clock.
//
// Each step waits its pause after the step before it has been delivered,
// then arrives. Waiting with nothing due advances the clock by the wait;
// once the script has run out and the program has waited a long while
// (ten minutes of fake time) the script throws ScriptExhausted, which ends a
// program that would otherwise wait for ever.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/event_source.h"
#include "platform/keyboard.h"
#include "support/fake_clock.h"

namespace krv {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("input script exhausted") {}
};

class ScriptedInput : public EventSource {
 public:
  explicit ScriptedInput(FakeClock& clock, bool mouse = true) : clock_(clock), mouse_(mouse) {}

  void Wait(int maxMs, std::vector<InputEvent>& out) override;
  bool ReportsMouse() const override { return mouse_; }

  // Script building; each returns *this so steps chain.
  ScriptedInput& Event(InputEvent e, double pauseMs = 0);
  ScriptedInput& Key(const std::string& code, double pauseMs = 0);
  // Each character of text as one key.
  ScriptedInput& Type(const std::string& text, double pauseMs = 0);
  ScriptedInput& Extended(int scanCode, double pauseMs = 0);
  ScriptedInput& Alt(const std::string& code, double pauseMs = 0);
  ScriptedInput& AltTap(double pauseMs = 0);
  ScriptedInput& Press(int which, int row, int col, double pauseMs = 0);
  ScriptedInput& Release(int which, int row, int col, double pauseMs = 0);
  // A press and its release on one cell.
  ScriptedInput& Click(int which, int row, int col, double pauseMs = 0);
  ScriptedInput& Move(int row, int col, double pauseMs = 0);
  // Nothing happens for ms, then the next step's own pause starts.
  ScriptedInput& Pause(double ms);

  bool Done() const { return steps_.empty(); }
  size_t Remaining() const { return steps_.size(); }

 private:
  struct Step {
    InputEvent event;
    double pauseMs;
  };
  FakeClock& clock_;
  bool mouse_;
  std::deque<Step> steps_;
  bool armed_ = false;  // the due time of the front step is known
  double dueMs_ = 0;
  double extraPauseMs_ = 0;
  double idleAfterEndMs_ = 0;
};

}  // namespace krv
