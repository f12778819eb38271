#include "data/folder_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/files.h"
#include "support/data_folder.h"

namespace krv {
namespace {

using DataFolderLock = testing::DataFolderTest;
using testing::Ok;

// Waits only through the pause it is given, counting the time it let pass.
struct CountedWait {
  LockWaiting waiting;
  int pausedMs = 0;
  int pauses = 0;
  explicit CountedWait(int timeoutMs) {
    waiting.timeoutMs = timeoutMs;
    waiting.retryMs = 50;
    waiting.pause = [this](int ms) {
      pausedMs += ms;
      ++pauses;
    };
  }
};

TEST_F(DataFolderLock, AHeldLockMakesOthersWaitThenGiveUpAsBusy) {
  std::optional<FolderLock> first;
  ASSERT_TRUE(Ok(FolderLock::Take(folder, LockWaiting{}, first)));
  EXPECT_TRUE(Exists(kLockFileName));

  CountedWait wait(3000);
  std::optional<FolderLock> second;
  const FileResult busy = FolderLock::Take(folder, wait.waiting, second);
  EXPECT_EQ(busy.error, DataError::kFolderBusy);
  EXPECT_EQ(busy.Reason(), "the data folder is busy: another program is writing it");
  EXPECT_FALSE(second);
  EXPECT_EQ(wait.pausedMs, 3000);
  EXPECT_EQ(wait.pauses, 60);

  // Given up, the lock is there for the next one at once; its file stays.
  first.reset();
  CountedWait again(3000);
  ASSERT_TRUE(Ok(FolderLock::Take(folder, again.waiting, second)));
  EXPECT_EQ(again.pauses, 0);
  second.reset();
  EXPECT_TRUE(Exists(kLockFileName));
}

TEST_F(DataFolderLock, ALockFileThatIsNoPlainFileIsNotUsed) {
  WriteFile("../elsewhere", "");
  std::filesystem::create_symlink("../elsewhere", kLockFileName);
  std::optional<FolderLock> lock;
  EXPECT_EQ(FolderLock::Take(folder, LockWaiting{}, lock).error, DataError::kSymbolicLink);
  std::filesystem::remove(kLockFileName);
  std::filesystem::create_directory(kLockFileName);
  EXPECT_EQ(FolderLock::Take(folder, LockWaiting{}, lock).error, DataError::kNotRegularFile);
  EXPECT_FALSE(lock);
}

// Runs body in a child process; its exit status is body's result.
pid_t Start(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  return child;
}

int ExitStatus(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Two programs on one folder: one appends drawings and adds databases while
// the other rewrites the drawing file and the catalogue over and over. Each
// change holds the lock, so not one appended line is lost.
TEST_F(DataFolderLock, TwoProcessesChangingOneFolderLoseNothing) {
  constexpr int kDrawings = 150;
  constexpr int kDatabases = 15;
  LockWaiting patient;
  patient.timeoutMs = 20000;
  patient.retryMs = 1;
  auto change = [&](const std::function<FileResult(const FolderLock&)>& step) {
    std::optional<FolderLock> lock;
    return FolderLock::Take(folder, patient, lock).ok() && step(*lock).ok();
  };
  const pid_t appender = Start([&] {
    int failed = 0;
    for (int i = 0; i < kDrawings; ++i) {
      const Drawing drawing{std::to_string(20240000 + kDrawings - i), "123"};
      failed += !change([&](const FolderLock& l) { return AppendDrawing(l, "P3", drawing); });
      if (i % (kDrawings / kDatabases) == 0) {
        const CatalogEntry entry{"D" + std::to_string(100 + i), "9", 3};
        failed += !change([&](const FolderLock& l) { return AppendCatalogEntry(l, entry); });
      }
    }
    return failed == 0 ? 0 : 1;
  });
  const pid_t rewriter = Start([&] {
    int failed = 0;
    for (int i = 0; i < kDrawings; ++i) {
      failed += !change([](const FolderLock& l) {
        FileResult ordered = OrderDrawingFile(l, "P3", true);
        return ordered.ok() ? SortCatalog(l) : ordered;
      });
      failed += !change([](const FolderLock& l) { return RemoveDrawing(l, "P3", "0", "0"); });
    }
    return failed == 0 ? 0 : 1;
  });
  ASSERT_EQ(ExitStatus(appender), 0);
  ASSERT_EQ(ExitStatus(rewriter), 0);

  std::set<std::string> dates;
  for (const Drawing& d : ReadDrawings(folder, "P3")) dates.insert(d.dateKey);
  EXPECT_EQ(dates.size(), static_cast<size_t>(kDrawings));
  EXPECT_EQ(CountDrawings(folder, "P3"), kDrawings);
  EXPECT_EQ(ReadCatalog(folder).size(), static_cast<size_t>(kDatabases));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

}  // namespace
}  // namespace krv
