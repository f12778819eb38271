// Starting outside programs from an argument vector.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/child_process.h"
#include "platform/shell_startup.h"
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

// Ctrl+C in the shell reaches the whole foreground group: it is the
// child's to answer, and must not end the program that waits for it.
TEST(TerminalLauncher, AnInterruptSentWhileTheChildRunsLeavesTheWaitingProgram) {
  EXPECT_EQ(RunChild({"sh", "-c", "kill -INT $PPID; kill -QUIT $PPID; exit 3"}), 3);
  // Afterwards the program's own handling is back.
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_NE(now.sa_handler, SIG_IGN);
}

TEST(TerminalLauncher, ReplaceWithAMissingProgramFailsAndCarriesOn) {
  TerminalLauncher launcher(nullptr);
  bool flushed = false;
  launcher.SetBeforeHandOff([&flushed] { flushed = true; });
  EXPECT_FALSE(launcher.ReplaceWith({"/nonexistent/TEPIDAR"}));
  EXPECT_FALSE(launcher.ReplaceWith({"true"})) << "no PATH search for a hand-off";
  EXPECT_FALSE(flushed) << "the screen is not handed over for a program that cannot start";
}

// Sets an environment variable for the length of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ShellStartup, FamiliesByProgramName) {
  const std::pair<const char*, ShellFamily> cases[] = {
      {"/bin/bash", ShellFamily::kBash},       {"/usr/local/bin/bash5", ShellFamily::kBash},
      {"-bash", ShellFamily::kBash},           {"/bin/sh", ShellFamily::kPosix},
      {"/bin/dash", ShellFamily::kPosix},      {"/bin/ash", ShellFamily::kPosix},
      {"/usr/bin/zsh", ShellFamily::kOther},   {"/usr/bin/fish", ShellFamily::kOther},
      {"/bin/shell-ish", ShellFamily::kOther},
  };
  for (const auto& [path, family] : cases) EXPECT_EQ(ShellFamilyOf(path), family) << path;
}

// The shell as the command shell starts it, fed its commands on standard
// input: the leave word ends it with exit's status, the user's own start-up
// file has been read, and the private file is gone afterwards.
struct ShellRun {
  int status = -2;
  std::string output;
  std::string startupFile;
};

ShellRun RunPreparedShell(const std::string& shell, const std::string& commands) {
  ShellRun run;
  std::optional<PreparedShell> prepared;
  prepared.emplace(shell, "EXIT");
  run.startupFile = prepared->StartupFile();
  ChildOptions options;
  options.useStdin = true;
  options.stdinBytes = commands;
  options.output = &run.output;
  options.quiet = true;  // the prompts and job-control remarks go to stderr
  options.environment = prepared->Environment();
  run.status = RunChild(prepared->Argv(), options);
  prepared.reset();
  return run;
}

TEST(ShellStartup, BashTakesTheLeaveWordAndReadsTheUsersBashrc) {
  const std::string home = ::testing::TempDir() + "krv_shell_home_bash";
  std::filesystem::create_directories(home);
  std::ofstream(home + "/.bashrc") << "echo users-bashrc\nexport KRV_FROM_RC=1\n";
  ScopedEnv homeEnv("HOME", home.c_str());
  const ShellRun run = RunPreparedShell("/bin/bash", "echo rc=$KRV_FROM_RC\nEXIT 7\necho after\n");
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.output, "users-bashrc\nrc=1\n");
  EXPECT_FALSE(run.startupFile.empty());
  EXPECT_FALSE(std::filesystem::exists(run.startupFile)) << "the private file is removed";
  EXPECT_EQ(RunPreparedShell("/bin/bash", "exit 3\n").status, 3) << "exit still works";
}

TEST(ShellStartup, ShTakesTheLeaveWordThroughEnvAndKeepsTheUsersEnv) {
  const std::string userEnv = ::testing::TempDir() + "krv_shell_user_env.sh";
  std::ofstream(userEnv) << "echo users-env\n";
  {
    ScopedEnv env("ENV", userEnv.c_str());
    const ShellRun run = RunPreparedShell("/bin/dash", "echo \"env=$ENV\"\nEXIT 5\n");
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.output, "users-env\nenv=" + userEnv + "\n");
    EXPECT_FALSE(std::filesystem::exists(run.startupFile));
  }
  ScopedEnv noEnv("ENV", nullptr);
  const ShellRun run = RunPreparedShell("/bin/sh", "echo \"env=${ENV-unset}\"\nEXIT 4\n");
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.output, "env=unset\n") << "no ENV of ours is left for shells started inside";
}

TEST(ShellStartup, OtherShellsAndUnusableWordsStartAsBefore) {
  const PreparedShell zsh("/usr/bin/zsh", "EXIT");
  EXPECT_EQ(zsh.Argv(), (std::vector<std::string>{"/usr/bin/zsh", "-i"}));
  EXPECT_TRUE(zsh.Environment().empty());
  EXPECT_TRUE(zsh.StartupFile().empty());
  for (const char* word : {"", "EX IT", "a;b", "$(x)", "1EXIT"}) {
    const PreparedShell bash("/bin/bash", word);
    EXPECT_EQ(bash.Argv(), (std::vector<std::string>{"/bin/bash", "-i"})) << word;
    EXPECT_TRUE(bash.StartupFile().empty()) << word;
  }
}

}  // namespace
}  // namespace krv
