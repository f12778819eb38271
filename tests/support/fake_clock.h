// The clock of the tests.
#pragma once

#include "platform/clock.h"

namespace krv {

// A clock for tests: starts at a set local time and moves only when told to
// or when the program waits.
class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalTime start = LocalTime{1997, 3, 15, 10, 0, 0, 0}) : start_(start) {}
  double NowMs() const override { return nowMs_; }
  LocalTime Local() const override;
  void SleepMs(double ms) override { Advance(ms); }
  void Advance(double ms) {
    if (ms > 0) nowMs_ += ms;
  }
  void SetLocal(LocalTime start) { start_ = start; }

 private:
  LocalTime start_;
  double nowMs_ = 0;
};

}  // namespace krv
