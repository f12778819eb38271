#include "suite/program_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include "support/data_folder.h"

namespace krv {
namespace {

namespace fs = std::filesystem;

using ProgramFilesTest = testing::DataFolderTest;

TEST_F(ProgramFilesTest, SuiteFilesAreBesideTheProgramsOrInTheInstalledShareFolder) {
  struct Case {
    const char* layout;
    std::vector<std::string> folders;  // made under the test folder
    std::string programs;              // the programs' folder, relative to it
    std::string expected;              // relative to it
  } cases[] = {
      {"build folder", {"build/help"}, "build", "build/help"},
      {"installed",
       {"usr/bin", "usr/share/quorvane-gold/help"},
       "usr/bin",
       "usr/share/quorvane-gold/help"},
      {"beside wins over installed",
       {"usr/bin/help", "usr/share/quorvane-gold/help"},
       "usr/bin",
       "usr/bin/help"},
      {"neither: beside", {"usr/bin", "usr/share/quorvane-gold"}, "usr/bin", "usr/bin/help"},
      {"another suite's share folder",
       {"usr/bin", "usr/share/other/help"},
       "usr/bin",
       "usr/bin/help"},
  };
  for (const Case& c : cases) {
    const fs::path root = fs::current_path() / "layout";
    fs::remove_all(root);
    for (const std::string& made : c.folders) fs::create_directories(root / made);
    EXPECT_EQ(SuiteFilesFolder((root / c.programs).string(), "help"), (root / c.expected).string())
        << c.layout;
  }
}

TEST_F(ProgramFilesTest, AFileNamedLikeTheFolderIsPassedOver) {
  const fs::path root = fs::current_path();
  fs::create_directories(root / "usr/bin");
  fs::create_directories(root / "usr/share/quorvane-gold/help");
  WriteFile("usr/bin/help", "not a folder");
  EXPECT_EQ(SuiteFilesFolder((root / "usr/bin").string(), "help"),
            (root / "usr/share/quorvane-gold/help").string());
}

}  // namespace
}  // namespace krv
