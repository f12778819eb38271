// krv and another writer on one data folder at the same time.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>

#include "cli/command_error.h"
#include "cli/data_access.h"
#include "data/files.h"
#include "krv_cli_fixture.h"

namespace krv {
namespace {

using CliLock = testing::KrvCliTest;

// The child works on a copy of the test's memory, so its only result is the exit status. _exit
// keeps it from returning into the test runner or flushing output buffers copied from the parent.
pid_t Start(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  return child;
}

// Waits for the child to end; a child killed by a signal gives -1, so a crash cannot pass for
// success.
int ExitStatus(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CliLock, AnAppendWhileImportsRewriteTheFileLosesNeither) {
  constexpr int kAppends = 60;
  constexpr int kImports = 30;
  WriteFile("LOTNAMES.KRV", Lines({"\"LOTTO\",\"49\",6"}));
  WriteFile("LOTTO.KRV", Lines({"\"19990101\",\"01-02-03-04-05-06\""}));
  // The other writer appends as the entry screens do: one drawing at a
  // time, each under the folder's lock.
  const pid_t appender = Start([&] {
    LockWaiting patient;
    // Long enough to outwait the imports competing for the same lock.
    patient.timeoutMs = 20000;
    patient.retryMs = 1;
    int failed = 0;
    for (int i = 0; i < kAppends; ++i) {
      std::optional<FolderLock> lock;
      const Drawing drawing{std::to_string(20240101 + i), "07-08-09-10-11-12"};
      // The order matters: lock is dereferenced only after Take succeeded.
      failed += !FolderLock::Take(folder, patient, lock).ok() ||
                !AppendDrawing(*lock, "LOTTO", drawing).ok();
    }
    return failed == 0 ? 0 : 1;
  });
  for (int i = 0; i < kImports; ++i) {
    // Dates repeat after 20 imports, but the last number runs from 10 to 39, so no drawing is a
    // duplicate: passes 0 and 20 share 2023-01-10 with 10 and 30.
    WriteFile("new.csv", "2023-01-" + std::to_string(10 + i % 20) + ",1,2,3,4,5," +
                             std::to_string(10 + i) + "\n");
    const testing::KrvResult result = Krv({"import", "LOTTO", "new.csv"});
    ASSERT_EQ(result.status, 0) << result.err;
  }
  ASSERT_EQ(ExitStatus(appender), 0);

  std::set<std::string> appended, imported;
  for (const Drawing& d : ReadDrawings(folder, "LOTTO")) {
    (d.numbers == "07-08-09-10-11-12" ? appended : imported).insert(d.dateKey + d.numbers);
  }
  EXPECT_EQ(appended.size(), static_cast<size_t>(kAppends));
  // One more than the imports, for the 1999 drawing already in the file.
  EXPECT_EQ(imported.size(), static_cast<size_t>(kImports + 1));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

TEST_F(CliLock, AFolderHeldByAnotherProgramIsBusy) {
  int ready[2], done[2];
  // Both pipes must exist before the fork so that the two processes share them.
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t holder = Start([&] {
    std::optional<FolderLock> lock;
    if (!FolderLock::Take(folder, LockWaiting{}, lock).ok()) return 1;
    char byte = 1;
    if (write(ready[1], &byte, 1) != 1) return 1;
    // Keeps the lock until the parent has made its attempt and writes to done.
    return read(done[0], &byte, 1) == 1 ? 0 : 1;
  });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  LockWaiting brief;
  brief.timeoutMs = 100;
  brief.retryMs = 10;
  try {
    LockFolder(folder, brief);
    ADD_FAILURE() << "the lock was taken while another program held it";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.exitCode(), kExitData);
    EXPECT_STREQ(e.what(), "KRVDATA.LCK: the data folder is busy");
  }
  ASSERT_EQ(write(done[1], &byte, 1), 1);
  EXPECT_EQ(ExitStatus(holder), 0);
  // The holder has ended by now, so the same short wait must succeed.
  EXPECT_NO_THROW(LockFolder(folder, brief));
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

}  // namespace
}  // namespace krv
