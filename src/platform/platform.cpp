/*
 * Carries input from the event source to the keyboard and mouse, and shows the screen before time
 * passes. Receive queues events in waiting_, and ApplyWaiting passes a leading run of them to
 * ApplyOne, leaving the rest in order for a later turn. Pump polls only when that queue is empty,
 * whereas Idle serves the queue before it blocks. Delay reads no input at all.
 */
#include "platform/platform.h"

namespace krv {

namespace {

bool IsAltEvent(const InputEvent& e) {
  return e.kind == InputEvent::Kind::kAltChord || e.kind == InputEvent::Kind::kAltTap ||
         e.kind == InputEvent::Kind::kAltPress;
}

}  // namespace

Platform::Platform(Clock& clockIn, EventSource& inputIn, Display& displayIn, Speaker& speakerIn,
                   Printer& printerIn, Launcher& launcherIn)
    : clock(clockIn),
      input(inputIn),
      display(displayIn),
      speaker(*this, speakerIn),
      printer(printerIn),
      launcher(launcherIn) {
  mouse.SetPresent(input.ReportsMouse());
}

void Platform::Receive(std::vector<InputEvent>& events) {
  for (InputEvent& e : events) {
    // A resize skips the queue, so it is noted even while the display can't show the screen and
    // other input is held.
    if (e.kind == InputEvent::Kind::kResize) {
      resized = true;
      display.Forget();
      continue;
    }
    // Only the last of several moves in a row matters.
    if (e.kind == InputEvent::Kind::kMouseMove && !waiting_.empty() &&
        waiting_.back().kind == InputEvent::Kind::kMouseMove) {
      // Only the newest entry is replaced, so a move never jumps over a press or release queued
      // before it.
      waiting_.back() = e;
      continue;
    }
    // Once the queue is full, the newest events are dropped and the older ones kept.
    if (waiting_.size() < kMaxWaiting) waiting_.push_back(std::move(e));
  }
  events.clear();
}

void Platform::ApplyOne(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::kKey:
      mouse.ForgetButtons();
      keyboard.PushKey(e.key);
      break;
    case InputEvent::Kind::kAltChord:
      mouse.ForgetButtons();
      keyboard.PushAltChord(e.key);
      break;
    case InputEvent::Kind::kAltTap:
      mouse.ForgetButtons();
      keyboard.TapAlt();
      break;
    case InputEvent::Kind::kAltPress:
      keyboard.PressAlt();
      break;
    case InputEvent::Kind::kAltRelease:
      keyboard.ReleaseAlt();
      break;
    case InputEvent::Kind::kMousePress:
      mouse.Press(e.button, e.row, e.col);
      break;
    case InputEvent::Kind::kMouseRelease:
      mouse.Release(e.button, e.row, e.col);
      break;
    case InputEvent::Kind::kMouseMove:
      mouse.MoveTo(e.row, e.col);
      break;
    case InputEvent::Kind::kResize:
      resized = true;
      break;
  }
}

bool Platform::ApplyWaiting(bool atWait) {
  if (waiting_.empty() || !display.Showing()) return false;
  int pressedNow = 0;  // buttons pressed in this turn
  size_t applied = 0;
  for (; applied < waiting_.size(); ++applied) {
    const InputEvent& e = waiting_[applied];
    // pressedNow starts empty each turn: for press, release, key in one batch, the first turn
    // applies the press and the next one the release and the key.
    if (e.kind == InputEvent::Kind::kMouseRelease && (pressedNow & (1 << e.button))) break;
    const bool alt = IsAltEvent(e);
    if (alt && !atWait) break;
    if (e.kind == InputEvent::Kind::kMousePress) pressedNow |= 1 << e.button;
    ApplyOne(e);
    if (alt) {
      ++applied;
      break;
    }
  }
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(applied));
  return applied > 0;
}

void Platform::Pump() {
  // Applying the queue here would let a mere poll deliver a release that was held back for the
  // next wait.
  if (!waiting_.empty()) return;  // keep the order: what waits comes first
  input.Wait(0, arrived_);
  Receive(arrived_);
  ApplyWaiting(false);
}

void Platform::Flush() { display.Flush(console, mouse.Overlay()); }

void Platform::Idle(int maxMs) {
  Flush();
  // Returning without blocking lets the program react to what was just applied. While the display
  // isn't showing this yields false, so Idle goes on to wait instead of spinning.
  if (ApplyWaiting(true)) return;
  input.Wait(maxMs, arrived_);
  Receive(arrived_);
  ApplyWaiting(true);
}

void Platform::TimedSpeaker::Tone(double hz, double ms) {
  device_.Tone(hz, ms);
  platform_.Delay(ms);
}

void Platform::Delay(double ms) {
  Flush();
  clock.SleepMs(ms);
}

}  // namespace krv
