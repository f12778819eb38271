/*
 * Derives the tick count and the seconds of the day from the virtual readings NowMs and Local, and
 * supplies both for the real machine. SystemClock counts NowMs from its own construction on the
 * steady clock, so setting the system time changes Local but not NowMs.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace krv {

std::uint16_t Clock::Ticks() const {
  // Masking a 64-bit count makes it wrap from 65535 to 0, after about an hour; 1000 ms gives 18.2,
  // so tick 18.
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(std::floor(NowMs() / kMsPerTick)) &
                                    0xFFFF);
}

double Clock::SecondsSinceMidnight() const {
  const LocalTime t = Local();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

namespace {
double MonotonicNs() {
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count());
}
}  // namespace

SystemClock::SystemClock() : startNs_(MonotonicNs()) {}

double SystemClock::NowMs() const { return (MonotonicNs() - startNs_) / 1e6; }

LocalTime SystemClock::Local() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  // Taken from the same reading as the seconds, so the two belong together.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  return LocalTime{parts.tm_year + 1900,
                   parts.tm_mon + 1,
                   parts.tm_mday,
                   parts.tm_hour,
                   parts.tm_min,
                   parts.tm_sec,
                   static_cast<int>(ms.count())};
}

void SystemClock::SleepMs(double ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

}  // namespace krv
