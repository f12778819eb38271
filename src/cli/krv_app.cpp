#include "cli/krv_app.h"

#include <cerrno>
#include <exception>
#include <ios>
#include <optional>
#include <string_view>

#include "cli/command_error.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/descriptor_output.h"
#include "cli/shown_text.h"
#include "data/data_folder.h"
#include "data/file_result.h"

namespace krv {
namespace {

int ParseAndRun(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CommandLine line("krv",
                   "The command-line tool of QUORVANE GOLD: import, export, analyses, reports, "
                   "statistics and a backtest on the data folder of KRV30.",
                   kKrvVersion);
  std::string dataFolder;
  line.AddGlobal("--data", dataFolder, "The data folder (default: the current folder)");
  AddListCommand(line);
  AddCreateCommand(line);
  AddImportCommand(line);
  AddExportCommand(line);
  AddReportCommands(line);
  AddTableCommands(line);
  AddStatsCommand(line);
  AddBacktestCommand(line);
  AddChartCommand(line);
  AddHtmlReportCommand(line);
  AddCheckCommand(line);
  AddPatternsCommand(line);
  AddWheelCommand(line);

  if (const std::optional<int> ended = line.Parse(argc, argv, out, err)) return *ended;
  const CommandRun& run = line.Chosen();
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
