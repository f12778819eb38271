#include "cli/date_text.h"

#include <array>

namespace krv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsRealDate(int year, int month, int day) {
  return year >= 1900 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

// Reads between min and max digits at pos; -1 when fewer than min are there.
int Digits(std::string_view text, size_t& pos, size_t min, size_t max) {
  size_t count = 0;
  int value = 0;
  while (count < max && pos < text.size() && IsDigit(text[pos])) {
    value = value * 10 + (text[pos++] - '0');
    ++count;
  }
  return count < min ? -1 : value;
}

// Exactly count digits at pos, and no digit after them.
int DigitsExactly(std::string_view text, size_t& pos, size_t count) {
  const int value = Digits(text, pos, count, count);
  return value < 0 || (pos < text.size() && IsDigit(text[pos])) ? -1 : value;
}

void SkipBlanks(std::string_view text, size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
}

bool TakeWord(std::string_view text, size_t& pos, std::string_view lowerWord) {
  if (text.size() - pos < lowerWord.size()) return false;
  for (size_t i = 0; i < lowerWord.size(); ++i) {
    if (Lower(text[pos + i]) != lowerWord[i]) return false;
  }
  pos += lowerWord.size();
  return true;
}

// A time of day at pos to the end of the text: H:MM, H:MM:SS or with a
// fraction of a second, then optionally AM or PM, then optionally Z or an
// offset from UTC (+HH:MM, -HHMM).
bool IsTimeOfDay(std::string_view text, size_t pos) {
  const int hour = Digits(text, pos, 1, 2);
  if (hour < 0 || pos >= text.size() || text[pos++] != ':') return false;
  const int minute = DigitsExactly(text, pos, 2);
  if (minute < 0 || minute > 59) return false;
  if (pos < text.size() && text[pos] == ':') {
    ++pos;
    const int second = DigitsExactly(text, pos, 2);
    if (second < 0 || second > 59) return false;
    if (pos < text.size() && text[pos] == '.') {
      ++pos;
      if (Digits(text, pos, 1, 9) < 0) return false;
      while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
  }
  SkipBlanks(text, pos);
  if (TakeWord(text, pos, "am") || TakeWord(text, pos, "pm")) {
    if (hour < 1 || hour > 12) return false;
    SkipBlanks(text, pos);
  } else if (hour > 23) {
    return false;
  }
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    ++pos;
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    if (pos - start == 4) {  // +HHMM
      size_t at = start;
      const int hours = Digits(text, at, 2, 2), minutes = Digits(text, at, 2, 2);
      if (hours > 14 || minutes > 59) return false;
    } else if (pos - start == 2) {  // +HH or +HH:MM
      size_t at = start;
      if (Digits(text, at, 2, 2) > 14) return false;
      if (pos < text.size() && text[pos] == ':') {
        ++pos;
        const int minutes = DigitsExactly(text, pos, 2);
        if (minutes < 0 || minutes > 59) return false;
      }
    } else {
      return false;
    }
  }
  return pos == text.size();
}

// What may follow a date: nothing, or a time of day after "T" or blanks.
bool IsTimePartOrEnd(std::string_view text, size_t pos) {
  if (pos == text.size()) return true;
  if (text[pos] == 'T') return IsTimeOfDay(text, pos + 1);
  if (text[pos] != ' ') return false;
  SkipBlanks(text, pos);
  return pos == text.size() || IsTimeOfDay(text, pos);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A month name at pos, full or its first three letters ("Sept" too), any
// case; 0 when there is none.
int MonthByName(std::string_view text, size_t& pos) {
  static constexpr std::array<std::string_view, 12> kNames{
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  size_t end = pos;
  while (end < text.size() && IsLetter(text[end])) ++end;
  const size_t length = end - pos;
  if (length < 3 || length > 9) return 0;
  char word[9];
  for (size_t i = 0; i < length; ++i) word[i] = Lower(text[pos + i]);
  const std::string_view lower(word, length);
  for (size_t m = 0; m < kNames.size(); ++m) {
    if (lower == kNames[m] || (length == 3 && kNames[m].substr(0, 3) == lower) ||
        (lower == "sept" && m == 8)) {
      pos = end;
      return static_cast<int>(m) + 1;
    }
  }
  return 0;
}

// The parts of a date in a common form; order says which of two numbers
// before a year is the month. False when the text is no date of these forms.
struct DateParts {
  int year = -1;
  int month = -1;
  int day = -1;
  bool twoNumbers = false;  // N/N/YYYY: month and day hold the two numbers as written
  char separator = '/';
};

bool ReadCommonForm(std::string_view text, DateParts& parts) {
  size_t pos = 0;
  if (text.size() >= 4 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) &&
      IsDigit(text[3])) {
    parts.year = Digits(text, pos, 4, 4);
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '/')) {
      const char separator = text[pos++];
      parts.month = Digits(text, pos, 1, 2);
      if (parts.month < 0 || pos >= text.size() || text[pos++] != separator) return false;
      parts.day = Digits(text, pos, 1, 2);
    } else {
      parts.month = Digits(text, pos, 2, 2);
      parts.day = DigitsExactly(text, pos, 2);
    }
    return parts.month >= 0 && parts.day >= 0 && IsTimePartOrEnd(text, pos);
  }
  if (!text.empty() && IsDigit(text[0])) {
    const int first = Digits(text, pos, 1, 2);
    if (pos < text.size() && (text[pos] == '/' || text[pos] == '.' || text[pos] == '-')) {
      const char separator = text[pos++];
      if (pos < text.size() && IsLetter(text[pos])) {
        // 12-Jun-1982
        parts.day = first;
        parts.month = MonthByName(text, pos);
        if (parts.month == 0 || pos >= text.size() || text[pos++] != separator) return false;
      } else {
        parts.month = first;
        parts.day = Digits(text, pos, 1, 2);
        parts.twoNumbers = true;
        parts.separator = separator;
        if (parts.day < 0 || pos >= text.size() || text[pos++] != separator) return false;
      }
    } else if (pos < text.size() && text[pos] == ' ') {
      // 12 June 1982
      parts.day = first;
      SkipBlanks(text, pos);
      parts.month = MonthByName(text, pos);
      if (parts.month == 0) return false;
      if (pos < text.size() && text[pos] == ',') ++pos;
      if (pos >= text.size() || text[pos] != ' ') return false;
      SkipBlanks(text, pos);
    } else {
      return false;
    }
    parts.year = DigitsExactly(text, pos, 4);
    return parts.year >= 0 && IsTimePartOrEnd(text, pos);
  }
  // June 12, 1982
  parts.month = MonthByName(text, pos);
  if (parts.month == 0 || pos >= text.size() || (text[pos] != ' ' && text[pos] != '-')) {
    return false;
  }
  ++pos;
  SkipBlanks(text, pos);
  parts.day = Digits(text, pos, 1, 2);
  if (parts.day < 0) return false;
  if (pos < text.size() && text[pos] == ',') ++pos;
  if (pos >= text.size() || (text[pos] != ' ' && text[pos] != '-')) return false;
  ++pos;
  SkipBlanks(text, pos);
  parts.year = DigitsExactly(text, pos, 4);
  return parts.year >= 0 && IsTimePartOrEnd(text, pos);
}

