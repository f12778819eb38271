/*
 * Sorts the fields of delimited rows into dates, single numbers, lists of numbers and other text,
 * and keeps counts and extremes for each column. SurveyRows cuts the text at line ends and surveys
 * the parts separately, each with its own splitter, token buffer and counters, then merges them
 * through the Add methods. SurveyField makes the decision for a field, trying dates first, then
 * plain numbers, then number tokens. KindOfField runs a lone field through the same function, so
 * both follow one set of rules.
 */
#include "cli/column_survey.h"

#include <algorithm>

#include "cli/date_text.h"
#include "cli/delimited_text.h"
#include "cli/number_tokens.h"
#include "cli/parallel_parts.h"

namespace krv {
namespace {

// Changes ASCII letters only, whatever the locale: "Q" is 81 and becomes 113, "q". Other bytes
// pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameText(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// Whether a field may be a date of a common form: one with a letter, a
// "/", "." or "-", or eight digits or more in a row. Most fields of a file
// are numbers apart by blanks or bars, and need no closer look.
bool MayBeDate(std::string_view field) {
  // A wrong yes costs only a call of SurveyDate, while a wrong no would let a date be counted as
  // numbers. "03 15 27" never has more than two digits in a row and gets a no; "20151007" gets a
  // yes at its eighth digit.
  size_t digitsInRow = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      if (++digitsInRow >= 8) return true;
      continue;
    }
    digitsInRow = 0;
    if (c != ' ' && c != '|' && c != ',' && c != '\t') return true;
  }
  return false;
}

// Counts one field into its column.
void SurveyField(std::string_view field, std::string_view dateFormat, ColumnSurvey& column,
                 std::vector<std::string_view>& tokens) {
  // Past this line a field adds one to filled and one to exactly one of dates, numbers, lists and
  // text, so those four always sum to filled.
  if (field.empty()) return;
  ++column.filled;
  // A given format replaces the common forms altogether: a field that does not fit it goes on to
  // be judged as numbers or text.
  if (!dateFormat.empty()) {
    if (ParseDateKey(field, dateFormat)) {
      ++column.dates;
      return;
    }
  } else if (MayBeDate(field)) {
    const DateShape shape = SurveyDate(field);
    if (shape.form) {
      // A mistyped date is a date of its column all the same: the row is
      // refused for it, the column stays the date.
      ++column.dates;
      // Only values that gave a real date move the maxima. With 10/07/2015 and 10/23/2015 they
      // become 10 and 23, and a second number above 12 cannot be a month.
      if (shape.date && shape.twoNumbers) {
        ++column.twoNumberDates;
        column.mostFirst = std::max(column.mostFirst, shape.first);
        column.mostSecond = std::max(column.mostSecond, shape.second);
        column.dateSeparator = shape.separator;
      }
      return;
    }
  }
  if (PlainNumbers plain; ReadPlainNumbers(field, plain)) {
    if (plain.count == 0) {
      ++column.text;
    } else if (plain.count == 1) {
      ++column.numbers;
      column.least = std::min(column.least, plain.first);
      column.most = std::max(column.most, plain.first);
      column.longest = std::max(column.longest, plain.firstLength);
    } else {
      ++column.lists;
      // The array has slots 0 to 16, so the cap keeps the index inside it: a list of 20 numbers
      // goes to slot 16.
      ++column.listsOfCount[std::min<size_t>(plain.count, 16)];
    }
    return;
  }
  // The caller lends this buffer, so its memory is used again from field to field.
  tokens.clear();
  const size_t marked = AddNumberTokens(field, tokens);
  // all_of is true for an empty range; without the first test a field with no tokens would count
  // as a list of no numbers.
  const bool allNumbers = !tokens.empty() && std::all_of(tokens.begin(), tokens.end(), [](auto t) {
    return NumberValue(t) != kNotANumber;
  });
  if (!allNumbers) {
    ++column.text;
  } else if (tokens.size() == 1 && marked == std::string_view::npos) {
    ++column.numbers;
    const int value = NumberValue(tokens[0]);
    column.least = std::min(column.least, value);
    column.most = std::max(column.most, value);
    column.longest = std::max(column.longest, tokens[0].size());
  } else {
    // A single number with a bonus mark comes here as well, as a list of one in slot 1.
    ++column.lists;
    ++column.listsOfCount[std::min<size_t>(tokens.size(), 16)];
    if (marked != std::string_view::npos) ++column.marked;
  }
}

}  // namespace

