// A fresh data folder and a platform of fakes for each test of the suite and the shell.
#pragma once

#include <gtest/gtest.h>

#include "suite/shared_state.h"
#include "support/data_folder.h"
#include "support/test_platform.h"
#include "ui/window.h"

namespace krv {

class ShellTest : public testing::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    state.dataFolder = folder;
  }
  std::string Row(int row, int col = 1, int length = kScreenCols) const {
    return test::RowText(t.p.console, row, col, length);
  }
  std::string Attrs(int row, int col = 1, int length = kScreenCols) const {
    return test::RowAttributes(t.p.console, row, col, length);
  }
  std::string Screen() const { return test::DumpScreen(t.p.console); }
  // Whether text appears anywhere on the screen.
  bool OnScreen(const std::string& text) const {
    for (int row = 1; row <= kScreenRows; ++row)
      if (Row(row).find(text) != std::string::npos) return true;
    return false;
  }

  test::TestPlatform t;
  SharedState state;
};

using test::Repeat;

}  // namespace krv
