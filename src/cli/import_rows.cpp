#include "cli/import_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <optional>

#include "cli/date_text.h"
#include "cli/delimited_text.h"
#include "cli/game_names.h"
#include "cli/parallel_parts.h"

namespace krv {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
using uint128_t = unsigned __int128;
constexpr int kHighestBonus = 99;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string LowerText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (Lower(c) >= 'a' && Lower(c) <= 'z'); });
}

// Blanks, "-", "|" and ","; also the parentheses of the stored form of a
// bonus-ball drawing ("03-11-25-30-41 (B-07)"), so that the lines of a
// drawing file read as rows too.
bool IsNumberSeparator(char c) {
  return c == ' ' || c == '\t' || c == '-' || c == '|' || c == ',' || c == '(' || c == ')';
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).append(1, '"');
  return quoted;
}

// Whether a field has the shape of a date (three parts of digits, one of
// them four long, or eight digits) without being one: a mistyped date.
bool LooksLikeDate(std::string_view field) {
  field = field.substr(0, field.find_first_of("T "));
  if (field.size() == 8 && std::all_of(field.begin(), field.end(), IsDigit)) return true;
  std::vector<size_t> lengths{0};
  for (char c : field) {
    if (c == '-' || c == '/' || c == '.') {
      lengths.push_back(0);
    } else if (IsDigit(c)) {
      ++lengths.back();
    } else {
      return false;
    }
  }
  return lengths.size() == 3 && std::count(lengths.begin(), lengths.end(), 0) == 0 &&
         (lengths.front() == 4 || lengths.back() == 4);
}

// The column a --*-col value names, or kNone with why in error.
size_t ResolveColumn(const std::string& spec, const std::vector<std::string>& header,
                     std::string& error) {
  const std::string wanted = LowerText(spec);
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i] == wanted) return i;
  }
  if (!spec.empty() && std::all_of(spec.begin(), spec.end(), IsDigit) && spec.size() < 5) {
    const size_t index = static_cast<size_t>(std::stoi(spec));
    if (index >= 1) return index - 1;
  }
  error = header.empty() ? "no column " + Quoted(spec) + ": the file has no header row"
                         : "no column " + Quoted(spec) + " in the header row";
  return kNone;
}

// The tokens of a numbers field: runs of characters between separators.
void AddTokens(std::string_view field, std::vector<std::string_view>& tokens) {
  size_t pos = 0;
  while (pos < field.size()) {
    while (pos < field.size() && IsNumberSeparator(field[pos])) ++pos;
    const size_t start = pos;
    while (pos < field.size() && !IsNumberSeparator(field[pos])) ++pos;
    const std::string_view token = field.substr(start, pos - start);
    // The "B" that marks the bonus ball in the stored form is no number.
    if (!token.empty() && token != "B") tokens.push_back(token);
  }
}

// Appends the numbers text of checked values, as FormatNumbers writes it,
// without making a string of its own for every row.
void AppendNumbersText(const GameTypeInfo& info, const std::vector<int>& values,
                       std::string& text) {
  if (info.digitGame) {
    for (int digit : values) text += static_cast<char>('0' + digit);
    return;
  }
  char buffer[32];
  size_t length = 0;
  for (int i = 0; i < info.mainNumbers; ++i) {
    if (i > 0) buffer[length++] = '-';
    buffer[length++] = static_cast<char>('0' + values[i] / 10);
    buffer[length++] = static_cast<char>('0' + values[i] % 10);
  }
  if (info.bonusBall) {
    for (char c : std::string_view(" (B-")) buffer[length++] = c;
    buffer[length++] = static_cast<char>('0' + values.back() / 10);
    buffer[length++] = static_cast<char>('0' + values.back() % 10);
    buffer[length++] = ')';
  }
  text.append(buffer, length);
}

// The value of a token of digits, or -1 when it holds anything else. Long
// runs of digits are held at 1000, which is out of every range.
int TokenValue(std::string_view token) {
  int value = 0;
  for (char c : token) {
    if (!IsDigit(c)) return -1;
    value = std::min(1000, value * 10 + (c - '0'));
  }
  return value;
}

std::string Count(size_t n, std::string_view what) {
  return std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s");
}

class RowReader {
 public:
  RowReader(const ImportGame& game, const ImportOptions& options)
      : game_(game), options_(options) {}

