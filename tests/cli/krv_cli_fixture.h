// Runs krv in the test's own data folder and keeps what it printed.
#pragma once

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/krv_app.h"
#include "support/data_folder.h"

namespace krv::testing {

struct KrvResult {
  int status;
  std::string out;
  std::string err;
};

class KrvCliTest : public DataFolderTest {
 protected:
  static KrvResult Krv(std::vector<std::string> args) {
    std::ostringstream out;
    KrvResult result = KrvWritingTo(out, std::move(args));
    result.out = out.str();
    return result;
  }

  // The same with standard output on out; the result's out stays empty.
  static KrvResult KrvWritingTo(std::ostream& out, std::vector<std::string> args) {
    args.insert(args.begin(), "krv");
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream err;
    const int status = RunKrv(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, "", err.str()};
  }

  // Every file of the current folder with its bytes.
  static std::map<std::string, std::string> FolderBytes() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      files[entry.path().filename().string()] = FileBytes(entry.path().string());
    }
    return files;
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
};

}  // namespace krv::testing
