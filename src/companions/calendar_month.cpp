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

constexpr int kEpochYear = 1899;  // 1 January was a Sunday

// Weekdays a whole year moves the next one on by: 365 days are 52 weeks
// and one day.
int YearShift(int year) { return IsLeapYear(year) ? 2 : 1; }

}  // namespace

std::span<const CalendarMonth> MonthTable() { return kMonths; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

MonthShape ShapeOfMonth(int year, int month) {
  if (month < 1 || month > 12) return {0, 0};
  int total = 0;
  for (int k = kEpochYear; k < year; ++k) total = (total + YearShift(k)) % 7;
  for (int k = year; k < kEpochYear; ++k) total = (total + 7 - YearShift(k)) % 7;
  for (int m = 1; m < month; ++m) total += kMonths[m - 1].days;
  int days = kMonths[month - 1].days;
  if (IsLeapYear(year)) {
    if (month > 2) total += 1;
    if (month == 2) days += 1;
  }
  return {total % 7, days};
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
