// krv export: every drawing of a database as CSV or JSON on standard output,
// written as the file is read, so memory does not grow with the drawings.
#include <memory>

#include "cli/commands.h"
#include "cli/data_access.h"
#include "cli/drawing_stream.h"
#include "cli/export_text.h"

namespace krv {
namespace {

struct ExportOptions {
  std::string name;
  std::string format = "csv";
};

int RunExport(const ExportOptions& options, CommandContext& output) {
  const Database database = LoadDatabase(output.folder, options.name, false);
  // Every drawing is checked before the first is written, so a drawing not
  // in the form of the game gives the error and no half export.
  ForEachDrawing(output.folder, database, [&](size_t index, const Drawing& drawing) {
    DrawingValuesAt(database, drawing, index, false);
  });
  ExportWriter writer(output.out, database,
                      options.format == "json" ? ExportFormat::kJson : ExportFormat::kCsv);
  ForEachDrawing(output.folder, database, [&](size_t index, const Drawing& drawing) {
    writer.Add(drawing.dateKey, DrawingValuesAt(database, drawing, index, false));
  });
  writer.Finish();
  return 0;
}

}  // namespace

void AddExportCommand(CommandLine& line) {
  auto options = std::make_shared<ExportOptions>();
  line.AddSubcommand("export", "Write every drawing of a database")
      .Add("NAME", options->name, "The database", Need::kRequired)
      .AddChoice("--format", options->format, {"csv", "json"}, "csv (default) or json")
      .OnRun([options](CommandContext& o) { return RunExport(*options, o); });
}

}  // namespace krv
