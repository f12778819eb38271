#include "ui/popup_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/test_platform.h"
#include "ui/mouse.h"

namespace krv {
namespace {

using test::Repeat;
using test::RowAttributes;
using test::RowText;

// The database-kind menu: rows 9-19, columns 28-50, items on rows 12-18.
constexpr int kTop = 9, kLeft = 28, kWidth = 23;
constexpr ColorAttribute kNormal = 7, kHighlight = 14, kTitle = 0x1E;

std::vector<std::string> Kinds() {
  return {"   3 - DIGIT ", "4 - DIGIT", "5 - NUMBER", "6 - NUMBER",
          "7 - NUMBER",    "5 + BONUS", "Quit"};
}

// A screen that shows whether every cell came back.
void FillPattern(Console& c) {
  for (int r = 1; r <= kScreenRows; ++r)
    for (int col = 1; col <= kScreenCols; ++col)
      c.Put(r, col, static_cast<std::uint8_t>('A' + (r * 3 + col) % 26),
            static_cast<ColorAttribute>((r * 5 + col) % 112));
}

int RunMenu(test::TestPlatform& t, std::vector<std::string>& items, int startItem,
            const std::string& title = " CREATE NEW DATABASE ", int chosen = 0, int sound = 0) {
  const MenuChoice choice = PopUpMenu(t.p, items,
                                      {.title = title,
                                       .top = kTop,
                                       .left = kLeft,
                                       .width = kWidth,
                                       .normal = kNormal,
                                       .highlight = kHighlight,
                                       .titleColour = kTitle,
                                       .shadow = Shadow::kLowerRight,
                                       .explode = true,
                                       .mouse = true,
                                       .sound = sound,
                                       .startItem = startItem,
                                       .flash = chosen < 0});
  items = choice.items;
  return choice.item;
}

// Runs the menu until the script has run out, leaving it on the screen.
void RunOpen(test::TestPlatform& t, std::vector<std::string>& items, int startItem,
             const std::string& title = " CREATE NEW DATABASE ") {
  EXPECT_THROW(RunMenu(t, items, startItem, title), ScriptExhausted);
}

TEST(PopUpMenu, KeysAndClicksChooseAndTheScreenComesBack) {
  struct Case {
    const char* name;
    int startItem;
    std::function<void(ScriptedInput&)> script;
    int chosen;
  };
  const Case cases[] = {
      {"Enter takes the start item", 3, [](ScriptedInput& s) { s.Key("\r", 50); }, 3},
      {"Up on item 1 wraps to the last", 1,
       [](ScriptedInput& s) { s.Extended(scan::kUp, 50).Key("\r", 50); }, 7},
      {"Down on the last wraps to item 1", 7,
       [](ScriptedInput& s) { s.Extended(scan::kDown, 50).Key("\r", 50); }, 1},
      {"Down twice", 2,
       [](ScriptedInput& s) {
         s.Extended(scan::kDown, 50).Extended(scan::kDown, 50).Key("\r", 50);
       },
       4},
      {"refused keys change nothing", 2,
       [](ScriptedInput& s) { s.Key("x", 50).Extended(scan::kPageDown, 50).Key("\r", 50); }, 2},
      {"Esc cancels", 4, [](ScriptedInput& s) { s.Extended(scan::kDown, 50).Key("\x1b", 50); }, 0},
      {"right button cancels", 4, [](ScriptedInput& s) { s.Click(button::kRight, 14, 35, 50); }, 0},
      {"a click on an item chooses it", 1,
       [](ScriptedInput& s) { s.Click(button::kLeft, 16, 35, 50); }, 5},
      {"the highlight follows a held button", 1,
       [](ScriptedInput& s) {
         s.Press(button::kLeft, 13, 30, 50)
             .Move(15, 30, 60)
             .Move(17, 40, 60)
             .Release(button::kLeft, 17, 40, 60);
       },
       6},
      {"a click outside the items is refused", 2,
       [](ScriptedInput& s) {
         s.Click(button::kLeft, 10, 35, 50).Click(button::kLeft, 3, 3, 50).Key("\r", 50);
       },
       2},
  };
  for (const Case& c : cases) {
    test::TestPlatform t;
    ShowMouse(t.p);
    FillPattern(t.p.console);
    const Console before = t.p.console;
    c.script(t.input);
    std::vector<std::string> items = Kinds();
    EXPECT_EQ(RunMenu(t, items, c.startItem), c.chosen) << c.name;
    EXPECT_TRUE(test::SameScreen(before, t.p.console)) << c.name << "\n"
                                                       << test::DumpScreen(t.p.console);
    EXPECT_EQ(items[0], "3 - DIGIT") << c.name;
    EXPECT_EQ(t.p.mouse.ShowCount(), 0) << c.name << ": the pointer is shown again";
  }
}

TEST(PopUpMenu, DrawsFrameTitleSeparatorItemsAndShadow) {
  test::TestPlatform t;
  std::vector<std::string> items = Kinds();
  t.input.Extended(scan::kDown, 50);
  RunOpen(t, items, 1);
  const Console& c = t.p.console;
  EXPECT_EQ(RowText(c, 9, 28, 23), "┌─────────────────────┐");
  EXPECT_EQ(RowText(c, 10, 28, 23), "│ CREATE NEW DATABASE │")
      << "a title of width - 2 stays as it is";
  EXPECT_EQ(RowAttributes(c, 10, 29, 21), Repeat("1E", 21));
  EXPECT_EQ(RowText(c, 11, 28, 23), "╞═════════════════════╡");
  EXPECT_EQ(RowText(c, 12, 28, 23), "│    3 - DIGIT        │");
  EXPECT_EQ(RowText(c, 18, 28, 23), "│ Quit                │");
  EXPECT_EQ(RowText(c, 19, 28, 23), "└─────────────────────┘");
  EXPECT_EQ(RowAttributes(c, 12, 29, 2), "0707");
  EXPECT_EQ(RowAttributes(c, 13, 29, 2), "0E0E") << "Down moved the highlight to item 2";
  EXPECT_EQ(RowAttributes(c, 20, 30, 23), Repeat("08", 23)) << "the shadow below";
  EXPECT_EQ(RowAttributes(c, 10, 51, 2), "0808") << "the shadow on the right";
}

TEST(PopUpMenu, ShortTitlesAreCentredAndLongOnesStayInsideTheFrame) {
  const struct {
    std::string title;
    std::string row;
  } cases[] = {
      {"ABC", "│         ABC         │"},
      {"TWENTY-TWO CHARACTERS.", "│TWENTY-TWO CHARACTERS│"},
      {std::string(30, 'x'), "│xxxxxxxxxxxxxxxxxxxxx│"},
  };
  for (const auto& c : cases) {
    test::TestPlatform t;
    std::vector<std::string> items = Kinds();
    RunOpen(t, items, 1, c.title);
    EXPECT_EQ(RowText(t.p.console, 10, 28, 23), c.row) << c.title;
  }
}

TEST(PopUpMenu, ItemsComeBackTrimmedAndCutToTheWindow) {
  test::TestPlatform t;
  std::vector<std::string> items = {"  a very long item text that does not fit  ", " short ",
                                    "   "};
  t.input.Key("\r", 50);
  items = PopUpMenu(t.p, items,
                    {.title = "T",
                     .top = 5,
                     .left = 5,
                     .width = 12,
                     .normal = kNormal,
                     .highlight = kHighlight,
                     .titleColour = kTitle,
                     .shadow = Shadow::kLowerRight,
                     .explode = false,
                     .mouse = true,
                     .sound = 0})
              .items;
  EXPECT_EQ(items, (std::vector<std::string>{"a very", "short", ""}));
}

TEST(PopUpMenu, NegativeChosenFlashesTheChoiceThreeTimes) {
  test::TestPlatform t;
  FillPattern(t.p.console);
  std::vector<std::string> items = Kinds();
  t.input.Extended(scan::kDown, 50).Key("\r", 50);
  const int chosen = PopUpMenu(t.p, items,
                               {.top = kTop,
                                .left = kLeft,
                                .width = kWidth,
                                .normal = kNormal,
                                .highlight = kHighlight,
                                .titleColour = kTitle,
                                .shadow = Shadow::kLowerRight,
                                .explode = true,
                                .mouse = true,
                                .sound = 0,
                                .flash = true})
                         .item;
  EXPECT_EQ(chosen, 2);
  // The colours item 2 showed in, one entry per change.
  std::string shown;
  for (const auto& frame : t.display.frames) {
    const ColorAttribute a = frame.screen.Cell(13, 30).attr;
    const char state = a == kHighlight ? 'H' : a == kNormal ? 'N' : '-';
    if (shown.empty() || shown.back() != state) shown += state;
  }
  EXPECT_EQ(shown, "-NHNHNHN-");
}

TEST(PopUpMenu, RefusalsChirpWhenTheSoundIsOn) {
  for (int sound : {0, 2}) {
    test::TestPlatform t;
    std::vector<std::string> items = Kinds();
    t.input.Key("x", 50).Click(button::kLeft, 2, 2, 50).Key("\r", 50);
    RunMenu(t, items, 1, "", 0, sound);
    std::vector<double> chirps;
    for (double hz : t.speaker.ToneFrequencies())
      if (hz == 700 || hz == 880) chirps.push_back(hz);
    EXPECT_EQ(chirps.size(), sound == 0 ? 0u : 4u) << "sound " << sound;
  }
}

}  // namespace
}  // namespace krv
