#include "cli/import_layout.h"

#include <algorithm>

#include "cli/game_names.h"
#include "cli/header_words.h"
#include "cli/number_tokens.h"

namespace krv {
namespace {

enum class ValueKind { Empty, Dates, Number, Numbers, Text };

// What at least half the values of a column are (a date first: one mistyped
// date of two stays a refused date).
ValueKind KindOf(const ColumnSurvey& c) {
  if (c.filled == 0) return ValueKind::Empty;
  if (c.dates * 2 >= c.filled) return ValueKind::Dates;
  if (c.numbers * 2 >= c.filled) return ValueKind::Number;
  if (c.lists * 2 >= c.filled) return ValueKind::Numbers;
  if ((c.numbers + c.lists) * 2 > c.filled) {
    return c.numbers >= c.lists ? ValueKind::Number : ValueKind::Numbers;
  }
  return ValueKind::Text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

class Columns {
 public:
  Columns(const FileColumns& file, const FileSurvey& survey) : file_(file), survey_(survey) {}

  size_t Count() const { return std::max(file_.count, survey_.columns.size()); }

  ColumnRole Role(size_t c) const {
    return c < file_.header.size() ? HeaderRole(file_.header[c]) : ColumnRole::Unknown;
  }

  const ColumnSurvey& Values(size_t c) const {
    static const ColumnSurvey kEmpty;
    return c < survey_.columns.size() ? survey_.columns[c] : kEmpty;
  }

  ValueKind Kind(size_t c) const { return KindOf(Values(c)); }

  // "Winning Numbers" with its quotes, or "column 3" without a header.
  std::string Name(size_t c) const {
    if (c < file_.header.size() && !file_.header[c].empty()) {
      return Shown(file_.header[c]);
    }
    return "column " + std::to_string(c + 1);
  }

  std::string Names(const std::vector<size_t>& columns) const {
    std::string names;
    for (size_t c : columns) names += (names.empty() ? "" : ", ") + Name(c);
    return names;
  }

  // The header as found, for a refusal: it shows what the file holds.
  std::string HeaderShown() const {
    if (file_.header.empty()) {
      return " (no header row; " + std::to_string(Count()) + " columns)";
    }
    std::string header;
    for (const std::string& h : file_.header) header += (header.empty() ? "" : ",") + h;
    if (header.size() > 200) header = header.substr(0, 200) + "...";
    return " (header: " + Printable(header) + ")";
  }

 private:
  const FileColumns& file_;
  const FileSurvey& survey_;
};

// The column a --*-col value names, or kNoColumn with why in error.
size_t ResolveColumn(const std::string& spec, const FileColumns& file, std::string& error) {
  for (size_t i = 0; i < file.header.size(); ++i) {
    if (SameText(file.header[i], spec)) return i;
  }
  const bool position =
      !spec.empty() && spec.size() < 5 &&
      std::all_of(spec.begin(), spec.end(), [](char c) { return c >= '0' && c <= '9'; });
  const size_t count = std::max(file.count, file.header.size());
  if (position) {
    const size_t index = static_cast<size_t>(std::stoi(spec));
    if (index >= 1 && index <= count) return index - 1;
    error = "no column " + spec + ": the rows have " + std::to_string(count) + " columns";
    return kNoColumn;
  }
  if (file.header.empty()) {
    error = "no column " + Shown(spec) + ": the file has no header row (its rows have " +
            std::to_string(count) + " columns; name them by position)";
    return kNoColumn;
  }
  std::string names;
  for (const std::string& h : file.header) names += (names.empty() ? "" : ", ") + h;
  if (names.size() > 200) names = names.substr(0, 200) + "...";
  error = "no column " + Shown(spec) + "; the file's columns: " + Printable(names);
  return kNoColumn;
}

// How many numbers a column gives a row.
size_t NumbersIn(const ColumnSurvey& values, ValueKind kind) {
  return kind == ValueKind::Numbers ? values.TypicalCount() : 1;
}

class LayoutChooser {
 public:
  LayoutChooser(const FileColumns& file, const FileSurvey& survey, const ImportGame& game,
                const ImportOptions& options)
      : file_(file), columns_(file, survey), info_(*game.info), options_(options) {}

  LayoutChoice Choose();

 private:
  bool Resolve(const std::string& spec, size_t& column) {
    column = ResolveColumn(spec, file_, choice_.usageError);
    return column != kNoColumn;
  }
  bool Refuse(const std::string& reason) {
    choice_.dataError = reason + columns_.HeaderShown();
    return false;
  }
  bool ChooseDate();
  bool ChooseThreeDateColumns();
  bool ChooseDateOrder();
  bool ChooseNumbers();
  bool IsDateColumn(size_t c) const {
    const ImportLayout& l = choice_.layout;
    return c == l.dateColumn || c == l.monthColumn || c == l.dayColumn || c == l.yearColumn;
  }

  const FileColumns& file_;
  Columns columns_;
  const GameTypeInfo& info_;
  const ImportOptions& options_;
  LayoutChoice choice_;
};

bool LayoutChooser::ChooseDate() {
  ImportLayout& layout = choice_.layout;
  if (!options_.dateColumn.empty()) return Resolve(options_.dateColumn, layout.dateColumn);
  std::vector<size_t> dates, named;
  for (size_t c = 0; c < columns_.Count(); ++c) {
    if (columns_.Kind(c) != ValueKind::Dates) continue;
    dates.push_back(c);
    if (columns_.Role(c) == ColumnRole::Date) named.push_back(c);
  }
  if (dates.size() == 1 || named.size() == 1) {
    layout.dateColumn = named.size() == 1 ? named[0] : dates[0];
    return true;
  }
  if (dates.size() > 1) {
    return Refuse("several columns hold dates (" + columns_.Names(dates) +
                  "); --date-col names the date of the drawing");
  }
  if (ChooseThreeDateColumns()) return true;
  if (!choice_.dataError.empty()) return false;
  for (size_t c = 0; c < columns_.Count(); ++c) {
    if (columns_.Role(c) == ColumnRole::Date) {
      return Refuse(columns_.Name(c) +
                    " holds no dates of a known form; --date-format names their form");
    }
  }
  return Refuse("no column holds dates of a known form; --date-col and --date-format name them");
}

// A date in three columns: headed Month, Day and Year, or else three
// columns side by side whose numbers fit a month, a day and a year of
// 1900-2099 (no drawing number is that large).
bool LayoutChooser::ChooseThreeDateColumns() {
  ImportLayout& layout = choice_.layout;
  size_t month = kNoColumn, day = kNoColumn, year = kNoColumn;
  for (size_t c = 0; c < columns_.Count(); ++c) {
    if (columns_.Kind(c) != ValueKind::Number) continue;
    if (columns_.Role(c) == ColumnRole::Month) month = c;
    if (columns_.Role(c) == ColumnRole::Day) day = c;
    if (columns_.Role(c) == ColumnRole::Year) year = c;
  }
  if (month != kNoColumn && day != kNoColumn && year != kNoColumn) {
    layout.monthColumn = month;
    layout.dayColumn = day;
    layout.yearColumn = year;
    return true;
  }
  auto fits = [this](size_t c, int least, int most) {
    const ColumnSurvey& v = columns_.Values(c);
    return columns_.Kind(c) == ValueKind::Number && columns_.Role(c) == ColumnRole::Unknown &&
           v.numbers == v.filled && v.least >= least && v.most <= most;
  };
  for (size_t c = 0; c + 2 < columns_.Count(); ++c) {
    if (!fits(c, 1, 31) || !fits(c + 1, 1, 31) || !fits(c + 2, 1900, 2099)) continue;
    const int first = columns_.Values(c).most, second = columns_.Values(c + 1).most;
    if (first > 12 && second > 12) continue;
    const bool dayFirst = first > 12;
    layout.monthColumn = dayFirst ? c + 1 : c;
    layout.dayColumn = dayFirst ? c : c + 1;
    layout.yearColumn = c + 2;
    if (first <= 12 && second <= 12) {
      choice_.notes.push_back("dates read from " + columns_.Name(c) + ", " + columns_.Name(c + 1) +
                              " and " + columns_.Name(c + 2) + " as month, day and year");
    }
    return true;
  }
  return false;
}

bool LayoutChooser::ChooseDateOrder() {
  ImportLayout& layout = choice_.layout;
  if (layout.dateColumn == kNoColumn || !options_.dateFormat.empty()) return true;
  const ColumnSurvey& v = columns_.Values(layout.dateColumn);
  if (v.twoNumberDates == 0) return true;
  const bool firstOver = v.mostFirst > 12, secondOver = v.mostSecond > 12;
  const std::string s(1, v.dateSeparator);
  if (firstOver && secondOver) {
    return Refuse(columns_.Name(layout.dateColumn) +
                  " holds dates with the day first and dates with the month first; "
                  "--date-format names the form (%d" +
                  s + "%m" + s + "%Y or %m" + s + "%d" + s + "%Y)");
  }
  if (firstOver) {
    layout.order = DateOrder::DayFirst;
  } else if (!secondOver) {
    choice_.notes.push_back("dates read as month" + s + "day" + s + "year; use --date-format %d" +
                            s + "%m" + s + "%Y for day first");
  }
  return true;
}

bool LayoutChooser::ChooseNumbers() {
  ImportLayout& layout = choice_.layout;
  const bool digitGame = info_.digitGame;
  const size_t k = static_cast<size_t>(info_.mainNumbers);
  if (!options_.bonusColumn.empty() && !Resolve(options_.bonusColumn, layout.bonusColumn)) {
    return false;
  }
  std::vector<size_t> candidates, bonusNamed;
  for (size_t c = 0; c < columns_.Count(); ++c) {
    const ValueKind kind = columns_.Kind(c);
    const ColumnRole role = columns_.Role(c);
    if (IsDateColumn(c) || c == layout.bonusColumn || role == ColumnRole::LeaveAlone) continue;
    // A column headed as the bonus ball is one even when it is empty.
    if (role == ColumnRole::Bonus && kind != ValueKind::Text && kind != ValueKind::Dates) {
      bonusNamed.push_back(c);
    } else if (kind == ValueKind::Number || kind == ValueKind::Numbers) {
      candidates.push_back(c);
    }
  }
  if (!options_.numberColumns.empty()) {
    for (const std::string& spec : options_.numberColumns) {
      size_t column;
      if (!Resolve(spec, column)) return false;
      layout.numberColumns.push_back(column);
    }
    if (!info_.bonusBall || layout.bonusColumn != kNoColumn) return true;
    std::vector<size_t> others;
    for (size_t c : bonusNamed) {
      if (std::find(layout.numberColumns.begin(), layout.numberColumns.end(), c) ==
          layout.numberColumns.end()) {
        others.push_back(c);
      }
    }
    if (others.size() > 1) {
      return Refuse("several columns name a bonus ball (" + columns_.Names(others) +
                    "); --bonus-col names the one");
    }
    if (others.size() == 1) {
      layout.bonusColumn = others[0];
    } else {
      layout.bonusByPosition = true;
      choice_.notes.push_back("bonus ball taken as the last of the " + std::to_string(k + 1) +
                              " numbers of " + columns_.Names(layout.numberColumns));
    }
    return true;
  }
  size_t total = 0;
  for (size_t c : candidates) total += NumbersIn(columns_.Values(c), columns_.Kind(c));
  // The one column of numbers of a digit game may write its digits
  // together ("047").
  if (digitGame && candidates.size() == 1 && columns_.Kind(candidates[0]) == ValueKind::Number) {
    total = k;
  }
  const std::string game = GamePhrase(info_);
  auto countRefusal = [&](const std::string& option) {
    if (candidates.empty()) return Refuse("no column holds numbers; " + option + " names them");
    return Refuse(std::to_string(total) + (total == 1 ? " number" : " numbers") + " a row in " +
                  columns_.Names(candidates) + ", but a " + game + " draws " + std::to_string(k) +
                  (info_.bonusBall ? " and a bonus ball" : "") + "; " + option +
                  " names the numbers columns");
  };
  if (!info_.bonusBall) {
    if (total != k) return countRefusal("--numbers-col");
    layout.numberColumns = candidates;
    for (size_t c : bonusNamed) {
      if (columns_.Values(c).filled == 0) continue;
      choice_.notes.push_back(columns_.Name(c) + " left out: a " + game + " stores no bonus ball");
    }
    return true;
  }
  if (layout.bonusColumn == kNoColumn && bonusNamed.size() > 1) {
    return Refuse("several columns name a bonus ball (" + columns_.Names(bonusNamed) +
                  "); --bonus-col names the one");
  }
  if (layout.bonusColumn == kNoColumn && bonusNamed.size() == 1) {
    layout.bonusColumn = bonusNamed[0];
  }
  if (layout.bonusColumn != kNoColumn) {
    if (total != k) return countRefusal("--numbers-col");
    layout.numberColumns = candidates;
    return true;
  }
  if (total == k) {
    return Refuse("no column is named as the bonus ball beside " + columns_.Names(candidates) +
                  "; --bonus-col names it");
  }
  if (total != k + 1) return countRefusal("--numbers-col");
  const bool oneList = candidates.size() == 1 && columns_.Kind(candidates[0]) == ValueKind::Numbers;
  if (!oneList) {
    return Refuse("no column is named as the bonus ball among " + columns_.Names(candidates) +
                  "; --bonus-col names it");
  }
  layout.numberColumns = candidates;
  layout.bonusByPosition = true;
  if (columns_.Values(candidates[0]).marked == 0) {
    choice_.notes.push_back("bonus ball taken as the last of the " + std::to_string(k + 1) +
                            " numbers of " + columns_.Name(candidates[0]));
  }
  return true;
}

LayoutChoice LayoutChooser::Choose() {
  choice_.layout.dateFormat = options_.dateFormat;
  choice_.layout.todayKey = options_.todayKey;
  if (ChooseDate() && ChooseDateOrder()) ChooseNumbers();
  return std::move(choice_);
}

}  // namespace

bool ResolveFilters(const ImportOptions& options, const FileColumns& columns,
                    std::vector<RowFilter>& filters, std::string& usageError) {
  for (const std::string& where : options.where) {
    const size_t equals = where.find('=');
    if (equals == std::string::npos || equals == 0) {
      usageError = "--where " + where + ": COLUMN=VALUE expected";
      return false;
    }
    const size_t column = ResolveColumn(where.substr(0, equals), columns, usageError);
    if (column == kNoColumn) {
      usageError = "--where: " + usageError;
      return false;
    }
    filters.push_back({column, where.substr(equals + 1)});
  }
  return true;
}

LayoutChoice ChooseLayout(const FileColumns& columns, const FileSurvey& survey,
                          const ImportGame& game, const ImportOptions& options) {
  return LayoutChooser(columns, survey, game, options).Choose();
}

}  // namespace krv