  // Reads the columns of the header row (or of no header); false with an
  // option error when a named column is not there.
  bool SetColumns(const std::vector<std::string>& header, std::string& error);

  // Whether the date column is known (named, or found in a row).
  bool DateColumnFixed() const { return dateColumnFixed_; }

  // The drawing of a row's fields, or the reason it is refused.
  // Appends the date key and the numbers text of the row's drawing to text;
  // false, with the reason it is refused, when it is none.
  bool Read(const std::vector<std::string_view>& fields, std::string& text, std::string& reason);

 private:
  std::optional<std::string> FindDate(const std::vector<std::string_view>& fields,
                                      std::string& reason);
  bool ReadDigits(const std::vector<std::string_view>& tokens, std::vector<int>& values,
                  std::string& reason) const;
  bool ReadLotto(const std::vector<std::string_view>& tokens, std::string_view bonusField,
                 std::vector<int>& values, std::string& reason) const;

  const ImportGame& game_;
  const ImportOptions& options_;
  size_t dateColumn_ = kNone;
  bool dateColumnFixed_ = false;
  std::vector<size_t> numberColumns_;  // empty: every column but the date and bonus ones
  size_t bonusColumn_ = kNone;
  bool bonusGiven_ = false;  // the bonus column was named on the command line
  // Reused from row to row.
  std::vector<std::string_view> tokens_;
  std::vector<int> values_;
};

bool RowReader::SetColumns(const std::vector<std::string>& header, std::string& error) {
  if (!options_.dateColumn.empty()) {
    dateColumn_ = ResolveColumn(options_.dateColumn, header, error);
    if (dateColumn_ == kNone) return false;
    dateColumnFixed_ = true;
  }
  for (const std::string& spec : options_.numberColumns) {
    const size_t column = ResolveColumn(spec, header, error);
    if (column == kNone) return false;
    numberColumns_.push_back(column);
  }
  if (!options_.bonusColumn.empty()) {
    bonusColumn_ = ResolveColumn(options_.bonusColumn, header, error);
    if (bonusColumn_ == kNone) return false;
    bonusGiven_ = true;
    return true;
  }
  // A header naming a bonus ball: the bonus of the bonus-ball game, and for
  // the other games a column that must stay empty, unless the numbers
  // columns were named.
  if (!game_.info->bonusBall && !numberColumns_.empty()) return true;
  for (size_t i = 0; i < header.size(); ++i) {
    if (NamesBonusBall(header[i]) &&
        std::find(numberColumns_.begin(), numberColumns_.end(), i) == numberColumns_.end()) {
      bonusColumn_ = i;
      break;
    }
  }
  return true;
}

std::optional<std::string> RowReader::FindDate(const std::vector<std::string_view>& fields,
                                               std::string& reason) {
  if (!dateColumnFixed_) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (std::optional<std::string> key = ParseDateKey(fields[i], options_.dateFormat)) {
        // The first row with a date fixes the date column for the rest.
        dateColumn_ = i;
        dateColumnFixed_ = true;
        return key;
      }
    }
    for (std::string_view f : fields) {
      if (LooksLikeDate(f)) {
        reason = "bad date " + Quoted(f);
        return std::nullopt;
      }
    }
    reason = "no date in the row";
    return std::nullopt;
  }
  const std::string_view field = dateColumn_ < fields.size() ? fields[dateColumn_] : "";
  std::optional<std::string> key = ParseDateKey(field, options_.dateFormat);
  if (!key) reason = field.empty() ? "no date in the date column" : "bad date " + Quoted(field);
  return key;
}

bool RowReader::ReadDigits(const std::vector<std::string_view>& tokens, std::vector<int>& values,
                           std::string& reason) const {
  const size_t k = static_cast<size_t>(game_.info->mainNumbers);
  // All digits written together ("385") or one digit per token.
  if (tokens.size() == 1 && tokens[0].size() == k && TokenValue(tokens[0]) >= 0) {
    for (char c : tokens[0]) values.push_back(c - '0');
    return true;
  }
  for (std::string_view token : tokens) {
    const int value = TokenValue(token);
    if (value < 0) {
      reason = Quoted(token) + " is not a number";
      return false;
    }
    if (token.size() != 1) {
      reason = std::string(token) + " is not a digit 0-9";
      return false;
    }
    values.push_back(value);
  }
  if (values.size() != k) {
    reason = Count(values.size(), "digit") + ", a " + GamePhrase(*game_.info) + " has " +
             std::to_string(k);
    return false;
  }
  return true;
}