// A row must pass all filters, and with no filters each row is kept. A row too short to have the
// column is dropped; that test comes first so the field is not read out of range.
bool KeepsRow(const std::vector<std::string_view>& fields, const std::vector<RowFilter>& filters) {
  return std::all_of(filters.begin(), filters.end(), [&fields](const RowFilter& filter) {
    return filter.column < fields.size() && SameText(fields[filter.column], filter.value);
  });
}

// Merging a fresh survey changes nothing, since least starts above and most below the values
// expected.
void ColumnSurvey::Add(const ColumnSurvey& other) {
  filled += other.filled;
  dates += other.dates;
  twoNumberDates += other.twoNumberDates;
  mostFirst = std::max(mostFirst, other.mostFirst);
  mostSecond = std::max(mostSecond, other.mostSecond);
  // Without this test a part that saw no such dates would overwrite a found "-" with its default
  // "/".
  if (other.twoNumberDates > 0) dateSeparator = other.dateSeparator;
  numbers += other.numbers;
  least = std::min(least, other.least);
  most = std::max(most, other.most);
  longest = std::max(longest, other.longest);
  lists += other.lists;
  for (size_t n = 0; n < listsOfCount.size(); ++n) listsOfCount[n] += other.listsOfCount[n];
  marked += other.marked;
  text += other.text;
}

// max_element gives the first of equal maxima: with 40 lists of five and 40 of six the answer is
// 5. Without lists it is 0.
size_t ColumnSurvey::TypicalCount() const {
  return static_cast<size_t>(std::max_element(listsOfCount.begin(), listsOfCount.end()) -
                             listsOfCount.begin());
}

void FileSurvey::Add(const FileSurvey& other) {
  // Parts may have seen rows of different widths; the sum takes the widest, and columns a part
  // lacks add nothing.
  if (columns.size() < other.columns.size()) columns.resize(other.columns.size());
  for (size_t i = 0; i < other.columns.size(); ++i) columns[i].Add(other.columns[i]);
  rows += other.rows;
  overflowed += other.overflowed;
}

FieldKind KindOfField(std::string_view field, std::string_view dateFormat) {
  // One field raises at most one of the four counters tested below, so the order of the tests does
  // not matter.
  ColumnSurvey column;
  std::vector<std::string_view> tokens;
  SurveyField(field, dateFormat, column, tokens);
  if (column.dates > 0) return FieldKind::Date;
  if (column.numbers > 0) return FieldKind::Number;
  if (column.lists > 0) return FieldKind::Numbers;
  if (column.text > 0) return FieldKind::Text;
  return FieldKind::Empty;
}

FileSurvey SurveyRows(std::string_view text, char separator, std::string_view dateFormat,
                      const std::vector<RowFilter>& filters) {
  const size_t parts = PartCount(text.size() / 32);
  const std::vector<std::string_view> texts = PartsAtLines(text, parts);
  // Each part counts into a cache line of its own.
  struct alignas(64) PartSurvey {
    FileSurvey survey;
  };
  std::vector<PartSurvey> surveys(parts);
  // Each call writes only to the survey of its own part, so the counting needs no lock.
  ForEachPart(parts, parts, [&](size_t part, size_t, size_t) {
    FileSurvey& survey = surveys[part].survey;
    FieldSplitter splitter(separator);
    std::vector<std::string_view> tokens;
    LineCursor cursor(texts[part]);
    std::string_view line;
    while (cursor.Next(line)) {
      if (IsEmptyRow(line, separator)) continue;
      const std::vector<std::string_view>& fields = splitter.Split(line);
      if (splitter.Overflowed()) {
        // Counted before the filters are tried, so the figure can include rows that a filter would
        // have dropped.
        ++survey.overflowed;
        continue;
      }
      if (!KeepsRow(fields, filters)) continue;
      ++survey.rows;
      // Columns grow to the widest row so far. A shorter row leaves the later ones untouched, so
      // their filled may stay below rows.
      if (survey.columns.size() < fields.size()) survey.columns.resize(fields.size());
      for (size_t i = 0; i < fields.size(); ++i) {
        SurveyField(fields[i], dateFormat, survey.columns[i], tokens);
      }
    }
  });
  FileSurvey all;
  // Merged in the order of the text: where parts differ in their date separator, the last one with
  // such dates decides.
  for (const PartSurvey& part : surveys) all.Add(part.survey);
  return all;
}

}  // namespace krv
