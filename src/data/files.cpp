#include "data/files.h"

#include <optional>
#include <utility>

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

// Puts the lines of canonical text in order when asked, then replaces path.
bool WriteBack(const std::string& path, std::string canonical, bool sorted) {
  if (sorted) {
    std::vector<std::string_view> lines = SplitLines(canonical);
    SortLineViews(lines);
    canonical = JoinLines(lines);
  }
  return ReplaceFile(path, canonical, kScratchFileName);
}

bool RewriteCatalog(const std::string_view* removedName) {
  const std::optional<std::string> text = ReadExisting(kCatalogFileName);
  if (!text) return false;
  std::string canonical;
  for (const CatalogEntry& entry : ParseCatalog(*text)) {
    if (removedName != nullptr && entry.name == *removedName) continue;
    if (!AppendCatalogLine(canonical, entry)) return false;
  }
  return WriteBack(kCatalogFileName, std::move(canonical), true);
}

// Rewrites a drawing file, keeping the records for which keep is true.
template <typename Keep>
bool RewriteDrawings(std::string_view name, bool sorted, Keep keep) {
  if (!IsPlainFileName(name)) return false;
  const std::string path = DrawingFileName(name);
  const std::optional<std::string> text = ReadExisting(path);
  if (!text) return false;
  std::string canonical;
  canonical.reserve(text->size());
  for (const Drawing& drawing : ParseDrawings(*text)) {
    if (!keep(drawing)) continue;
    if (!AppendDrawingLine(canonical, drawing)) return false;
  }
  return WriteBack(path, std::move(canonical), sorted);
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
  return RewriteDrawings(name, sortOn, [](const Drawing&) { return true; });
}

bool RemoveDrawing(std::string_view name, std::string_view dateKey, std::string_view numbers) {
  return RewriteDrawings(name, false, [&](const Drawing& drawing) {
    return drawing.dateKey != dateKey || drawing.numbers != numbers;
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
