/*
 * Runs the catalogue, drawing file, setting and line sorting operations on real files and compares
 * the bytes they leave. Writers take the held lock and report a FileResult, while readers take the
 * folder, return what they could read and can report a problem through an optional argument. Input
 * is often written by hand in loose forms, since a rewrite must bring it to one canonical form.
 * The failure tests use bad names, links, directories, pipes and a file size limit, and then check
 * that existing content is unchanged and no scratch file remains.
 */
#include "data/files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/settings_file.h"
#include "support/data_folder.h"
#include "support/file_size_limit.h"

namespace krv {
namespace {

using testing::FileSizeLimit;
using testing::LockedFolderTest;
using testing::Ok;

using DataCatalogFile = LockedFolderTest;
using DataDrawingFile = LockedFolderTest;
using DataBadInput = LockedFolderTest;

// Builds the canonical form on disk, with CR LF after each line including the last. An empty
// string in the list therefore stands for a bare CR LF, while an empty list gives an empty file.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST_F(DataCatalogFile, AppendToMissingCatalogueCreatesOneLine) {
  ASSERT_TRUE(Ok(AppendCatalogEntry(lock(), {"PICK3", "9", 3})));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), "\"PICK3\",\"9\",3\r\n");
  // An append goes to the end without sorting: LOTTO stays after PICK3 here, although a sort would
  // put it first.
  ASSERT_TRUE(Ok(AppendCatalogEntry(lock(), {"LOTTO", "49", 6})));
  EXPECT_EQ(ReadCatalog(folder),
            (std::vector<CatalogEntry>{{"PICK3", "9", 3}, {"LOTTO", "49", 6}}));
}

TEST_F(DataCatalogFile, ReadCreatesAMissingCatalogueEmpty) {
  // Reading has a side effect: a missing catalogue is created, so the call leaves a file of zero
  // bytes.
  EXPECT_TRUE(ReadCatalog(folder).empty());
  EXPECT_TRUE(Exists("LOTNAMES.KRV"));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), "");
}

TEST_F(DataCatalogFile, SortKeepsHandWrittenLowerCaseAndComesBackCanonical) {
  // This name differs from the catalogue's only in the case of one letter. It is a different file
  // and must come through the sort untouched.
  WriteFile("LOTNAMes.KRV", "unrelated");
  // Mixes LF ends, unquoted text, a blank line, a quoted count and a last line without an end. The
  // rewrite drops the blanks before ALPHA but keeps the one after it, loses the blank line and
  // writes "4" as a bare 4.
  WriteFile("LOTNAMES.KRV", "\"pick3\",\"9\",3\n  ALPHA , \"49\" ,6\n\n\"Beta\",\"9\",\"4\"");
  ASSERT_TRUE(Ok(SortCatalog(lock())));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"),
            Lines({"\"ALPHA \",\"49\",6", "\"Beta\",\"9\",4", "\"pick3\",\"9\",3"}));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_EQ(FileBytes("LOTNAMes.KRV"), "unrelated");
}

TEST_F(DataCatalogFile, RemoveTakesEveryExactMatchAndSorts) {
  // Matching respects case, so both CASH lines go and cash stays. The sort compares bytes: Z (5A)
  // comes before c (63), which leaves ZED ahead of cash.
  WriteFile("LOTNAMES.KRV", Lines({"\"ZED\",\"9\",3", "\"CASH\",\"35\",5", "\"cash\",\"35\",5",
                                   "\"CASH\",\"35\",5"}));
  ASSERT_TRUE(Ok(RemoveCatalogEntry(lock(), "CASH")));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"ZED\",\"9\",3", "\"cash\",\"35\",5"}));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

TEST_F(DataCatalogFile, MoreThanFortyLinesAreReadToTheFortiethAndAllKept) {
  std::string text;
  // The names run from D100 to D144, already in order, so sorting must give back the same bytes.
  // The limit of 40 applies to ReadCatalog only; a rewrite made from its result would lose the
  // last five lines.
  for (int i = 0; i < 45; ++i) text += "\"D" + std::to_string(100 + i) + "\",\"9\",3\r\n";
  WriteFile("LOTNAMES.KRV", text);
  EXPECT_EQ(ReadCatalog(folder).size(), 40u);
  ASSERT_TRUE(Ok(SortCatalog(lock())));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), text);
}

