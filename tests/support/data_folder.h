// A fresh folder per test, opened as the test's data folder and made the
// current folder for the test's length. The folder sits inside a parent of
// its own so that tests can also check that nothing escaped into the parent.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/data_folder.h"
#include "data/file_result.h"
#include "data/folder_lock.h"

namespace krv::testing {

// Success, or the failure with its reason in the test's message.
inline ::testing::AssertionResult Ok(const FileResult& result) {
  if (result.ok()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.file << ": " << result.Reason();
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "krv-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    parent_ = pattern;
    std::filesystem::create_directory(parent_ / "work");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(parent_ / "work");
    ASSERT_TRUE(DataFolder::Open((parent_ / "work").string(), folder).ok());
  }

  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(parent_);
  }

  static void WriteFile(const std::filesystem::path& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  static std::string FileBytes(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static bool Exists(const std::filesystem::path& name) { return std::filesystem::exists(name); }

  // Names in the test folder's parent other than the test folder itself.
  size_t StrayEntriesInParent() const {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(parent_)) {
      if (entry.path().filename() != "work") ++count;
    }
    return count;
  }

  const std::filesystem::path& Parent() const { return parent_; }

  DataFolder folder;

 private:
  std::filesystem::path parent_;
  std::filesystem::path previous_;
};

// The data folder with its lock held for the test's length, for the tests
// of the operations that change files.
class LockedFolderTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_TRUE(Ok(FolderLock::Take(folder, LockWaiting{}, held_)));
  }
  void TearDown() override {
    held_.reset();
    DataFolderTest::TearDown();
  }
  const FolderLock& lock() const { return *held_; }

 private:
  std::optional<FolderLock> held_;
};

}  // namespace krv::testing
