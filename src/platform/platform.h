// The one object handed to everything that draws or waits.
//
// It owns the console model, the keyboard and the mouse driver, and reaches
// the clock, the input source, the display, the speaker, the printer and the
// launcher through their interfaces, so that the programs run the same on the
// terminal and under test scripts.
//
// Every wait of the programs goes through Idle or Delay: they show the screen
// and then block (or, under a fake clock, advance time), so an idle program
// uses next to no processor time and no test sleeps.
#pragma once

#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/event_source.h"
#include "platform/keyboard.h"
#include "platform/launcher.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/speaker.h"

namespace krv {

class Platform {
 public:
  // The speaker as the programs use it: a tone plays to its end before Tone
  // returns. The device only starts it; the time passes through Delay, the
  // same waiting point as every other.
  class TimedSpeaker {
   public:
    TimedSpeaker(Platform& platform, Speaker& device) : platform_(platform), device_(device) {}
    void Tone(double hz, double ms);
    void Off() { device_.Off(); }
    void Bell() { device_.Bell(); }

   private:
    Platform& platform_;
    Speaker& device_;
  };

  // speaker is the device (see TimedSpeaker).
  Platform(Clock& clock, EventSource& input, Display& display, Speaker& speaker, Printer& printer,
           Launcher& launcher);
  // One platform stands for the one screen and its devices: never copied.
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Console console;
  Keyboard keyboard;
  MouseDriver mouse;

  Clock& clock;
  EventSource& input;
  Display& display;
  TimedSpeaker speaker;
  Printer& printer;
  Launcher& launcher;

  // Takes the input that has arrived, without waiting.
  //
  // A button press is always seen held for a while: when its release comes
  // in the same batch (a terminal may report a quick click at once), the
  // release and what follows it wait until the program next waits, so a
  // program that polls the button state between waits cannot miss the click.
  // An Alt event (a chord, F10, the Alt key going down) is taken only at a
  // wait, and what follows it waits for the next one: so every reader sees the
  // Alt flag before it polls a key, and the type-ahead flush of the program
  // that answers the Alt key keeps the keys typed just after it.
  // While the display cannot show the screen (a terminal too small for it),
  // input is held, in order, and taken once the screen is visible again.
  void Pump();
  // Shows the screen, then waits at most maxMs for input and takes it.
  void Idle(int maxMs = kIdleMs);
  // Shows the screen and lets the time pass (animation frames, tones); input
  // that comes meanwhile is kept for later.
  void Delay(double ms);
  // Shows the screen now.
  void Flush();

  // Set when the terminal changed size; the owner of the terminal clears it.
  bool resized = false;

  static constexpr int kIdleMs = 50;

 private:
  // Queues what the input source delivered (a change of size is noted at once).
  void Receive(std::vector<InputEvent>& events);
  // Applies waiting events by the rules of Pump; atWait when the program is
  // waiting. True when anything was applied.
  bool ApplyWaiting(bool atWait);
  void ApplyOne(const InputEvent& e);

  // Bounds the input held while the screen cannot be seen (a full keyboard
  // buffer drops what comes next).
  static constexpr size_t kMaxWaiting = 4096;
  std::vector<InputEvent> arrived_;
  std::vector<InputEvent> waiting_;
};

}  // namespace krv