// Every operation works in the folder it is given: with the process's
// current folder elsewhere, the files appear in the data folder only.
TEST_F(DataCatalogFile, OperationsWorkInTheGivenFolderWhereverTheCurrentFolderIs) {
  // After this move a relative name no longer leads to the data folder, so the checks on disk at
  // the end spell out the path through work.
  std::filesystem::current_path(Parent());
  ASSERT_TRUE(Ok(AppendCatalogEntry(lock(), {"ZED", "9", 3})));
  ASSERT_TRUE(Ok(AppendCatalogEntry(lock(), {"PICK3", "9", 3})));
  ASSERT_TRUE(Ok(SortCatalog(lock())));
  ASSERT_TRUE(Ok(CreateDrawingFile(lock(), "PICK3")));
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "PICK3", {"20240102", "385"})));
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "PICK3", {"20240101", "001"})));
  ASSERT_TRUE(Ok(OrderDrawingFile(lock(), "PICK3", true)));
  ASSERT_TRUE(Ok(RemoveDrawing(lock(), "PICK3", "20240102", "385")));
  ASSERT_TRUE(Ok(RemoveCatalogEntry(lock(), "ZED")));
  EXPECT_EQ(ReadCatalog(folder), (std::vector<CatalogEntry>{{"PICK3", "9", 3}}));
  EXPECT_EQ(ReadDrawings(folder, "PICK3"), (std::vector<Drawing>{{"20240101", "001"}}));
  // Counting creates the missing NEW.KRV, and the delete that follows takes it away again.
  EXPECT_EQ(CountDrawings(folder, "NEW"), 0);
  ASSERT_TRUE(Ok(DeleteDrawingFile(lock(), "NEW")));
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
  // A failed open leaves the caller's DataFolder as it was, here still at its default path.
  EXPECT_EQ(missing.path(), ".");
}

TEST_F(DataDrawingFile, AppendedDrawingsReadBackInOrder) {
  ASSERT_TRUE(Ok(CreateDrawingFile(lock(), "PICK3")));
  EXPECT_EQ(FileBytes("PICK3.KRV"), "");
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "PICK3", {"20240102", "385"})));
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "PICK3", {"20240101", "001"})));
  EXPECT_EQ(FileBytes("PICK3.KRV"), Lines({"\"20240102\",\"385\"", "\"20240101\",\"001\""}));
  EXPECT_EQ(CountDrawings(folder, "PICK3"), 2);
  // Creating a file that already exists succeeds and must not empty it: both records are still
  // counted.
  ASSERT_TRUE(Ok(CreateDrawingFile(lock(), "PICK3")));
  EXPECT_EQ(CountDrawings(folder, "PICK3"), 2);
}

TEST_F(DataDrawingFile, NamesAreUsedExactlyAsStored) {
  // Appending creates a missing file. The name gets .KRV added and keeps its case, so PICK3 refers
  // to another file, which has no records.
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "pick3", {"20240101", "001"})));
  EXPECT_TRUE(Exists("pick3.KRV"));
  EXPECT_FALSE(Exists("PICK3.KRV"));
  EXPECT_EQ(CountDrawings(folder, "PICK3"), 0);
}

TEST_F(DataDrawingFile, AppendAfterALastLineWithoutEndStartsANewLine) {
  // The last line has no end, so the append must supply one first. Otherwise the new record would
  // run on from 04-05" and the two would share a line.
  WriteFile("CASH.KRV", "\"20240101\",\"01-02-03-04-05\"");
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "CASH", {"20240102", "06-07-08-09-10"})));
  EXPECT_EQ(ReadDrawings(folder, "CASH"),
            (std::vector<Drawing>{{"20240101", "01-02-03-04-05"}, {"20240102", "06-07-08-09-10"}}));
}

