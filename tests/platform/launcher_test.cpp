// Starting outside programs from an argument vector.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/child_process.h"
#include "platform/terminal_launcher.h"

namespace krv {
namespace {

TEST(TerminalLauncher, ExitStatusesAndProgramsThatCannotStart) {
  TerminalLauncher launcher(nullptr);
  const std::string notRunnable = ::testing::TempDir() + "krv_not_runnable.txt";
  std::ofstream(notRunnable) << "not a program\n";
  chmod(notRunnable.c_str(), 0644);
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"true"}, 0},
      {{"/bin/true"}, 0},
      {{"false"}, 1},
      {{"krv-no-such-program-anywhere"}, -1},
      {{"/nonexistent/GUIDEOUT"}, -1},
      {{notRunnable}, -1},  // exists but is not runnable
      {{}, -1},
  };
  for (const auto& [argv, expected] : cases) {
    EXPECT_EQ(launcher.RunProgram(argv), expected) << (argv.empty() ? "(empty)" : argv[0]);
  }
}

TEST(TerminalLauncher, ArgumentsArriveLiterallyNeverThroughAShell) {
  std::string out;
  ChildOptions options;
  options.output = &out;
  const int status =
      RunChild({"printf", "[%s]", "two words", "a;b", "$(echo no)", "'q'", "*", ""}, options);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "[two words][a;b][$(echo no)]['q'][*][]");
}

TEST(TerminalLauncher, StandardInputIsFedToTheChild) {
  std::string out;
  ChildOptions options;
  options.useStdin = true;
  options.stdinBytes = "line one\nline two\n";
  options.output = &out;
  EXPECT_EQ(RunChild({"cat"}, options), 0);
  EXPECT_EQ(out, "line one\nline two\n");
}

TEST(TerminalLauncher, ReplaceWithAMissingProgramFailsAndCarriesOn) {
  TerminalLauncher launcher(nullptr);
  bool flushed = false;
  launcher.SetBeforeHandOff([&flushed] { flushed = true; });
  EXPECT_FALSE(launcher.ReplaceWith({"/nonexistent/TEPIDAR"}));
  EXPECT_FALSE(launcher.ReplaceWith({"true"})) << "no PATH search for a hand-off";
  EXPECT_FALSE(flushed) << "the screen is not handed over for a program that cannot start";
}

}  // namespace
}  // namespace krv
