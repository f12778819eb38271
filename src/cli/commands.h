// The subcommands of krv. Each Add*Command registers its subcommand and
// options on the app; when the subcommand is given, parsing sets run to the
// command with its options, and the app runs it in the data folder.
#pragma once

#include <CLI/CLI.hpp>

#include "data/data_folder.h"
#include <functional>
#include <ostream>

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

}  // namespace krv
