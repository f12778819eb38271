#include "suite/companions.h"

#include <optional>

#include "suite/handoff.h"
#include "suite/notice_frame.h"
#include "suite/program_files.h"
#include "ui/mouse.h"

namespace krv {

namespace {

// Hands state and the screen to the program at path in place of this one.
// Returns only when that failed, with the reason.
std::string ReplaceWithProgram(Platform& p, const SharedState& state, const std::string& path) {
  const std::optional<std::string> file = WriteHandOffFile(state, p.console);
  if (!file) return "could not be given the state to work on.";
  p.Flush();
  p.launcher.ReplaceWith({path, kHandOffOption, *file});
  DiscardHandOffFile(*file);
  return "could not be started.";
}

}  // namespace

void StartCompanion(Platform& p, SharedState& state, const std::string& program) {
  StartCompanionFrom(p, state, program, ProgramFolder());
}

void StartCompanionFrom(Platform& p, SharedState& state, const std::string& program,
                        const std::string& folder) {
  const SharedState before = state;
  std::string problem = "is not installed beside KRV30.";
  if (const std::optional<std::string> path = ExecutableIn(folder, program)) {
    // The help program shows the pointer on its own screen from the start.
    const bool hidePointer = program != kHelpProgram;
    if (hidePointer) HideMouse(p);
    state.startedByMain = true;
    problem = ReplaceWithProgram(p, state, *path);
    if (hidePointer) ShowMouse(p);
  }
  state = before;
  ShowNotice(p, "The program " + program, problem, kPressForMainMenu);
}

bool HandBackToMain(Platform& p, SharedState& state) {
  return HandBackToMainFrom(p, state, ProgramFolder());
}

bool HandBackToMainFrom(Platform& p, SharedState& state, const std::string& folder) {
  const std::optional<std::string> path = ExecutableIn(folder, kMainProgram);
  if (!path) return false;
  state.returningFromCompanion = true;
  ReplaceWithProgram(p, state, *path);
  return false;
}

}  // namespace krv
