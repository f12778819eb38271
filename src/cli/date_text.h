// Drawing dates as they appear in files made by other programs, turned into
// the date key (YYYYMMDD) of a drawing record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace krv {

// How a date of two numbers and a year (10/07/2015) is read: which of the
// two is the month. Decided for a whole file, never row by row.
enum class DateOrder { MonthFirst, DayFirst };

// The date key of a text in one of the common forms: YYYY-MM-DD (also with
// "/"), YYYYMMDD, two numbers and a four-digit year apart by "/", "." or "-"
// read in the given order (10/07/2015, 7.10.2015), and dates with a month
// name (June 12, 1982; 12 June 1982; 12-Jun-1982; full or three letters,
// any case). Each may be followed by a time part after a "T" or a blank,
// which must be a real time of day (20:59, 23:59:59.5, 10:59 PM, 00:00Z,
// 00:00:00-05:00). With a format, the text must match it instead: %Y
// four-digit year, %y two-digit year (51-99 are 1951-1999, 00-50 are
// 2000-2050, as in drawing entry), %m and %d month and day with one or two
// digits, %b or %B a month name, %% a percent sign; any other character
// stands for itself, and a time part may follow. Only real calendar dates
// of the years 1900-2099 are accepted.
std::optional<std::string> ParseDateKey(std::string_view text, std::string_view format = {},
                                        DateOrder order = DateOrder::MonthFirst);

// What a text says about the date order of its file: a date of two numbers
// and a year gives the two numbers; other dates need no order.
struct DateShape {
  bool form = false;        // in the form of a date, whether or not it is a real one
  bool date = false;        // a real date in some order (or needing none)
  bool twoNumbers = false;  // of the form N/N/YYYY
  int first = 0;
  int second = 0;
  char separator = '/';  // between the two numbers and the year
};
DateShape SurveyDate(std::string_view text);

// Why a --date-format cannot be used (an unknown directive, or no year,
// month or day in it); empty when it can.
std::string DateFormatError(std::string_view format);

// The date key of a year, month and day given apart, when it is a real
// date of 1900-2099.
std::optional<std::string> DateKeyOf(int year, int month, int day);

// "YYYY-MM-DD" for a date key, the key itself when it is not 8 digits.
std::string IsoDate(std::string_view dateKey);

}  // namespace krv
