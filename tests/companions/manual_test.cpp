#include "companions/manual.h"

#include <gtest/gtest.h>

#include "analysis/report_text.h"
#include "companions/help_topics.h"
#include "support/data_folder.h"

namespace krv {
namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ManualText, TitlePageThenEveryTopicOnPagesOfItsOwn) {
  std::string longText;
  for (int i = 1; i <= 70; ++i) longText += "line " + std::to_string(i) + "\n";
  const std::vector<ManualTopic> topics = {{"Contact Us", "Write to\tus.\r\nThanks.\n"},
                                           {"Credits", longText}};
  const std::string text = ManualText(topics);

  ReportText headed;
  WriteReportHeader(headed);
  const std::string header = headed.Bytes();  // the header of every printed report
  ASSERT_EQ(text.substr(0, header.size()), header);
  EXPECT_NE(text.find("       QUORVANE GOLD 3.0 - THE MANUAL\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n        1. Contact Us\r\n        2. Credits\r\n\f"), std::string::npos);
  EXPECT_NE(
      text.find("\f1. Contact Us\r\n=============\r\n\r\nWrite to        us.\r\nThanks.\r\n\f"),
      std::string::npos);
  // 3 heading lines and 70 text lines: a page break after 60 lines.
  EXPECT_NE(text.find("line 57\r\n\fline 58\r\n"), std::string::npos);
  EXPECT_EQ(Count(text, "\f"), 4u);
  EXPECT_EQ(text.back(), '\f');
  EXPECT_EQ(Count(text, "\n"), Count(text, "\r\n"));
}

// A topic file's own underlined title would follow the numbered heading; it
// is left out, and what is not such a title stays.
TEST(ManualText, ATopicsOwnHeadingIsNotPrintedTwice) {
  const struct {
    const char* name;
    const char* text;
    const char* printed;  // after the numbered heading and its blank line
  } cases[] = {
      {"underlined title", "CONTACT US\n==========\n\nWrite to us.\n", "Write to us.\r\n\f"},
      {"title without a blank after it", "CONTACT US\r\n===\r\nWrite.\r\n", "Write.\r\n\f"},
      {"no title", "Write to us.\n= is a sign\n", "Write to us.\r\n= is a sign\r\n\f"},
      {"a rule first", "==========\nWrite.\n", "==========\r\nWrite.\r\n\f"},
  };
  for (const auto& c : cases) {
    const std::vector<ManualTopic> topics = {{"Contact Us", c.text}};
    const std::string text = ManualText(topics);
    EXPECT_NE(text.find(std::string("\f1. Contact Us\r\n=============\r\n\r\n") + c.printed),
              std::string::npos)
        << c.name;
    EXPECT_EQ(Count(text, "CONTACT US"), 0u) << c.name;
  }
}

class ManualFilesTest : public testing::DataFolderTest {};

TEST_F(ManualFilesTest, TopicsAreReadInMenuOrderAndAMissingOneIsNamed) {
  std::filesystem::create_directory("help");
  for (const HelpTopic& topic : HelpTopics())
    WriteFile("help/" + std::string(topic.file), std::string(topic.file));
  std::string missing;
  const auto topics = ReadManualTopics("help", missing);
  ASSERT_TRUE(topics);
  ASSERT_EQ(topics->size(), 14u);
  EXPECT_EQ((*topics)[0].title, "Contact Us");
  EXPECT_EQ((*topics)[11].title, "Warranty");
  EXPECT_EQ((*topics)[11].text, "TOPIC12.HLP");

  std::filesystem::remove("help/TOPIC05.HLP");
  EXPECT_FALSE(ReadManualTopics("help", missing));
  EXPECT_EQ(missing, "TOPIC05.HLP");
}

}  // namespace
}  // namespace krv
