// A speaker for tests: records every sound with the time it started.
//
// Like every speaker device it only starts a tone; the platform lets the
// tone's time pass (through its fake clock), so the recorded start times
// show the tones following one another.
#pragma once

#include <vector>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace krv {

// What a recording speaker heard.
struct SoundEvent {
  enum class Kind { kTone, kOff, kBell };
  Kind kind = Kind::kTone;
  double hz = 0;
  double ms = 0;
  double atMs = 0;  // the clock's time when it sounded
};

class RecordingSpeaker : public Speaker {
 public:
  explicit RecordingSpeaker(const Clock& clock) : clock_(clock) {}
  void Tone(double hz, double ms) override {
    events_.push_back({SoundEvent::Kind::kTone, hz, ms, clock_.NowMs()});
  }
  void Off() override { events_.push_back({SoundEvent::Kind::kOff, 0, 0, clock_.NowMs()}); }
  void Bell() override { events_.push_back({SoundEvent::Kind::kBell, 0, 0, clock_.NowMs()}); }

  const std::vector<SoundEvent>& Events() const { return events_; }
  std::vector<double> ToneFrequencies() const {
    std::vector<double> out;
    for (const auto& e : events_)
      if (e.kind == SoundEvent::Kind::kTone) out.push_back(e.hz);
    return out;
  }
  int BellCount() const {
    int n = 0;
    for (const auto& e : events_) n += e.kind == SoundEvent::Kind::kBell;
    return n;
  }
  void Clear() { events_.clear(); }

 private:
  const Clock& clock_;
  std::vector<SoundEvent> events_;
};

}  // namespace krv
