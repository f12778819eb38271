// The subcommands of krv. Each Add*Command registers its subcommand and
// options on the app; when the subcommand is given, parsing sets run to the
// command with its options, and the app runs it in the data folder.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>

namespace krv {

struct CommandOutput {
  std::ostream& out;  // results
  std::ostream& err;  // errors, one line each
};

// Runs the chosen command; returns the exit status. Failures may also be
// thrown as CommandError.
using CommandRun = std::function<int(CommandOutput&)>;

void AddListCommand(CLI::App& app, CommandRun& run);
void AddCreateCommand(CLI::App& app, CommandRun& run);
void AddImportCommand(CLI::App& app, CommandRun& run);
void AddExportCommand(CLI::App& app, CommandRun& run);
void AddStatsCommand(CLI::App& app, CommandRun& run);

}  // namespace krv
