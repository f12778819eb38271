// The records of the catalogue and the drawing files, and their lines.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// One line of the catalogue LOTNAMES.KRV.
struct CatalogEntry {
  std::string name;     // database name, also the drawing file's name without ".KRV"
  std::string highest;  // highest number that can be drawn, as typed ("9" for digit games)
  int gameType = 0;     // a GameType value; outside 3-8 the entry is not usable

  bool operator==(const CatalogEntry&) const = default;
};

// One line of a drawing file.
struct Drawing {
  std::string dateKey;  // YYYYMMDD
  std::string numbers;  // numbers text in the form of the game type

  bool operator==(const Drawing&) const = default;
};

// Appends the line of a record (CR LF included) to out. False, appending
// nothing, when a text field holds a double quote or a line break.
bool AppendCatalogLine(std::string& out, const CatalogEntry& entry);
bool AppendDrawingLine(std::string& out, const Drawing& drawing);

// The records of the text of a file, in file order (see LineReader for how
// hand-edited lines are read). ParseCatalog stops after limit records.
std::vector<CatalogEntry> ParseCatalog(std::string_view text,
                                       size_t limit = std::numeric_limits<size_t>::max());
std::vector<Drawing> ParseDrawings(std::string_view text);

}  // namespace krv
