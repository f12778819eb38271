// Fuzzes the reading of files to import (delimited rows and JSON) for every
// game type. Besides not crashing: every drawing read is in the stored form
// of its game with an 8-digit date, every row is accounted for once (a
// drawing, a refusal or left out), and the merged drawing file holds each
// added drawing. An input beginning with "#" and a byte N is read behind
// N * 400 opening brackets, so that the JSON reader meets nesting up to
// 100,000 levels deep, far past its limit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/drawing_merge.h"
#include "cli/import_rows.h"
#include "cli/json_drawings.h"
#include "data/game_type.h"
#include "data/records.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void ReadAs(std::string_view text, const krv::GameTypeInfo& info) {
  krv::ImportRows rows = krv::ReadImportRows(text, {&info, info.digitGame ? 9 : 49}, {});
  int lastLine = 0;
  for (size_t i = 0; i < rows.Count(); ++i) {
    const krv::ImportedDrawing d = rows.Drawing(i);
    Check(d.line > lastLine);
    lastLine = d.line;
    Check(d.dateKey.size() == 8);
    Check(krv::ParseNumbers(info.type, d.numbers).has_value());
  }
  Check(rows.rejected.size() == std::min(rows.rejectedCount, krv::ImportRows::kRejectedKept));
  Check(rows.Count() + rows.rejectedCount + rows.leftOut == rows.dataRows);
  const krv::MergeResult merge = krv::MergeImported({}, rows, info);
  Check(merge.added.size() + merge.duplicates == rows.Count());
  const std::optional<std::string> merged =
      krv::MergedDrawingText({}, rows, merge.added, info, true);
  Check(merged.has_value());
  Check(krv::ParseDrawings(*merged).size() == merge.added.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string deep;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (size >= 2 && data[0] == '#') {
    const size_t levels = static_cast<size_t>(data[1]) * 400;
    deep = std::string(levels, '[') + std::string(text.substr(2));
    text = deep;
  }
  for (const krv::GameTypeInfo& info : krv::GameTypes()) {
    if (deep.empty()) ReadAs(text, info);
    if (krv::LooksLikeJson(text)) {
      const krv::JsonRows json = krv::JsonDrawingsAsRows(text);
      // Deeper than the limit is always refused.
      if (deep.size() > static_cast<size_t>(krv::kJsonDepthLimit) + size) {
        Check(!json.error.empty());
      }
      if (json.error.empty()) {
        Check(json.lines.size() + 1 ==
              static_cast<size_t>(std::count(json.csv.begin(), json.csv.end(), '\n')));
        ReadAs(json.csv, info);
      }
    }
  }
  return 0;
}
