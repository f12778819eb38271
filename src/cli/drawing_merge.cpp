#include "cli/drawing_merge.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "data/line_sort.h"

namespace krv {
namespace {

// A drawing as two numbers: its date and its values, seven bits each.
struct DrawingKey {
  uint32_t date;
  uint64_t values;
  bool operator==(const DrawingKey&) const = default;
};

struct DrawingKeyHash {
  size_t operator()(const DrawingKey& key) const {
    return std::hash<uint64_t>()(key.values * 0x9E3779B97F4A7C15ull ^ key.date);
  }
};

std::optional<uint32_t> DateNumber(const std::string& dateKey) {
  if (dateKey.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : dateKey) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

std::optional<DrawingKey> KeyOf(const Drawing& drawing, const GameTypeInfo& info) {
  const std::optional<uint32_t> date = DateNumber(drawing.dateKey);
  if (!date) return std::nullopt;
  std::optional<std::vector<int>> values = ParseNumbers(info.type, drawing.numbers);
  if (!values) return std::nullopt;
  if (!info.digitGame) std::sort(values->begin(), values->begin() + info.mainNumbers);
  uint64_t packed = 0;
  for (int value : *values) packed = (packed << 7) | static_cast<uint64_t>(value);
  return DrawingKey{*date, packed};
}

}  // namespace

MergeResult MergeImported(const std::vector<Drawing>& stored, std::vector<ImportedDrawing> imported,
                          const GameTypeInfo& info) {
  std::unordered_set<DrawingKey, DrawingKeyHash> known;
  std::unordered_set<uint32_t> storedDates;
  known.reserve(stored.size() + imported.size());
  storedDates.reserve(stored.size());
  for (const Drawing& drawing : stored) {
    // A stored record that is not in the game's form matches no import.
    if (const std::optional<DrawingKey> key = KeyOf(drawing, info)) {
      known.insert(*key);
      storedDates.insert(key->date);
    }
  }
  MergeResult result;
  result.added.reserve(imported.size());
  for (ImportedDrawing& row : imported) {
    const std::optional<DrawingKey> key = KeyOf(row.drawing, info);
    if (key && !known.insert(*key).second) {
      ++result.duplicates;
      continue;
    }
    if (key && storedDates.count(key->date) > 0) result.sameDateLines.push_back(row.line);
    result.added.push_back(std::move(row));
  }
  return result;
}

std::optional<std::string> MergedDrawingText(const std::vector<Drawing>& stored,
                                             const std::vector<ImportedDrawing>& added,
                                             bool sorted) {
  std::string text;
  text.reserve((stored.size() + added.size()) * 32);
  std::vector<size_t> starts;
  starts.reserve(stored.size() + added.size());
  for (const Drawing& drawing : stored) {
    starts.push_back(text.size());
    if (!AppendDrawingLine(text, drawing)) return std::nullopt;
  }
  for (const ImportedDrawing& row : added) {
    starts.push_back(text.size());
    if (!AppendDrawingLine(text, row.drawing)) return std::nullopt;
  }
  if (!sorted) return text;
  std::vector<std::string_view> lines;
  lines.reserve(starts.size());
  for (size_t i = 0; i < starts.size(); ++i) {
    const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    lines.push_back(std::string_view(text).substr(starts[i], end - starts[i] - 2));
  }
  SortLineViews(lines);
  return JoinLines(lines);
}

}  // namespace krv
