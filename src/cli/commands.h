// The subcommands of krv. Each Add*Command registers its subcommand and
// options on the app; when the subcommand is given, parsing sets run to the
// command with its options, and the app runs it in the data folder.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>

#include "data/data_folder.h"

namespace krv {

struct CommandContext {
  std::ostream& out;  // results
  std::ostream& err;  // errors, one line each
  DataFolder folder;  // --data, or the current folder
};

// Runs the chosen command; returns the exit status. Failures may also be
// thrown as CommandError.
using CommandRun = std::function<int(CommandContext&)>;

void AddListCommand(CLI::App& app, CommandRun& run);
void AddCreateCommand(CLI::App& app, CommandRun& run);
void AddImportCommand(CLI::App& app, CommandRun& run);
void AddExportCommand(CLI::App& app, CommandRun& run);
void AddStatsCommand(CLI::App& app, CommandRun& run);
// analyze, listing and hitchart.
void AddReportCommands(CLI::App& app, CommandRun& run);
// heat and positions.
void AddTableCommands(CLI::App& app, CommandRun& run);
void AddBacktestCommand(CLI::App& app, CommandRun& run);
void AddChartCommand(CLI::App& app, CommandRun& run);
void AddHtmlReportCommand(CLI::App& app, CommandRun& run);
void AddCheckCommand(CLI::App& app, CommandRun& run);
void AddPatternsCommand(CLI::App& app, CommandRun& run);

}  // namespace krv
