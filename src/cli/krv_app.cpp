#include "cli/krv_app.h"

#include <cerrno>
#include <exception>
#include <ios>
#include <string_view>

#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/descriptor_output.h"
#include "cli/shown_text.h"
#include "data/data_folder.h"
#include "data/file_result.h"

namespace krv {
namespace {

// The first word of the command line that is no option of krv itself: the
// subcommand asked for (empty when there is none).
std::string SubcommandWord(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--data") {
      ++i;
    } else if (!word.starts_with("-")) {
      return std::string(word);
    }
  }
  return {};
}

// The one line of a command line that cannot be used, pointing to the help
// of the subcommand it asked for.
int UsageError(const CLI::App& app, const CLI::ParseError& e, int argc, const char* const* argv,
               std::ostream& err) {
  const std::string word = SubcommandWord(argc, argv);
  bool known = false;
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    known = known || sub->get_name() == word;
  }
  if (!word.empty() && !known) {
    err << "krv: no subcommand named \"" << ShownName(word) << "\" (krv --help lists them)\n";
  } else {
    err << "krv: " << VisibleText(e.what()) << " (krv " << (known ? word + " " : "")
        << "--help tells the usage)\n";
  }
  return kExitUsage;
}

int ParseAndRun(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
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
  AddCheckCommand(app, run);
  AddPatternsCommand(app, run);
  AddWheelCommand(app, run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      return app.exit(e, out, err);
    }
    return UsageError(app, e, argc, argv, err);
  }
  CommandContext output{out, err, DataFolder()};
  const std::string folder = dataFolder.empty() ? "." : dataFolder;
  const FileResult opened = DataFolder::Open(folder, output.folder);
  if (!opened.ok()) {
    err << "krv: " << ShownName(folder) << ": " << opened.Reason() << "\n";
    return kExitData;
  }
  try {
    return run(output);
  } catch (const std::ios_base::failure&) {
    throw;  // standard output failed: told by RunKrv
  } catch (const CommandError& e) {
    out.flush();
    err << "krv: " << VisibleText(e.what()) << "\n";
    return e.exitCode();
  } catch (const std::exception& e) {
    // Out of memory and the like: still one line and a failure status.
    out.flush();
    err << "krv: " << VisibleText(e.what()) << "\n";
    return kExitData;
  }
}

}  // namespace

int RunKrv(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // A failed write to out stops the command at once: the stream throws.
  out.exceptions(std::ios::badbit);
  try {
    const int status = ParseAndRun(argc, argv, out, err);
    out.flush();
    return status;
  } catch (const std::ios_base::failure&) {
    const auto* buffer = dynamic_cast<const DescriptorBuffer*>(out.rdbuf());
    const int error = buffer != nullptr && buffer->error() != 0 ? buffer->error() : EIO;
    // The reader of a pipe went away (| head -1): it has what it wanted.
    if (error == EPIPE) return kExitOk;
    err << "krv: standard output: " << SystemFailure("standard output", error).Reason() << "\n";
    return kExitData;
  }
}

}  // namespace krv
