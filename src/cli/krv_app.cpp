#include "cli/krv_app.h"

#include <exception>

#include "cli/command_error.h"
#include "cli/commands.h"
#include "data/data_folder.h"

namespace krv {

int RunKrv(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app(
      "The command-line tool of QUORVANE GOLD: import, export, analyses, reports, "
      "statistics and a backtest on the data folder of KRV30.",
      "krv");
  std::string dataFolder;
  app.add_option("--data", dataFolder, "The data folder (default: the current folder)");
  app.set_version_flag("--version", kKrvVersion);
  app.require_subcommand(1);
  app.fallthrough();

  CommandRun run;
  AddListCommand(app, run);
  AddCreateCommand(app, run);
  AddImportCommand(app, run);
  AddExportCommand(app, run);
  AddReportCommands(app, run);
  AddTableCommands(app, run);
  AddStatsCommand(app, run);
  AddBacktestCommand(app, run);
  AddChartCommand(app, run);
  AddHtmlReportCommand(app, run);
  AddCheckCommand(app, run);
  AddPatternsCommand(app, run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      return app.exit(e, out, err);
    }
    err << "krv: " << e.what() << " (krv --help tells the usage)\n";
    return kExitUsage;
  }
  CommandContext output{out, err, DataFolder()};
  const FileResult opened = DataFolder::Open(dataFolder.empty() ? "." : dataFolder, output.folder);
  if (!opened.ok()) {
    err << "krv: " << (dataFolder.empty() ? "." : dataFolder) << ": " << opened.Reason() << "\n";
    return kExitData;
  }
  try {
    const int status = run(output);
    out.flush();
    return status;
  } catch (const CommandError& e) {
    out.flush();
    err << "krv: " << e.what() << "\n";
    return e.exitCode();
  } catch (const std::exception& e) {
    // Out of memory and the like: still one line and a failure status.
    out.flush();
    err << "krv: " << e.what() << "\n";
    return kExitData;
  }
}

}  // namespace krv
