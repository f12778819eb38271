// The PC speaker and the console bell.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"

namespace krv {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sounds a tone and returns when it has played to its end.
  virtual void Tone(double hz, double ms) = 0;
  virtual void Off() = 0;
  virtual void Bell() = 0;
};

// What a recording speaker heard.
struct SoundEvent {
  enum class Kind { kTone, kOff, kBell };
  Kind kind = Kind::kTone;
  double hz = 0;
  double ms = 0;
};

// Records every sound and lets the clock run for the length of each tone.
class RecordingSpeaker : public Speaker {
 public:
  explicit RecordingSpeaker(Clock& clock) : clock_(clock) {}
  void Tone(double hz, double ms) override {
    events_.push_back({SoundEvent::Kind::kTone, hz, ms});
    clock_.SleepMs(ms);
  }
  void Off() override { events_.push_back({SoundEvent::Kind::kOff, 0, 0}); }
  void Bell() override { events_.push_back({SoundEvent::Kind::kBell, 0, 0}); }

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
  Clock& clock_;
  std::vector<SoundEvent> events_;
};

}  // namespace krv