TEST_F(DataDrawingFile, SortOffKeepsEntryOrderAndCanonicalises) {
  // The three records end in LF, a lone CR and CR LF. With sorting off their order 05, 01, 03 is
  // kept, and only quotes, blanks and line ends are made uniform.
  WriteFile("P4.KRV", "20240105,1234\n\"20240101\",\"0000\"\r\"20240103\", \"9999\"\r\n");
  // A rewrite puts a new file in the old one's place, so the permissions have to be carried over.
  // Mode 0640 differs from the 0644 that a new file gets under the common umask of 022, which
  // makes a loss visible.
  chmod("P4.KRV", 0640);
  ASSERT_TRUE(Ok(OrderDrawingFile(lock(), "P4", false)));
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
    ASSERT_TRUE(Ok(AppendDrawing(lock(), "LOTTO", d)));
  }
  ASSERT_TRUE(Ok(OrderDrawingFile(lock(), "LOTTO", true)));
  // Date keys are year, month and day in fixed width, so their text order is date order. The two
  // records of 20240102 are then ordered by their numbers, 01 before 05, against the order of
  // entry.
  EXPECT_EQ(FileBytes("LOTTO.KRV"),
            Lines({"\"20231231\",\"40-41-42-43-44-45\"", "\"20240101\",\"02-03-04-05-06-07\"",
                   "\"20240102\",\"01-06-07-08-09-10\"", "\"20240102\",\"05-06-07-08-09-10\""}));
}

TEST_F(DataDrawingFile, RemoveTakesEveryEqualRecordAndKeepsTheRest) {
  WriteFile("P3.KRV", Lines({"\"20240103\",\"111\"", "\"20240101\",\"385\"", "\"20240101\",\"386\"",
                             "\"20240102\",\"385\"", "\"20240101\",\"385\""}));
  // Date and numbers must both match: 386 on the same date and 385 on the next day stay, while
  // both equal records go. The rest are not sorted, so 20240103 remains first.
  ASSERT_TRUE(Ok(RemoveDrawing(lock(), "P3", "20240101", "385")));
  EXPECT_EQ(FileBytes("P3.KRV"),
            Lines({"\"20240103\",\"111\"", "\"20240101\",\"386\"", "\"20240102\",\"385\""}));
}

TEST_F(DataDrawingFile, MoreThanAThousandRecordsAreAllKept) {
  std::string text;
  // The keys run from 20241000 to 20242499, already ascending, so the sort must return identical
  // bytes. Many are no real dates, which shows that reading and sorting treat the key as plain
  // text.
  for (int i = 0; i < 1500; ++i) text += "\"2024" + std::to_string(1000 + i) + "\",\"123\"\r\n";
  WriteFile("BIG.KRV", text);
  const std::vector<Drawing> drawings = ReadDrawings(folder, "BIG");
  ASSERT_EQ(drawings.size(), 1500u);
  EXPECT_EQ(drawings.back().dateKey, "20242499");
  EXPECT_EQ(CountDrawings(folder, "BIG"), 1500);
  ASSERT_TRUE(Ok(OrderDrawingFile(lock(), "BIG", true)));
  EXPECT_EQ(FileBytes("BIG.KRV"), text);
}

TEST_F(DataDrawingFile, ReadersCreateMissingFilesAndDeleteNeverFails) {
  EXPECT_TRUE(ReadDrawings(folder, "NEW").empty());
  EXPECT_TRUE(Exists("NEW.KRV"));
  EXPECT_TRUE(Ok(DeleteDrawingFile(lock(), "NEW")));
  EXPECT_FALSE(Exists("NEW.KRV"));
  // Deleting a file that is not there counts as success. Refusals are for unusable names, links
  // and directories.
  EXPECT_TRUE(Ok(DeleteDrawingFile(lock(), "NEW")));
  EXPECT_EQ(CountDrawings(folder, "OTHER"), 0);
  EXPECT_TRUE(Exists("OTHER.KRV"));
}

TEST_F(DataDrawingFile, LeftoverScratchFromACrashIsReplaced) {
  // A leftover scratch file must be neither an obstacle nor a source of data: the count of one
  // shows that nothing from it got into the result.
  WriteFile("TEMPNAME.KRV", "half a file from a crash");
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "P3", {"20240101", "385"})));
  ASSERT_TRUE(Ok(OrderDrawingFile(lock(), "P3", true)));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_EQ(CountDrawings(folder, "P3"), 1);
}

TEST_F(DataDrawingFile, SortLinesOrdersRawLinesByUnsignedBytes) {
  // Lines compare as text, so 10 comes before 9, and as unsigned bytes, so C4 comes last; with
  // signed characters it would come before the digits. The blank line is kept and sorts first.
  WriteFile("IN.TXT", "b\r\n\xC4x\nZ\r10\r\n\r\n9\n");
  ASSERT_TRUE(Ok(SortLines(lock(), "IN.TXT", "OUT.TXT")));
  EXPECT_EQ(FileBytes("OUT.TXT"), Lines({"", "10", "9", "Z", "b", "\xC4x"}));
  EXPECT_FALSE(Exists("OUT.TXT~"));
  EXPECT_FALSE(Ok(SortLines(lock(), "MISSING.TXT", "OUT2.TXT")));
  EXPECT_FALSE(Exists("OUT2.TXT"));
}

