#include "data/change_journal.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/file_name.h"
#include "data/files.h"
#include "support/data_folder.h"
#include "support/file_size_limit.h"

namespace krv {
namespace {

using testing::DataFolderTest;
using testing::FileSizeLimit;
using testing::Ok;

class ChangeJournal : public DataFolderTest {
 protected:
  // Taking the lock is what the next program does first.
  FileResult TakeLock() {
    std::optional<FolderLock> lock;
    return FolderLock::Take(folder, LockWaiting{}, lock);
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  void WriteOldFiles() {
    WriteFile("LOTNAMES.KRV", kOldCatalog);
    WriteFile("PICK3.KRV", kOldPick3);
    WriteFile("ZED.KRV", kZed);
  }

  const std::string kOldCatalog = "\"PICK3\",\"9\",3\r\n\"ZED\",\"9\",3\r\n";
  const std::string kNewCatalog = "\"ZED\",\"9\",3\r\n";
  const std::string kOldPick3 = "\"20240101\",\"385\"\r\n";
  const std::string kZed = "\"20240102\",\"111\"\r\n";
};

// A program killed after its journal was in place: the next program to
// take the lock carries out every step, also those the first one did
// already, and removes the journal.
TEST_F(ChangeJournal, TheNextLockTakerFinishesAnInterruptedChange) {
  const std::string journal =
      "KRVDATA JOURNAL 1\r\nPUT KRVDATA.000 LOTNAMES.KRV\r\nPUT KRVDATA.001 NEW FILE.KRV\r\n"
      "REMOVE PICK3.KRV\r\nEND\r\n";
  struct Case {
    const char* when;
    bool catalogPlaced;  // the first rename had run
  };
  for (const Case c : {Case{"before any step", false}, Case{"after the first step", true}}) {
    SCOPED_TRACE(c.when);
    WriteOldFiles();
    WriteFile(c.catalogPlaced ? "LOTNAMES.KRV" : "KRVDATA.000", kNewCatalog);
    WriteFile("KRVDATA.001", "new");
    WriteFile("KRVDATA.JNL", journal);
    // Until then, the old files stand.
    if (!c.catalogPlaced) {
      EXPECT_EQ(ReadCatalog(folder).size(), 2u);
    }
    ASSERT_TRUE(Ok(TakeLock()));
    EXPECT_EQ(FileBytes("LOTNAMES.KRV"), kNewCatalog);
    EXPECT_EQ(FileBytes("NEW FILE.KRV"), "new");
    EXPECT_EQ(FileBytes("ZED.KRV"), kZed);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"KRVDATA.LCK", "LOTNAMES.KRV", "NEW FILE.KRV", "ZED.KRV"}));
    std::filesystem::remove("NEW FILE.KRV");
  }
}

// A journal this system did not write whole is never acted on: it goes,
// with the staged files, and every data file stays as it was.
TEST_F(ChangeJournal, AJournalNotWrittenHereChangesNothing) {
  const char* const journals[] = {
      "KRVDATA JOURNAL 1\r\nPUT KRVDATA.000 LOTNAMES.KRV\r\n",         // no END
      "KRVDATA JOURNAL 1\r\nPUT KRVDATA.000 LOTNAMES.KRV\r\nEND",      // END unfinished
      "KRVDATA JOURNAL 2\r\nPUT KRVDATA.000 LOTNAMES.KRV\r\nEND\r\n",  // another form
      "KRVDATA JOURNAL 1\r\nPUT KRVDATA.000 ../LOTNAMES.KRV\r\nEND\r\n",
      "KRVDATA JOURNAL 1\r\nPUT KRVDATA.000 KRVDATA.LCK\r\nEND\r\n",
      "KRVDATA JOURNAL 1\r\nPUT PICK3.KRV LOTNAMES.KRV\r\nEND\r\n",  // not a staged file
      "KRVDATA JOURNAL 1\r\nPUT KRVDATA.000\r\nEND\r\n",
      "KRVDATA JOURNAL 1\r\nMOVE KRVDATA.000 LOTNAMES.KRV\r\nEND\r\n",
      "KRVDATA JOURNAL 1\r\nREMOVE /etc/passwd\r\nEND\r\n",
      "KRVDATA JOURNAL 1\r\nREMOVE \r\nEND\r\n",
  };
  for (const char* journal : journals) {
    SCOPED_TRACE(journal);
    WriteOldFiles();
    WriteFile("KRVDATA.000", kNewCatalog);
    WriteFile("KRVDATA.JNL", journal);
    ASSERT_TRUE(Ok(TakeLock()));
    EXPECT_EQ(FileBytes("LOTNAMES.KRV"), kOldCatalog);
    EXPECT_EQ(FileBytes("PICK3.KRV"), kOldPick3);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"KRVDATA.LCK", "LOTNAMES.KRV", "PICK3.KRV", "ZED.KRV"}));
  }
}

