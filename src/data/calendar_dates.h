// The Gregorian calendar as the programs need it: leap years, month
// lengths and weekdays, through <chrono> (proleptic, so years before 1582
// follow the same rules).
#pragma once

#include <chrono>

namespace krv {

constexpr bool IsLeapYear(int year) { return std::chrono::year{year}.is_leap(); }

// The days of month 1-12 of year; 0 for a month outside 1-12.
constexpr int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Whether year-month-day is a real date.
constexpr bool IsRealDate(int year, int month, int day) {
  return day >= 1 && day <= DaysInMonth(year, month);
}

// The weekday of a real date, 0 for Sunday to 6 for Saturday.
inline int WeekdayOf(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
}

}  // namespace krv