std::optional<std::string> FormattedForm(std::string_view text, std::string_view format) {
  size_t pos = 0;
  int year = -1, month = -1, day = -1;
  for (size_t f = 0; f < format.size(); ++f) {
    if (format[f] != '%' || f + 1 == format.size()) {
      if (pos >= text.size() || text[pos] != format[f]) return std::nullopt;
      ++pos;
      continue;
    }
    switch (format[++f]) {
      case 'Y':
        year = Digits(text, pos, 4, 4);
        break;
      case 'y': {
        const int yy = Digits(text, pos, 2, 2);
        year = yy < 0 ? -1 : (yy > 50 ? 1900 : 2000) + yy;
        break;
      }
      case 'm':
        month = Digits(text, pos, 1, 2);
        break;
      case 'd':
        day = Digits(text, pos, 1, 2);
        break;
      case 'b':
      case 'B':
        month = MonthByName(text, pos);
        if (month == 0) return std::nullopt;
        break;
      case '%':
        if (pos >= text.size() || text[pos++] != '%') return std::nullopt;
        continue;
      default:
        return std::nullopt;
    }
    if ((format[f] == 'Y' || format[f] == 'y') && year < 0) return std::nullopt;
    if (format[f] == 'm' && month < 0) return std::nullopt;
    if (format[f] == 'd' && day < 0) return std::nullopt;
  }
  if (!IsTimePartOrEnd(text, pos)) return std::nullopt;
  return DateKeyOf(year, month, day);
}

}  // namespace

