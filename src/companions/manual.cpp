#include "companions/manual.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "analysis/report_text.h"
#include "companions/help_topics.h"

namespace krv {

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\t') {
      do line += ' ';
      while (line.size() % 8 != 0);
    } else if (c != '\f') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Writes lines, a form feed after every full page and after the last one.
class PageWriter {
 public:
  explicit PageWriter(ReportText& report) : report_(report) {}
  void Line(std::string_view text) {
    if (lines_ == kManualPageLines) EndPage();
    report_.Text(text);
    report_.EndLine();
    ++lines_;
  }
  void EndPage() {
    report_.FormFeed();
    lines_ = 0;
  }

 private:
  ReportText& report_;
  int lines_ = 0;
};

// The lines of a topic below its own heading: a topic file opens with its
// title underlined with "=", which the manual's numbered heading replaces.
std::vector<std::string> BodyLines(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  const bool underlined = lines.size() >= 2 && !lines[0].empty() && !lines[1].empty() &&
                          lines[1].find_first_not_of('=') == std::string::npos;
  if (!underlined) return lines;
  size_t first = 2;
  while (first < lines.size() && lines[first].empty()) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  return lines;
}

}  // namespace

std::string ManualText(std::span<const ManualTopic> topics) {
  ReportText report;
  WriteReportHeader(report);
  report.Centered("QUORVANE GOLD 3.0 - THE MANUAL");
  report.EmptyLines(3);
  report.At(7, "Contents");
  report.EndLine();
  report.EndLine();
  for (size_t i = 0; i < topics.size(); ++i) {
    report.At(9, std::to_string(i + 1) + ". " + topics[i].title);
    report.EndLine();
  }
  report.FormFeed();

  PageWriter pages(report);
  for (size_t i = 0; i < topics.size(); ++i) {
    const std::string heading = std::to_string(i + 1) + ". " + topics[i].title;
    pages.Line(heading);
    pages.Line(std::string(heading.size(), '='));
    pages.Line("");
    for (const std::string& line : BodyLines(topics[i].text)) pages.Line(line);
    pages.EndPage();
  }
  return report.Bytes();
}

std::optional<std::vector<ManualTopic>> ReadManualTopics(const std::string& topicFolder,
                                                         std::string& missing) {
  std::vector<ManualTopic> topics;
  for (const HelpTopic& topic : HelpTopics()) {
    const std::string path = topicFolder + "/" + std::string(topic.file);
    std::error_code error;
    std::ifstream in(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !in) {
      missing = std::string(topic.file);
      return std::nullopt;
    }
    topics.push_back(
        {std::string(TopicTitle(topic)), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return topics;
}

}  // namespace krv
