#include "cli/date_text.h"

#include <array>

namespace krv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<std::string> DateKey(int year, int month, int day) {
  if (year < 1900 || year > 2099 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  std::string key(8, '0');
  const int value[] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10,
                       month / 10,  month % 10,      day / 10,       day % 10};
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<char>('0' + value[i]);
  return key;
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

// What may follow a date: nothing, or a time part after "T" or blanks.
bool IsTimePartOrEnd(std::string_view rest) {
  if (rest.empty()) return true;
  if (rest[0] != 'T' && rest[0] != ' ') return false;
  size_t pos = 0;
  while (pos < rest.size() && rest[pos] == ' ') ++pos;
  if (rest[0] == 'T') pos = 1;
  if (pos == rest.size()) return rest[0] == ' ';
  // A time starts with its hour: one or two digits and a colon.
  size_t digits = 0;
  while (pos < rest.size() && IsDigit(rest[pos]) && digits < 2) ++pos, ++digits;
  return digits > 0 && pos < rest.size() && rest[pos] == ':';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<std::string> CommonForm(std::string_view text) {
  size_t pos = 0;
  int year, month, day;
  if (text.size() >= 8 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) &&
      IsDigit(text[3]) && (text.size() == 8 || text[4] == '-' || !IsDigit(text[8]))) {
    year = Digits(text, pos, 4, 4);
    if (pos < text.size() && text[pos] == '-') {
      ++pos;
      month = Digits(text, pos, 2, 2);
      if (month < 0 || pos >= text.size() || text[pos++] != '-') return std::nullopt;
      day = Digits(text, pos, 2, 2);
    } else {
      month = Digits(text, pos, 2, 2);
      day = Digits(text, pos, 2, 2);
    }
  } else {
    month = Digits(text, pos, 1, 2);
    if (month < 0 || pos >= text.size() || text[pos++] != '/') return std::nullopt;
    day = Digits(text, pos, 1, 2);
    if (day < 0 || pos >= text.size() || text[pos++] != '/') return std::nullopt;
    year = Digits(text, pos, 4, 4);
  }
  if (year < 0 || month < 0 || day < 0 || !IsTimePartOrEnd(text.substr(pos))) return std::nullopt;
  return DateKey(year, month, day);
}

int MonthByName(std::string_view text, size_t& pos) {
  static constexpr std::array<std::string_view, 12> kNames{
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  size_t end = pos;
  while (end < text.size() && Lower(text[end]) >= 'a' && Lower(text[end]) <= 'z') ++end;
  std::string word;
  for (size_t i = pos; i < end; ++i) word += Lower(text[i]);
  for (size_t m = 0; m < kNames.size(); ++m) {
    if (word == kNames[m] || (word.size() == 3 && kNames[m].substr(0, 3) == word) ||
        (word == "sept" && m == 8)) {
      pos = end;
      return static_cast<int>(m) + 1;
    }
  }
  return -1;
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
        break;
      case '%':
        if (pos >= text.size() || text[pos++] != '%') return std::nullopt;
        continue;
      default:
        return std::nullopt;
    }
    if ((format[f] == 'Y' || format[f] == 'y') && year < 0) return std::nullopt;
    if ((format[f] == 'm' || format[f] == 'b' || format[f] == 'B') && month < 0) {
      return std::nullopt;
    }
    if (format[f] == 'd' && day < 0) return std::nullopt;
  }
  if (!IsTimePartOrEnd(text.substr(pos))) return std::nullopt;
  return DateKey(year, month, day);
}

}  // namespace

std::optional<std::string> ParseDateKey(std::string_view text, std::string_view format) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  return format.empty() ? CommonForm(text) : FormattedForm(text, format);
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
