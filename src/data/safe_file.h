// File primitives that never leave a file half written: whole-file reads,
// crash-safe replacement and durable appends. POSIX only.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace krv {

// Reads at most maxBytes of a regular file into content. When the file does
// not exist and createIfMissing is set, it is created empty first. Returns
// false, with content empty, when the path is not a readable regular file
// (a directory, a device, no permission).
bool ReadFileText(const std::string& path, bool createIfMissing, std::string& content,
                  size_t maxBytes = std::numeric_limits<size_t>::max());

// Replaces the content of path so that after a crash at any moment the file
// holds either its complete old or its complete new content: content goes to
// tempPath (which must be in the same folder; an old file there is removed
// first), is flushed to disk, and is renamed over path; then the folder is
// flushed. A replaced file keeps its permission bits. Returns false, leaving
// path as it was and tempPath gone, when any step fails.
bool ReplaceFile(const std::string& path, std::string_view content, const std::string& tempPath);

// Adds data at the end of a regular file (created if missing) and returns only
// once it is on disk. When the file's last byte is not a line end, CR LF goes
// first so data never joins a hand-written last line. On failure the file is
// cut back to its old length and false is returned.
bool AppendDurably(const std::string& path, std::string_view data);

// Creates path empty unless it exists. True when it is then a regular file.
bool CreateEmptyFile(const std::string& path);

// Removes a regular file. True when it no longer exists (also when it never
// did); false for a directory or a file that cannot be removed.
bool RemoveFile(const std::string& path);

}  // namespace krv
