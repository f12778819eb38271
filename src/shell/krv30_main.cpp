// KRV30, the main program: a fresh start, or the return from a companion
// program with the state it handed back.
#include <string>
#include <vector>

#include "data/change_journal.h"
#include "data/file_name.h"
#include "platform/terminal_check.h"
#include "platform/terminal_platform.h"
#include "shell/startup.h"
#include "suite/handoff.h"

int main(int argc, char** argv) {
  krv::RequireTerminal("KRV30");
  krv::SharedState state;
  // The data files are those of the current folder; the printer never
  // writes into one.
  krv::TerminalPlatform terminal({.isDataFile = krv::IsDataFolderFileName});
  const std::vector<std::string> args(argv, argv + argc);
  if (const auto path = krv::HandOffPath(args)) {
    // A damaged or missing record leaves the state empty: a fresh start.
    if (!krv::ReadHandOffFile(*path, state, terminal.platform().console))
      state = krv::SharedState{};
  }
  // The data files are those of the folder KRV30 is started in; when it
  // cannot be opened, every file operation says why.
  krv::DataFolder::Open(".", state.dataFolder);
  // A restore or a delete killed midway is finished before anything is read.
  krv::FinishInterruptedChange(state.dataFolder);
  krv::StartUp(terminal.platform(), state);
  return 0;
}
