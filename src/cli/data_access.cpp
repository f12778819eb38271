#include "cli/data_access.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "cli/command_error.h"
#include "cli/date_text.h"
#include "cli/game_names.h"
#include "data/database_rules.h"
#include "data/file_name.h"
#include "data/files.h"
#include "data/safe_file.h"
#include "data/typed_number.h"

namespace krv {

std::string LoadFileText(const std::string& fileName) {
  struct stat st;
  if (::stat(fileName.c_str(), &st) != 0 && errno == ENOENT) return {};
  std::string text;
  if (!ReadFileText(fileName, false, text)) {
    throw CommandError(kExitData, fileName, "cannot be read");
  }
  return text;
}

std::vector<CatalogEntry> LoadCatalog() {
  return ParseCatalog(LoadFileText(kCatalogFileName), kCatalogLimit);
}

Database LoadDatabase(std::string_view name, bool withDrawings) {
  Database database;
  bool found = false;
  for (const CatalogEntry& entry : LoadCatalog()) {
    if (CatalogKey(entry.name) == CatalogKey(name)) {
      database.entry = entry;
      found = true;
      break;
    }
  }
  if (!found) {
    throw CommandError(kExitData, kCatalogFileName, "no database named " + std::string(name));
  }
  database.info = FindGameType(database.entry.gameType);
  if (database.info == nullptr) {
    throw CommandError(kExitData, kCatalogFileName,
                       database.entry.name + " has the unusable game type " +
                           std::to_string(database.entry.gameType));
  }
  if (!IsPlainFileName(database.entry.name)) {
    throw CommandError(kExitData, kCatalogFileName,
                       "the name " + database.entry.name + " cannot name a file");
  }
  database.fileName = DrawingFileName(database.entry.name);
  database.highest = database.info->digitGame ? 9 : TypedNumberValue(database.entry.highest);
  if (!database.info->digitGame &&
      (database.highest <= database.info->mainNumbers || database.highest > 99)) {
    throw CommandError(kExitData, kCatalogFileName,
                       database.entry.name + " has the unusable highest number \"" +
                           database.entry.highest + "\"");
  }
  if (withDrawings) database.drawings = ParseDrawings(LoadFileText(database.fileName));
  return database;
}

std::vector<std::vector<int>> DrawingValues(const Database& database, bool checkRange) {
  const GameTypeInfo& info = *database.info;
  std::vector<std::vector<int>> values;
  values.reserve(database.drawings.size());
  for (size_t i = 0; i < database.drawings.size(); ++i) {
    const Drawing& drawing = database.drawings[i];
    std::optional<std::vector<int>> parsed = ParseNumbers(info.type, drawing.numbers);
    const std::string where =
        "drawing " + std::to_string(i + 1) + " (" + IsoDate(drawing.dateKey) + ")";
    if (!parsed) {
      throw CommandError(
          kExitData, database.fileName,
          where + ": \"" + drawing.numbers + "\" is not a drawing of a " + GamePhrase(info));
    }
    const int mainCount = info.mainNumbers;
    for (int k = 0; checkRange && k < static_cast<int>(parsed->size()); ++k) {
      const int value = (*parsed)[k];
      const bool bonus = k >= mainCount;
      const int low = info.digitGame ? 0 : 1;
      const int high = bonus ? 99 : database.highest;
      if (value < low || value > high) {
        throw CommandError(kExitData, database.fileName,
                           where + ": " + std::to_string(value) + " is out of range " +
                               std::to_string(low) + "-" + std::to_string(high));
      }
      if (!info.digitGame && !bonus &&
          std::find(parsed->begin(), parsed->begin() + k, value) != parsed->begin() + k) {
        throw CommandError(kExitData, database.fileName,
                           where + ": " + std::to_string(value) + " is drawn twice");
      }
    }
    values.push_back(std::move(*parsed));
  }
  return values;
}

}  // namespace krv
