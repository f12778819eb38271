#include "shell/report_commands.h"

namespace krv {

ReportCommands& InstalledReportCommands() {
  static ReportCommands commands;
  return commands;
}

}  // namespace krv
