// krv import: drawings from a CSV file made by another program, merged into
// a database without changing or removing anything stored.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/data_access.h"
#include "cli/date_text.h"
#include "cli/drawing_merge.h"
#include "cli/game_names.h"
#include "cli/import_rows.h"
#include "cli/json_drawings.h"
#include "cli/json_value.h"
#include "cli/shown_text.h"
#include "data/file_name.h"
#include "data/safe_file.h"
#include "data/settings_file.h"

namespace krv {
namespace {

constexpr size_t kRowsShown = 20;

struct ImportCommandOptions {
  std::string name;
  std::string file;
  bool dryRun = false;
  bool json = false;
  ImportOptions columns;
};

// The file to import: any path, outside the data folder too.
std::string ReadImportFile(const std::string& file) {
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
    return text;
  }
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) {
    throw CommandError(kExitData, file, errno == ENOENT ? "no such file" : std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) throw CommandError(kExitData, file, "is not a plain file");
  std::ifstream in(file, std::ios::binary);
  text.resize(static_cast<size_t>(st.st_size));
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw CommandError(kExitData, file, "cannot be read");
  }
  return text;
}

// Digit-game files keep the order of entry while the sort option is off
// ("N" in SORT.DAT); every other drawing file is kept in date order.
bool SortedFile(const DataFolder& folder, const GameTypeInfo& info) {
  if (!info.digitGame) return true;
  const std::string sortSetting = LoadFileText(folder, kSortFileName);
  return sortSetting.empty() || sortSetting[0] != 'N';
}

void WriteTextReport(const ImportCommandOptions& options, const Database& database,
                     const ImportRows& rows, const MergeResult& merge, std::ostream& out) {
  out << "added " << merge.added.size() << ", skipped " << merge.duplicates
      << (merge.duplicates == 1 ? " duplicate" : " duplicates") << ", rejected "
      << rows.rejected.size() << (rows.rejected.size() == 1 ? " row" : " rows") << "\n";
  for (size_t i = 0; i < rows.rejected.size() && i < kRowsShown; ++i) {
    out << "line " << rows.rejected[i].line
        << ": rejected: " << VisibleText(rows.rejected[i].reason) << "\n";
  }
  if (rows.rejected.size() > kRowsShown) {
    out << "... and " << rows.rejected.size() - kRowsShown << " more rejected rows\n";
  }
  for (size_t i = 0; i < merge.sameDateLines.size() && i < kRowsShown; ++i) {
    out << "line " << merge.sameDateLines[i]
        << ": added beside a stored drawing of the same date\n";
  }
  if (merge.sameDateLines.size() > kRowsShown) {
    out << "... and " << merge.sameDateLines.size() - kRowsShown
        << " more added beside a stored drawing of the same date\n";
  }
  if (options.dryRun) out << "dry run: " << database.fileName << " is not changed\n";
}

Json JsonReport(const ImportCommandOptions& options, const Database& database,
                const ImportRows& rows, const MergeResult& merge) {
  Json rejected = Json::array();
  for (const RejectedRow& row : rows.rejected) {
    rejected.push_back({{"line", row.line}, {"reason", row.reason}});
  }
  Json json = Json::object();
  json["database"] = database.entry.name;
  json["file"] = options.file;
  json["dryRun"] = options.dryRun;
  json["added"] = merge.added.size();
  json["duplicates"] = merge.duplicates;
  json["rejected"] = std::move(rejected);
  json["addedBesideSameDate"] = merge.sameDateLines;
  return json;
}

int RunImport(const ImportCommandOptions& options, CommandContext& output) {
  Database database = LoadDatabase(output.folder, options.name, false);
  const GameTypeInfo& info = *database.info;
  if (!options.columns.bonusColumn.empty() && !info.bonusBall) {
    throw CommandError(
        kExitUsage, "--bonus-col",
        ShownName(database.entry.name) + " is a " + GamePhrase(info) + " without a bonus ball");
  }
  const std::string text = ReadImportFile(options.file);
  // JSON as krv export writes it is read as the rows it stands for; the
  // drawings keep the lines of the JSON file for the report.
  JsonRows json;
  if (LooksLikeJson(text)) {
    json = JsonDrawingsAsRows(text);
    if (!json.error.empty()) throw CommandError(kExitData, options.file, json.error);
  }
  ImportRows rows = ReadImportRows(json.lines.empty() ? std::string_view(text) : json.csv,
                                   {&info, database.highest}, options.columns);
  if (!rows.optionError.empty()) throw CommandError(kExitUsage, options.file, rows.optionError);
  if (!json.lines.empty()) {
    // Row i of the rows (line i + 2, after the header) is drawing i.
    auto jsonLine = [&json](int line) { return json.lines[static_cast<size_t>(line - 2)]; };
    for (ImportedDrawing& drawing : rows.drawings) drawing.line = jsonLine(drawing.line);
    for (RejectedRow& row : rows.rejected) row.line = jsonLine(row.line);
  }

  // The stored drawings are read under the lock and the file is replaced
  // before it is given up, so a drawing another program appends meanwhile
  // waits for the lock and lands in the new file. A dry run takes no lock:
  // it changes nothing, not even the lock file.
  std::optional<FolderLock> lock;
  if (!options.dryRun) lock.emplace(LockFolder(output.folder));
  database.drawings = ParseDrawings(LoadFileText(output.folder, database.fileName));
  const MergeResult merge = MergeImported(database.drawings, rows.drawings, info);
  if (lock && !merge.added.empty()) {
    const std::optional<std::string> merged = MergedDrawingText(
        database.drawings, rows.drawings, merge.added, SortedFile(output.folder, info));
    if (!merged) {
      throw CommandError(kExitData, database.fileName,
                         "a stored line holds a double quote and cannot be written back; "
                         "nothing was added");
    }
    ThrowIfFailed(ReplaceFile(lock->folder(), database.fileName, *merged, kScratchFileName),
                  database.fileName);
  }
  lock.reset();
  if (options.json) {
    WriteJson(output.out, JsonReport(options, database, rows, merge));
  } else {
    WriteTextReport(options, database, rows, merge, output.out);
  }
  if (merge.added.empty() && merge.duplicates == 0 && !rows.rejected.empty()) {
    throw CommandError(kExitData, options.file, "no row is a drawing of a " + GamePhrase(info));
  }
  return kExitOk;
}

}  // namespace

void AddImportCommand(CommandLine& line) {
  auto options = std::make_shared<ImportCommandOptions>();
  line.AddSubcommand("import",
                     "Add the drawings of a CSV (comma, semicolon or tab separated) or JSON file "
                     "to a database")
      .Add("NAME", options->name, "The database", Need::kRequired)
      .Add("FILE", options->file, "The file to read; - for standard input", Need::kRequired)
      .AddFlag("--dry-run", options->dryRun, "Check and report, write nothing")
      .Add("--date-col", options->columns.dateColumn,
           "The date column, by header name or 1-based position "
           "(default: the first column holding a date)")
      .AddRepeated("--numbers-col", options->columns.numberColumns,
                   "A numbers column, by header name or position; repeat for more "
                   "(default: every other column)")
      .Add("--bonus-col", options->columns.bonusColumn,
           "The bonus-ball column (default: a column headed Bonus, Powerball, Mega...,"
           " else the last of k + 1 numbers)")
      .Add("--date-format", options->columns.dateFormat,
           "The date form, such as %d.%m.%Y (%Y %y %m %d %b)")
      .AddFlag("--json", options->json, "Write the report as JSON")
      .OnRun([options](CommandContext& o) { return RunImport(*options, o); });
}

}  // namespace krv
