// The subcommands of krv. Each Add*Command declares its subcommand, its
// arguments and options on the command line, and the work to run when it
// is chosen.
#pragma once

#include "cli/command_line.h"

namespace krv {

void AddListCommand(CommandLine& line);
void AddCreateCommand(CommandLine& line);
void AddImportCommand(CommandLine& line);
void AddExportCommand(CommandLine& line);
void AddStatsCommand(CommandLine& line);
// analyze, listing and hitchart.
void AddReportCommands(CommandLine& line);
// heat and positions.
void AddTableCommands(CommandLine& line);
void AddBacktestCommand(CommandLine& line);
void AddChartCommand(CommandLine& line);
void AddHtmlReportCommand(CommandLine& line);
void AddCheckCommand(CommandLine& line);
void AddPatternsCommand(CommandLine& line);
void AddWheelCommand(CommandLine& line);

}  // namespace krv
