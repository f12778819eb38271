// For the tests of the companion programs: a fresh data folder, a platform
// of fakes whose launcher stands in for exec, and a program folder holding
// a KRV30 to hand back to.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "suite/handoff.h"
#include "suite/shared_state.h"
#include "support/data_folder.h"
#include "support/test_platform.h"

namespace krv::test {

// Thrown where exec would have replaced the program: nothing after it runs.
struct ProgramReplaced {};

// Records the programs started (and, given a clock, when the ones waited
// for ran); a hand-off takes the record and the screen the way the next
// program would, then ends the run like exec.
class ExecLauncher : public RecordingLauncher {
 public:
  int RunProgram(const std::vector<std::string>& argv) override {
    if (clock) ranAt.push_back(clock->NowMs());
    return RecordingLauncher::RunProgram(argv);
  }
  bool ReplaceWith(const std::vector<std::string>& argv) override {
    RecordingLauncher::ReplaceWith(argv);
    if (argv.size() == 3 && argv[1] == kHandOffOption)
      handedOver = ReadHandOffFile(argv[2], state, screen);
    if (fails) return false;
    throw ProgramReplaced{};
  }
  const Clock* clock = nullptr;
  std::vector<double> ranAt;
  bool fails = false;
  bool handedOver = false;
  SharedState state;
  Console screen;
};

class CompanionTest : public testing::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    std::filesystem::create_directory("bin");
    WriteFile("bin/KRV30", "#!/bin/sh\n");
    std::filesystem::permissions("bin/KRV30", std::filesystem::perms::owner_all);
    mainFolder = std::filesystem::absolute("bin").string();
    launcher.clock = &t.clock;
  }

  // Runs a program body; true when it ended by handing over to another
  // program (status is then left as it was).
  bool Run(const std::function<int()>& program) {
    try {
      status = program();
      return false;
    } catch (const ProgramReplaced&) {
      return true;
    }
  }

  // The one program started, by its file name, or "" when none or several.
  std::string Started() const {
    if (launcher.calls.size() != 1 || launcher.calls[0].empty()) return "";
    return std::filesystem::path(launcher.calls[0][0]).filename().string();
  }

  std::string Row(int row, int col = 1, int length = kScreenCols) const {
    return RowText(p.console, row, col, length);
  }
  std::string Attrs(int row, int col = 1, int length = kScreenCols) const {
    return RowAttributes(p.console, row, col, length);
  }
  std::string Screen() const { return DumpScreen(p.console); }

  // A screen the main program might have left: a letter in every cell.
  void FillScreen() {
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c)
        p.console.Put(r, c, static_cast<std::uint8_t>('a' + (r + c) % 26), AttributeOf(15, 1));
  }

  TestPlatform t;
  ExecLauncher launcher;
  Platform p{t.clock, t.input, t.display, t.speaker, t.printer, launcher};
  SharedState state;
  std::string mainFolder;
  int status = -1;
};

}  // namespace krv::test