std::optional<std::string> DateKeyOf(int year, int month, int day) {
  if (!IsRealDate(year, month, day)) return std::nullopt;
  std::string key(8, '0');
  const int value[] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10,
                       month / 10,  month % 10,      day / 10,       day % 10};
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<char>('0' + value[i]);
  return key;
}

std::optional<std::string> ParseDateKey(std::string_view text, std::string_view format,
                                        DateOrder order) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  if (!format.empty()) return FormattedForm(text, format);
  DateParts parts;
  if (!ReadCommonForm(text, parts)) return std::nullopt;
  if (parts.twoNumbers && order == DateOrder::DayFirst) std::swap(parts.month, parts.day);
  return DateKeyOf(parts.year, parts.month, parts.day);
}

DateShape SurveyDate(std::string_view text) {
  text = Trim(text);
  DateParts parts;
  DateShape shape;
  if (text.empty()) return shape;
  if (!ReadCommonForm(text, parts)) {
    // A date whose time of day is wrong is still a date of its column.
    const size_t time = text.find_first_of("T ", 1);
    if (time == std::string_view::npos || time < 6) return shape;
    parts = {};
    if (!ReadCommonForm(text.substr(0, time), parts)) return shape;
  }
  shape.form = true;
  if (!parts.twoNumbers) {
    shape.date = IsRealDate(parts.year, parts.month, parts.day);
    return shape;
  }
  shape.twoNumbers = true;
  shape.first = parts.month;
  shape.second = parts.day;
  shape.separator = parts.separator;
  shape.date = IsRealDate(parts.year, parts.month, parts.day) ||
               IsRealDate(parts.year, parts.day, parts.month);
  return shape;
}

std::string DateFormatError(std::string_view format) {
  bool year = false, month = false, day = false;
  for (size_t f = 0; f < format.size(); ++f) {
    if (format[f] != '%') continue;
    if (f + 1 == format.size()) return "\"%\" at the end of the format";
    switch (format[++f]) {
      case 'Y':
      case 'y':
        year = true;
        break;
      case 'm':
      case 'b':
      case 'B':
        month = true;
        break;
      case 'd':
        day = true;
        break;
      case '%':
        break;
      default:
        return std::string("unknown directive %") + format[f] + " (known: %Y %y %m %d %b %B %%)";
    }
  }
  if (!year) return "no year in the format (%Y or %y)";
  if (!month) return "no month in the format (%m, %b or %B)";
  if (!day) return "no day in the format (%d)";
  return {};
}

std::string IsoDate(std::string_view dateKey) {
  if (dateKey.size() != 8) return std::string(dateKey);
  for (char c : dateKey) {
    if (!IsDigit(c)) return std::string(dateKey);
  }
  std::string iso;
  iso.reserve(10);
  iso.append(dateKey.substr(0, 4)).append("-").append(dateKey.substr(4, 2)).append("-");
  iso.append(dateKey.substr(6, 2));
  return iso;
}

}  // namespace krv
