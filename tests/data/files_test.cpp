#include "data/files.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/data_folder.h"

namespace krv {
namespace {

using testing::DataFolderTest;

using DataCatalogFile = DataFolderTest;
using DataDrawingFile = DataFolderTest;
using DataBadInput = DataFolderTest;

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST_F(DataCatalogFile, AppendToMissingCatalogueCreatesOneLine) {
  ASSERT_TRUE(AppendCatalogEntry({"PICK3", "9", 3}));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), "\"PICK3\",\"9\",3\r\n");
  ASSERT_TRUE(AppendCatalogEntry({"LOTTO", "49", 6}));
  EXPECT_EQ(ReadCatalog(), (std::vector<CatalogEntry>{{"PICK3", "9", 3}, {"LOTTO", "49", 6}}));
}

TEST_F(DataCatalogFile, ReadCreatesAMissingCatalogueEmpty) {
  EXPECT_TRUE(ReadCatalog().empty());
  EXPECT_TRUE(Exists("LOTNAMES.KRV"));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), "");
}

TEST_F(DataCatalogFile, SortKeepsHandWrittenLowerCaseAndComesBackCanonical) {
  WriteFile("LOTNAMes.KRV", "unrelated");
  WriteFile("LOTNAMES.KRV", "\"pick3\",\"9\",3\n  ALPHA , \"49\" ,6\n\n\"Beta\",\"9\",\"4\"");
  ASSERT_TRUE(SortCatalog());
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"),
            Lines({"\"ALPHA \",\"49\",6", "\"Beta\",\"9\",4", "\"pick3\",\"9\",3"}));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_EQ(FileBytes("LOTNAMes.KRV"), "unrelated");
}

TEST_F(DataCatalogFile, RemoveTakesEveryExactMatchAndSorts) {
  WriteFile("LOTNAMES.KRV", Lines({"\"ZED\",\"9\",3", "\"CASH\",\"35\",5", "\"cash\",\"35\",5",
                                   "\"CASH\",\"35\",5"}));
  ASSERT_TRUE(RemoveCatalogEntry("CASH"));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"ZED\",\"9\",3", "\"cash\",\"35\",5"}));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

TEST_F(DataCatalogFile, MoreThanFortyLinesAreReadToTheFortiethAndAllKept) {
  std::string text;
  for (int i = 0; i < 45; ++i) text += "\"D" + std::to_string(100 + i) + "\",\"9\",3\r\n";
  WriteFile("LOTNAMES.KRV", text);
  EXPECT_EQ(ReadCatalog().size(), 40u);
  ASSERT_TRUE(SortCatalog());
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), text);
}

TEST_F(DataDrawingFile, AppendedDrawingsReadBackInOrder) {
  ASSERT_TRUE(CreateDrawingFile("PICK3"));
  EXPECT_EQ(FileBytes("PICK3.KRV"), "");
  ASSERT_TRUE(AppendDrawing("PICK3", {"20240102", "385"}));
  ASSERT_TRUE(AppendDrawing("PICK3", {"20240101", "001"}));
  EXPECT_EQ(FileBytes("PICK3.KRV"), Lines({"\"20240102\",\"385\"", "\"20240101\",\"001\""}));
  EXPECT_EQ(CountDrawings("PICK3"), 2);
  ASSERT_TRUE(CreateDrawingFile("PICK3"));
  EXPECT_EQ(CountDrawings("PICK3"), 2);
}

TEST_F(DataDrawingFile, NamesAreUsedExactlyAsStored) {
  ASSERT_TRUE(AppendDrawing("pick3", {"20240101", "001"}));
  EXPECT_TRUE(Exists("pick3.KRV"));
  EXPECT_FALSE(Exists("PICK3.KRV"));
  EXPECT_EQ(CountDrawings("PICK3"), 0);
}

TEST_F(DataDrawingFile, AppendAfterALastLineWithoutEndStartsANewLine) {
  WriteFile("CASH.KRV", "\"20240101\",\"01-02-03-04-05\"");
  ASSERT_TRUE(AppendDrawing("CASH", {"20240102", "06-07-08-09-10"}));
  EXPECT_EQ(ReadDrawings("CASH"), (std::vector<Drawing>{{"20240101", "01-02-03-04-05"},
                                                         {"20240102", "06-07-08-09-10"}}));
}

