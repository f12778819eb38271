// The clocks: a monotonic millisecond count (from which the system tick count
// of 18.2 ticks a second is derived), the local date and time of day, and the
// passing of time. The real clock sleeps; the fake one of the tests only
// advances.
#pragma once

#include <cstdint>

namespace krv {

struct LocalTime {
  int year = 1997;
  int month = 3;
  int day = 15;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowMs() const = 0;
  virtual LocalTime Local() const = 0;
  // Lets the given time pass (a real sleep, or an advance of a fake clock).
  virtual void SleepMs(double ms) = 0;

  // The system tick count, 18.2 ticks per second, low 16 bits.
  std::uint16_t Ticks() const;
  // Seconds since midnight, with fractions.
  double SecondsSinceMidnight() const;
};

constexpr double kTicksPerSecond = 18.2;
constexpr double kMsPerTick = 1000.0 / kTicksPerSecond;

class SystemClock : public Clock {
 public:
  SystemClock();
  double NowMs() const override;
  LocalTime Local() const override;
  void SleepMs(double ms) override;

 private:
  double startNs_;
};

}  // namespace krv
