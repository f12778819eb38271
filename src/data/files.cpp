/*
 * Reads the catalogue and drawing files and makes every change to them. A rewrite loads the whole
 * text, parses it, drops unwanted records, rebuilds the rest through CanonicalText and only then
 * replaces the file, so a refused record stops it before the replacement. Appends build one line
 * and never parse the file. Creating and deleting a database touch two files, so both get the new
 * catalogue ready before the drawing file is made or removed. Changes need the caller's
 * FolderLock; plain reads take just the folder.
 */
#include "data/files.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "data/change_journal.h"
#include "data/line_form.h"
#include "data/line_sort.h"
#include "data/safe_file.h"

namespace krv {
namespace {

// The new content of a file, written line by line in the canonical form.
class CanonicalText {
 public:
  // Reserves an eighth more than the old size, as canonical lines can be longer than those read:
  // 800 bytes reserve 900. It is only a hint, and the text can still grow.
  explicit CanonicalText(size_t expectedSize) { text_.reserve(expectedSize + expectedSize / 8); }

  // Appends one record; false when a field cannot be written.
  bool Add(std::initializer_list<LineField> fields) {
    // The start is noted before the append, so a failed Add leaves an entry behind; callers drop
    // the whole object when it returns false.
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
      // Each line ends where the next one starts, less 2 for its CR LF: starts of 0 and 12 give a
      // first line of 10 characters. Lines are thus compared without their endings, which
      // JoinLines puts back.
      lines.push_back(std::string_view(text_).substr(starts_[i], end - starts_[i] - 2));
    }
    SortLineViews(lines);
    return JoinLines(lines);
  }

 private:
  std::string text_;
  std::vector<size_t> starts_;
};

// The catalogue's new text: its lines read field by field, without those
// named removedName and with added, in ascending order.
FileResult NewCatalogText(const DataFolder& folder, const std::string_view* removedName,
                          const CatalogEntry* added, std::string& result) {
  std::string text;
  // A catalogue that exists but cannot be read is left alone rather than
  // replaced with nothing.
  if (FileResult read = ReadFileText(folder, kCatalogFileName, true, text); !read.ok()) return read;
  CanonicalText canonical(text.size() + 64);
  // Parsed without kCatalogLimit, unlike in ReadCatalog; with the limit, a rewrite would lose the
  // entries after the 40th.
  std::vector<CatalogEntry> entries = ParseCatalog(text);
  if (added != nullptr) entries.push_back(*added);
  for (const CatalogEntry& entry : entries) {
    // The comparison is exact, case included, and every entry of that name goes, not just the
    // first.
    if (removedName != nullptr && entry.name == *removedName) continue;
    // One field that cannot be written, in an old entry or the added one, fails the whole rewrite
    // rather than dropping that entry.
    if (!canonical.Add({entry.name, entry.highest, entry.gameType})) {
      return DataFailure(kCatalogFileName, DataError::kUnwritableRecord);
    }
  }
  result = canonical.Text(true);
  return {};
}

FileResult RewriteCatalog(const FolderLock& lock, const std::string_view* removedName) {
  std::string text;
  if (FileResult made = NewCatalogText(lock.folder(), removedName, nullptr, text); !made.ok())
    return made;
  return ReplaceFile(lock.folder(), kCatalogFileName, text, kScratchFileName);
}

// The new catalogue written and flushed, ready to be put in place.
FileResult PrepareCatalog(const FolderLock& lock, const std::string_view* removedName,
                          const CatalogEntry* added, std::optional<PendingReplacement>& pending) {
  std::string text;
  if (FileResult made = NewCatalogText(lock.folder(), removedName, added, text); !made.ok())
    return made;
  return PendingReplacement::Prepare(lock.folder(), kCatalogFileName, text, kScratchFileName,
                                     pending);
}

// Rewrites a drawing file, keeping the records for which keep(dateKey,
// numbers) is true. Works on views into the file's text: these files can be
// large, and every record is only copied once.
template <typename Keep>
FileResult RewriteDrawings(const FolderLock& lock, std::string_view name, bool sorted, Keep keep) {
  const DataFolder& folder = lock.folder();
  // Refused before a path is formed, so nothing is read or created for such a name.
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  const std::string file = DrawingFileName(name);
  std::string text;
  if (FileResult read = ReadFileText(folder, file, true, text); !read.ok()) return read;
  CanonicalText canonical(text.size());
  LineReader reader(text);
  std::array<std::string_view, 2> fields;
  while (reader.Next(fields)) {
    // The fields are views into text, which must stay unchanged until the loop ends; a kept record
    // is copied into canonical at once.
    if (!keep(fields[0], fields[1])) continue;
    if (!canonical.Add({fields[0], fields[1]})) {
      return DataFailure(file, DataError::kUnwritableRecord);
    }
  }
  // The file is replaced even when no record was dropped, which is how OrderDrawingFile brings
  // lines into canonical form without sorting.
  return ReplaceFile(folder, file, canonical.Text(sorted), kScratchFileName);
}

// Success is stored too, so a problem variable used for several calls does not keep an older
// failure.
void Report(const FileResult& result, FileResult* problem) {
  if (problem != nullptr) *problem = result;
}

}  // namespace

std::vector<CatalogEntry> ReadCatalog(const DataFolder& folder, FileResult* problem) {
  std::string text;
  Report(ReadFileText(folder, kCatalogFileName, true, text), problem);
  return ParseCatalog(text, kCatalogLimit);
}

