// A platform for timing screens in-process: the displays draw into the
// console only, and a clock lets every wait pass at once while it adds up
// the time the screens asked to wait (their animations), so that the work
// and the animation can be reported apart. Keys come from a list, one at
// each wait for input.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace bench {

class InstantClock : public krv::Clock {
 public:
  double NowMs() const override { return nowMs_; }
  krv::LocalTime Local() const override { return {}; }
  void SleepMs(double ms) override {
    nowMs_ += ms;
    sleptMs_ += ms;
  }
  void Advance(double ms) { nowMs_ += ms; }
  // The time the screens slept (Delay: their animations and tones), apart
  // from the time they waited for a key.
  double SleptMs() const { return sleptMs_; }

 private:
  double nowMs_ = 0;
  double sleptMs_ = 0;
};

// Delivers its keys one at a time, each a second of waiting after the one
// before, as a person types: a key typed ahead of an animation would be
// swept away with the type-ahead, as it is for a person. A wait that
// delivers nothing passes its time on the clock.
class KeyList : public krv::EventSource {
 public:
  explicit KeyList(InstantClock& clock) : clock_(clock) {}
  void Add(const std::string& keys) {
    for (char c : keys) keys_.emplace_back(1, c);
  }
  void Wait(int maxMs, std::vector<krv::InputEvent>& out) override {
    if (maxMs > 0 && !keys_.empty() && clock_.NowMs() >= dueMs_) {
      out.push_back(krv::InputEvent::Key(keys_.front()));
      keys_.pop_front();
      dueMs_ = clock_.NowMs() + kPauseMs;
      return;
    }
    if (maxMs > 0) clock_.Advance(maxMs);
  }
  bool ReportsMouse() const override { return false; }
  bool Done() const { return keys_.empty(); }

 private:
  static constexpr double kPauseMs = 1000;
  InstantClock& clock_;
  std::deque<std::string> keys_;
  double dueMs_ = 0;
};

class NoDisplay : public krv::Display {
 public:
  void Flush(krv::Console& console, const std::optional<krv::PointerOverlay>&) override {
    console.ClearDamage();
  }
  void Bell() override {}
};
class NoSpeaker : public krv::Speaker {
 public:
  void Tone(double, double) override {}
  void Off() override {}
  void Bell() override {}
};
class NoPrinter : public krv::Printer {
 public:
  bool Write(std::string_view) override { return true; }
};
class NoLauncher : public krv::Launcher {
 public:
  int RunShell(const krv::ShellStart&) override { return 0; }
  int RunProgram(const std::vector<std::string>&) override { return 0; }
  bool ReplaceWith(const std::vector<std::string>&) override { return false; }
};

// Everything a screen needs, the keys in a list.
struct BenchPlatform {
  InstantClock clock;
  KeyList keys{clock};
  NoDisplay display;
  NoSpeaker speaker;
  NoPrinter printer;
  NoLauncher launcher;
  krv::Platform p{clock, keys, display, speaker, printer, launcher};
};

}  // namespace bench
