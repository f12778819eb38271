// A platform of fakes for tests: fake clock, scripted input, a display that
// keeps the screens it was shown, recording speaker, capturing printer and a
// recording launcher.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/capturing_printer.h"
#include "support/fake_clock.h"
#include "support/null_display.h"
#include "support/recording_speaker.h"
#include "support/scripted_input.h"

namespace krv::test {

// Records what would have been started; answers as told.
class RecordingLauncher : public Launcher {
 public:
  int RunShell(const ShellStart& start) override {
    calls.push_back({"<shell>"});
    shellStarts.push_back(start);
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
  std::vector<ShellStart> shellStarts;
  int shellResult = 0;
  int programResult = 0;
  bool replaceSucceeds = false;
  bool replaced = false;
};

// Keeps every distinct screen shown at a flush with the clock's time, so a
// test can see what was on the screen in the middle of a call; counts the
// flushes and the bells, and clears the console's damage as a real display.
class FrameDisplay : public Display {
 public:
  struct Frame {
    double ms;
    Console screen;
  };

  explicit FrameDisplay(const Clock& clock) : clock_(clock) {}
  void Flush(Console& console, const std::optional<PointerOverlay>& pointer) override;
  void Bell() override { ++bells; }
  bool Showing() const override { return showing; }

  // Every flush, whether or not the screen had changed.
  int Flushes() const { return flushes_; }
  // The screen as last shown before the time ms (the first one shown when
  // none came before).
  const Console& Before(double ms) const;
  // Whether the text stood on one row of any screen shown.
  bool EverShown(const std::string& utf8) const;

  std::vector<Frame> frames;
  int bells = 0;
  // False stands for a terminal too small for the screen.
  bool showing = true;

 private:
  const Clock& clock_;
  int flushes_ = 0;
};

struct TestPlatform {
  explicit TestPlatform(bool withMouse = true) : input(clock, withMouse) {}
  // The refusal chirps sounded so far (the 700 Hz tones).
  int Chirps() const;

  FakeClock clock;
  ScriptedInput input;
  FrameDisplay display{clock};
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
// Whether two screens hold the same characters in the same colours.
bool SameScreen(const Console& a, const Console& b);
// The whole screen with a row number before each row, for failure messages.
std::string DumpScreen(const Console& console);
// s written n times, e.g. a frame's edge ("═", 26) or a run of attributes
// ("1F", 80).
std::string Repeat(const std::string& s, int n);
// A CP437 text written as it looks (UTF-8 in the test source).
std::string Cp(const std::string& utf8);

}  // namespace krv::test
