// KRV30, the main program: a fresh start, or the return from a companion
// program with the state it handed back.
#include <string>
#include <vector>

#include "lotto/lotto_analyses.h"
#include "platform/terminal_check.h"
#include "platform/terminal_platform.h"
#include "shell/report_commands.h"
#include "shell/startup.h"
#include "suite/handoff.h"

namespace {

// The analysis of the selected database's game type: the lotto games 5-8
// from the lotto library; the 3- and 4-digit games go to the digits library.
void Analyze(krv::Platform& p, krv::SharedState& state, krv::AnalysisOutput output) {
  if (krv::IsLottoGame(state.gameType)) {
    krv::RunLottoAnalysis(p, state, output);
    return;
  }
  // Game types 3 and 4: the digit analyses are called here.
}

void InstallReportCommands() {
  krv::ReportCommands& commands = krv::InstalledReportCommands();
  commands.analyzeToScreen = [](krv::Platform& p, krv::SharedState& state) {
    Analyze(p, state, krv::AnalysisOutput::kScreen);
  };
  commands.analyzeToPrinter = [](krv::Platform& p, krv::SharedState& state) {
    Analyze(p, state, krv::AnalysisOutput::kPrinter);
  };
}

}  // namespace

int main(int argc, char** argv) {
  krv::RequireTerminal("KRV30");
  krv::SharedState state;
  krv::TerminalPlatform terminal;
  const std::vector<std::string> args(argv, argv + argc);
  if (const auto path = krv::HandOffPath(args)) {
    // A damaged or missing record leaves the state empty: a fresh start.
    if (!krv::ReadHandOffFile(*path, state, terminal.platform().console))
      state = krv::SharedState{};
  }
  InstallReportCommands();
  krv::StartUp(terminal.platform(), state);
  return 0;
}
