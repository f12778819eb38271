#include "platform/platform.h"

namespace krv {

Platform::Platform(Clock& clockIn, EventSource& inputIn, Display& displayIn, Speaker& speakerIn,
                   Printer& printerIn, Launcher& launcherIn)
    : clock(clockIn),
      input(inputIn),
      display(displayIn),
      speaker(speakerIn),
      printer(printerIn),
      launcher(launcherIn) {
  mouse.SetPresent(input.ReportsMouse());
}

void Platform::Apply(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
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
  }
}

void Platform::Pump() {
  pending_.clear();
  input.Wait(0, pending_);
  Apply(pending_);
}

void Platform::Flush() { display.Flush(console, mouse.Overlay()); }

void Platform::Idle(int maxMs) {
  Flush();
  pending_.clear();
  input.Wait(maxMs, pending_);
  Apply(pending_);
}

void Platform::Delay(double ms) {
  Flush();
  clock.SleepMs(ms);
}

}  // namespace krv
