#include "data/files.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "data/line_form.h"
#include "data/line_sort.h"
#include "data/safe_file.h"

namespace krv {
namespace {

// The new content of a file, written line by line in the canonical form.
class CanonicalText {
 public:
  explicit CanonicalText(size_t expectedSize) { text_.reserve(expectedSize + expectedSize / 8); }

  // Appends one record; false when a field cannot be written.
  bool Add(std::initializer_list<LineField> fields) {
    starts_.push_back(text_.size());
    return AppendLine(text_, fields);
  }

  // The lines, put in order first when sorted is set.
  std::string Text(bool sorted) const {
    if (!sorted) return text_;
    std::vector<std::string_view> lines;
    lines.reserve(starts_.size());
    for (size_t i = 0; i < starts_.size(); ++i) {
      const size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
      lines.push_back(std::string_view(text_).substr(starts_[i], end - starts_[i] - 2));
    }
    SortLineViews(lines);
    return JoinLines(lines);
  }

 private:
  std::string text_;
  std::vector<size_t> starts_;
};

FileResult RewriteCatalog(const DataFolder& folder, const std::string_view* removedName) {
  std::string text;
  // A catalogue that exists but cannot be read is left alone rather than
  // replaced with nothing.
  if (FileResult read = ReadFileText(folder, kCatalogFileName, true, text); !read.ok()) return read;
  CanonicalText canonical(text.size());
  for (const CatalogEntry& entry : ParseCatalog(text)) {
    if (removedName != nullptr && entry.name == *removedName) continue;
    if (!canonical.Add({entry.name, entry.highest, entry.gameType})) {
      return DataFailure(kCatalogFileName, DataError::kUnwritableRecord);
    }
  }
  return ReplaceFile(folder, kCatalogFileName, canonical.Text(true), kScratchFileName);
}

// Rewrites a drawing file, keeping the records for which keep(dateKey,
// numbers) is true. Works on views into the file's text: these files can be
// large, and every record is only copied once.
template <typename Keep>
FileResult RewriteDrawings(const DataFolder& folder, std::string_view name, bool sorted,
                           Keep keep) {
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  const std::string file = DrawingFileName(name);
  std::string text;
  if (FileResult read = ReadFileText(folder, file, true, text); !read.ok()) return read;
  CanonicalText canonical(text.size());
  LineReader reader(text);
  std::array<std::string_view, 2> fields;
  while (reader.Next(fields)) {
    if (!keep(fields[0], fields[1])) continue;
    if (!canonical.Add({fields[0], fields[1]})) {
      return DataFailure(file, DataError::kUnwritableRecord);
    }
  }
  return ReplaceFile(folder, file, canonical.Text(sorted), kScratchFileName);
}

void Report(const FileResult& result, FileResult* problem) {
  if (problem != nullptr) *problem = result;
}

}  // namespace

std::vector<CatalogEntry> ReadCatalog(const DataFolder& folder, FileResult* problem) {
  std::string text;
  Report(ReadFileText(folder, kCatalogFileName, true, text), problem);
  return ParseCatalog(text, kCatalogLimit);
}

FileResult AppendCatalogEntry(const DataFolder& folder, const CatalogEntry& entry) {
  if (!IsPlainFileName(entry.name)) return DataFailure(entry.name, DataError::kUnusableName);
  std::string line;
  if (!AppendCatalogLine(line, entry)) {
    return DataFailure(kCatalogFileName, DataError::kUnwritableRecord);
  }
  return AppendDurably(folder, kCatalogFileName, line);
}

FileResult SortCatalog(const DataFolder& folder) { return RewriteCatalog(folder, nullptr); }

FileResult RemoveCatalogEntry(const DataFolder& folder, std::string_view name) {
  return RewriteCatalog(folder, &name);
}

std::vector<Drawing> ReadDrawings(const DataFolder& folder, std::string_view name,
                                  FileResult* problem) {
  if (!IsPlainFileName(name)) {
    Report(DataFailure(std::string(name), DataError::kUnusableName), problem);
    return {};
  }
  std::string text;
  Report(ReadFileText(folder, DrawingFileName(name), true, text), problem);
  return ParseDrawings(text);
}

int CountDrawings(const DataFolder& folder, std::string_view name, FileResult* problem) {
  return static_cast<int>(ReadDrawings(folder, name, problem).size());
}

FileResult AppendDrawing(const DataFolder& folder, std::string_view name, const Drawing& drawing) {
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  const std::string file = DrawingFileName(name);
  std::string line;
  if (!AppendDrawingLine(line, drawing)) return DataFailure(file, DataError::kUnwritableRecord);
  return AppendDurably(folder, file, line);
}

FileResult OrderDrawingFile(const DataFolder& folder, std::string_view name, bool sortOn) {
  return RewriteDrawings(folder, name, sortOn,
                         [](std::string_view, std::string_view) { return true; });
}

FileResult RemoveDrawing(const DataFolder& folder, std::string_view name, std::string_view dateKey,
                         std::string_view numbers) {
  return RewriteDrawings(folder, name, false, [&](std::string_view date, std::string_view drawn) {
    return date != dateKey || drawn != numbers;
  });
}

FileResult CreateDrawingFile(const DataFolder& folder, std::string_view name) {
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  return CreateEmptyFile(folder, DrawingFileName(name));
}

FileResult DeleteDrawingFile(const DataFolder& folder, std::string_view name) {
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  return RemoveFile(folder, DrawingFileName(name));
}

FileResult SortLines(const DataFolder& folder, const std::string& inputFile,
                     const std::string& outputFile) {
  std::string text;
  if (FileResult read = ReadFileText(folder, inputFile, false, text); !read.ok()) return read;
  std::vector<std::string_view> lines = SplitLines(text);
  SortLineViews(lines);
  return ReplaceFile(folder, outputFile, JoinLines(lines), outputFile + "~");
}

}  // namespace krv
