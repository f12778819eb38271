#include "companions/help_topics.h"

#include <array>

namespace krv {

namespace {

constexpr std::array<HelpTopic, 14> kTopics{{
    {"       Contact Us", "TOPIC01.HLP"},
    {"       Credits", "TOPIC02.HLP"},
    {"       Distribution Files", "TOPIC03.HLP"},
    {"       Hints", "TOPIC04.HLP"},
    {"       Installing The Program", "TOPIC05.HLP"},
    {"       License Terms", "TOPIC06.HLP"},
    {"       Menu Definitions", "TOPIC07.HLP"},
    {"       Minimum Requirements", "TOPIC08.HLP"},
    {"       Product Support", "TOPIC09.HLP"},
    {"       Troubleshooting", "TOPIC10.HLP"},
    {"       Using The Program", "TOPIC11.HLP"},
    {"       Warranty", "TOPIC12.HLP"},
    {"       What Is KRV Gold?", "TOPIC13.HLP"},
    {"       When You Win", "TOPIC14.HLP"},
}};

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

std::string TopicFolder(const std::string& programFolder) { return programFolder + "/help"; }

std::string_view TopicTitle(const HelpTopic& topic) {
  std::string_view title = topic.menuText;
  while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
  return title;
}

}  // namespace krv
