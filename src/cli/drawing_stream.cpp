#include "cli/drawing_stream.h"

#include <string>
#include <string_view>
#include <system_error>

#include "data/records.h"
#include "data/safe_file.h"

namespace krv {

void ForEachDrawing(const DataFolder& folder, const Database& database,
                    const std::function<void(size_t, const Drawing&)>& visit) {
  std::string pending;  // the start of a line whose end has not been read yet
  size_t index = 0;
  auto readLines = [&](std::string_view text) {
    for (const Drawing& drawing : ParseDrawings(text)) visit(index++, drawing);
  };
  const FileResult read = ReadFilePieces(folder, database.fileName, [&](std::string_view piece) {
    // Whole lines only: up to the last line end of the piece. A CR LF
    // cut between two pieces leaves a lone LF, an empty line the
    // reader skips.
    const size_t end = piece.find_last_of("\r\n");
    if (end == std::string_view::npos) {
      pending.append(piece);
      return;
    }
    if (pending.empty()) {
      readLines(piece.substr(0, end + 1));
    } else {
      pending.append(piece.substr(0, end + 1));
      readLines(pending);
      pending.clear();
    }
    pending.append(piece.substr(end + 1));
  });
  if (read.error == std::errc::no_such_file_or_directory) return;
  ThrowIfFailed(read, database.fileName);
  readLines(pending);
}

}  // namespace krv