bool RowReader::ReadLotto(const std::vector<std::string_view>& tokens, std::string_view bonusField,
                          std::vector<int>& values, std::string& reason) const {
  const GameTypeInfo& info = *game_.info;
  const size_t k = static_cast<size_t>(info.mainNumbers);
  for (std::string_view token : tokens) {
    const int value = TokenValue(token);
    if (value < 0) {
      reason = Quoted(token) + " is not a number";
      return false;
    }
    values.push_back(value);
  }
  std::optional<int> bonus;
  if (info.bonusBall) {
    if (bonusColumn_ != kNone) {
      std::vector<std::string_view> bonusTokens;
      AddTokens(bonusField, bonusTokens);
      if (bonusTokens.size() != 1) {
        reason = bonusTokens.empty() ? "no bonus ball" : "more than one bonus ball";
        return false;
      }
      bonus = TokenValue(bonusTokens[0]);
      if (*bonus < 0) {
        reason = Quoted(bonusTokens[0]) + " is not a number";
        return false;
      }
    } else if (values.size() == k + 1) {
      bonus = values.back();
      values.pop_back();
    } else {
      reason = Count(values.size(), "number") + ", a " + GamePhrase(info) + " draws " +
               std::to_string(k) + " and a bonus ball";
      return false;
    }
  } else if (bonusColumn_ != kNone && !bonusField.empty()) {
    reason = "a bonus ball, but a " + GamePhrase(info) +
             " has none (--numbers-col names the "
             "numbers)";
    return false;
  }
  if (values.size() != k) {
    reason =
        Count(values.size(), "number") + ", a " + GamePhrase(info) + " draws " + std::to_string(k);
    return false;
  }
  uint128_t seen = 0;  // one bit for each number 0-127
  for (int value : values) {
    if (value < 1 || value > game_.highest) {
      reason = std::to_string(value) + " is out of range 1-" + std::to_string(game_.highest);
      return false;
    }
    const uint128_t bit = uint128_t{1} << value;
    if (seen & bit) {
      reason = std::to_string(value) + " is drawn twice";
      return false;
    }
    seen |= bit;
  }
  // The numbers in ascending order are the bits of seen from the lowest.
  values.clear();
  for (int half = 0; half < 2; ++half) {
    for (uint64_t bits = static_cast<uint64_t>(seen >> (64 * half)); bits != 0; bits &= bits - 1) {
      values.push_back(64 * half + std::countr_zero(bits));
    }
  }
  if (bonus) {
    if (*bonus < 1 || *bonus > kHighestBonus) {
      reason = "bonus ball " + std::to_string(*bonus) + " is out of range 1-" +
               std::to_string(kHighestBonus);
      return false;
    }
    values.push_back(*bonus);
  }
  return true;
}

bool RowReader::Read(const std::vector<std::string_view>& fields, std::string& text,
                     std::string& reason) {
  std::optional<std::string> dateKey = FindDate(fields, reason);
  if (!dateKey) return false;
  tokens_.clear();
  auto field = [&fields](size_t column) {
    return column < fields.size() ? fields[column] : std::string_view();
  };
  if (!numberColumns_.empty()) {
    for (size_t column : numberColumns_) AddTokens(field(column), tokens_);
  } else {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i != dateColumn_ && i != bonusColumn_) AddTokens(fields[i], tokens_);
    }
  }
  values_.clear();
  const bool ok = game_.info->digitGame ? ReadDigits(tokens_, values_, reason)
                                        : ReadLotto(tokens_, field(bonusColumn_), values_, reason);
  if (!ok) return false;
  text += *dateKey;
  AppendNumbersText(*game_.info, values_, text);
  return true;
}

