// The printed manual: the help topics in menu order under a title page,
// each topic starting a page of its own, pages parted by form feeds.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace krv {

struct ManualTopic {
  std::string title;
  std::string text;  // the topic file as it is
};

// Lines on one printed page before a form feed.
inline constexpr int kManualPageLines = 60;

// The bytes sent to the printer: the report header and the title page with
// the list of topics, then every topic under its title, lines ending in
// CR LF, tabs expanded, a form feed after every page.
std::string ManualText(std::span<const ManualTopic> topics);

// The topics of the help folder in menu order; nothing when a file is
// missing or cannot be read (missing names its file).
std::optional<std::vector<ManualTopic>> ReadManualTopics(const std::string& topicFolder,
                                                         std::string& missing);

}  // namespace krv
