// A fresh folder per test, made the current folder for the test's length.
// The folder sits inside a parent of its own so that tests can also check
// that nothing escaped into the parent.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace krv::testing {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "krv-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    parent_ = pattern;
    std::filesystem::create_directory(parent_ / "work");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(parent_ / "work");
  }

  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(parent_);
  }

  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  static std::string FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }

  // Names in the test folder's parent other than the test folder itself.
  size_t StrayEntriesInParent() const {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(parent_)) {
      if (entry.path().filename() != "work") ++count;
    }
    return count;
  }

 private:
  std::filesystem::path parent_;
  std::filesystem::path previous_;
};

}  // namespace krv::testing
