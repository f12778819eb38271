// The printer device: the redirect file, the spooler hand-over and the
// print-file fallback.
#include "platform/printer_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace krv {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A temporary folder, with environment variables put back afterwards.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("krv_printer_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Save("KRV_PRINTER");
    Save("PATH");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    fs::remove_all(dir_);
  }
  void Save(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  // A stand-in spooler: a script that appends its input to a file, or fails.
  void MakeScript(const std::string& name, const std::string& body) {
    const fs::path path = dir_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
  }

  fs::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PrinterTest, RedirectVariableAppendsEveryOutputToItsFile) {
  const fs::path file = dir_ / "lp0";
  setenv("KRV_PRINTER", file.c_str(), 1);
  auto printer = MakeSystemPrinter();
  EXPECT_TRUE(printer->Write("LINE 1\r\n"));
  EXPECT_TRUE(printer->Write("LINE 2\r\n\f"));
  EXPECT_TRUE(printer->EndReport());
  EXPECT_TRUE(printer->Write("NEXT"));
  EXPECT_EQ(ReadFile(file), "LINE 1\r\nLINE 2\r\n\fNEXT");
}

TEST_F(PrinterTest, UnwritableTargetIsAFailureNeverSuccessWithItsReason) {
  const std::pair<fs::path, const char*> cases[] = {
      {dir_ / "missing" / "lp0", "no such file or directory"},
      {dir_, "is a directory"},
      {"/dev/full", "no space left on device"},
  };
  for (const auto& [bad, reason] : cases) {
    setenv("KRV_PRINTER", bad.c_str(), 1);
    auto printer = MakeSystemPrinter();
    EXPECT_FALSE(printer->Write("LOST?")) << bad;
    EXPECT_EQ(printer->FailureReason(), reason) << bad;
  }
}

// The data files of a folder for the guard: what the data layer calls them.
bool IsTestDataFile(std::string_view name) {
  return name.ends_with(".KRV") || name == "SORT.DAT" || name == "KRVDATA.LCK";
}