// Names that cannot safely become a file name: every operation that would
// form a path from them refuses and touches nothing, here or in the parent.
TEST_F(DataBadInput, UnusableNamesNeverFormAPath) {
  // The length given for the NUL name matters, since without it the string would end at the zero
  // byte and become the usable name NUL. LOTNAMES and tempname would collide with the catalogue
  // and the scratch file; the lower case one shows that reserved names are refused whatever their
  // case.
  const std::vector<std::string> names = {
      "",         "../ESCAPE", "A/B", "A\\B", "..", "A..B", "TAB\tX", std::string("NUL\0X", 5),
      "LOTNAMES", "tempname"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ReadDrawings(folder, name).empty());
    EXPECT_EQ(CountDrawings(folder, name), 0);
    EXPECT_FALSE(Ok(AppendDrawing(lock(), name, {"20240101", "385"})));
    EXPECT_FALSE(Ok(OrderDrawingFile(lock(), name, true)));
    EXPECT_FALSE(Ok(RemoveDrawing(lock(), name, "20240101", "385")));
    EXPECT_FALSE(Ok(CreateDrawingFile(lock(), name)));
    EXPECT_FALSE(Ok(DeleteDrawingFile(lock(), name)));
    // The refusal must come before the catalogue is opened for writing. A missing LOTNAMES.KRV
    // created on the way would raise the count of entries below to two.
    EXPECT_FALSE(Ok(AppendCatalogEntry(lock(), {name, "9", 3})));
    EXPECT_FALSE(Ok(CreateDatabaseFiles(lock(), {name, "9", 3})));
    // Only the lock file the test holds is in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
  }
  EXPECT_EQ(StrayEntriesInParent(), 0u);
}

TEST_F(DataBadInput, HandEditedCatalogueWithAnUnusableNameStillWorks) {
  WriteFile("LOTNAMES.KRV", Lines({"\"../ETC\",\"9\",3", "\"GOOD\",\"49\",6", "\"\",\"9\",3"}));
  const std::vector<CatalogEntry> entries = ReadCatalog(folder);
  // Lines with unusable names are still read, so that they can be listed and removed. Whoever goes
  // on to use a name as a file must expect a refusal.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(IsPlainFileName(entries[0].name));
  EXPECT_TRUE(IsPlainFileName(entries[1].name));
  EXPECT_FALSE(IsPlainFileName(entries[2].name));
  ASSERT_TRUE(Ok(AppendDrawing(lock(), entries[1].name, {"20240101", "01-02-03-04-05-06"})));
  EXPECT_FALSE(Ok(AppendDrawing(lock(), entries[0].name, {"20240101", "01-02-03-04-05-06"})));
  // Removing a line only compares text and forms no path, so it accepts a name that the drawing
  // operations refuse. It also sorts, which brings the empty name to the front.
  ASSERT_TRUE(Ok(RemoveCatalogEntry(lock(), "../ETC")));
  EXPECT_EQ(ReadCatalog(folder), (std::vector<CatalogEntry>{{"", "9", 3}, {"GOOD", "49", 6}}));
  EXPECT_EQ(StrayEntriesInParent(), 0u);
}

