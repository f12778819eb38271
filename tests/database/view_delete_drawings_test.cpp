#include <gtest/gtest.h>

#include "command_fixture.h"
#include "database/database_commands.h"
#include "platform/keyboard.h"

namespace krv::testing {
namespace {

class ViewDeleteDrawingsTest : public CommandTest {
 protected:
  void Choose(int n) {
    for (int i = 1; i < n; ++i) input.Extended(scan::kDown, 40);
    Key("\r");
    input.Pause(1000);
  }
};

TEST_F(ViewDeleteDrawingsTest, ViewListsTheDrawingsWithTheCountInTheTitle) {
  Select("PICK3", 3);
  const std::string file = DrawingLine("19970314", "123") + DrawingLine("19970315", "047");
  WriteFile("PICK3.KRV", file);
  Choose(1);
  ViewDrawings(p, state);
  EXPECT_TRUE(display.EverShown(" 03/14/1997  123 "));
  EXPECT_TRUE(display.EverShown(" 03/15/1997  047 "));
  EXPECT_TRUE(display.EverShown("PICK3.KRV (2)"));
  EXPECT_EQ(FileBytes("PICK3.KRV"), file);
}

TEST_F(ViewDeleteDrawingsTest, DeleteRemovesEveryEqualRecordAndKeepsTheOtherNumbersOfTheDate) {
  Select("PICK3", 3);
  WriteFile("PICK3.KRV", DrawingLine("19970314", "123") + DrawingLine("19970315", "047") +
                             DrawingLine("19970315", "048") + DrawingLine("19970315", "047"));
  Choose(2);
  DeleteDrawing(p, state);
  EXPECT_EQ(FileBytes("PICK3.KRV"),
            DrawingLine("19970314", "123") + DrawingLine("19970315", "048"));
}

TEST_F(ViewDeleteDrawingsTest, AHandEditedFieldTooLongForTheIndexIsListedAndDeletedAlike) {
  // A numbers field of 70,000 characters: the list reads that file whole
  // instead of indexing it, and the delete still finds the record.
  Select("PICK3", 3);
  const std::string longField(70000, '7');
  WriteFile("PICK3.KRV", DrawingLine("19970314", "123") + DrawingLine("19970315", longField) +
                             DrawingLine("19970316", "047"));
  Choose(2);
  DeleteDrawing(p, state);
  EXPECT_TRUE(display.EverShown(" 03/14/1997  123 "));
  EXPECT_TRUE(display.EverShown("PICK3.KRV (3)"));
  EXPECT_EQ(FileBytes("PICK3.KRV"),
            DrawingLine("19970314", "123") + DrawingLine("19970316", "047"));
}

TEST_F(ViewDeleteDrawingsTest, ABonusBallDrawingIsListedAndMatchedWithItsBonus) {
  Select("POWRBALL", 8, "45");
  WriteFile("POWRBALL.KRV", DrawingLine("19970315", "10-20-30-40-50 (B-07)") +
                                DrawingLine("19970315", "10-20-30-40-50 (B-08)"));
  Choose(2);
  DeleteDrawing(p, state);
  EXPECT_TRUE(display.EverShown(" 03/15/1997  10-20-30-40-50 (B-08) "));
  EXPECT_EQ(FileBytes("POWRBALL.KRV"), DrawingLine("19970315", "10-20-30-40-50 (B-07)"));
}

// A hand-written catalogue name of up to 255 characters is cut in the list
// title so that the file ending and the count stay inside the frame (the
// 3-digit list is 21 wide, the 6-number one 35).
TEST_F(ViewDeleteDrawingsTest, ALongNameIsCutSoTheCountStaysInTheTitle) {
  const std::string name = std::string(236, 'L') + "TAIL";
  WriteFile(name + ".KRV", DrawingLine("19970314", "123") + DrawingLine("19970315", "047"));
  Select(name, 3);
  Choose(1);
  ViewDrawings(p, state);
  EXPECT_TRUE(display.EverShown("\xe2\x94\x82" + std::string(11, 'L') + ".KRV (2)\xe2\x94\x82"));

  WriteFile(name + ".KRV", DrawingLine("19970314", "01-02-03-04-05-06"));
  Select(name, 6, "49");
  Choose(1);
  ViewDrawings(p, state);
  EXPECT_TRUE(display.EverShown("\xe2\x94\x82" + std::string(25, 'L') + ".KRV (1)\xe2\x94\x82"));
}

TEST_F(ViewDeleteDrawingsTest, EveryDrawingOfALargeDatabaseCanBeReached) {
  Select("PICK3", 3);
  std::string file;
  for (int i = 0; i < 1200; ++i) {
    const int year = 1960 + i / 300, day = i % 300;
    char key[16];  // room for any int, so GCC sees no truncation
    std::snprintf(key, sizeof key, "%04d%02d%02d", year, 1 + day / 28, 1 + day % 28);
    file += DrawingLine(key, "111");
  }
  file += DrawingLine("19970315", "999");
  WriteFile("PICK3.KRV", file);
  input.Extended(scan::kEnd, 40);
  Key("\r");
  input.Pause(1000);
  DeleteDrawing(p, state);
  EXPECT_TRUE(display.EverShown("PICK3.KRV (1201)"));
  EXPECT_EQ(FileBytes("PICK3.KRV"),
            file.substr(0, file.size() - DrawingLine("19970315", "999").size()));
}

TEST_F(ViewDeleteDrawingsTest, NothingToListGoesBackToTheMainScreen) {
  struct Case {
    const char* what;
    std::string name;
    int type;
    std::string file;  // empty: no file
    const char* notice;
  };
  const Case cases[] = {
      {"no selection", "", 0, "", "No Database is Selected!"},
      {"empty drawing file", "PICK3", 3, "", nullptr},
      {"a record without a date", "PICK3", 3, DrawingLine("", "123"), nullptr},
      {"no usable game type", "PICK3", 0, DrawingLine("19970315", "047"),
       "No Databases currently exist."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    display.frames.clear();
    std::filesystem::remove("PICK3.KRV");
    if (!c.file.empty()) WriteFile("PICK3.KRV", c.file);
    Select(c.name, c.type);
    if (c.notice != nullptr) Key("\r");
    DeleteDrawing(p, state);
    EXPECT_FALSE(display.EverShown(".KRV ("));
    if (c.notice != nullptr) {
      EXPECT_TRUE(display.EverShown(c.notice));
    }
    EXPECT_EQ(FileBytes("PICK3.KRV"), c.file);
    EXPECT_TRUE(input.Done());
    EXPECT_NE(Row(12).find("QUORVANE Gold"), std::string::npos) << Screen();
  }
  EXPECT_EQ(std::filesystem::exists(".KRV"), false);  // no file for an empty name
}

TEST_F(ViewDeleteDrawingsTest, CancelDeletesNothing) {
  Select("PICK3", 3);
  const std::string file = DrawingLine("19970315", "047");
  WriteFile("PICK3.KRV", file);
  Key("\x1b");
  DeleteDrawing(p, state);
  EXPECT_EQ(FileBytes("PICK3.KRV"), file);
}

}  // namespace
}  // namespace krv::testing