// A printer path never writes into a data file: not by its name in the data
// folder (also one not made yet), nor through a link or a second name of
// one. Paths elsewhere, and other names in the folder, are used as asked.
TEST_F(PrinterTest, APrinterPathNamingADataFileIsRefused) {
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  std::ofstream(data / "LOTNAMES.KRV") << "CATALOGUE";
  std::ofstream(data / "SORT.DAT") << "Y";
  fs::create_symlink(data / "LOTNAMES.KRV", dir_ / "link");
  fs::create_hard_link(data / "LOTNAMES.KRV", dir_ / "second-name");
  fs::create_symlink(dir_ / "nothing", dir_ / "dangling");
  const int fd = open(data.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  const PrinterGuard guard{fd, IsTestDataFile};
  const fs::path before = fs::current_path();
  fs::current_path(data);
  struct Case {
    std::string path;
    std::string reason;  // empty: the report is written there
  };
  const Case cases[] = {
      {"LOTNAMES.KRV", "KRV_PRINTER names LOTNAMES.KRV, a file of the data folder"},
      {"./SORT.DAT", "KRV_PRINTER names SORT.DAT, a file of the data folder"},
      {(data / "NEW.KRV").string(), "KRV_PRINTER names NEW.KRV, a file of the data folder"},
      {"../data/KRVDATA.LCK", "KRV_PRINTER names KRVDATA.LCK, a file of the data folder"},
      {(dir_ / "link").string(), "KRV_PRINTER names LOTNAMES.KRV, a file of the data folder"},
      {(dir_ / "second-name").string(),
       "KRV_PRINTER names LOTNAMES.KRV, a file of the data folder"},
      {(dir_ / "dangling").string(),
       (dir_ / "dangling").string() + " is a symbolic link to nothing"},
      {"REPORT.TXT", ""},
      {(dir_ / "mine.txt").string(), ""},
      {(dir_ / "NOT-DATA.KRV").string(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    setenv("KRV_PRINTER", c.path.c_str(), 1);
    auto printer = MakeSystemPrinter(guard);
    EXPECT_EQ(printer->Write("REPORT\f"), c.reason.empty());
    EXPECT_EQ(printer->FailureReason(), c.reason);
    if (c.reason.empty()) {
      EXPECT_EQ(ReadFile(c.path), "REPORT\f");
    }
  }
  fs::current_path(before);
  close(fd);
  EXPECT_EQ(ReadFile(data / "LOTNAMES.KRV"), "CATALOGUE");
  EXPECT_EQ(ReadFile(data / "SORT.DAT"), "Y");
  EXPECT_FALSE(fs::exists(data / "NEW.KRV"));
  EXPECT_FALSE(fs::exists(dir_ / "nothing"));
}

// The print file of the data folder is opened like a data file: a link in
// its place is not followed, and a pipe or a folder there is not used.
TEST_F(PrinterTest, ThePrintFileIsNeverALinkOrAPipe) {
  const fs::path outside = dir_ / "outside";
  std::ofstream(outside) << "KEEP";
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  const int fd = open(data.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  const PrinterGuard guard{fd, IsTestDataFile};
  fs::create_symlink(outside, data / kPrintFileName);
  FilePrinter linked(kPrintFileName, guard, true);
  EXPECT_FALSE(linked.Write("REPORT"));
  EXPECT_EQ(linked.FailureReason(), "KRVPRINT.TXT is a symbolic link");
  fs::remove(data / kPrintFileName);
  ASSERT_EQ(mkfifo((data / kPrintFileName).c_str(), 0600), 0);
  FilePrinter piped(kPrintFileName, guard, true);
  EXPECT_FALSE(piped.Write("REPORT"));
  EXPECT_EQ(piped.FailureReason(), "KRVPRINT.TXT is not a regular file");
  fs::remove(data / kPrintFileName);
  FilePrinter plain(kPrintFileName, guard, true);
  EXPECT_TRUE(plain.Write("REPORT"));
  close(fd);
  EXPECT_EQ(ReadFile(data / kPrintFileName), "REPORT");
  EXPECT_EQ(ReadFile(outside), "KEEP");
}

// A pipe no one reads is not ready at once, and one whose reader takes
// nothing fails after the wait; neither hangs. Run in a child with an
// alarm, so that a regression fails instead of hanging the tests.
TEST_F(PrinterTest, APipeNobodyReadsIsNotReadyAndNeverHangs) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(5);
    FilePrinter unread(fifo.string());
    const bool notReady =
        !unread.Write("REPORT") &&
        unread.FailureReason() == "the printer is not ready (nothing reads from it)";
    // A reader that never reads: the pipe fills, and the wait ends.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    FilePrinter stuck(fifo.string(), {}, false, 200);
    const bool timedOut =
        !stuck.Write(std::string(1 << 20, 'x')) &&
        stuck.FailureReason() == "the printer is not ready (it took nothing for 0.2 seconds)";
    close(reader);
    _exit(notReady && timedOut ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status)
                                 << " (the alarm: a hang)";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A reader of a pipe stops at the first close: the pipe stays open from the
// first line of a report to its end, so every line reaches the reader.
TEST_F(PrinterTest, APipeGetsTheWholeReportBeforeItsEnd) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FilePrinter printer(fifo.string());
  for (const char* line : {"LINE 1\r\n", "LINE 2\r\n", "LINE 3\r\n"}) {
    ASSERT_TRUE(printer.Write(line)) << printer.FailureReason();
  }
  std::string got;
  char buffer[256];
  // Before the end of the report the writer is still there: no end of file.
  ssize_t n = read(reader, buffer, sizeof buffer);
  ASSERT_GT(n, 0);
  got.append(buffer, static_cast<size_t>(n));
  EXPECT_EQ(read(reader, buffer, sizeof buffer), -1);
  EXPECT_EQ(errno, EAGAIN);
  ASSERT_TRUE(printer.EndReport());
  while ((n = read(reader, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
  EXPECT_EQ(n, 0);  // the end of the report closed the pipe
  EXPECT_EQ(got, "LINE 1\r\nLINE 2\r\nLINE 3\r\n");
  close(reader);
}

TEST_F(PrinterTest, SpoolerGetsTheWholeReportAsOneJobAndAFailedJobIsSentAgain) {
  const fs::path jobs = dir_ / "jobs";
  const fs::path failFlag = dir_ / "fail";
  MakeScript("lp", "if [ -e '" + failFlag.string() +
                       "' ]; then exit 1; fi\n"
                       "{ /bin/cat; echo '<end of job>'; } >> '" +
                       jobs.string() +
                       "'\n"
                       "echo 'request id is test-1'");
  SpoolerPrinter printer((dir_ / "lp").string());
  EXPECT_TRUE(printer.Write("PAGE "));
  EXPECT_TRUE(printer.Write("ONE\f"));
  EXPECT_FALSE(fs::exists(jobs)) << "nothing goes out before the report ends";
  std::ofstream(failFlag) << "";
  EXPECT_FALSE(printer.EndReport());
  fs::remove(failFlag);
  EXPECT_TRUE(printer.EndReport());
  EXPECT_EQ(ReadFile(jobs), "PAGE ONE\f<end of job>\n");
  EXPECT_TRUE(printer.EndReport());  // nothing left: no empty job
  EXPECT_EQ(ReadFile(jobs), "PAGE ONE\f<end of job>\n");
}

// A report the user gave up at the notice never becomes a job, and the next
// report starts afresh.
TEST_F(PrinterTest, AnAbandonedReportIsNeverHandedToTheSpooler) {
  const fs::path jobs = dir_ / "jobs";
  MakeScript("lp", "{ /bin/cat; echo '<end of job>'; } >> '" + jobs.string() + "'");
  SpoolerPrinter printer((dir_ / "lp").string());
  EXPECT_TRUE(printer.Write("HALF OF A REPORT"));
  printer.AbandonReport();
  EXPECT_TRUE(printer.EndReport());
  EXPECT_FALSE(fs::exists(jobs));
  EXPECT_TRUE(printer.Write("NEXT\f"));
  EXPECT_TRUE(printer.EndReport());
  EXPECT_EQ(ReadFile(jobs), "NEXT\f<end of job>\n");
}

TEST_F(PrinterTest, WithoutSpoolerOrDestinationReportsGoToThePrintFile) {
  unsetenv("KRV_PRINTER");
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  struct Case {
    const char* name;
    bool makeSpooler;
    const char* lpstatSays;
  };
  const Case cases[] = {
      {"no spooler at all", false, ""},
      {"spooler without a default destination", true, "no system default destination"},
  };
  for (const Case& c : cases) {
    fs::remove(kPrintFileName);
    const fs::path bin = dir_ / "bin";
    fs::remove_all(bin);
    fs::create_directories(bin);
    if (c.makeSpooler) {
      MakeScript("bin/lp", "/bin/cat > /dev/null");
      MakeScript("bin/lpstat", std::string("echo '") + c.lpstatSays + "'");
    }
    setenv("PATH", bin.c_str(), 1);
    auto printer = MakeSystemPrinter();
    EXPECT_TRUE(printer->Write("REPORT A\f")) << c.name;
    EXPECT_TRUE(printer->EndReport()) << c.name;
    EXPECT_TRUE(printer->Write("REPORT B\f")) << c.name;
    EXPECT_TRUE(printer->EndReport()) << c.name;
    EXPECT_EQ(ReadFile(kPrintFileName), "REPORT A\fREPORT B\f") << c.name;
  }
  fs::current_path(before);
}

TEST_F(PrinterTest, DefaultDestinationSendsReportsToTheSpooler) {
  unsetenv("KRV_PRINTER");
  const fs::path jobs = dir_ / "jobs";
  MakeScript("lp", "/bin/cat >> '" + jobs.string() + "'");
  MakeScript("lpstat", "echo 'system default destination: office'");
  setenv("PATH", dir_.c_str(), 1);
  auto printer = MakeSystemPrinter();
  EXPECT_TRUE(printer->Write("TO THE SPOOLER\f"));
  EXPECT_TRUE(printer->EndReport());
  EXPECT_EQ(ReadFile(jobs), "TO THE SPOOLER\f");
}

TEST(LpstatAnswer, NamesADefaultDestination) {
  const std::pair<const char*, bool> cases[] = {
      {"system default destination: office\n", true},
      {"no system default destination\n", false},
      {"", false},
      {"system default destination: \n", false},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(NamesDefaultDestination(text), expected) << text;
}

}  // namespace
}  // namespace krv
