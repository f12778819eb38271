#include "cli/data_access.h"

#include <algorithm>
#include <system_error>

#include "cli/command_error.h"
#include "cli/date_text.h"
#include "cli/game_names.h"
#include "cli/shown_text.h"
#include "data/database_rules.h"
#include "data/file_name.h"
#include "data/files.h"
#include "data/safe_file.h"
#include "data/typed_number.h"

namespace krv {

void ThrowIfFailed(const FileResult& result, const std::string& file) {
  if (result.ok()) return;
  throw CommandError(kExitData, result.file.empty() ? file : result.file, result.Reason());
}

std::string LoadFileText(const DataFolder& folder, const std::string& fileName) {
  std::string text;
  const FileResult read = ReadFileText(folder, fileName, false, text);
  if (read.error == std::errc::no_such_file_or_directory) return {};
  ThrowIfFailed(read, fileName);
  return text;
}

std::vector<CatalogEntry> LoadCatalog(const DataFolder& folder) {
  return ParseCatalog(LoadFileText(folder, kCatalogFileName), kCatalogLimit);
}

FolderLock LockFolder(const DataFolder& folder, const LockWaiting& waiting) {
  std::optional<FolderLock> lock;
  const FileResult taken = FolderLock::Take(folder, waiting, lock);
  if (taken.error == DataError::kFolderBusy) {
    throw CommandError(kExitData, kLockFileName, "the data folder is busy");
  }
  ThrowIfFailed(taken, kLockFileName);
  return std::move(*lock);
}

std::vector<std::string> NumbersTexts(const Database& database) {
  std::vector<std::string> texts;
  texts.reserve(database.drawings.size());
  for (const Drawing& drawing : database.drawings) texts.push_back(drawing.numbers);
  return texts;
}

Database LoadDatabase(const DataFolder& folder, std::string_view name, bool withDrawings) {
  Database database;
  bool found = false;
  for (const CatalogEntry& entry : LoadCatalog(folder)) {
    if (CatalogKey(entry.name) == CatalogKey(name)) {
      database.entry = entry;
      found = true;
      break;
    }
  }
  if (!found) {
    throw CommandError(kExitData, kCatalogFileName, "no database named " + ShownName(name));
  }
  database.info = FindGameType(database.entry.gameType);
  if (database.info == nullptr) {
    throw CommandError(kExitData, kCatalogFileName,
                       ShownName(database.entry.name) + " has the unusable game type " +
                           std::to_string(database.entry.gameType));
  }
  if (!IsPlainFileName(database.entry.name)) {
    throw CommandError(kExitData, kCatalogFileName,
                       "the name " + ShownName(database.entry.name) + " cannot name a file");
  }
  database.fileName = DrawingFileName(database.entry.name);
  database.highest = database.info->digitGame ? 9 : TypedNumberValue(database.entry.highest);
  if (!database.info->digitGame &&
      (database.highest <= database.info->mainNumbers || database.highest > 99)) {
    throw CommandError(kExitData, kCatalogFileName,
                       ShownName(database.entry.name) + " has the unusable highest number \"" +
                           ShownName(database.entry.highest) + "\"");
  }
  if (withDrawings) database.drawings = ParseDrawings(LoadFileText(folder, database.fileName));
  return database;
}

std::vector<int> DrawingValuesAt(const Database& database, const Drawing& drawing, size_t index,
                                 bool checkRange) {
  const GameTypeInfo& info = *database.info;
  std::optional<std::vector<int>> parsed = ParseNumbers(info.type, drawing.numbers);
  // Built only for a message: most drawings pass.
  const auto where = [&] {
    return "drawing " + std::to_string(index + 1) + " (" + IsoDate(drawing.dateKey) + ")";
  };
  if (!parsed) {
    throw CommandError(kExitData, database.fileName,
                       where() + ": \"" + ShownName(drawing.numbers) + "\" is not a drawing of a " +
                           GamePhrase(info));
  }
  const int mainCount = info.mainNumbers;
  for (int k = 0; checkRange && k < static_cast<int>(parsed->size()); ++k) {
    const int value = (*parsed)[k];
    const bool bonus = k >= mainCount;
    const int low = info.digitGame ? 0 : 1;
    const int high = bonus ? 99 : database.highest;
    if (value < low || value > high) {
      throw CommandError(kExitData, database.fileName,
                         where() + ": " + std::to_string(value) + " is out of range " +
                             std::to_string(low) + "-" + std::to_string(high));
    }
    if (!info.digitGame && !bonus &&
        std::find(parsed->begin(), parsed->begin() + k, value) != parsed->begin() + k) {
      throw CommandError(kExitData, database.fileName,
                         where() + ": " + std::to_string(value) + " is drawn twice");
    }
  }
  return std::move(*parsed);
}

std::vector<std::vector<int>> DrawingValues(const Database& database, bool checkRange) {
  std::vector<std::vector<int>> values;
  values.reserve(database.drawings.size());
  for (size_t i = 0; i < database.drawings.size(); ++i) {
    values.push_back(DrawingValuesAt(database, database.drawings[i], i, checkRange));
  }
  return values;
}

}  // namespace krv
