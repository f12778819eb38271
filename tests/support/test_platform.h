// A platform of fakes for tests: fake clock, scripted input, no display,
// recording speaker, capturing printer and a recording launcher.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted_input.h"

namespace krv::test {

// Records what would have been started; answers as told.
class RecordingLauncher : public Launcher {
 public:
  int RunShell() override {
    calls.push_back({"<shell>"});
    return shellResult;
  }
  int RunProgram(const std::vector<std::string>& argv) override {
    calls.push_back(argv);
    return programResult;
  }
  bool ReplaceWith(const std::vector<std::string>& argv) override {
    calls.push_back(argv);
    replaced = replaceSucceeds;
    return false;
  }
  std::vector<std::vector<std::string>> calls;
  int shellResult = 0;
  int programResult = 0;
  bool replaceSucceeds = false;
  bool replaced = false;
};

struct TestPlatform {
  explicit TestPlatform(bool withMouse = true) : input(clock, withMouse) {}
  FakeClock clock;
  ScriptedInput input;
  NullDisplay display;
  RecordingSpeaker speaker{clock};
  CapturingPrinter printer;
  RecordingLauncher launcher;
  Platform p{clock, input, display, speaker, printer, launcher};
};

// One screen row (or part of it) as UTF-8 text.
std::string RowText(const Console& console, int row, int col = 1, int length = kScreenCols);
// Rows top..bottom as UTF-8 texts.
std::vector<std::string> ScreenRows(const Console& console, int top = 1, int bottom = kScreenRows);
// The attributes of a row part as two hex digits a cell, e.g. "1F1F30".
std::string RowAttributes(const Console& console, int row, int col = 1, int length = kScreenCols);
// The whole screen with a row number before each row, for failure messages.
std::string DumpScreen(const Console& console);
// A CP437 text written as it looks (UTF-8 in the test source).
std::string Cp(const std::string& utf8);

}  // namespace krv::test
