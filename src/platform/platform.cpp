#include "platform/platform.h"

namespace krv {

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

void Platform::Apply(std::vector<InputEvent>& events) {
  int pressedNow = 0;  // buttons pressed in this batch
  for (size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    if (e.kind == InputEvent::Kind::kMouseRelease && (pressedNow & (1 << e.button))) {
      deferred_.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
      return;
    }
    if (e.kind == InputEvent::Kind::kMousePress) pressedNow |= 1 << e.button;
    switch (e.kind) {
      case InputEvent::Kind::kKey:
        keyboard.PushKey(e.key);
        break;
      case InputEvent::Kind::kAltChord:
        keyboard.PushAltChord(e.key);
        break;
      case InputEvent::Kind::kAltTap:
        keyboard.TapAlt();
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
    const bool alt = e.kind == InputEvent::Kind::kAltTap || e.kind == InputEvent::Kind::kAltChord;
    if (alt && i + 1 < events.size()) {
      deferred_.assign(events.begin() + static_cast<std::ptrdiff_t>(i) + 1, events.end());
      return;
    }
  }
}

void Platform::Pump() {
  if (!deferred_.empty()) return;  // keep the order: the deferred come first
  pending_.clear();
  input.Wait(0, pending_);
  Apply(pending_);
}

void Platform::Flush() { display.Flush(console, mouse.Overlay()); }

void Platform::Idle(int maxMs) {
  Flush();
  if (!deferred_.empty()) {
    pending_.swap(deferred_);
    deferred_.clear();
    Apply(pending_);
    return;
  }
  pending_.clear();
  input.Wait(maxMs, pending_);
  Apply(pending_);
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
