// krv_cal, the calendar program, started by KRV30 in its place.
#include <string>
#include <vector>

#include "companions/calendar.h"
#include "data/file_name.h"
#include "platform/terminal_check.h"
#include "platform/terminal_platform.h"
#include "suite/companion_start.h"
#include "suite/program_files.h"

int main(int argc, char** argv) {
  krv::RequireTerminal("krv_cal");
  krv::SharedState state;
  // The data files are those of the current folder; the printer never
  // writes into one.
  krv::TerminalPlatform terminal({.isDataFile = krv::IsDataFolderFileName});
  krv::TakeHandOff(std::vector<std::string>(argv, argv + argc), state, terminal.platform().console);
  return krv::RunCalendar(terminal.platform(), state, krv::ProgramFolder());
}
