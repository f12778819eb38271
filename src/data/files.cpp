#include "data/files.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "data/line_form.h"
#include "data/line_sort.h"
#include "data/safe_file.h"

namespace krv {
namespace {

// A file's text, or nothing when it exists but cannot be read: a
// rewrite must then leave it alone rather than replace it with nothing.
std::optional<std::string> ReadExisting(const std::string& path) {
  std::string text;
  if (!ReadFileText(path, true, text)) return std::nullopt;
  return text;
}

// The new content of a file, written line by line in the canonical form.
class CanonicalText {
 public:
  explicit CanonicalText(size_t expectedSize) { text_.reserve(expectedSize + expectedSize / 8); }

  // Appends one record; false when a field cannot be written.
  bool Add(std::initializer_list<LineField> fields) {
    starts_.push_back(text_.size());
    return AppendLine(text_, fields);
  }

  // Replaces path with the lines, put in order first when sorted is set.
  bool WriteTo(const std::string& path, bool sorted) const {
    if (!sorted) return ReplaceFile(path, text_, kScratchFileName);
    std::vector<std::string_view> lines;
    lines.reserve(starts_.size());
    for (size_t i = 0; i < starts_.size(); ++i) {
      const size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
      lines.push_back(std::string_view(text_).substr(starts_[i], end - starts_[i] - 2));
    }
    SortLineViews(lines);
    return ReplaceFile(path, JoinLines(lines), kScratchFileName);
  }

 private:
  std::string text_;
  std::vector<size_t> starts_;
};

bool RewriteCatalog(const std::string_view* removedName) {
  const std::optional<std::string> text = ReadExisting(kCatalogFileName);
  if (!text) return false;
  CanonicalText canonical(text->size());
  for (const CatalogEntry& entry : ParseCatalog(*text)) {
    if (removedName != nullptr && entry.name == *removedName) continue;
    if (!canonical.Add({entry.name, entry.highest, entry.gameType})) return false;
  }
  return canonical.WriteTo(kCatalogFileName, true);
}

// Rewrites a drawing file, keeping the records for which keep(dateKey,
// numbers) is true. Works on views into the file's text: these files can be
// large, and every record is only copied once.
template <typename Keep>
bool RewriteDrawings(std::string_view name, bool sorted, Keep keep) {
  if (!IsPlainFileName(name)) return false;
  const std::string path = DrawingFileName(name);
  const std::optional<std::string> text = ReadExisting(path);
  if (!text) return false;
  CanonicalText canonical(text->size());
  LineReader reader(*text);
  std::array<std::string_view, 2> fields;
  while (reader.Next(fields)) {
    if (!keep(fields[0], fields[1])) continue;
    if (!canonical.Add({fields[0], fields[1]})) return false;
  }
  return canonical.WriteTo(path, sorted);
}

}  // namespace

std::vector<CatalogEntry> ReadCatalog() {
  std::string text;
  ReadFileText(kCatalogFileName, true, text);
  return ParseCatalog(text, kCatalogLimit);
}

bool AppendCatalogEntry(const CatalogEntry& entry) {
  std::string line;
  return IsPlainFileName(entry.name) && AppendCatalogLine(line, entry) &&
         AppendDurably(kCatalogFileName, line);
}

bool SortCatalog() { return RewriteCatalog(nullptr); }

bool RemoveCatalogEntry(std::string_view name) { return RewriteCatalog(&name); }

std::vector<Drawing> ReadDrawings(std::string_view name) {
  if (!IsPlainFileName(name)) return {};
  std::string text;
  ReadFileText(DrawingFileName(name), true, text);
  return ParseDrawings(text);
}

int CountDrawings(std::string_view name) { return static_cast<int>(ReadDrawings(name).size()); }

bool AppendDrawing(std::string_view name, const Drawing& drawing) {
  std::string line;
  return IsPlainFileName(name) && AppendDrawingLine(line, drawing) &&
         AppendDurably(DrawingFileName(name), line);
}

bool OrderDrawingFile(std::string_view name, bool sortOn) {
  return RewriteDrawings(name, sortOn, [](std::string_view, std::string_view) { return true; });
}

bool RemoveDrawing(std::string_view name, std::string_view dateKey, std::string_view numbers) {
  return RewriteDrawings(name, false, [&](std::string_view date, std::string_view drawn) {
    return date != dateKey || drawn != numbers;
  });
}

bool CreateDrawingFile(std::string_view name) {
  return IsPlainFileName(name) && CreateEmptyFile(DrawingFileName(name));
}

bool DeleteDrawingFile(std::string_view name) {
  return IsPlainFileName(name) && RemoveFile(DrawingFileName(name));
}

bool SortLines(const std::string& inputFile, const std::string& outputFile) {
  std::string text;
  if (!ReadFileText(inputFile, false, text)) return false;
  std::vector<std::string_view> lines = SplitLines(text);
  SortLineViews(lines);
  return ReplaceFile(outputFile, JoinLines(lines), outputFile + "~");
}

}  // namespace krv