// A file that is a directory cannot be read or written: readers give no
// records, writers report failure, and nothing is removed or replaced.
TEST_F(DataBadInput, FilesThatAreDirectoriesAreLeftAlone) {
  std::filesystem::create_directory("LOTNAMES.KRV");
  std::filesystem::create_directory("DIR.KRV");
  EXPECT_TRUE(ReadCatalog(folder).empty());
  EXPECT_FALSE(Ok(AppendCatalogEntry(lock(), {"DIR", "9", 3})));
  EXPECT_FALSE(Ok(SortCatalog(lock())));
  EXPECT_FALSE(Ok(RemoveCatalogEntry(lock(), "DIR")));
  EXPECT_TRUE(ReadDrawings(folder, "DIR").empty());
  EXPECT_EQ(CountDrawings(folder, "DIR"), 0);
  EXPECT_FALSE(Ok(AppendDrawing(lock(), "DIR", {"20240101", "385"})));
  EXPECT_FALSE(Ok(OrderDrawingFile(lock(), "DIR", true)));
  EXPECT_FALSE(Ok(RemoveDrawing(lock(), "DIR", "20240101", "385")));
  EXPECT_FALSE(Ok(CreateDrawingFile(lock(), "DIR")));
  // DIR.KRV is empty, and the library's remove() would delete an empty directory, so the refusal
  // has to hold in that case too.
  EXPECT_FALSE(Ok(DeleteDrawingFile(lock(), "DIR")));
  EXPECT_TRUE(std::filesystem::is_directory("LOTNAMES.KRV"));
  EXPECT_TRUE(std::filesystem::is_directory("DIR.KRV"));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

TEST_F(DataBadInput, ScratchNameTakenByADirectoryFailsTheRewriteHarmlessly) {
  const std::string text = Lines({"\"20240102\",\"222\"", "\"20240101\",\"111\""});
  WriteFile("P3.KRV", text);
  // A directory cannot be replaced by a scratch file, so the rewrite fails before it reaches
  // P3.KRV.
  std::filesystem::create_directory("TEMPNAME.KRV");
  EXPECT_FALSE(Ok(OrderDrawingFile(lock(), "P3", true)));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
}

TEST_F(DataBadInput, RecordThatCannotBeWrittenBackLeavesTheFileUnchanged) {
  // The unquoted 12"3 can be read but not written back between quotes. Any rewrite of the file is
  // therefore refused, even one that removes only the other record, because going ahead would lose
  // or garble this one.
  const std::string text = "\"20240102\",\"111\"\r\n20240101,12\"3\r\n";
  WriteFile("P3.KRV", text);
  EXPECT_FALSE(Ok(OrderDrawingFile(lock(), "P3", true)));
  EXPECT_FALSE(Ok(RemoveDrawing(lock(), "P3", "20240102", "111")));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  EXPECT_FALSE(Ok(AppendDrawing(lock(), "P3", {"20240103", "1\"2"})));
  EXPECT_EQ(FileBytes("P3.KRV"), text);
}

// A link where a data file belongs is never followed: nothing outside the
// folder is read, written, created or removed, and every operation on it
// says it is a link. A pipe there is never waited on.
TEST_F(DataBadInput, LinksAreRefusedAndPipesNeverWaitedOn) {
  const std::filesystem::path outside = Parent() / "outside";
  WriteFile(outside, Lines({"\"OUT\",\"9\",3"}));
  const std::string kept = FileBytes(outside);
  // Opening a pipe to read normally waits until someone opens it to write, and nobody does here.
  // One pipe is reached through a link and the other lies in the folder itself.
  ASSERT_EQ(mkfifo((Parent() / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo("FIFO.KRV", 0600), 0);
  std::filesystem::create_symlink(outside, "LOTNAMES.KRV");
  std::filesystem::create_symlink(outside, "OUT.KRV");
  std::filesystem::create_symlink(Parent() / "pipe", "PIPE.KRV");
  // The target does not exist. An ordinary open that may create a file would follow the link and
  // make it outside the folder.
  std::filesystem::create_symlink(Parent() / "made-through-a-link", "DANGLE.KRV");
  std::filesystem::create_symlink(outside, "SOUND.DAT");

  FileResult problem;
  EXPECT_TRUE(ReadCatalog(folder, &problem).empty());
  EXPECT_EQ(problem.Reason(), "LOTNAMES.KRV is a symbolic link");
  EXPECT_EQ(AppendCatalogEntry(lock(), {"NEW", "9", 3}).error, DataError::kSymbolicLink);
  EXPECT_EQ(SortCatalog(lock()).error, DataError::kSymbolicLink);
  EXPECT_EQ(RemoveCatalogEntry(lock(), "OUT").error, DataError::kSymbolicLink);
  // The catalogue is what fails here, so no drawing file may be left behind for the new database.
  EXPECT_EQ(CreateDatabaseFiles(lock(), {"NEW", "9", 3}).error, DataError::kSymbolicLink);
  EXPECT_FALSE(Exists("NEW.KRV"));
  // The three links lead to a regular file, a pipe and nothing at all. The answer must be the same
  // for each, so it has to come from the link and not from its target.
  for (const char* name : {"OUT", "PIPE", "DANGLE"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ReadDrawings(folder, name, &problem).empty());
    EXPECT_EQ(problem.error, DataError::kSymbolicLink);
    EXPECT_EQ(AppendDrawing(lock(), name, {"20240101", "385"}).error, DataError::kSymbolicLink);
    EXPECT_EQ(OrderDrawingFile(lock(), name, true).error, DataError::kSymbolicLink);
    EXPECT_EQ(CreateDrawingFile(lock(), name).error, DataError::kSymbolicLink);
    EXPECT_EQ(DeleteDrawingFile(lock(), name).error, DataError::kSymbolicLink);
    EXPECT_TRUE(std::filesystem::is_symlink(std::string(name) + ".KRV"));
  }
  // The setting reader reports no reason, only a zero character in place of a letter.
  EXPECT_EQ(ReadSettingLetter(folder, "SOUND.DAT"), '\0');
  EXPECT_EQ(WriteSettingLetter(lock(), "SOUND.DAT", 'A').error, DataError::kSymbolicLink);
  EXPECT_TRUE(ReadDrawings(folder, "FIFO", &problem).empty());
  EXPECT_EQ(problem.Reason(), "FIFO.KRV is not a regular file");
  EXPECT_EQ(AppendDrawing(lock(), "FIFO", {"20240101", "385"}).error, DataError::kNotRegularFile);

  EXPECT_EQ(FileBytes(outside), kept);
  EXPECT_FALSE(Exists(Parent() / "made-through-a-link"));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

// A link to something that blocks when read (the kernel log, a pipe no one
// writes) is never opened: every operation returns at once. Run in a child
// with an alarm, so that a regression fails instead of hanging the tests.
TEST_F(DataBadInput, ALinkToSomethingThatBlocksIsNeverOpened) {
  ASSERT_EQ(mkfifo((Parent() / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/proc/kmsg", "LOTNAMES.KRV");
  std::filesystem::create_symlink("/proc/kmsg", "KMSG.KRV");
  std::filesystem::create_symlink(Parent() / "pipe", "PIPE.KRV");
  std::filesystem::create_symlink(Parent() / "pipe", "SORT.DAT");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The alarm's signal ends the child if a call hangs, and the parent then sees a death by
    // signal instead of an exit.
    alarm(5);
    FileResult problem;
    // A failed expectation in the child would be recorded only in its own copy of memory, so the
    // outcome travels as an exit code. _exit also keeps the child from running the parent's test
    // cleanup.
    const bool refused = ReadCatalog(folder).empty() && ReadDrawings(folder, "KMSG").empty() &&
                         ReadDrawings(folder, "PIPE", &problem).empty() &&
                         problem.error == DataError::kSymbolicLink &&
                         !AppendDrawing(lock(), "PIPE", {"20240101", "385"}).ok() &&
                         !SortCatalog(lock()).ok() && ReadSettingLetter(folder, "SORT.DAT") == 0;
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status)
                                 << " (the alarm: a hang)";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(DataCatalogFile, CreateAndDeleteADatabaseAsAWhole) {
  WriteFile("LOTNAMES.KRV", Lines({"\"ZED\",\"9\",3"}));
  // Creation adds the catalogue line in sorted position, PICK3 before ZED, and an empty drawing
  // file along with it.
  ASSERT_TRUE(Ok(CreateDatabaseFiles(lock(), {"PICK3", "9", 3})));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"PICK3\",\"9\",3", "\"ZED\",\"9\",3"}));
  EXPECT_EQ(FileBytes("PICK3.KRV"), "");
  ASSERT_TRUE(Ok(AppendDrawing(lock(), "PICK3", {"20240101", "385"})));
  ASSERT_TRUE(Ok(DeleteDatabaseFiles(lock(), "PICK3")));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"ZED\",\"9\",3"}));
  EXPECT_FALSE(Exists("PICK3.KRV"));
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  // A name that names no file loses only its line.
  WriteFile("LOTNAMES.KRV", Lines({"\"../ZED\",\"9\",3", "\"ZED\",\"9\",3"}));
  ASSERT_TRUE(Ok(DeleteDatabaseFiles(lock(), "../ZED")));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"ZED\",\"9\",3"}));
}

