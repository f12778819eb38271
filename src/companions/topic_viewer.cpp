#include "companions/topic_viewer.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "companions/one_line_notice.h"
#include "companions/text_viewer.h"
#include "suite/program_files.h"

namespace krv {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The program's full path: a path as given when it is executable, a bare
// name looked up in the absolute folders of PATH.
std::optional<std::string> Locate(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    if (access(program.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(program))
      return program;
    return std::nullopt;
  }
  return FindToolOnPath(program);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TopicViewer FindTopicViewer(const std::optional<std::string>& pagerVariable) {
  if (pagerVariable) {
    std::vector<std::string> words = Words(*pagerVariable);
    if (!words.empty()) {
      if (const std::optional<std::string> path = Locate(words[0])) {
        words[0] = *path;
        return {words};
      }
    }
  }
  if (const std::optional<std::string> less = FindToolOnPath("less")) return {{*less}};
  return {};
}

TopicViewer UsersTopicViewer() {
  const char* pager = std::getenv("PAGER");
  return FindTopicViewer(pager ? std::optional<std::string>(pager) : std::nullopt);
}

void ShowTopicFile(Platform& p, const TopicViewer& viewer, const std::string& path,
                   const std::string& title, int sound) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    ShowOneLineNotice(
        p, "The topic file " + path.substr(path.rfind('/') + 1) + " is missing or cannot be read.",
        sound);
    return;
  }
  if (!viewer.pager.empty()) {
    std::vector<std::string> argv = viewer.pager;
    argv.push_back(path);
    p.Flush();
    if (p.launcher.RunProgram(argv) >= 0) return;
  }
  ViewText(p, title, ViewerLines(*text));
}

}  // namespace krv