// Reads the rows lines[from, to) into out, in order, their texts into text;
// with untilDateColumn, only up to the row that fixes the date column.
// Returns where it stopped.
size_t ReadRows(RowReader& reader, const std::vector<NumberedLine>& lines, char separator,
                size_t from, size_t to, std::string& text, ImportRows& out,
                bool untilDateColumn = false) {
  FieldSplitter splitter(separator);
  std::string reason;
  // The texts go to a string of this call's own, which the views point
  // into once it no longer grows: threads side by side then write nothing
  // near each other's data until the end.
  std::string buffer;
  std::vector<std::pair<int, size_t>> starts;  // line number, start of its texts
  if (!untilDateColumn) {
    buffer.reserve((to - from) * 30);
    starts.reserve(to - from);
  }
  std::vector<RejectedRow> rejected;
  size_t i = from;
  for (; i < to && !(untilDateColumn && reader.DateColumnFixed()); ++i) {
    const NumberedLine& line = lines[i];
    if (IsEmptyRow(line.text, separator)) continue;
    const size_t start = buffer.size();
    if (reader.Read(splitter.Split(line.text), buffer, reason)) {
      starts.emplace_back(line.number, start);
    } else {
      rejected.push_back({line.number, reason});
    }
  }
  text = std::move(buffer);
  const std::string_view all = text;
  std::vector<ImportedDrawing> drawings;
  drawings.reserve(starts.size());
  for (size_t k = 0; k < starts.size(); ++k) {
    const size_t start = starts[k].second;
    const size_t end = k + 1 < starts.size() ? starts[k + 1].second : all.size();
    drawings.push_back(
        {starts[k].first, all.substr(start, 8), all.substr(start + 8, end - start - 8)});
  }
  out.drawings.insert(out.drawings.end(), drawings.begin(), drawings.end());
  std::move(rejected.begin(), rejected.end(), std::back_inserter(out.rejected));
  return i;
}

}  // namespace

bool NamesBonusBall(std::string_view header) {
  static constexpr std::array<std::string_view, 11> kWords{
      "bonus",   "bonusball", "powerball",  "mega",  "megaball", "red",
      "redball", "yellow",    "yellowball", "extra", "extraball"};
  size_t pos = 0;
  while (pos < header.size()) {
    while (pos < header.size() && !HasLetter(header.substr(pos, 1))) ++pos;
    const size_t start = pos;
    while (pos < header.size() && HasLetter(header.substr(pos, 1))) ++pos;
    const std::string word = LowerText(header.substr(start, pos - start));
    if (!word.empty() && std::find(kWords.begin(), kWords.end(), word) != kWords.end()) {
      return true;
    }
  }
  return false;
}

ImportRows ReadImportRows(std::string_view text, const ImportGame& game,
                          const ImportOptions& options) {
  ImportRows result;
  const std::vector<NumberedLine> lines = SplitNumberedLines(text);
  result.separator = DetectSeparator(lines);
  FieldSplitter splitter(result.separator);
  RowReader reader(game, options);

  size_t next = 0;
  while (next < lines.size() && IsEmptyRow(lines[next].text, result.separator)) ++next;
  std::vector<std::string> header;
  if (next < lines.size()) {
    // The first row names the columns when none of its fields is a date and
    // one holds a letter; a data row with a mistyped date stays a data row.
    const std::vector<std::string_view>& fields = splitter.Split(lines[next].text);
    const bool anyDate = std::any_of(fields.begin(), fields.end(), [&](std::string_view f) {
      return ParseDateKey(f, options.dateFormat).has_value();
    });
    if (!anyDate && std::any_of(fields.begin(), fields.end(), HasLetter)) {
      for (std::string_view f : fields) header.push_back(LowerText(f));
      result.header = true;
      ++next;
    }
  }
  if (!reader.SetColumns(header, result.optionError)) return result;

  // Rows up to the first with a date fix the date column; the rest are
  // independent of each other, and a large file is read in parallel parts.
  const size_t end = lines.size();
  next = ReadRows(reader, lines, result.separator, next, end, result.texts.emplace_back(), result,
                  true);

  const size_t rows = end - next;
  const size_t parts = PartCount(rows);
  std::vector<ImportRows> partRows(parts);
  std::vector<std::string*> partTexts;
  for (size_t part = 0; part < parts; ++part) partTexts.push_back(&result.texts.emplace_back());
  ForEachPart(rows, parts, [&](size_t part, size_t from, size_t to) {
    RowReader partReader = reader;
    ReadRows(partReader, lines, result.separator, next + from, next + to, *partTexts[part],
             partRows[part]);
  });
  size_t drawings = result.drawings.size();
  for (const ImportRows& part : partRows) drawings += part.drawings.size();
  result.drawings.reserve(drawings);
  for (ImportRows& part : partRows) {
    result.drawings.insert(result.drawings.end(), part.drawings.begin(), part.drawings.end());
    std::move(part.rejected.begin(), part.rejected.end(), std::back_inserter(result.rejected));
  }
  return result;
}

}  // namespace krv
