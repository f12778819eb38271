// What the values of each column of an imported file are, counted over the
// whole file: the layout of the file is judged from these, never from one
// row.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// A --where COLUMN=VALUE: only rows whose field of the column is the value
// (blanks around it left out, letter case ignored) are read.
struct RowFilter {
  size_t column;
  std::string value;
};

bool KeepsRow(const std::vector<std::string_view>& fields, const std::vector<RowFilter>& filters);

struct ColumnSurvey {
  size_t filled = 0;  // values that are not empty
  size_t dates = 0;   // dates in a common form, or in the --date-format
  // Dates of two numbers and a year (10/07/2015): the largest first and
  // second number, and the mark between them.
  size_t twoNumberDates = 0;
  int mostFirst = 0;
  int mostSecond = 0;
  char dateSeparator = '/';
  size_t numbers = 0;   // one number each
  int least = 1 << 30;  // of the one-number values
  int most = -1;
  size_t longest = 0;  // characters of a one-number value
  size_t lists = 0;    // several numbers each
  // Lists by their count of numbers (16 for 16 or more).
  std::array<size_t, 17> listsOfCount{};
  // The count of numbers most lists have (the fewest of equally common).
  size_t TypicalCount() const;
  size_t marked = 0;  // lists that mark their bonus ball as the stored form does
  size_t text = 0;    // anything else

  void Add(const ColumnSurvey& other);
};

struct FileSurvey {
  std::vector<ColumnSurvey> columns;
  size_t rows = 0;        // rows surveyed (not blank, kept by the filters)
  size_t overflowed = 0;  // rows of more fields than any drawing row has, not surveyed

  void Add(const FileSurvey& other);
};

enum class FieldKind { Empty, Date, Number, Numbers, Text };

// The kind of one field; a field of numbers counts as dates when it is one.
FieldKind KindOfField(std::string_view field, std::string_view dateFormat);

// Counts the values of every column of the rows of text (data rows only).
FileSurvey SurveyRows(std::string_view text, char separator, std::string_view dateFormat,
                      const std::vector<RowFilter>& filters);

}  // namespace krv
