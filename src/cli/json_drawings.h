// Drawings in the JSON form krv export writes, read back for krv import: an
// object whose "drawings" member (or a top-level array) holds objects with
// "date", "numbers" and, for the bonus-ball game, "bonus". Read with
// nlohmann-json; nesting deeper than kJsonDepthLimit is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Far above the three levels of an export, far below what could exhaust
// any stack.
inline constexpr int kJsonDepthLimit = 64;

// Whether a file's text is JSON rather than delimited rows: its first
// character other than blanks and line ends is "{" or "[".
bool LooksLikeJson(std::string_view text);

struct JsonRows {
  // The drawings as delimited rows under the header "date,numbers,bonus",
  // the numbers of a drawing in one field apart by blanks: the rows the
  // import reads from any other file.
  std::string csv;
  // lines[i] is the line of the file where drawing i begins, for reports.
  std::vector<int> lines;
  std::string error;  // why the text is not JSON of that form; empty when it is
};

JsonRows JsonDrawingsAsRows(std::string_view text);

}  // namespace krv
