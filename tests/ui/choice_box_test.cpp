#include "ui/choice_box.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/test_platform.h"
#include "ui/mouse.h"
#include "ui/window.h"

namespace krv {
namespace {

using test::Repeat;
using test::RowAttributes;
using test::RowText;

// The button chosen as a number: 1 or 2, 0 when cancelled.
int Number(ChoiceResult result) { return static_cast<int>(result); }

// The platform of fakes with the mouse started as the main program starts
// it: pointer shown.
struct Rig : test::TestPlatform {
  Rig() { StartMouse(p, 315, 90); }

  // The no-databases notice: top 2, left 4, "         < Okay >" with hotkey 12,
  // an empty second button with hotkey 3, colours 7, 10, 7, 15, shadow -4.
  int Notice(const std::string& line1 = "No Databases Exist!",
             const std::string& line2 = "Create one first.", int sound = 3) {
    p.Flush();
    return Number(ChoiceBox(p, {.top = 2,
                                .left = 4,
                                .line1 = line1,
                                .line2 = line2,
                                .button1 = "         < Okay >",
                                .hotkey1 = 12,
                                .hotkey2 = 3,
                                .windowColour = 7,
                                .textColour = 10,
                                .focusColour = 7,
                                .hotkeyColour = 15,
                                .shadow = Shadow::kLowerRight,
                                .explode = true,
                                .mouse = true,
                                .sound = sound}));
  }
  // Two buttons, window 0x1F, text 0x1E, focus 0x70, hotkey 0x1C.
  int YesNo() {
    p.Flush();
    return Number(ChoiceBox(p, {.top = 10,
                                .left = 20,
                                .line1 = "Really?",
                                .button1 = " < Yes > ",
                                .button2 = " < No > ",
                                .hotkey1 = 4,
                                .hotkey2 = 4,
                                .windowColour = 0x1F,
                                .textColour = 0x1E,
                                .focusColour = 0x70,
                                .hotkeyColour = 0x1C,
                                .shadow = Shadow::kLowerRight,
                                .explode = true,
                                .mouse = true,
                                .sound = 3}));
  }
};

constexpr int L = button::kLeft;
constexpr int R = button::kRight;

struct Case {
  const char* name;
  std::function<void(ScriptedInput&)> script;
  int expected;
  int chirps;
};

TEST(ChoiceBox, NoticeKeysAndClicks) {
  // The notice: box rows 2-7, columns 4-31; buttons on row 6, "< Okay >"
  // from column 8 (its O on column 19).
  const Case cases[] = {
      {"Enter", [](ScriptedInput& s) { s.Key("\r", 100); }, 1, 0},
      {"hotkey O", [](ScriptedInput& s) { s.Key("O", 100); }, 1, 0},
      {"hotkey o in lower case", [](ScriptedInput& s) { s.Key("o", 100); }, 1, 0},
      {"Tab to the empty second button, Enter",
       [](ScriptedInput& s) { s.Key("\t", 100).Key("\r", 100); }, 2, 0},
      {"Tab, Tab back, Enter",
       [](ScriptedInput& s) { s.Key("\t", 100).Key("\t", 100).Key("\r", 100); }, 1, 0},
      {"Shift+Tab, Enter",
       [](ScriptedInput& s) { s.Extended(scan::kShiftTab, 100).Key("\r", 100); }, 2, 0},
      {"Esc", [](ScriptedInput& s) { s.Key("\x1b", 100); }, 0, 0},
      {"right click", [](ScriptedInput& s) { s.Click(R, 12, 40, 100); }, 0, 0},
      {"right click on the button", [](ScriptedInput& s) { s.Click(R, 6, 19, 100); }, 0, 0},
      {"left click on the button", [](ScriptedInput& s) { s.Click(L, 6, 12, 100); }, 1, 0},
      {"left click on the first column of the button",
       [](ScriptedInput& s) { s.Click(L, 6, 8, 100); }, 1, 0},
      {"left click beside the button chirps",
       [](ScriptedInput& s) { s.Click(L, 6, 7, 100).Click(L, 6, 25, 100).Key("\r", 100); }, 1, 2},
      {"left click elsewhere chirps",
       [](ScriptedInput& s) { s.Click(L, 20, 50, 100).Key("\x1b", 100); }, 0, 1},
      {"another key chirps", [](ScriptedInput& s) { s.Key("x", 100).Key("\r", 100); }, 1, 1},
      {"an extended key chirps",
       [](ScriptedInput& s) { s.Extended(scan::kDown, 100).Key("\r", 100); }, 1, 1},
      {"the key behind the hotkey is not one",
       [](ScriptedInput& s) { s.Key("k", 100).Key("\x1b", 100); }, 0, 1},
  };
  for (const Case& c : cases) {
    Rig r;
    c.script(r.input);
    EXPECT_EQ(r.Notice(), c.expected) << c.name;
    EXPECT_EQ(r.Chirps(), c.chirps) << c.name;
    EXPECT_EQ(r.p.mouse.ShowCount(), 0) << c.name << ": hiding and showing balance";
  }
}

TEST(ChoiceBox, TwoButtons) {
  const Case cases[] = {
      {"Enter: the first", [](ScriptedInput& s) { s.Key("\r", 100); }, 1, 0},
      {"hotkey n", [](ScriptedInput& s) { s.Key("n", 100); }, 2, 0},
      {"hotkey Y", [](ScriptedInput& s) { s.Key("Y", 100); }, 1, 0},
      {"Tab, Enter", [](ScriptedInput& s) { s.Key("\t", 100).Key("\r", 100); }, 2, 0},
      // Box columns 20-47 (w 25), row 14 the button row: gap 28 - 9 - 8 + 2 = 12,
      // "< Yes >" from 24, "< No >" from 24 + 9 + 4 - 1 = 36.
      {"click on the second button", [](ScriptedInput& s) { s.Click(L, 14, 38, 100); }, 2, 0},
      {"press on the second, drag back to the first",
       [](ScriptedInput& s) { s.Press(L, 14, 38, 100).Move(14, 26, 60).Release(L, 14, 26, 60); }, 1,
       0},
      {"press on the second, release off the buttons: chirp, focus stays",
       [](ScriptedInput& s) { s.Press(L, 14, 38, 100).Release(L, 12, 38, 60).Key("\r", 100); }, 2,
       1},
  };
  for (const Case& c : cases) {
    Rig r;
    c.script(r.input);
    EXPECT_EQ(r.YesNo(), c.expected) << c.name;
    EXPECT_EQ(r.Chirps(), c.chirps) << c.name;
  }
}

TEST(ChoiceBox, NoticeLayout) {
  Rig r;
  r.input.Key("\t", 100);
  const double tabAt = 100;
  r.input.Key("\r", 100);
  EXPECT_EQ(r.Notice(), 2);
  const Console& c = r.display.Before(tabAt);
  // w = 25: columns 4-31, rows 2-7.
  EXPECT_EQ(RowText(c, 2, 4, 28), "╔" + Repeat("═", 26) + "╗");
  EXPECT_EQ(RowText(c, 5, 4, 28), "╟" + Repeat("─", 26) + "╢");
  EXPECT_EQ(RowText(c, 7, 4, 28), "╚" + Repeat("═", 26) + "╝");
  // Lines centred on column floor(35 / 2) = 17: from 17 - len / 2 + 1.
  EXPECT_EQ(RowText(c, 3, 9, 19), "No Databases Exist!");
  EXPECT_EQ(c.Cell(3, 9).attr, 10);
  EXPECT_EQ(RowText(c, 4, 10, 17), "Create one first.");
  // The button from column 4 + 12 / 3 = 8; its O at 19.
  EXPECT_EQ(RowText(c, 6, 8, 17), "         < Okay >");
  EXPECT_EQ(c.Cell(6, 19).attr, 15) << "focused: focus background, hotkey foreground";
  EXPECT_EQ(c.Cell(6, 18).attr, 7);
  // Exploding window with its lower-right shadow.
  EXPECT_EQ(RowAttributes(c, 8, 6, 2), "0808");

  // After Tab the second (empty) button has the focus: the O takes the plain
  // hotkey colour.
  const Console& after = r.display.Before(tabAt + 50);
  EXPECT_EQ(after.Cell(6, 19).attr, 15);
}

TEST(ChoiceBox, FocusColours) {
  Rig r;
  r.input.Key("\t", 100);
  r.input.Key("\x1b", 100);
  EXPECT_EQ(r.YesNo(), 0);
  const Console& before = r.display.Before(100);
  EXPECT_EQ(RowAttributes(before, 14, 24, 4), "7070707C") << "< Yes > focused, its Y in 0x7C";
  EXPECT_EQ(RowAttributes(before, 14, 36, 4), "1F1F1F1C") << "< No > plain, its N in 0x1C";
  const Console& after = r.display.Before(200);
  EXPECT_EQ(RowAttributes(after, 14, 24, 4), "1F1F1F1C");
  EXPECT_EQ(RowAttributes(after, 14, 36, 4), "7070707C");
}

TEST(ChoiceBox, BoxWidthFollowsTheLongerLine) {
  struct Width {
    std::string line1, line2;
    int w;
  };
  const Width widths[] = {
      {std::string(36, 'a'), "short", 36},
      {"short", std::string(36, 'b'), 36},
      {"tiny", "", 25},
      {"", "", 25},
      {std::string(30, 'c'), std::string(31, 'd'), 31},
  };
  for (const Width& wd : widths) {
    Rig r;
    r.input.Key("\r", 100);
    EXPECT_EQ(r.Notice(wd.line1, wd.line2), 1);
    const Console& c = r.display.Before(100);
    // Box width w + 3: a 36-character line gives 39 columns.
    EXPECT_EQ(RowText(c, 2, 4, wd.w + 3), "╔" + Repeat("═", wd.w + 1) + "╗") << wd.w;
    EXPECT_EQ(RowText(c, 5, 4, wd.w + 3), "╟" + Repeat("─", wd.w + 1) + "╢") << wd.w;
  }
}

TEST(ChoiceBox, ScreenIsRestored) {
  Rig r;
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col)
      r.p.console.Put(row, col, static_cast<std::uint8_t>('a' + (row * 3 + col) % 26),
                      static_cast<ColorAttribute>((row + col * 5) % 128));
  const Console before = r.p.console;
  r.input.Key("\t", 100).Key("o", 100);
  EXPECT_EQ(r.Notice(), 1);
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col)
      ASSERT_TRUE(r.p.console.Cell(row, col) == before.Cell(row, col)) << row << "," << col;
}

TEST(ChoiceBox, SilentWithSoundOff) {
  Rig r;
  r.input.Key("x", 100).Click(L, 20, 20, 100).Key("\r", 100);
  EXPECT_EQ(r.Notice("a", "b", 0), 1);
  EXPECT_TRUE(r.speaker.Events().empty());
  EXPECT_EQ(r.display.bells, 0);
}

TEST(ChoiceBox, KeyboardOnlyWithoutTheMouse) {
  Rig r;
  r.input.Click(R, 12, 40, 100).Key("\r", 100);
  r.p.Flush();
  EXPECT_EQ(ChoiceBox(r.p, {.top = 2,
                            .left = 4,
                            .line1 = "a",
                            .line2 = "b",
                            .button1 = "< Okay >",
                            .hotkey1 = 3,
                            .hotkey2 = 3,
                            .windowColour = 7,
                            .textColour = 10,
                            .focusColour = 7,
                            .hotkeyColour = 15,
                            .mouse = false,
                            .sound = 3}),
            ChoiceResult::kFirstButton)
      << "the right click does not count with the mouse disabled";
}

}  // namespace
}  // namespace krv
