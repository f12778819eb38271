#include "data/records.h"

#include <array>

#include "data/line_form.h"

namespace krv {

bool AppendCatalogLine(std::string& out, const CatalogEntry& entry) {
  return AppendLine(out, {entry.name, entry.highest, entry.gameType});
}

bool AppendDrawingLine(std::string& out, const Drawing& drawing) {
  return AppendLine(out, {drawing.dateKey, drawing.numbers});
}

std::vector<CatalogEntry> ParseCatalog(std::string_view text, size_t limit) {
  std::vector<CatalogEntry> entries;
  LineReader reader(text);
  std::array<std::string_view, 3> fields;
  while (entries.size() < limit && reader.Next(fields)) {
    entries.push_back({std::string(fields[0]), std::string(fields[1]), FieldInteger(fields[2])});
  }
  return entries;
}

std::vector<Drawing> ParseDrawings(std::string_view text) {
  std::vector<Drawing> drawings;
  LineReader reader(text);
  std::array<std::string_view, 2> fields;
  while (reader.Next(fields)) {
    drawings.push_back({std::string(fields[0]), std::string(fields[1])});
  }
  return drawings;
}

}  // namespace krv
