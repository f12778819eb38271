// The printer device: the redirect file, the spooler hand-over and the
// print-file fallback.
#include "platform/printer_device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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

TEST_F(PrinterTest, UnwritableTargetIsAFailureNeverSuccess) {
  for (const fs::path& bad : {dir_ / "missing" / "lp0", dir_}) {
    setenv("KRV_PRINTER", bad.c_str(), 1);
    auto printer = MakeSystemPrinter();
    EXPECT_FALSE(printer->Write("LOST?")) << bad;
  }
  if (fs::exists("/dev/full")) {
    FilePrinter full("/dev/full");
    EXPECT_FALSE(full.Write("no room")) << "a device that refuses the bytes";
  }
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
