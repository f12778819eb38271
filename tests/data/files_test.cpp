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
using testing::Ok;

using DataCatalogFile = DataFolderTest;
using DataDrawingFile = DataFolderTest;
using DataBadInput = DataFolderTest;

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST_F(DataCatalogFile, AppendToMissingCatalogueCreatesOneLine) {
  ASSERT_TRUE(Ok(AppendCatalogEntry(folder, {"PICK3", "9", 3})));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), "\"PICK3\",\"9\",3\r\n");
  ASSERT_TRUE(Ok(AppendCatalogEntry(folder, {"LOTTO", "49", 6})));
  EXPECT_EQ(ReadCatalog(folder),
            (std::vector<CatalogEntry>{{"PICK3", "9", 3}, {"LOTTO", "49", 6}}));
}

TEST_F(DataCatalogFile, ReadCreatesAMissingCatalogueEmpty) {
  EXPECT_TRUE(ReadCatalog(folder).empty());
  EXPECT_TRUE(Exists("LOTNAMES.KRV"));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), "");
}

TEST_F(DataCatalogFile, SortKeepsHandWrittenLowerCaseAndComesBackCanonical) {
  WriteFile("LOTNAMes.KRV", "unrelated");
  WriteFile("LOTNAMES.KRV", "\"pick3\",\"9\",3\n  ALPHA , \"49\" ,6\n\n\"Beta\",\"9\",\"4\"");
  ASSERT_TRUE(Ok(SortCatalog(folder)));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"),
            Lines({"\"ALPHA \",\"49\",6", "\"Beta\",\"9\",4", "\"pick3\",\"9\",3"}));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_EQ(FileBytes("LOTNAMes.KRV"), "unrelated");
}

TEST_F(DataCatalogFile, RemoveTakesEveryExactMatchAndSorts) {
  WriteFile("LOTNAMES.KRV", Lines({"\"ZED\",\"9\",3", "\"CASH\",\"35\",5", "\"cash\",\"35\",5",
                                   "\"CASH\",\"35\",5"}));
  ASSERT_TRUE(Ok(RemoveCatalogEntry(folder, "CASH")));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"ZED\",\"9\",3", "\"cash\",\"35\",5"}));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

TEST_F(DataCatalogFile, MoreThanFortyLinesAreReadToTheFortiethAndAllKept) {
  std::string text;
  for (int i = 0; i < 45; ++i) text += "\"D" + std::to_string(100 + i) + "\",\"9\",3\r\n";
  WriteFile("LOTNAMES.KRV", text);
  EXPECT_EQ(ReadCatalog(folder).size(), 40u);
  ASSERT_TRUE(Ok(SortCatalog(folder)));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), text);
}

// Every operation works in the folder it is given: with the process's
// current folder elsewhere, the files appear in the data folder only.
TEST_F(DataCatalogFile, OperationsWorkInTheGivenFolderWhereverTheCurrentFolderIs) {
  std::filesystem::current_path(Parent());
  ASSERT_TRUE(Ok(AppendCatalogEntry(folder, {"ZED", "9", 3})));
  ASSERT_TRUE(Ok(AppendCatalogEntry(folder, {"PICK3", "9", 3})));
  ASSERT_TRUE(Ok(SortCatalog(folder)));
  ASSERT_TRUE(Ok(CreateDrawingFile(folder, "PICK3")));
  ASSERT_TRUE(Ok(AppendDrawing(folder, "PICK3", {"20240102", "385"})));
  ASSERT_TRUE(Ok(AppendDrawing(folder, "PICK3", {"20240101", "001"})));
  ASSERT_TRUE(Ok(OrderDrawingFile(folder, "PICK3", true)));
  ASSERT_TRUE(Ok(RemoveDrawing(folder, "PICK3", "20240102", "385")));
  ASSERT_TRUE(Ok(RemoveCatalogEntry(folder, "ZED")));
  EXPECT_EQ(ReadCatalog(folder), (std::vector<CatalogEntry>{{"PICK3", "9", 3}}));
  EXPECT_EQ(ReadDrawings(folder, "PICK3"), (std::vector<Drawing>{{"20240101", "001"}}));
  EXPECT_EQ(CountDrawings(folder, "NEW"), 0);
  ASSERT_TRUE(Ok(DeleteDrawingFile(folder, "NEW")));
  EXPECT_EQ(StrayEntriesInParent(), 0u);
  const std::filesystem::path work = Parent() / "work";
  EXPECT_EQ(FileBytes(work / "LOTNAMES.KRV"), Lines({"\"PICK3\",\"9\",3"}));
  EXPECT_EQ(FileBytes(work / "PICK3.KRV"), Lines({"\"20240101\",\"001\""}));
  EXPECT_FALSE(Exists(work / "TEMPNAME.KRV"));
}

