#include "companions/calendar_month.h"

#include <array>

namespace krv {

namespace {

constexpr std::array<CalendarMonth, 12> kMonths{{{31, "JAN"},
                                                 {28, "FEB"},
                                                 {31, "MAR"},
                                                 {30, "APR"},
                                                 {31, "MAY"},
                                                 {30, "JUNE"},
                                                 {31, "JULY"},
                                                 {31, "AUG"},
                                                 {30, "SEP"},
                                                 {31, "OCT"},
                                                 {30, "NOV"},
                                                 {31, "DEC"}}};

}  // namespace

std::span<const CalendarMonth> MonthTable() { return kMonths; }

MonthShape ShapeOfMonth(int year, int month) {
  if (month < 1 || month > 12) return {0, 0};
  return {WeekdayOf(year, month, 1), DaysInMonth(year, month)};
}

void StepMonth(int& year, int& month, int delta) {
  int y = year;
  int m = month + delta;
  if (m > 12) {
    m = 1;
    ++y;
  } else if (m < 1) {
    m = 12;
    --y;
  }
  if (y < kFirstCalendarYear || y > kLastCalendarYear) return;
  year = y;
  month = m;
}

}  // namespace krv
