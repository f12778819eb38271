// Drawing dates as they appear in files made by other programs, turned into
// the date key (YYYYMMDD) of a drawing record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace krv {

// The date key of a text in one of the common forms: YYYY-MM-DD, MM/DD/YYYY
// (also M/D/YYYY), YYYYMMDD, each optionally followed by a time part after a
// "T" or a blank (2015-10-07T00:00:00, 10/07/2015 20:59). With a format, the
// text must match it instead: %Y four-digit year, %y two-digit year (51-99
// are 1951-1999, 00-50 are 2000-2050, as in drawing entry), %m and %d month
// and day with one or two digits, %b a month name (January or Jan, any
// case), %% a percent sign; any other character stands for itself, and a
// time part may follow the matched text. Only real calendar dates of the
// years 1900-2099 are accepted.
std::optional<std::string> ParseDateKey(std::string_view text, std::string_view format = {});

// "YYYY-MM-DD" for a date key, the key itself when it is not 8 digits.
std::string IsoDate(std::string_view dateKey);

}  // namespace krv
