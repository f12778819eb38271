#include "cli/krv_app.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/command_error.h"
#include "cli/commands.h"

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
  AddStatsCommand(app, run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      return app.exit(e, out, err);
    }
    err << "krv: " << e.what() << " (krv --help tells the usage)\n";
    return kExitUsage;
  }
  if (!dataFolder.empty() && ::chdir(dataFolder.c_str()) != 0) {
    err << "krv: " << dataFolder << ": " << std::strerror(errno) << "\n";
    return kExitData;
  }
  try {
    CommandOutput output{out, err};
    const int status = run(output);
    out.flush();
    return status;
  } catch (const CommandError& e) {
    out.flush();
    err << "krv: " << e.what() << "\n";
    return e.exitCode();
  }
}

}  // namespace krv