TEST_F(DataCatalogFile, AFolderThatCannotBeOpenedSaysWhy) {
  DataFolder missing;
  const FileResult opened = DataFolder::Open("no-such-folder", missing);
  EXPECT_EQ(opened.error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(opened.file, "no-such-folder");
  EXPECT_EQ(opened.Reason(), "no such file or directory");
  WriteFile("plain", "");
  EXPECT_EQ(DataFolder::Open("plain", missing).Reason(), "not a directory");
  EXPECT_EQ(missing.path(), ".");
}

TEST_F(DataDrawingFile, AppendedDrawingsReadBackInOrder) {
  ASSERT_TRUE(Ok(CreateDrawingFile(folder, "PICK3")));
  EXPECT_EQ(FileBytes("PICK3.KRV"), "");
  ASSERT_TRUE(Ok(AppendDrawing(folder, "PICK3", {"20240102", "385"})));
  ASSERT_TRUE(Ok(AppendDrawing(folder, "PICK3", {"20240101", "001"})));
  EXPECT_EQ(FileBytes("PICK3.KRV"), Lines({"\"20240102\",\"385\"", "\"20240101\",\"001\""}));
  EXPECT_EQ(CountDrawings(folder, "PICK3"), 2);
  ASSERT_TRUE(Ok(CreateDrawingFile(folder, "PICK3")));
  EXPECT_EQ(CountDrawings(folder, "PICK3"), 2);
}

TEST_F(DataDrawingFile, NamesAreUsedExactlyAsStored) {
  ASSERT_TRUE(Ok(AppendDrawing(folder, "pick3", {"20240101", "001"})));
  EXPECT_TRUE(Exists("pick3.KRV"));
  EXPECT_FALSE(Exists("PICK3.KRV"));
  EXPECT_EQ(CountDrawings(folder, "PICK3"), 0);
}

TEST_F(DataDrawingFile, AppendAfterALastLineWithoutEndStartsANewLine) {
  WriteFile("CASH.KRV", "\"20240101\",\"01-02-03-04-05\"");
  ASSERT_TRUE(Ok(AppendDrawing(folder, "CASH", {"20240102", "06-07-08-09-10"})));
  EXPECT_EQ(ReadDrawings(folder, "CASH"),
            (std::vector<Drawing>{{"20240101", "01-02-03-04-05"}, {"20240102", "06-07-08-09-10"}}));
}

TEST_F(DataDrawingFile, SortOffKeepsEntryOrderAndCanonicalises) {
  WriteFile("P4.KRV", "20240105,1234\n\"20240101\",\"0000\"\r\"20240103\", \"9999\"\r\n");
  chmod("P4.KRV", 0640);
  ASSERT_TRUE(Ok(OrderDrawingFile(folder, "P4", false)));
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
    ASSERT_TRUE(Ok(AppendDrawing(folder, "LOTTO", d)));
  }
  ASSERT_TRUE(Ok(OrderDrawingFile(folder, "LOTTO", true)));
  EXPECT_EQ(FileBytes("LOTTO.KRV"), Lines({"\"20231231\",\"40-41-42-43-44-45\"",
                                           "\"20240101\",\"02-03-04-05-06-07\"",
                                           "\"20240102\",\"01-06-07-08-09-10\"",
                                           "\"20240102\",\"05-06-07-08-09-10\""}));
}

TEST_F(DataDrawingFile, RemoveTakesEveryEqualRecordAndKeepsTheRest) {
  WriteFile("P3.KRV", Lines({"\"20240103\",\"111\"", "\"20240101\",\"385\"", "\"20240101\",\"386\"",
                             "\"20240102\",\"385\"", "\"20240101\",\"385\""}));
  ASSERT_TRUE(Ok(RemoveDrawing(folder, "P3", "20240101", "385")));
  EXPECT_EQ(FileBytes("P3.KRV"),
            Lines({"\"20240103\",\"111\"", "\"20240101\",\"386\"", "\"20240102\",\"385\""}));
}

TEST_F(DataDrawingFile, MoreThanAThousandRecordsAreAllKept) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += "\"2024" + std::to_string(1000 + i) + "\",\"123\"\r\n";
  WriteFile("BIG.KRV", text);
  const std::vector<Drawing> drawings = ReadDrawings(folder, "BIG");
  ASSERT_EQ(drawings.size(), 1500u);
  EXPECT_EQ(drawings.back().dateKey, "20242499");
  EXPECT_EQ(CountDrawings(folder, "BIG"), 1500);
  ASSERT_TRUE(Ok(OrderDrawingFile(folder, "BIG", true)));
  EXPECT_EQ(FileBytes("BIG.KRV"), text);
}

