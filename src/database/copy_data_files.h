// Copies the data files (every *.KRV file) from one folder to another, each
// file replaced crash-safely, for the backup and restore commands. Works
// with file-system calls only; no name is ever handed to a shell.
#pragma once

#include <functional>
#include <string>

#include "data/data_folder.h"
#include "data/folder_lock.h"

namespace krv {

// The folder named by a location as the user typed it: a leading "~/" is
// the home folder, and one trailing slash or backslash is dropped.
std::string LocationFolder(const std::string& typed);

// Opens the folder of a typed location. On failure problem is the line that
// says why ("Location not found: B:", "Not a folder: B:") and folder is as
// it was.
bool OpenLocation(const std::string& typed, DataFolder& folder, std::string& problem);

// Receives each line of progress as it happens.
using ProgressLine = std::function<void(const std::string&)>;

struct CopyOutcome {
  int copied = 0;
  bool failed = false;  // a folder was unusable or a file could not be copied
};

// Copies every regular file of from whose name ends in ".KRV" into to,
// replacing files of the same names there; the catalogue goes last, so an
// interrupted copy never leaves a catalogue naming files that were not
// copied yet. Each file goes through a temporary file in to that is flushed
// and renamed, so a target file holds its complete old or new content.
// Shows each file name, then the count; or one line saying why a folder
// cannot be read or a file could not be copied (the copy stops there).
// shownLocation is how the line names the user's folder.
CopyOutcome CopyDataFiles(const DataFolder& from, const DataFolder& to,
                          const std::string& shownLocation, const ProgressLine& show);

// Copies every data file of from into the locked data folder as one change
// (see change_journal.h): each file is written beside the others under a
// staging name and flushed, then all are put in place together, so a
// restore killed at any moment leaves every old file or every restored one,
// and one that fails changes nothing. Shows progress as CopyDataFiles does;
// after a failure copied is 0.
CopyOutcome RestoreDataFilesFrom(const DataFolder& from, const FolderLock& lock,
                                 const std::string& shownLocation, const ProgressLine& show);

}  // namespace krv
