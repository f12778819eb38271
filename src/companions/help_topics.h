// The help topics: the text each has in the topic menu and the file that
// holds it. The files lie in the folder "help" beside the programs.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace krv {

struct HelpTopic {
  std::string_view menuText;  // as shown in the topic menu, seven blanks first
  std::string_view file;      // "TOPIC01.HLP" ...
};

// The fourteen topics in menu order.
std::span<const HelpTopic> HelpTopics();

// The folder of the topic files beside the programs in programFolder.
std::string TopicFolder(const std::string& programFolder);

// The menu text without its leading blanks: the topic's title.
std::string_view TopicTitle(const HelpTopic& topic);

}  // namespace krv