TEST_F(DataDrawingFile, ReadersCreateMissingFilesAndDeleteNeverFails) {
  EXPECT_TRUE(ReadDrawings(folder, "NEW").empty());
  EXPECT_TRUE(Exists("NEW.KRV"));
  EXPECT_TRUE(Ok(DeleteDrawingFile(folder, "NEW")));
  EXPECT_FALSE(Exists("NEW.KRV"));
  EXPECT_TRUE(Ok(DeleteDrawingFile(folder, "NEW")));
  EXPECT_EQ(CountDrawings(folder, "OTHER"), 0);
  EXPECT_TRUE(Exists("OTHER.KRV"));
}

TEST_F(DataDrawingFile, LeftoverScratchFromACrashIsReplaced) {
  WriteFile("TEMPNAME.KRV", "half a file from a crash");
  ASSERT_TRUE(Ok(AppendDrawing(folder, "P3", {"20240101", "385"})));
  ASSERT_TRUE(Ok(OrderDrawingFile(folder, "P3", true)));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_EQ(CountDrawings(folder, "P3"), 1);
}

TEST_F(DataDrawingFile, SortLinesOrdersRawLinesByUnsignedBytes) {
  WriteFile("IN.TXT", "b\r\n\xC4x\nZ\r10\r\n\r\n9\n");
  ASSERT_TRUE(Ok(SortLines(folder, "IN.TXT", "OUT.TXT")));
  EXPECT_EQ(FileBytes("OUT.TXT"), Lines({"", "10", "9", "Z", "b", "\xC4x"}));
  EXPECT_FALSE(Exists("OUT.TXT~"));
  EXPECT_FALSE(Ok(SortLines(folder, "MISSING.TXT", "OUT2.TXT")));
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
    EXPECT_TRUE(ReadDrawings(folder, name).empty());
    EXPECT_EQ(CountDrawings(folder, name), 0);
    EXPECT_FALSE(Ok(AppendDrawing(folder, name, {"20240101", "385"})));
    EXPECT_FALSE(Ok(OrderDrawingFile(folder, name, true)));
    EXPECT_FALSE(Ok(RemoveDrawing(folder, name, "20240101", "385")));
    EXPECT_FALSE(Ok(CreateDrawingFile(folder, name)));
    EXPECT_FALSE(Ok(DeleteDrawingFile(folder, name)));
    EXPECT_FALSE(Ok(AppendCatalogEntry(folder, {name, "9", 3})));
    EXPECT_TRUE(std::filesystem::is_empty("."));
  }
  EXPECT_EQ(StrayEntriesInParent(), 0u);
}

TEST_F(DataBadInput, HandEditedCatalogueWithAnUnusableNameStillWorks) {
  WriteFile("LOTNAMES.KRV", Lines({"\"../ETC\",\"9\",3", "\"GOOD\",\"49\",6", "\"\",\"9\",3"}));
  const std::vector<CatalogEntry> entries = ReadCatalog(folder);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(IsPlainFileName(entries[0].name));
  EXPECT_TRUE(IsPlainFileName(entries[1].name));
  EXPECT_FALSE(IsPlainFileName(entries[2].name));
  ASSERT_TRUE(Ok(AppendDrawing(folder, entries[1].name, {"20240101", "01-02-03-04-05-06"})));
  EXPECT_FALSE(Ok(AppendDrawing(folder, entries[0].name, {"20240101", "01-02-03-04-05-06"})));
  ASSERT_TRUE(Ok(RemoveCatalogEntry(folder, "../ETC")));
  EXPECT_EQ(ReadCatalog(folder), (std::vector<CatalogEntry>{{"", "9", 3}, {"GOOD", "49", 6}}));
  EXPECT_EQ(StrayEntriesInParent(), 0u);
}