// Staged files and a half-written journal of a change killed before it was
// made are removed by the next program that starts; nothing else changes.
TEST_F(ChangeJournal, LeftoversOfAChangeNeverMadeGoAtStart) {
  WriteOldFiles();
  WriteFile("KRVDATA.000", kNewCatalog);
  WriteFile("KRVDATA.001", "x");
  WriteFile("KRVDATA.NEW", "KRVDATA JOURNAL 1\r\n");
  WriteFile("KRVDATA.TXT", "a file of the user's");
  FinishInterruptedChange(folder);
  EXPECT_EQ(Names(), (std::vector<std::string>{"KRVDATA.LCK", "KRVDATA.TXT", "LOTNAMES.KRV",
                                               "PICK3.KRV", "ZED.KRV"}));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), kOldCatalog);
}

// A change dropped before Commit, or refused while it is staged (a folder or
// a link where a file must go, a full disk), leaves every file as it was
// and no staged file behind.
TEST_F(ChangeJournal, AChangeNotMadeLeavesNoTrace) {
  WriteOldFiles();
  std::filesystem::create_directory("DIR.KRV");
  std::filesystem::create_symlink("ZED.KRV", "LINK.KRV");
  std::optional<FolderLock> lock;
  ASSERT_TRUE(Ok(FolderLock::Take(folder, LockWaiting{}, lock)));
  {
    FileSetChange change(*lock);
    ASSERT_TRUE(Ok(change.Put("LOTNAMES.KRV", kNewCatalog)));
    EXPECT_EQ(change.Put("DIR.KRV", "x").error, DataError::kNotRegularFile);
    EXPECT_EQ(change.Put("LINK.KRV", "x").error, DataError::kSymbolicLink);
    EXPECT_EQ(change.Remove("DIR.KRV").error, DataError::kNotRegularFile);
    EXPECT_EQ(change.Put("../PICK3.KRV", "x").error, DataError::kUnusableName);
    EXPECT_EQ(change.Put("KRVDATA.JNL", "x").error, DataError::kUnusableName);
  }
  {
    FileSetChange change(*lock);
    ASSERT_TRUE(Ok(change.Put("LOTNAMES.KRV", kNewCatalog)));
    FileSizeLimit full(10);
    EXPECT_EQ(change.Put("PICK3.KRV", std::string(20, 'x')).error, std::errc::file_too_large);
  }
  {
    FileSetChange change(*lock);
    ASSERT_TRUE(Ok(change.Put("LOTNAMES.KRV", kNewCatalog)));
    FileSizeLimit full(kNewCatalog.size());
    EXPECT_EQ(change.Commit().error, std::errc::file_too_large);  // the journal does not fit
  }
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), kOldCatalog);
  EXPECT_EQ(FileBytes("PICK3.KRV"), kOldPick3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"DIR.KRV", "KRVDATA.LCK", "LINK.KRV", "LOTNAMES.KRV",
                                               "PICK3.KRV", "ZED.KRV"}));
}

}  // namespace
}  // namespace krv

namespace krv {
namespace {

TEST(DataFolderFileName, TheFilesNothingButTheDataLayerWrites) {
  const std::pair<const char*, bool> cases[] = {
      {"LOTNAMES.KRV", true},  {"PICK3.KRV", true},   {"TEMPNAME.KRV", true},
      {"SOUND.DAT", true},     {"SORT.DAT", true},    {"KRVDATA.LCK", true},
      {"KRVDATA.JNL", true},   {"KRVDATA.NEW", true}, {"KRVDATA.012", true},
      {"KRVPRINT.TXT", false}, {"REPORT.TXT", false}, {"pick3.krv", false},
      {"KRVDATA.TXT", false},  {"OTHER.DAT", false},  {"PICK3.KRV~", false},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(IsDataFolderFileName(name), expected) << name;
}

}  // namespace
}  // namespace krv
