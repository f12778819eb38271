// The terminal display checked against a real terminal: random screens drawn
// in tmux and read back with capture-pane -e (characters and attributes),
// compared with the console cell for cell after every step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/child_process.h"
#include "platform/terminal_codes.h"
#include "support/random_screens.h"
#include "support/screen_check.h"
#include "support/terminal_model.h"

namespace krv {
namespace {

class Tmux {
 public:
  Tmux() : socket_("krv_display_check_" + std::to_string(getpid())) {}
  ~Tmux() { Run({"kill-server"}); }
  int Run(std::vector<std::string> words, std::string* output = nullptr) const {
    // The server in UTF-8 whatever the test runs in, so capture-pane keeps
    // every character.
    std::vector<std::string> argv = {"env", "LC_ALL=C.UTF-8", "tmux", "-L", socket_,
                                     "-f",  "/dev/null"};
    argv.insert(argv.end(), words.begin(), words.end());
    ChildOptions options;
    options.quiet = output == nullptr;
    options.output = output;
    return RunChild(argv, options);
  }
  // The pane as tmux shows it, fed to a terminal model.
  test::TerminalModel Screen() const {
    std::string captured;
    Run({"capture-pane", "-p", "-e", "-N", "-t", "check"}, &captured);
    if (!captured.empty() && captured.back() == '\n') captured.pop_back();
    std::string lines;
    for (char c : captured) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    test::TerminalModel model({kScreenRows, kScreenCols, true, true, true});
    model.Feed(lines);
    return model;
  }

 private:
  std::string socket_;
};

bool HaveTmux() {
  ChildOptions quiet;
  quiet.quiet = true;
  return RunChild({"tmux", "-V"}, quiet) == 0;
}

struct TmuxRun {
  const char* term;  // what the program is told the terminal is
  const char* locale;
  GlyphSet glyphs;
  unsigned seed;
};

// xterm-256color: erases in the background, lines in UTF-8; tmux-256color:
// every blank written out, and (without UTF-8) lines in the line-drawing set.
class TerminalDisplayInTmux : public ::testing::TestWithParam<TmuxRun> {};

TEST_P(TerminalDisplayInTmux, RandomScreensShowCellForCell) {
  if (!HaveTmux()) GTEST_SKIP() << "no tmux";
  const TmuxRun run = GetParam();
  const std::optional<TerminalCodes> codes = TerminalCodesFor(run.term);
  ASSERT_TRUE(codes);
  const unsigned kSeed = run.seed;
  Tmux tmux;
  ASSERT_EQ(tmux.Run({"new-session", "-d", "-s", "check", "-x", "80", "-y", "25", "env",
                      std::string("TERM=") + run.term, std::string("LC_ALL=") + run.locale,
                      KRV_RANDOM_SCREENS, std::to_string(kSeed)}),
            0);
  tmux.Run({"set-option", "-t", "check", "status", "off"});

  test::RandomScreens screens(kSeed);
  Console console;
  for (int step = 0; step <= 80; ++step) {
    if (step > 0) {
      screens.Step(console);
      tmux.Run({"send-keys", "-t", "check", "-l", "x"});
    }
    // The program draws as soon as the byte arrives; tmux shows it soon after.
    std::string difference = "nothing shown";
    for (int tries = 0; tries < 100 && !difference.empty(); ++tries) {
      const test::TerminalModel shown = tmux.Screen();
      difference = test::FirstDifference(shown, kScreenRows, kScreenCols, console,
                                         screens.Pointer(), *codes, run.glyphs, true);
      if (!difference.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(difference, "") << "step " << step;
  }
  tmux.Run({"send-keys", "-t", "check", "-l", "q"});
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalDisplayInTmux,
                         ::testing::Values(TmuxRun{"xterm-256color", "C.UTF-8", GlyphSet::kUnicode,
                                                   2024},
                                           TmuxRun{"tmux-256color", "C", GlyphSet::kNarrow, 7}));

}  // namespace
}  // namespace krv
