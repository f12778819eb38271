// Changes of several files of the data folder made as one (a restore, the
// deletion of a database): after a crash at any moment the folder holds
// either every old file or every new one.
//
// The new contents are first written under staging names (KRVDATA.000,
// KRVDATA.001, ...) and flushed. Then the journal KRVDATA.JNL is written
// (through KRVDATA.NEW, flushed and renamed, so it is there whole or not at
// all): one line per step and a closing line,
//
//   KRVDATA JOURNAL 1
//   PUT KRVDATA.000 PICK3.KRV        (the staged file renamed over the file)
//   REMOVE OLD.KRV                   (the file removed)
//   END
//
// each ending in CR LF, a file name running to the line end. Its rename is
// the moment the change is made; the steps are then carried out in order
// and the journal removed. A program killed between the two leaves the
// journal, and the next one to take the folder's lock carries out the rest
// before it changes anything (FolderLock::Take does it): until then the old
// files stand, as no step has run or the steps done are done again safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_folder.h"
#include "data/file_result.h"
#include "data/folder_lock.h"
#include "data/safe_file.h"

namespace krv {

inline constexpr char kJournalFileName[] = "KRVDATA.JNL";

// True for the names the journal and its staged files use, which are never
// data files (and a printer path must not name).
bool IsChangeJournalName(std::string_view name);

class FileSetChange {
 public:
  explicit FileSetChange(const FolderLock& lock) : folder_(lock.folder()) {}

  // Writes content under the next staging name and flushes it, to be put in
  // place of name (which must be absent or a regular file; it keeps its
  // permission bits). Nothing visible changes yet.
  FileResult Put(const std::string& name, std::string_view content);
  // name (absent or a regular file) is to be removed.
  FileResult Remove(const std::string& name);

  // Makes the change: writes the journal, then carries it out. On a failure
  // before the journal is in place nothing has changed and the staged files
  // are gone; a failure after it leaves the journal for the next program.
  FileResult Commit();

  FileSetChange(const FileSetChange&) = delete;
  FileSetChange& operator=(const FileSetChange&) = delete;
  // Without Commit, the staged files go and nothing has changed.
  ~FileSetChange() = default;

 private:
  DataFolder folder_;
  std::vector<PendingReplacement> staged_;
  std::string journal_;
};

// Carries out the journal an interrupted change left in folder, if any, and
// removes its staged files. A journal that is not one this system wrote is
// removed with the staged files and nothing else changes. Call it with the
// folder's lock held.
FileResult CompleteChangeJournal(const DataFolder& folder);

// Removes staged files and an unfinished journal that no journal names
// (left by a change killed before it was made). With the lock held.
void RemoveChangeLeftovers(const DataFolder& folder);

// For a program starting on folder: takes the lock for a moment, completes
// an interrupted change and removes its leftovers. Silent when the lock
// cannot be had or the folder cannot be written; the next change completes
// it then.
void FinishInterruptedChange(const DataFolder& folder);

}  // namespace krv