FileResult AppendCatalogEntry(const FolderLock& lock, const CatalogEntry& entry) {
  if (!IsPlainFileName(entry.name)) return DataFailure(entry.name, DataError::kUnusableName);
  // The line is built in full first, so a field that cannot be written is refused before the file
  // is opened.
  std::string line;
  if (!AppendCatalogLine(line, entry)) {
    return DataFailure(kCatalogFileName, DataError::kUnwritableRecord);
  }
  return AppendDurably(lock.folder(), kCatalogFileName, line);
}

FileResult SortCatalog(const FolderLock& lock) { return RewriteCatalog(lock, nullptr); }

FileResult RemoveCatalogEntry(const FolderLock& lock, std::string_view name) {
  // No check for a plain file name here: entries with unusable names must stay removable, and the
  // name is only compared, never made into a path.
  return RewriteCatalog(lock, &name);
}

std::string ReadDrawingText(const DataFolder& folder, std::string_view name, FileResult* problem) {
  if (!IsPlainFileName(name)) {
    Report(DataFailure(std::string(name), DataError::kUnusableName), problem);
    return {};
  }
  std::string text;
  Report(ReadFileText(folder, DrawingFileName(name), true, text), problem);
  return text;
}

std::vector<Drawing> ReadDrawings(const DataFolder& folder, std::string_view name,
                                  FileResult* problem) {
  return ParseDrawings(ReadDrawingText(folder, name, problem));
}

int CountDrawings(const DataFolder& folder, std::string_view name, FileResult* problem) {
  // Reads and parses the whole file to get the count, so it costs as much as ReadDrawings.
  return static_cast<int>(ReadDrawings(folder, name, problem).size());
}

FileResult AppendDrawing(const FolderLock& lock, std::string_view name, const Drawing& drawing) {
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  const std::string file = DrawingFileName(name);
  std::string line;
  if (!AppendDrawingLine(line, drawing)) return DataFailure(file, DataError::kUnwritableRecord);
  return AppendDurably(lock.folder(), file, line);
}

FileResult OrderDrawingFile(const FolderLock& lock, std::string_view name, bool sortOn) {
  return RewriteDrawings(lock, name, sortOn,
                         [](std::string_view, std::string_view) { return true; });
}

FileResult RemoveDrawing(const FolderLock& lock, std::string_view name, std::string_view dateKey,
                         std::string_view numbers) {
  return RewriteDrawings(lock, name, false, [&](std::string_view date, std::string_view drawn) {
    // A record goes only when both fields match: another drawing on the same date stays, while
    // exact duplicates all go.
    return date != dateKey || drawn != numbers;
  });
}

FileResult CreateDatabaseFiles(const FolderLock& lock, const CatalogEntry& entry) {
  if (!IsPlainFileName(entry.name)) return DataFailure(entry.name, DataError::kUnusableName);
  std::optional<PendingReplacement> catalog;
  // Preparing the catalogue first means a full disk or an unwritable field shows up while there is
  // still nothing to undo.
  if (FileResult prepared = PrepareCatalog(lock, nullptr, &entry, catalog); !prepared.ok())
    return prepared;
  const std::string file = DrawingFileName(entry.name);
  // Tells a file made here from one that already existed, whose records must survive when a later
  // step fails.
  bool created = false;
  if (FileResult made = CreateEmptyFile(lock.folder(), file, &created); !made.ok()) {
    if (created) RemoveFile(lock.folder(), file);
    return made;
  }
  // The catalogue goes in place last, so the database is not listed before its drawing file
  // exists.
  FileResult committed = catalog->Commit();
  if (!committed.ok() && created) RemoveFile(lock.folder(), file);
  return committed;
}

FileResult DeleteDatabaseFiles(const FolderLock& lock, std::string_view name) {
  std::string text;
  // The name is not checked first, as a catalogue line with an unusable name can be deleted as
  // well.
  if (FileResult made = NewCatalogText(lock.folder(), &name, nullptr, text); !made.ok())
    return made;
  // One change through the journal: the new catalogue first, then the
  // drawing file, so at no moment is a database listed without its file.
  FileSetChange change(lock);
  // Put and Remove only gather the change; returning before Commit leaves the catalogue and the
  // drawing file as they were.
  if (FileResult staged = change.Put(kCatalogFileName, text); !staged.ok()) return staged;
  // A name that is no plain file name names no file: only its line goes.
  if (IsPlainFileName(name)) {
    if (FileResult checked = change.Remove(DrawingFileName(name)); !checked.ok()) return checked;
  }
  return change.Commit();
}

FileResult CreateDrawingFile(const FolderLock& lock, std::string_view name) {
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  return CreateEmptyFile(lock.folder(), DrawingFileName(name));
}

FileResult DeleteDrawingFile(const FolderLock& lock, std::string_view name) {
  if (!IsPlainFileName(name)) return DataFailure(std::string(name), DataError::kUnusableName);
  return RemoveFile(lock.folder(), DrawingFileName(name));
}

FileResult SortLines(const FolderLock& lock, const std::string& inputFile,
                     const std::string& outputFile) {
  std::string text;
  // Passes false where the catalogue and drawing reads pass true: a missing input is a failure
  // here and is not created empty.
  if (FileResult read = ReadFileText(lock.folder(), inputFile, false, text); !read.ok())
    return read;
  // The lines are views into text, so it has to outlive the sort and JoinLines.
  std::vector<std::string_view> lines = SplitLines(text);
  SortLineViews(lines);
  // The input is fully in memory by now, so inputFile and outputFile may be the same file.
  return ReplaceFile(lock.folder(), outputFile, JoinLines(lines), outputFile + "~");
}

}  // namespace krv
