// krv create: a new empty database, by the rules of the create screen.
#include <memory>
#include <optional>

#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/data_access.h"
#include "cli/game_names.h"
#include "data/database_rules.h"
#include "data/file_name.h"
#include "data/files.h"

namespace krv {
namespace {

struct CreateOptions {
  std::string name;
  std::string type;
  std::optional<int> highest;
};

int RunCreate(const CreateOptions& options, CommandContext& output) {
  const std::string refusal = NameRefusal(options.name);
  if (!refusal.empty()) throw CommandError(kExitUsage, "\"" + options.name + "\"", refusal);
  const GameTypeInfo& info = *GameTypeByWord(options.type);
  std::string highest = "9";
  if (info.digitGame) {
    if (options.highest && *options.highest != 9) {
      throw CommandError(kExitUsage, "--highest", "a digit game draws the digits 0-9");
    }
  } else {
    if (!options.highest) {
      throw CommandError(kExitUsage, "--highest",
                         "a lotto game needs the highest number that can be drawn");
    }
    highest = std::to_string(*options.highest);
    if (!IsAcceptableHighest(highest)) {
      throw CommandError(kExitUsage, "--highest " + highest, "the highest number must be 15 to 99");
    }
  }
  const std::string name = CatalogKey(options.name);
  const FolderLock lock = LockFolder(output.folder);
  const std::vector<CatalogEntry> catalog = LoadCatalog(lock.folder());
  if (catalog.size() >= kCatalogLimit) {
    throw CommandError(kExitData, kCatalogFileName,
                       "the catalogue holds 40 databases, the most it can; delete one first");
  }
  if (NameTaken(catalog, name)) {
    throw CommandError(kExitData, kCatalogFileName, "a database named " + name + " exists");
  }
  const std::string fileName = DrawingFileName(name);
  const bool fileKept = !LoadFileText(lock.folder(), fileName).empty();
  ThrowIfFailed(CreateDatabaseFiles(lock, {name, highest, static_cast<int>(info.type)}),
                kCatalogFileName);
  output.out << "created " << name << ": " << GamePhrase(info);
  if (!info.digitGame) output.out << ", numbers 1-" << highest;
  output.out << "\n";
  if (fileKept) output.out << fileName << " already held drawings; they are kept\n";
  return kExitOk;
}

}  // namespace

void AddCreateCommand(CommandLine& line) {
  auto options = std::make_shared<CreateOptions>();
  line.AddSubcommand("create", "Create an empty database")
      .Add("NAME", options->name, "1-8 letters, digits or \"-\"; stored in upper case",
           Need::kRequired)
      .AddChoice("--type", options->type, {"pick3", "pick4", "lotto5", "lotto6", "lotto7", "bonus"},
                 "The game", Need::kRequired)
      .Add("--highest", options->highest, "Highest number that can be drawn, 15-99 (lotto games)")
      .OnRun([options](CommandContext& o) { return RunCreate(*options, o); });
}

}  // namespace krv
