#include "suite/companion_start.h"

#include "data/change_journal.h"
#include "suite/companions.h"
#include "suite/handoff.h"
#include "suite/notice_frame.h"

namespace krv {

void TakeHandOff(const std::vector<std::string>& args, SharedState& state, Console& screen) {
  const std::optional<std::string> path = HandOffPath(args);
  if (!path || !ReadHandOffFile(*path, state, screen)) state = SharedState{};
  // The data files are those of the folder the program is started in (the
  // main program's, which starts it there); when it cannot be opened, the
  // file operations say why.
  DataFolder::Open(".", state.dataFolder);
  // A restore or a delete killed midway is finished before anything is read.
  FinishInterruptedChange(state.dataFolder);
}

bool RefusedWithoutMain(Platform& p, const SharedState& state) {
  if (state.startedByMain) return false;
  p.console.SetPrintArea(1, kScreenRows);
  p.console.ClearPrintArea();
  p.console.Print("This program is not executable.", true);
  p.console.Print("It is part of QUORVANE", true);
  p.console.Print("and must be called by the program!", true);
  p.Flush();
  return true;
}

int ReturnToMain(Platform& p, SharedState& state, const std::string& folder) {
  HandBackToMainFrom(p, state, folder);
  // Still here: the main program is not there or would not start. The
  // screen says why before this program ends.
  ShowNotice(p, std::string("The main program ") + kMainProgram, "could not be started again.",
             "> Press Any Key to End! <");
  return 1;
}

}  // namespace krv
