// Which columns of an imported file hold the date, the numbers and the
// bonus ball, decided once for the whole file from its header and the
// values of all its rows. Where the file can be read two ways, or none, the
// layout is refused with the option that settles it: a wrong drawing is
// worse than a refused file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/column_survey.h"
#include "cli/date_text.h"
#include "data/game_type.h"

namespace krv {

inline constexpr size_t kNoColumn = static_cast<size_t>(-1);

// A column is named by its header text (any letter case) or by its 1-based
// position. Empty or missing fields mean "find it".
struct ImportOptions {
  std::string dateColumn;
  std::vector<std::string> numberColumns;  // in the order their numbers are taken
  std::string bonusColumn;
  std::string dateFormat;          // see ParseDateKey; empty for the common forms
  std::vector<std::string> where;  // COLUMN=VALUE, every one must hold
  std::string todayKey;            // YYYYMMDD: later dates are refused; empty: no limit
};

struct ImportGame {
  const GameTypeInfo* info;
  int highest;  // the highest lotto number; unused for digit games
};

struct ImportLayout {
  size_t dateColumn = kNoColumn;
  // A date given as month, day and year in three columns of their own.
  size_t monthColumn = kNoColumn;
  size_t dayColumn = kNoColumn;
  size_t yearColumn = kNoColumn;
  DateOrder order = DateOrder::MonthFirst;
  std::string dateFormat;
  std::vector<size_t> numberColumns;  // in the order their numbers are taken
  size_t bonusColumn = kNoColumn;
  bool bonusByPosition = false;  // the last of k + 1 numbers is the bonus ball
  std::vector<RowFilter> where;
  std::string todayKey;
};

// The columns of the file as the messages name them: its header row, or
// none with the number of fields of its widest row.
struct FileColumns {
  std::vector<std::string> header;  // as found, blanks around each left out
  size_t count = 0;
};

struct LayoutChoice {
  ImportLayout layout;
  std::string usageError;  // an option the file cannot satisfy (a column it does not have)
  std::string dataError;   // the file can be read two ways or none, and which option settles it
  std::vector<std::string> notes;  // what the report says about how the file was read
};

// Resolves the --where filters (the first step: the survey counts only the
// rows they keep); false with a usage error when a column is not there.
bool ResolveFilters(const ImportOptions& options, const FileColumns& columns,
                    std::vector<RowFilter>& filters, std::string& usageError);

LayoutChoice ChooseLayout(const FileColumns& columns, const FileSurvey& survey,
                          const ImportGame& game, const ImportOptions& options);

}  // namespace krv
