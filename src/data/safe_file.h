// File primitives that never leave a file half written: whole-file reads,
// crash-safe replacement and durable appends, each on a plain file name (no
// slash) in a data folder. POSIX only.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_folder.h"
#include "data/file_result.h"

namespace krv {

// Reads at most maxBytes of a regular file into content. When the file does
// not exist and createIfMissing is set, it is created empty first. Fails,
// with content empty, when the name is not a readable regular file (a
// directory, a device, no permission).
FileResult ReadFileText(const DataFolder& folder, const std::string& name, bool createIfMissing,
                        std::string& content, size_t maxBytes = std::numeric_limits<size_t>::max());

// Replaces the content of name so that after a crash at any moment the file
// holds either its complete old or its complete new content: content goes to
// tempName (an old file of that name is removed first), is flushed to disk,
// and is renamed over name; then the folder is flushed. A replaced file
// keeps its permission bits. On failure name is as it was and tempName gone.
FileResult ReplaceFile(const DataFolder& folder, const std::string& name, std::string_view content,
                       const std::string& tempName);

// Adds data at the end of a regular file (created if missing) and returns only
// once it is on disk. When the file's last byte is not a line end, CR LF goes
// first so data never joins a hand-written last line. On failure the file is
// cut back to its old length.
FileResult AppendDurably(const DataFolder& folder, const std::string& name, std::string_view data);

// Creates name empty unless it exists; succeeds when it is then a regular
// file. created (when given) tells whether this call made it.
FileResult CreateEmptyFile(const DataFolder& folder, const std::string& name,
                           bool* created = nullptr);

// Removes a regular file. Succeeds when it no longer exists (also when it
// never did); fails for a directory or a file that cannot be removed.
FileResult RemoveFile(const DataFolder& folder, const std::string& name);

// The names of the regular files of the folder, in no particular order.
FileResult ListRegularFiles(const DataFolder& folder, std::vector<std::string>& names);

}  // namespace krv
