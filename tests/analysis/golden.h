// Printed reports compared byte for byte with the files in golden/. Run the
// tests with KRV_UPDATE_GOLDEN=1 to write the files afresh from the code
// (then read the changes before committing them).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace krv::test {

inline std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "golden" / name;
}

// The lines of a report split at CR LF, the form feed kept where it stands.
inline std::vector<std::string> ReportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      return lines;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
}

inline void ExpectGolden(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = GoldenPath(name);
  const char* update = std::getenv("KRV_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << bytes;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << path;
  const std::string golden(std::istreambuf_iterator<char>(in), {});
  if (golden == bytes) return;
  const std::vector<std::string> want = ReportLines(golden);
  const std::vector<std::string> got = ReportLines(bytes);
  for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "<none>";
    const std::string g = i < got.size() ? got[i] : "<none>";
    ASSERT_EQ(w, g) << name << ": first difference on line " << i + 1;
  }
  FAIL() << name << ": the bytes differ";
}

}  // namespace krv::test
