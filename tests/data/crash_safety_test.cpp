// A rewrite killed at any moment leaves the drawing file wholly old or wholly
// new: a child process rewrites a large file and is killed with SIGKILL at a
// random point of the rewrite, many times over.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>

#include "data/files.h"
#include "support/data_folder.h"

namespace krv {
namespace {

using DataCrashSafety = testing::LockedFolderTest;
using testing::Ok;
using Clock = std::chrono::steady_clock;

// A hand-edited file: LF ends, unquoted dates, dates in random order, so the
// rewritten content differs from the old throughout.
std::string UnsortedHandEditedFile(std::mt19937& random) {
  std::string text;
  for (int i = 0; i < 30000; ++i) {
    const unsigned date = 19510101 + random() % 990000;
    text += std::to_string(date) + ",\"0" + std::to_string(i % 10) + "-11-22-33-44-55\"\n";
  }
  return text;
}

// Starts a child that rewrites the file, waits until it is about to begin,
// lets it run for delay and kills it (a child done by then has rewritten
// the file whole); without a delay lets it finish. Returns how long the
// child ran from then on.
Clock::duration RewriteAndKillAfter(const FolderLock& lock, std::optional<Clock::duration> delay) {
  int ready[2];
  if (pipe(ready) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  EXPECT_GE(child, 0);
  if (child < 0) return {};
  if (child == 0) {
    close(ready[0]);
    const char go = 1;
    if (write(ready[1], &go, 1) != 1) _exit(2);
    _exit(OrderDrawingFile(lock, "BIG", true).ok() ? 0 : 1);
  }
  close(ready[1]);
  char go = 0;
  EXPECT_EQ(read(ready[0], &go, 1), 1);
  close(ready[0]);
  const Clock::time_point began = Clock::now();
  if (delay) {
    // The kill moment is what is random here, so this waits by watching the
    // clock rather than by sleeping a fixed time.
    const Clock::time_point until = began + *delay;
    while (Clock::now() < until) {
    }
    kill(child, SIGKILL);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  return Clock::now() - began;
}

TEST_F(DataCrashSafety, KilledRewriteLeavesOldOrNewContent) {
  std::mt19937 random(20240315);
  const std::string oldText = UnsortedHandEditedFile(random);
  WriteFile("BIG.KRV", oldText);
  ASSERT_TRUE(Ok(OrderDrawingFile(lock(), "BIG", true)));
  const std::string newText = FileBytes("BIG.KRV");
  ASSERT_NE(newText, oldText);
  ASSERT_EQ(CountDrawings(folder, "BIG"), 30000);

  int sawOld = 0;
  int sawNew = 0;
  // The kill moments span the time a child takes for the whole rewrite,
  // the longest of three: a forked child runs slower than the test itself
  // (its pages are copied as it writes them), the more so on a loaded
  // machine.
  Clock::duration rewriteTime{};
  for (int i = 0; i < 3; ++i) {
    WriteFile("BIG.KRV", oldText);
    rewriteTime = std::max(rewriteTime, RewriteAndKillAfter(lock(), std::nullopt));
    ASSERT_EQ(FileBytes("BIG.KRV"), newText);
  }
  std::uniform_int_distribution<long long> moment(0, rewriteTime.count() * 3 / 2);
  for (int round = 0; round < 100; ++round) {
    WriteFile("BIG.KRV", oldText);
    RewriteAndKillAfter(lock(), Clock::duration(moment(random)));
    const std::string after = FileBytes("BIG.KRV");
    if (after == oldText) {
      ++sawOld;
    } else {
      ASSERT_EQ(after.size(), newText.size()) << "round " << round;
      ASSERT_TRUE(after == newText) << "round " << round;
      ++sawNew;
    }
  }
  // Kills landed both before and after the rename, so the moments spanned
  // the whole rewrite.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
  // A scratch file left by a kill does not stand in the way of the next rewrite.
  WriteFile("BIG.KRV", oldText);
  ASSERT_TRUE(Ok(OrderDrawingFile(lock(), "BIG", true)));
  EXPECT_EQ(FileBytes("BIG.KRV"), newText);
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

}  // namespace
}  // namespace krv
