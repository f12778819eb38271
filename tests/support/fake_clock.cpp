#include "support/fake_clock.h"

#include <cmath>
#include <ctime>

namespace krv {

LocalTime FakeClock::Local() const {
  // Civil time from the start time plus the elapsed milliseconds, through
  // time_t in UTC so that no time zone interferes.
  std::tm parts{};
  parts.tm_year = start_.year - 1900;
  parts.tm_mon = start_.month - 1;
  parts.tm_mday = start_.day;
  parts.tm_hour = start_.hour;
  parts.tm_min = start_.minute;
  parts.tm_sec = start_.second;
  const double totalMs = start_.millisecond + nowMs_;
  const std::time_t base = timegm(&parts) + static_cast<std::time_t>(totalMs / 1000);
  std::tm out{};
  gmtime_r(&base, &out);
  return LocalTime{out.tm_year + 1900,
                   out.tm_mon + 1,
                   out.tm_mday,
                   out.tm_hour,
                   out.tm_min,
                   out.tm_sec,
                   static_cast<int>(std::fmod(totalMs, 1000))};
}

}  // namespace krv
