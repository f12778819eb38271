// TEPIDAR, the hot-and-cold program, started by KRV30 in its place.
#include <string>
#include <vector>

#include "platform/terminal_check.h"
#include "platform/terminal_platform.h"
#include "suite/companion_start.h"
#include "suite/program_files.h"
#include "tepidar/hot_and_cold.h"

int main(int argc, char** argv) {
  krv::RequireTerminal("TEPIDAR");
  krv::SharedState state;
  krv::TerminalPlatform terminal;
  krv::TakeHandOff(std::vector<std::string>(argv, argv + argc), state, terminal.platform().console);
  return krv::RunHotAndCold(terminal.platform(), state, krv::ProgramFolder());
}
