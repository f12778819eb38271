// The calendar's arithmetic: the month table, leap years, and where a month
// starts in the week and how long it is.
#pragma once

#include <span>
#include <string_view>

#include "data/calendar_dates.h"

namespace krv {

struct CalendarMonth {
  int days;               // February: 28
  std::string_view name;  // "JAN" ... "DEC"; "JUNE" and "JULY" in full
};

// The twelve months in calendar order.
std::span<const CalendarMonth> MonthTable();

struct MonthShape {
  int firstWeekday;  // 0 Sunday ... 6 Saturday
  int days;
};

// Counted from 1 January 1899, a Sunday (backwards for earlier years).
MonthShape ShapeOfMonth(int year, int month);

// The earliest and the latest year the calendar steps to.
inline constexpr int kFirstCalendarYear = 1;
inline constexpr int kLastCalendarYear = 9999;

// One month forward (delta 1) or back (-1): after December comes January of
// the next year, before January December of the one before. A step beyond
// the first or the last calendar year changes nothing.
void StepMonth(int& year, int& month, int delta);

}  // namespace krv
