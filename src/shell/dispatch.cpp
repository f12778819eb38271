// The command behind each menu item, with the preparation it needs.
#include "database/database_commands.h"
#include "shell/about_exit.h"
#include "shell/command_shell.h"
#include "suite/companions.h"
#include "shell/main_loop.h"
#include "suite/main_screen.h"
#include "shell/menu_table.h"
#include "shell/report_commands.h"
#include "suite/notices.h"
#include "suite/settings.h"
#include "ui/window.h"

namespace krv {

namespace {

AfterCommand Redraw(Platform& p, SharedState& state) {
  DrawMainScreen(p, state);
  return AfterCommand::kWaitForUser;
}

void WorkPanel(Platform& p, const SharedState& state) { DrawPanel(p, 4, 5, 22, 75, state.soundMode); }

// A companion replaces the main program; the call comes back only when it
// could not be started, and the notice it showed is cleared away.
AfterCommand Companion(Platform& p, SharedState& state, const char* program) {
  StartCompanion(p, state, program);
  return Redraw(p, state);
}

AfterCommand Files(Platform& p, SharedState& state, int item) {
  using namespace files_item;
  switch (item) {
    case kSelect:
      SelectDatabase(p, state);
      break;
    case kCreate:
      WorkPanel(p, state);
      CreateDatabase(p, state);
      break;
    case kDelete:
      DeleteDatabase(p, state);
      return AfterCommand::kReopenMenu;
    case kAddNumbers:
      if (state.gameType == 0) {
        ShowNoSelection(p, state);
      } else if (state.gameType == 3 || state.gameType == 4) {
        WorkPanel(p, state);
        EnterDigitDrawings(p, state);
      } else if (state.gameType >= 5 && state.gameType <= 8) {
        WorkPanel(p, state);
        EnterLottoDrawings(p, state);
      }
      break;
    case kViewNumbers:
      ViewDrawings(p, state);
      return Redraw(p, state);
    case kDeleteNumbers:
      DeleteDrawing(p, state);
      return Redraw(p, state);
    case kBackup:
      BackupDataFiles(p, state);
      state.keepMenuRow = 0;
      return AfterCommand::kReopenMenuAsIs;
    case kRestore:
      RestoreDataFiles(p, state);
      state.keepMenuRow = 0;
      return AfterCommand::kReopenMenuAsIs;
    case kExit:
      EndProgram(p, state);
      return AfterCommand::kEndProgram;
  }
  return AfterCommand::kWaitForUser;
}

AfterCommand Analyze(Platform& p, SharedState& state, int item) {
  if (item != analyze_item::kToScreen && item != analyze_item::kToPrinter)
    return AfterCommand::kWaitForUser;
  if (state.gameType >= 3 && state.gameType <= 8 && CheckTenDrawings(p, state)) {
    const ReportCommands& commands = InstalledReportCommands();
    const StateCommand& analysis =
        item == analyze_item::kToScreen ? commands.analyzeToScreen : commands.analyzeToPrinter;
    if (analysis) analysis(p, state);
  }
  return Redraw(p, state);
}

AfterCommand Reports(Platform& p, SharedState& state, int item) {
  using namespace reports_item;
  switch (item) {
    case kPrintDatabase:
    case kHitChart: {
      const ReportCommands& commands = InstalledReportCommands();
      const StateCommand& report =
          item == kPrintDatabase ? commands.printDatabase : commands.hitChart;
      if (report) report(p, state);
      return Redraw(p, state);
    }
    case kAveragePosition:
      return Companion(p, state, kAveragePositionProgram);
    case kHotAndCold:
      return Companion(p, state, kHotAndColdProgram);
  }
  return AfterCommand::kWaitForUser;
}

AfterCommand Options(Platform& p, SharedState& state, MenuTable& table, int item) {
  using namespace options_item;
  switch (item) {
    case kAbout:
      DrawPanel(p, 4, 5, 19, 75, state.soundMode);
      ShowAboutBox(p, state);
      break;
    case kPrintDocumentation:
      state.keepMenuRow = 1;
      RunDocumentationPrinter(p, state);
      break;
    case kCalendar:
      return Companion(p, state, kCalendarProgram);
    case kSqueakItem:
      ChooseSound(p, state, krv::kSoundSqueak);
      break;
    case kTickItem:
      ChooseSound(p, state, krv::kSoundTick);
      break;
    case kBeepItem:
      ChooseSound(p, state, krv::kSoundBeep);
      break;
    case kSoundOffItem:
      ChooseSound(p, state, krv::kSoundOff);
      break;
    case kToggleSort:
      ToggleSort(p, state);
      // The bar has flipped the bullet; when the option held no letter the
      // toggle changed nothing, so the bullet must not change either.
      SyncSortMark(table, state);
      break;
    case kHelp:
      return Companion(p, state, kHelpProgram);
  }
  return AfterCommand::kWaitForUser;
}

AfterCommand ExitMenu(Platform& p, SharedState& state, int item) {
  switch (item) {
    case exit_item::kExitProgram:
      EndProgram(p, state);
      return AfterCommand::kEndProgram;
    case exit_item::kShell:
      RunCommandShell(p, state);
      break;
  }
  return AfterCommand::kWaitForUser;
}

}  // namespace

AfterCommand DispatchMenuChoice(Platform& p, SharedState& state, MenuTable& table, int menu,
                                int item) {
  switch (menu) {
    case menu::kFiles: return Files(p, state, item);
    case menu::kAnalyze: return Analyze(p, state, item);
    case menu::kReports: return Reports(p, state, item);
    case menu::kOptions: return Options(p, state, table, item);
    case menu::kExit: return ExitMenu(p, state, item);
  }
  return AfterCommand::kWaitForUser;
}

}  // namespace krv
