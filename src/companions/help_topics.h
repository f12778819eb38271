// The help topics: the text each has in the topic menu and the file that
// holds it. The files lie in the folder "help" beside the programs, or in
// PREFIX/share/quorvane-gold/help when the programs are installed in
// PREFIX/bin.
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

// The folder of the topic files for the programs in programFolder: "help"
// beside them, or share/quorvane-gold/help of an installed suite.
std::string TopicFolder(const std::string& programFolder);

// The menu text without its leading blanks: the topic's title.
std::string_view TopicTitle(const HelpTopic& topic);

}  // namespace krv
