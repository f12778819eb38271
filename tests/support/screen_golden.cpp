/*
 * Turns a console screen into text and compares it with a stored file, or rewrites that file when
 * the environment asks for it. ExpectScreenGolden first compares the two texts whole, and only on
 * a mismatch splits them into lines to name the row at fault.
 */
#include "support/screen_golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "support/test_platform.h"

namespace krv::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool UpdateRequested() {
  const char* update = std::getenv("KRV_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

}  // namespace

std::string ScreenGoldenText(const Console& console) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += RowText(console, row) + "\n";
  // ExpectScreenGolden tells rows from line numbers, so the text rows must come first and the
  // attribute rows straight after.
  for (int row = 1; row <= kScreenRows; ++row) text += RowAttributes(console, row) + "\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      if (console.Cell(row, col).lightBackground) {
        text += "light " + std::to_string(row) + " " + std::to_string(col) + "\n";
      }
    }
  }
  return text;
}

void ExpectScreenGolden(const std::string& goldenFolder, const std::string& name,
                        const Console& console) {
  const std::filesystem::path path = std::filesystem::path(goldenFolder) / (name + ".screen");
  const std::string got = ScreenGoldenText(console);
  if (UpdateRequested()) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode here and in the read below keeps each newline a single byte on any platform, so
    // the strings can be compared directly.
    std::ofstream(path, std::ios::binary) << got;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  // A failed ASSERT_TRUE returns from the function, which gtest allows only where the return type
  // is void.
  ASSERT_TRUE(in) << "missing golden screen " << path
                  << " (KRV_UPDATE_GOLDEN=1 writes it); the screen:\n"
                  << DumpScreen(console);
  const std::string want(std::istreambuf_iterator<char>(in), {});
  if (want == got) return;
  const std::vector<std::string> wantLines = Lines(want);
  const std::vector<std::string> gotLines = Lines(got);
  for (size_t i = 0; i < std::max(wantLines.size(), gotLines.size()); ++i) {
    const std::string w = i < wantLines.size() ? wantLines[i] : "<none>";
    const std::string g = i < gotLines.size() ? gotLines[i] : "<none>";
    if (w == g) continue;
    const int line = static_cast<int>(i) + 1;
    std::string where = "light backgrounds";
    if (line <= kScreenRows) {
      where = "text of row " + std::to_string(line);
    } else if (line <= 2 * kScreenRows) {
      where = "attributes of row " + std::to_string(line - kScreenRows);
    }
    FAIL() << name << ".screen: the " << where << " differs\n  want: " << w << "\n  got:  " << g
           << "\nthe screen:\n"
           << DumpScreen(console);
    return;
  }
}

}  // namespace krv::test