// On a full disk a create or a delete changes nothing at all: the drawing
// file made for a new database is removed again, one that was there before
// is kept, and a deleted database keeps its file while its line stays.
TEST_F(DataBadInput, CreateAndDeleteOnAFullDiskLeaveEveryFileAsItWas) {
  const std::string catalog = Lines({"\"OLD\",\"9\",3", "\"ZED\",\"9\",3"});
  WriteFile("LOTNAMES.KRV", catalog);
  WriteFile("OLD.KRV", Lines({"\"20240101\",\"385\""}));
  WriteFile("KEPT.KRV", Lines({"\"20240101\",\"111\""}));
  {
    // The catalogue is 26 bytes, two lines of 13. It fits this limit exactly, so one more line
    // cannot be written, whether the drawing file is new or was there before.
    FileSizeLimit full(catalog.size());
    EXPECT_EQ(CreateDatabaseFiles(lock(), {"NEW", "9", 3}).error, std::errc::file_too_large);
    EXPECT_EQ(CreateDatabaseFiles(lock(), {"KEPT", "9", 3}).error, std::errc::file_too_large);
    // Even a delete has to write: the catalogue without OLD still takes 13 bytes, more than the 5
    // allowed here.
    FileSizeLimit fuller(5);
    EXPECT_EQ(DeleteDatabaseFiles(lock(), "OLD").error, std::errc::file_too_large);
  }
  EXPECT_FALSE(Exists("NEW.KRV"));
  EXPECT_EQ(FileBytes("KEPT.KRV"), Lines({"\"20240101\",\"111\""}));
  EXPECT_EQ(FileBytes("OLD.KRV"), Lines({"\"20240101\",\"385\""}));
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), catalog);
  EXPECT_FALSE(Exists("TEMPNAME.KRV"));
}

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
  // The operations run while this table is built, before any check. Reasons for the data layer's
  // own errors begin with the file name, while those from the system do not, so file is checked
  // separately. An unusable name is reported as given, without .KRV, since no file name was
  // formed.
  const Case cases[] = {
      {AppendDrawing(lock(), "DIR", {"20240101", "385"}), DataError::kNotRegularFile, "DIR.KRV",
       "DIR.KRV is not a regular file"},
      {OrderDrawingFile(lock(), "P3", true), DataError::kUnwritableRecord, "P3.KRV",
       "P3.KRV holds a text with a double quote or a line break"},
      {AppendCatalogEntry(lock(), {"../X", "9", 3}), DataError::kUnusableName, "../X",
       "../X is not a usable file name"},
      {SortLines(lock(), "MISSING.TXT", "OUT.TXT"),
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
  // problem still holds the failure for DIR.KRV, and a successful read must clear it. The missing
  // catalogue is created empty, which counts as success.
  EXPECT_TRUE(ReadCatalog(folder, &problem).empty());
  EXPECT_TRUE(problem.ok()) << problem.Reason();
}

TEST_F(DataBadInput, DiskFullIsReportedAndLosesNothing) {
  std::string text;
  // Each record takes 18 bytes, 3600 in all. The dates run backwards, so sorting has to change the
  // content.
  for (int i = 0; i < 200; ++i) text += "\"2024" + std::to_string(9999 - i) + "\",\"123\"\r\n";
  WriteFile("P3.KRV", text);
  WriteFile("LOTNAMES.KRV", Lines({"\"P3\",\"9\",3"}));
  {
    // The sorted file needs the same 3600 bytes but may have only 3590, so the write fails within
    // the last record, after nearly everything has gone into the scratch file.
    FileSizeLimit full(text.size() - 10);
    EXPECT_FALSE(Ok(OrderDrawingFile(lock(), "P3", true)));
    EXPECT_FALSE(Exists("TEMPNAME.KRV"));
  }
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  {
    // Only 5 of the new record's 18 bytes fit. Whatever part was written must be gone again, or
    // the file would end in a broken line; the comparison after these blocks checks that.
    FileSizeLimit full(text.size() + 5);
    const FileResult appended = AppendDrawing(lock(), "P3", {"20250101", "456"});
    EXPECT_EQ(appended.error, std::errc::file_too_large);
    EXPECT_EQ(appended.file, "P3.KRV");
    EXPECT_EQ(appended.Reason(), "file too large");
  }
  {
    // The same for the catalogue: the new line needs 12 bytes and 5 are left.
    FileSizeLimit full(FileBytes("LOTNAMES.KRV").size() + 5);
    EXPECT_FALSE(Ok(AppendCatalogEntry(lock(), {"P4", "9", 4})));
  }
  EXPECT_EQ(FileBytes("P3.KRV"), text);
  EXPECT_EQ(FileBytes("LOTNAMES.KRV"), Lines({"\"P3\",\"9\",3"}));
}

}  // namespace
}  // namespace krv
