/*
 * Checks how a pager is chosen from the text of a variable, how raw file text becomes screen rows,
 * and how a topic file reaches the pager or the built-in viewer. Keys are queued on t.input before
 * ShowTopicFile runs, because the viewer takes them during that call. The frames and launcher
 * calls it leaves behind are examined afterwards.
 */
#include "companions/topic_viewer.h"

#include "companions/text_viewer.h"
#include "suite/program_files.h"
#include "support/companion_fixture.h"

namespace krv {
namespace {

using TopicViewerTest = test::CompanionTest;

TEST_F(TopicViewerTest, ThePagerVariableIsSplitIntoWordsWhenItsProgramExists) {
  WriteFile("mypager", "#!/bin/sh\n");
  std::filesystem::permissions("mypager", std::filesystem::perms::owner_all);
  const std::string mine = std::filesystem::absolute("mypager").string();
  // The expected fallback depends on the machine: one word where less is on the path, an empty
  // list where it is not.
  const std::optional<std::string> less = FindToolOnPath("less");
  const std::vector<std::string> fallback =
      less ? std::vector<std::string>{*less} : std::vector<std::string>{};

  EXPECT_EQ(FindTopicViewer(mine + "  -R\t-x4").pager,
            (std::vector<std::string>{mine, "-R", "-x4"}));
  // Never given to a shell: ";" is part of a word like any other character.
  EXPECT_EQ(FindTopicViewer(mine + " -R; touch x").pager,
            (std::vector<std::string>{mine, "-R;", "touch", "x"}));
  EXPECT_EQ(FindTopicViewer("/nonexistent/pager -s").pager, fallback);
  EXPECT_EQ(FindTopicViewer("   ").pager, fallback);
  EXPECT_EQ(FindTopicViewer(std::nullopt).pager, fallback);
}

TEST(ViewerLines, LineEndsTabsCharactersAndWidth) {
  const std::vector<std::string> lines =
      ViewerLines("one\r\ntwo\rthree\n\tfour\n\nna\xC3\xAFve\n" + std::string(90, 'x'));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "one");
  EXPECT_EQ(lines[1], "two");
  EXPECT_EQ(lines[2], "three");
  EXPECT_EQ(lines[3], "        four");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "na\x8Bve");  // CP437 i with diaeresis
  EXPECT_EQ(lines[6], std::string(80, 'x'));
}

TEST_F(TopicViewerTest, TheBuiltInViewerScrollsByLineAndPageAndLeavesOnEsc) {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + "\n";
  WriteFile("T.HLP", text);
  t.input.Extended(scan::kPageDown, 100)
      .Extended(scan::kDown, 100)  // already at the end: stays
      .Extended(scan::kUp, 100)
      .Key("\x1b", 100);
  ShowTopicFile(p, TopicViewer{}, "T.HLP", "Warranty - T.HLP", 0);
  EXPECT_TRUE(t.input.Done());
  ASSERT_GE(t.display.frames.size(), 3u);
  const auto first = t.display.frames[t.display.frames.size() - 3].screen;
  EXPECT_EQ(test::RowText(first, 1),
            " Warranty - T.HLP" + std::string(46, ' ') + "lines 1-23 of 40 ");
  EXPECT_EQ(test::RowText(first, 2, 1, 6), "line 1");
  EXPECT_EQ(test::RowText(first, 24, 1, 7), "line 23");
  EXPECT_EQ(test::RowAttributes(first, 2, 1, 1), "1F");
  EXPECT_EQ(test::RowAttributes(first, 25, 1, 1), "30");
  const auto paged = t.display.frames[t.display.frames.size() - 2].screen;
  EXPECT_EQ(test::RowText(paged, 2, 1, 7), "line 18");
  EXPECT_EQ(test::RowText(paged, 24, 1, 7), "line 40");
  EXPECT_EQ(Row(2, 1, 7), "line 17");
  EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(TopicViewerTest, APagerThatCannotStartGivesWayToTheBuiltInViewer) {
  WriteFile("T.HLP", "only line\n");
  // The failed start is still recorded as a call. Esc is queued for the built-in viewer that
  // follows.
  launcher.programResult = -1;
  t.input.Key("\x1b", 100);
  ShowTopicFile(p, TopicViewer{{"/usr/bin/less"}}, "T.HLP", "T", 0);
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"/usr/bin/less", "T.HLP"}));
  EXPECT_EQ(Row(2, 1, 9), "only line");
}

TEST_F(TopicViewerTest, AMissingFileIsNamedOnOneLine) {
  // One key dismisses the message, which names the file without its folder.
  t.input.Key("x", 100);
  ShowTopicFile(p, TopicViewer{{"/usr/bin/less"}}, "help/TOPIC07.HLP", "T", 0);
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_NE(Row(12).find("  The topic file TOPIC07.HLP is missing or cannot be read.  "),
            std::string::npos)
      << Screen();
  EXPECT_TRUE(t.input.Done());
}

}  // namespace
}  // namespace krv