// A file that is a directory cannot be read or written: readers give no
// records, writers report failure, and nothing is removed or replaced.
TEST_F(DataBadInput, FilesThatAreDirectoriesAreLeftAlone) {
  std::filesystem::create_directory("LOTNAMES.KRV");
  std::filesystem::create_directory("DIR.KRV");
  EXPECT_TRUE(ReadCatalog(folder).empty());
  EXPECT_FALSE(Ok(AppendCatalogEntry(folder, {"DIR", "9", 3})));
  EXPECT_FALSE(Ok(SortCatalog(folder)));
  EXPECT_FALSE(Ok(RemoveCatalogEntry(folder, "DIR")));
  EXPECT_TRUE(ReadDrawings(folder, "DIR").empty());
  EXPECT_EQ(CountDrawings(folder, "DIR"), 0);
  EXPECT_FALSE(Ok(AppendDrawing(folder, "DIR", {"20240101", "385"})));
  EXPECT_FALSE(Ok(OrderDrawingFile(folder, "DIR", true)));
  EXPECT_FALSE(Ok(RemoveDrawing(folder, "DIR", "20240101", "385")));
  EXPECT_FALSE(Ok(CreateDrawingFile(folder, "DIR")));
  EXPECT_FALSE(Ok(DeleteDrawingFile(folder, "DIR")));
  EXPECT_TRUE(std::filesystem::is_directory("LOTNAMES.KRV"));
  EXPECT_TRUE(std::filesystem::is_directory("DIR.KRV"));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

TEST_F(DataBadInput, ScratchNameTakenByADirectoryFailsTheRewriteHarmlessly) {
  const std::string text = Lines({"\"20240102\",\"222\"", "\"20240101\",\"111\""});
  WriteFile("P3.KRV", text);
  std::filesystem::create_directory("TEMPNAME.KRV");
  EXPECT_FALSE(Ok(OrderDrawingFile(folder, "P3", true)));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
}

TEST_F(DataBadInput, RecordThatCannotBeWrittenBackLeavesTheFileUnchanged) {
  const std::string text = "\"20240102\",\"111\"\r\n20240101,12\"3\r\n";
  WriteFile("P3.KRV", text);
  EXPECT_FALSE(Ok(OrderDrawingFile(folder, "P3", true)));
  EXPECT_FALSE(Ok(RemoveDrawing(folder, "P3", "20240102", "111")));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_FALSE(Ok(AppendDrawing(folder, "P3", {"20240103", "1\"2"})));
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

// A failure names the file and says why in words a screen can show.
TEST_F(DataBadInput, FailuresNameTheFileAndTheReason) {
  std::filesystem::create_directory("DIR.KRV");
  WriteFile("P3.KRV", "20240101,12\"3\r\n");
  struct Case {
    FileResult result;
    std::error_code error;
    std::string file;
    std::string reason;
  };
  const Case cases[] = {
      {AppendDrawing(folder, "DIR", {"20240101", "385"}), DataError::kNotRegularFile, "DIR.KRV",
       "DIR.KRV is not a regular file"},
      {OrderDrawingFile(folder, "P3", true), DataError::kUnwritableRecord, "P3.KRV",
       "P3.KRV holds a text with a double quote or a line break"},
      {AppendCatalogEntry(folder, {"../X", "9", 3}), DataError::kUnusableName, "../X",
       "../X is not a usable file name"},
      {SortLines(folder, "MISSING.TXT", "OUT.TXT"),
       std::make_error_code(std::errc::no_such_file_or_directory), "MISSING.TXT",
       "no such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_FALSE(c.result.ok());
    EXPECT_EQ(c.result.error, c.error);
    EXPECT_EQ(c.result.file, c.file);
    EXPECT_EQ(c.result.Reason(), c.reason);
  }
  FileResult problem;
  EXPECT_TRUE(ReadDrawings(folder, "DIR", &problem).empty());
  EXPECT_EQ(problem.Reason(), "DIR.KRV is not a regular file");
  EXPECT_TRUE(ReadCatalog(folder, &problem).empty());
  EXPECT_TRUE(problem.ok()) << problem.Reason();
}

TEST_F(DataBadInput, DiskFullIsReportedAndLosesNothing) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "\"2024" + std::to_string(9999 - i) + "\",\"123\"\r\n";
  WriteFile("P3.KRV", text);
  WriteFile("LOTNAMES.KRV", Lines({"\"P3\",\"9\",3"}));
  {
    FileSizeLimit full(text.size() - 10);
    EXPECT_FALSE(Ok(OrderDrawingFile(folder, "P3", true)));
    EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  }
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  {
    FileSizeLimit full(text.size() + 5);
    const FileResult appended = AppendDrawing(folder, "P3", {"20250101", "456"});
    EXPECT_EQ(appended.error, std::errc::file_too_large);
    EXPECT_EQ(appended.file, "P3.KRV");
    EXPECT_EQ(appended.Reason(), "file too large");
  }
  {
    FileSizeLimit full(FileBytes("LOTNAMES.KRV").size() + 5);
    EXPECT_FALSE(Ok(AppendCatalogEntry(folder, {"P4", "9", 4})));
  }
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"P3\",\"9\",3"}));
}

}  // namespace
}  // namespace krv
