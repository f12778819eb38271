// The catalogue and drawing files. Every operation works in the data folder
// it is given, opens its files only while it runs and leaves none open. The
// operations that change files take the folder's lock (see FolderLock),
// held by the caller for the length of its whole change.
//
// Reading never fails for a missing file: it is created empty. A file that
// cannot be read (a directory, no permission) yields no records, and the
// reason goes to problem when the caller asks for it. Operations that write
// report why the data did not reach the disk as asked (disk full, unwritable
// folder, a text field holding a double quote or a line break); the files
// are then as they were before the call.
//
// Every rewrite reads the records field by field and writes them back in the
// canonical line form, and replaces the file crash-safely through the scratch
// file TEMPNAME.KRV, which is renamed over the file: after a rewrite it is
// gone, and after a crash the file holds its complete old or new content.
//
// Operations that take a database name refuse names that are not plain file
// names (see IsPlainFileName): they read, create or remove nothing and give
// no records or DataError::kUnusableName.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_folder.h"
#include "data/file_name.h"
#include "data/file_result.h"
#include "data/folder_lock.h"
#include "data/records.h"

namespace krv {

inline constexpr size_t kCatalogLimit = 40;

// The first 40 catalogue entries in file order (blank lines do not count).
// Entries with unusable names are included; check them with IsPlainFileName.
std::vector<CatalogEntry> ReadCatalog(const DataFolder& folder, FileResult* problem = nullptr);

// Adds entry as the last catalogue line, creating the catalogue if needed.
// Refuses an entry whose name is not a plain file name.
FileResult AppendCatalogEntry(const FolderLock& lock, const CatalogEntry& entry);

// Rewrites the catalogue with its lines in ascending order. Lines beyond the
// 40th are kept.
FileResult SortCatalog(const FolderLock& lock);

// Like SortCatalog, leaving out every line whose name equals name exactly.
FileResult RemoveCatalogEntry(const FolderLock& lock, std::string_view name);

// Every record of the drawing file name + ".KRV" in file order, however many;
// callers that show or analyse only the most recent take the last ones.
std::vector<Drawing> ReadDrawings(const DataFolder& folder, std::string_view name,
                                  FileResult* problem = nullptr);

// The text of the drawing file as ReadDrawings reads it (created empty when
// missing, nothing for an unusable name), for a caller that keeps views of
// its records (see LineReader) instead of a string per record.
std::string ReadDrawingText(const DataFolder& folder, std::string_view name,
                            FileResult* problem = nullptr);

// The number of records ReadDrawings would return.
int CountDrawings(const DataFolder& folder, std::string_view name, FileResult* problem = nullptr);

// Adds drawing as the last line of the drawing file and succeeds only once
// the line is on disk.
FileResult AppendDrawing(const FolderLock& lock, std::string_view name, const Drawing& drawing);

// Rewrites the drawing file in ascending order of the line text when sortOn
// (by date, then numbers; records of equal text keep their order), otherwise
// in the order the records already have. Every record is kept.
FileResult OrderDrawingFile(const FolderLock& lock, std::string_view name, bool sortOn);

// Rewrites the drawing file without every record whose dateKey and numbers
// both equal the given ones; the others keep their order.
FileResult RemoveDrawing(const FolderLock& lock, std::string_view name, std::string_view dateKey,
                         std::string_view numbers);

// Creates a database: its drawing file empty (an existing one is kept) and
// its catalogue line, the catalogue then in ascending order. When any part
// fails, what was done is undone: a drawing file made here is removed and
// the catalogue is as before.
FileResult CreateDatabaseFiles(const FolderLock& lock, const CatalogEntry& entry);

// Deletes a database: its drawing file (when name is a plain file name) and
// every catalogue line of that name, the catalogue rewritten in order. Made
// as one change through the folder's journal (change_journal.h): the new
// catalogue is written and flushed before anything changes, so a disk that
// is full or cannot be written leaves both as they were, and it goes in
// place before the drawing file goes, so a database is never listed
// without its whole file.
FileResult DeleteDatabaseFiles(const FolderLock& lock, std::string_view name);

// Creates the drawing file empty unless it exists (an existing one is left
// unchanged). Succeeds when the file then exists.
FileResult CreateDrawingFile(const FolderLock& lock, std::string_view name);

// Deletes the drawing file. Succeeds when it no longer exists, also when it
// did not exist before.
FileResult DeleteDrawingFile(const FolderLock& lock, std::string_view name);

// Writes the lines of inputFile to outputFile in ascending byte order, equal
// lines in their order, every line ending in CR LF. outputFile is replaced
// crash-safely through outputFile + "~". Fails when inputFile cannot be read
// or outputFile not written.
FileResult SortLines(const FolderLock& lock, const std::string& inputFile,
                     const std::string& outputFile);

}  // namespace krv