TEST_F(DataDrawingFile, SortOffKeepsEntryOrderAndCanonicalises) {
  WriteFile("P4.KRV", "20240105,1234\n\"20240101\",\"0000\"\r\"20240103\", \"9999\"\r\n");
  chmod("P4.KRV", 0640);
  ASSERT_TRUE(OrderDrawingFile("P4", false));
  EXPECT_EQ(FileBytes("P4.KRV"),
            Lines({"\"20240105\",\"1234\"", "\"20240101\",\"0000\"", "\"20240103\",\"9999\""}));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  struct stat st;
  ASSERT_EQ(stat("P4.KRV", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(DataDrawingFile, SortOnOrdersByDateThenNumbers) {
  for (const Drawing& d : std::vector<Drawing>{{"20240102", "05-06-07-08-09-10"},
                                               {"20231231", "40-41-42-43-44-45"},
                                               {"20240102", "01-06-07-08-09-10"},
                                               {"20240101", "02-03-04-05-06-07"}}) {
    ASSERT_TRUE(AppendDrawing("LOTTO", d));
  }
  ASSERT_TRUE(OrderDrawingFile("LOTTO", true));
  EXPECT_EQ(FileBytes("LOTTO.KRV"), Lines({"\"20231231\",\"40-41-42-43-44-45\"",
                                           "\"20240101\",\"02-03-04-05-06-07\"",
                                           "\"20240102\",\"01-06-07-08-09-10\"",
                                           "\"20240102\",\"05-06-07-08-09-10\""}));
}

TEST_F(DataDrawingFile, RemoveTakesEveryEqualRecordAndKeepsTheRest) {
  WriteFile("P3.KRV", Lines({"\"20240103\",\"111\"", "\"20240101\",\"385\"", "\"20240101\",\"386\"",
                             "\"20240102\",\"385\"", "\"20240101\",\"385\""}));
  ASSERT_TRUE(RemoveDrawing("P3", "20240101", "385"));
  EXPECT_EQ(FileBytes("P3.KRV"),
            Lines({"\"20240103\",\"111\"", "\"20240101\",\"386\"", "\"20240102\",\"385\""}));
}

TEST_F(DataDrawingFile, MoreThanAThousandRecordsAreAllKept) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += "\"2024" + std::to_string(1000 + i) + "\",\"123\"\r\n";
  WriteFile("BIG.KRV", text);
  const std::vector<Drawing> drawings = ReadDrawings("BIG");
  ASSERT_EQ(drawings.size(), 1500u);
  EXPECT_EQ(drawings.back().dateKey, "20242499");
  EXPECT_EQ(CountDrawings("BIG"), 1500);
  ASSERT_TRUE(OrderDrawingFile("BIG", true));
  EXPECT_EQ(FileBytes("BIG.KRV"), text);
}

TEST_F(DataDrawingFile, ReadersCreateMissingFilesAndDeleteNeverFails) {
  EXPECT_TRUE(ReadDrawings("NEW").empty());
  EXPECT_TRUE(Exists("NEW.KRV"));
  EXPECT_TRUE(DeleteDrawingFile("NEW"));
  EXPECT_FALSE(Exists("NEW.KRV"));
  EXPECT_TRUE(DeleteDrawingFile("NEW"));
  EXPECT_EQ(CountDrawings("OTHER"), 0);
  EXPECT_TRUE(Exists("OTHER.KRV"));
}

TEST_F(DataDrawingFile, LeftoverScratchFromACrashIsReplaced) {
  WriteFile("TEMPNAME.KRV", "half a file from a crash");
  ASSERT_TRUE(AppendDrawing("P3", {"20240101", "385"}));
  ASSERT_TRUE(OrderDrawingFile("P3", true));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_EQ(CountDrawings("P3"), 1);
}

TEST_F(DataDrawingFile, SortLinesOrdersRawLinesByUnsignedBytes) {
  WriteFile("IN.TXT", "b\r\n\xC4x\nZ\r10\r\n\r\n9\n");
  ASSERT_TRUE(SortLines("IN.TXT", "OUT.TXT"));
  EXPECT_EQ(FileBytes("OUT.TXT"), Lines({"", "10", "9", "Z", "b", "\xC4x"}));
  EXPECT_FALSE(Exists("OUT.TXT~"));
  EXPECT_FALSE(SortLines("MISSING.TXT", "OUT2.TXT"));
  EXPECT_FALSE(Exists("OUT2.TXT"));
}

// Names that cannot safely become a file name: every operation that would
// form a path from them refuses and touches nothing, here or in the parent.
TEST_F(DataBadInput, UnusableNamesNeverFormAPath) {
  const std::vector<std::string> names = {"",     "../ESCAPE", "A/B",
                                         "A\\B", "..",        "A..B",
                                         "TAB\tX", std::string("NUL\0X", 5), "LOTNAMES",
                                         "tempname"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ReadDrawings(name).empty());
    EXPECT_EQ(CountDrawings(name), 0);
    EXPECT_FALSE(AppendDrawing(name, {"20240101", "385"}));
    EXPECT_FALSE(OrderDrawingFile(name, true));
    EXPECT_FALSE(RemoveDrawing(name, "20240101", "385"));
    EXPECT_FALSE(CreateDrawingFile(name));
    EXPECT_FALSE(DeleteDrawingFile(name));
    EXPECT_FALSE(AppendCatalogEntry({name, "9", 3}));
    EXPECT_TRUE(std::filesystem::is_empty("."));
  }
  EXPECT_EQ(StrayEntriesInParent(), 0u);
}

TEST_F(DataBadInput, HandEditedCatalogueWithAnUnusableNameStillWorks) {
  WriteFile("LOTNAMES.KRV", Lines({"\"../ETC\",\"9\",3", "\"GOOD\",\"49\",6", "\"\",\"9\",3"}));
  const std::vector<CatalogEntry> entries = ReadCatalog();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(IsPlainFileName(entries[0].name));
  EXPECT_TRUE(IsPlainFileName(entries[1].name));
  EXPECT_FALSE(IsPlainFileName(entries[2].name));
  ASSERT_TRUE(AppendDrawing(entries[1].name, {"20240101", "01-02-03-04-05-06"}));
  EXPECT_FALSE(AppendDrawing(entries[0].name, {"20240101", "01-02-03-04-05-06"}));
  ASSERT_TRUE(RemoveCatalogEntry("../ETC"));
  EXPECT_EQ(ReadCatalog(), (std::vector<CatalogEntry>{{"", "9", 3}, {"GOOD", "49", 6}}));
  EXPECT_EQ(StrayEntriesInParent(), 0u);
}

// A file that is a directory cannot be read or written: readers give no
// records, writers report failure, and nothing is removed or replaced.
TEST_F(DataBadInput, FilesThatAreDirectoriesAreLeftAlone) {
  std::filesystem::create_directory("LOTNAMES.KRV");
  std::filesystem::create_directory("DIR.KRV");
  EXPECT_TRUE(ReadCatalog().empty());
  EXPECT_FALSE(AppendCatalogEntry({"DIR", "9", 3}));
  EXPECT_FALSE(SortCatalog());
  EXPECT_FALSE(RemoveCatalogEntry("DIR"));
  EXPECT_TRUE(ReadDrawings("DIR").empty());
  EXPECT_EQ(CountDrawings("DIR"), 0);
  EXPECT_FALSE(AppendDrawing("DIR", {"20240101", "385"}));
  EXPECT_FALSE(OrderDrawingFile("DIR", true));
  EXPECT_FALSE(RemoveDrawing("DIR", "20240101", "385"));
  EXPECT_FALSE(CreateDrawingFile("DIR"));
  EXPECT_FALSE(DeleteDrawingFile("DIR"));
  EXPECT_TRUE(std::filesystem::is_directory("LOTNAMES.KRV"));
  EXPECT_TRUE(std::filesystem::is_directory("DIR.KRV"));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

TEST_F(DataBadInput, ScratchNameTakenByADirectoryFailsTheRewriteHarmlessly) {
  const std::string text = Lines({"\"20240102\",\"222\"", "\"20240101\",\"111\""});
  WriteFile("P3.KRV", text);
  std::filesystem::create_directory("TEMPNAME.KRV");
  EXPECT_FALSE(OrderDrawingFile("P3", true));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
}

TEST_F(DataBadInput, RecordThatCannotBeWrittenBackLeavesTheFileUnchanged) {
  const std::string text = "\"20240102\",\"111\"\r\n20240101,12\"3\r\n";
  WriteFile("P3.KRV", text);
  EXPECT_FALSE(OrderDrawingFile("P3", true));
  EXPECT_FALSE(RemoveDrawing("P3", "20240102", "111"));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_FALSE(AppendDrawing("P3", {"20240103", "1\"2"}));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
}

// Holds the size any file of this process may grow to, as a full disk would,
// and turns the signal that would kill the process into a write error.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_;
  void (*previousHandler_)(int);
};

TEST_F(DataBadInput, DiskFullIsReportedAndLosesNothing) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "\"2024" + std::to_string(9999 - i) + "\",\"123\"\r\n";
  WriteFile("P3.KRV", text);
  WriteFile("LOTNAMES.KRV", Lines({"\"P3\",\"9\",3"}));
  {
    FileSizeLimit full(text.size() - 10);
    EXPECT_FALSE(OrderDrawingFile("P3", true));
    EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  }
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  {
    FileSizeLimit full(text.size() + 5);
    EXPECT_FALSE(AppendDrawing("P3", {"20250101", "456"}));
  }
  {
    FileSizeLimit full(FileBytes("LOTNAMES.KRV").size() + 5);
    EXPECT_FALSE(AppendCatalogEntry({"P4", "9", 4}));
  }
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"P3\",\"9\",3"}));
}

}  // namespace
}  // namespace krv
