// krv export: every drawing of a database as CSV or JSON on standard output.
#include <memory>

#include "cli/commands.h"
#include "cli/data_access.h"
#include "cli/export_text.h"

namespace krv {
namespace {

struct ExportOptions {
  std::string name;
  std::string format = "csv";
};

int RunExport(const ExportOptions& options, CommandContext& output) {
  const Database database = LoadDatabase(output.folder, options.name);
  const std::vector<std::vector<int>> values = DrawingValues(database, false);
  if (options.format == "json") {
    output.out << ExportJson(database, values).Dump();
  } else {
    output.out << ExportCsv(database, values);
  }
  return 0;
}

}  // namespace

void AddExportCommand(CLI::App& app, CommandRun& run) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* exporter = app.add_subcommand("export", "Write every drawing of a database");
  exporter->add_option("NAME", options->name, "The database")->required();
  exporter->add_option("--format", options->format, "csv (default) or json")
      ->check(CLI::IsMember({"csv", "json"}));
  exporter->callback(
      [&run, options] { run = [options](CommandContext& o) { return RunExport(*options, o); }; });
}

}  // namespace krv
