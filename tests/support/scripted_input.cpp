/*
 * Plays a queue of timed input steps to a program that polls for events, moving a fake clock
 * instead of sleeping. The builder methods all end in Event, which queues a step, or in Pause,
 * which lengthens the next one; Wait then takes steps off the front as they fall due.
 */
#include "support/scripted_input.h"

namespace krv {

namespace {
constexpr double kExhaustedAfterMs = 10 * 60 * 1000.0;
}

void ScriptedInput::Wait(int maxMs, std::vector<InputEvent>& out) {
  if (steps_.empty()) {
    clock_.Advance(maxMs);
    idleAfterEndMs_ += maxMs;
    if (idleAfterEndMs_ > kExhaustedAfterMs) throw ScriptExhausted();
    return;
  }
  // The due time is fixed once per front step, so short waits add up: with a pause of 100, waits
  // of 30 advance 30, 30 and 30, and the fourth delivers after 10 more.
  if (!armed_) {
    dueMs_ = clock_.NowMs() + steps_.front().pauseMs;
    armed_ = true;
  }
  const double limit = clock_.NowMs() + maxMs;
  if (dueMs_ > limit) {
    clock_.Advance(maxMs);
    return;
  }
  clock_.Advance(dueMs_ - clock_.NowMs());
  // Deliver the front step and every following step with no pause.
  do {
    out.push_back(steps_.front().event);
    steps_.pop_front();
  } while (!steps_.empty() && steps_.front().pauseMs <= 0);
  // The next Wait sets a new due time, counted from the clock as it then stands.
  armed_ = false;
  idleAfterEndMs_ = 0;
}

ScriptedInput& ScriptedInput::Event(InputEvent e, double pauseMs) {
  steps_.push_back(Step{std::move(e), pauseMs + extraPauseMs_});
  // The extra pause is spent on one step: Pause(50) before Key("a", 20) gives that key a pause of
  // 70.
  extraPauseMs_ = 0;
  return *this;
}

ScriptedInput& ScriptedInput::Key(const std::string& code, double pauseMs) {
  return Event(InputEvent::Key(code), pauseMs);
}

ScriptedInput& ScriptedInput::Type(const std::string& text, double pauseMs) {
  // The pause applies before every character; with 0 the characters after the first arrive in the
  // same Wait as it.
  for (char c : text) Key(std::string(1, c), pauseMs);
  return *this;
}

ScriptedInput& ScriptedInput::Extended(int scanCode, double pauseMs) {
  return Key(ExtendedKey(scanCode), pauseMs);
}

ScriptedInput& ScriptedInput::Alt(const std::string& code, double pauseMs) {
  return Event(InputEvent::AltChord(code), pauseMs);
}

ScriptedInput& ScriptedInput::AltTap(double pauseMs) {
  return Event(InputEvent::AltTap(), pauseMs);
}

ScriptedInput& ScriptedInput::Press(int which, int row, int col, double pauseMs) {
  return Event(InputEvent::Press(which, row, col), pauseMs);
}

ScriptedInput& ScriptedInput::Release(int which, int row, int col, double pauseMs) {
  return Event(InputEvent::Release(which, row, col), pauseMs);
}

ScriptedInput& ScriptedInput::Click(int which, int row, int col, double pauseMs) {
  // The release comes a little after the press, as from a hand on a mouse,
  // so that polling loops see the button held at least once.
  Press(which, row, col, pauseMs);
  return Release(which, row, col, 30);
}

ScriptedInput& ScriptedInput::Move(int row, int col, double pauseMs) {
  return Event(InputEvent::Move(row, col), pauseMs);
}

ScriptedInput& ScriptedInput::Pause(double ms) {
  extraPauseMs_ += ms;
  return *this;
}

}  // namespace krv
