#include "ui/scroll_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/test_platform.h"
#include "ui/mouse.h"

namespace krv {
namespace {

using test::RowAttributes;
using test::RowText;

// The database list: rows 8-21, columns 22-58; list rows 11-20; the scroll
// bar on column 58 (arrows on rows 11 and 20, track 12-19).
constexpr int kTop = 8, kLeft = 22, kWidth = 37, kBar = 58;
constexpr ColorAttribute kNormal = 79, kHighlight = 15, kTitle = 64;

std::vector<std::string> Entries(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back("Entry " + std::to_string(i));
  return out;
}

struct List {
  explicit List(int entries = 25, int visibleRows = 10, int mouse = 1, bool withMouse = true)
      : t(withMouse), items(Entries(entries)), visible(visibleRows), mouseEnabled(mouse) {}
  int Run(int chosenIn = 0, int sound = 0) {
    const ScrollChoice choice = ScrollMenu(t.p, items,
                                           {.title = "SCROLL then Press ENTER to Select",
                                            .top = kTop,
                                            .left = kLeft,
                                            .visibleRows = visible,
                                            .width = kWidth,
                                            .normal = kNormal,
                                            .highlight = kHighlight,
                                            .titleColour = kTitle,
                                            .shadow = Shadow::kLowerRight,
                                            .explode = true,
                                            .mouse = mouseEnabled == 1,
                                            .sound = sound,
                                            .flash = chosenIn < 0});
    items = choice.items;
    visible = choice.visibleRows;
    return choice.item;
  }
  // Runs until the script has run out, leaving the list on the screen.
  void RunOpen() { EXPECT_THROW(Run(), ScriptExhausted); }
  // The entry text on a list row, and whether it is highlighted.
  std::string Row(int row) const { return RowText(t.p.console, row, kLeft + 1, 10); }
  bool Highlighted(int row) const { return t.p.console.Cell(row, kLeft + 2).attr == kHighlight; }
  int HighlightedRow() const {
    for (int r = kTop + 3; r <= kTop + visible + 2; ++r)
      if (Highlighted(r)) return r;
    return 0;
  }
  std::string Bar() const {
    std::string out;
    for (int r = kTop + 3; r <= kTop + visible + 2; ++r) out += RowText(t.p.console, r, kBar, 1);
    return out;
  }
  int Chirps() const { return t.Chirps(); }
  test::TestPlatform t;
  std::vector<std::string> items;
  int visible;
  int mouseEnabled;
};

TEST(ScrollMenu, KeysMoveTheHighlightAndScroll) {
  struct Case {
    const char* name;
    std::function<void(ScriptedInput&)> script;
    std::string firstShown;  // the entry on the top list row
    int highlightedRow;
  };
  const auto keys = [](const std::vector<int>& scans) {
    return [scans](ScriptedInput& s) {
      for (int code : scans) s.Extended(code, 40);
    };
  };
  const Case cases[] = {
      {"start", keys({}), " Entry 1  ", 11},
      {"End shows 16-25 with 25 on the last row", keys({scan::kEnd}), " Entry 16 ", 20},
      {"Page Up after End shows 6-15 with 15 last", keys({scan::kEnd, scan::kPageUp}), " Entry 6  ",
       20},
      {"Down past the window scrolls by one",
       keys({scan::kDown, scan::kDown, scan::kDown, scan::kDown, scan::kDown, scan::kDown,
             scan::kDown, scan::kDown, scan::kDown, scan::kDown}),
       " Entry 2  ", 20},
      {"Up at the top stays", keys({scan::kUp}), " Entry 1  ", 11},
      {"Page Down twice stops at the end", keys({scan::kPageDown, scan::kPageDown}), " Entry 16 ",
       16},
      {"Page Down three times reaches the last entry",
       keys({scan::kPageDown, scan::kPageDown, scan::kPageDown}), " Entry 16 ", 20},
      {"Home after End", keys({scan::kEnd, scan::kHome}), " Entry 1  ", 11},
      {"Page Up from the first page", keys({scan::kDown, scan::kDown, scan::kPageUp}), " Entry 1  ",
       11},
  };
  for (const Case& c : cases) {
    List list;
    c.script(list.t.input);
    list.RunOpen();
    EXPECT_EQ(list.Row(11), c.firstShown) << c.name;
    EXPECT_EQ(list.HighlightedRow(), c.highlightedRow) << c.name << "\n"
                                                       << test::DumpScreen(list.t.p.console);
  }
}

TEST(ScrollMenu, ResultsAndTheRestoredScreen) {
  struct Case {
    const char* name;
    std::function<void(ScriptedInput&)> script;
    int chosen;
  };
  const Case cases[] = {
      {"Enter",
       [](ScriptedInput& s) {
         s.Extended(scan::kEnd, 40).Extended(scan::kPageUp, 40).Key("\r", 40);
       },
       15},
      {"Esc", [](ScriptedInput& s) { s.Extended(scan::kDown, 40).Key("\x1b", 40); }, 0},
      {"right click", [](ScriptedInput& s) { s.Click(button::kRight, 14, 30, 40); }, 0},
      {"click on a list row", [](ScriptedInput& s) { s.Click(button::kLeft, 14, 30, 40); }, 4},
      {"the highlight follows a held button",
       [](ScriptedInput& s) {
         s.Press(button::kLeft, 12, 30, 40)
             .Move(15, 40, 60)
             .Move(17, 25, 60)
             .Release(button::kLeft, 17, 25, 60);
       },
       7},
      {"click on the track halfway jumps to the middle",
       [](ScriptedInput& s) { s.Click(button::kLeft, 15, kBar, 40).Key("\r", 100); }, 12},
      {"click on the last track row jumps to the end",
       [](ScriptedInput& s) { s.Click(button::kLeft, 19, kBar, 40).Key("\r", 100); }, 25},
      {"a click on the down arrow steps once",
       [](ScriptedInput& s) { s.Click(button::kLeft, 20, kBar, 40).Key("\r", 100); }, 2},
      {"a refused key", [](ScriptedInput& s) { s.Key("x", 40).Key("\r", 40); }, 1},
  };
  for (const Case& c : cases) {
    List list;
    ShowMouse(list.t.p);
    const Console before = list.t.p.console;
    c.script(list.t.input);
    EXPECT_EQ(list.Run(), c.chosen) << c.name;
    for (int r = 1; r <= kScreenRows; ++r) {
      EXPECT_EQ(RowText(list.t.p.console, r), RowText(before, r)) << c.name << " row " << r;
      EXPECT_EQ(RowAttributes(list.t.p.console, r), RowAttributes(before, r))
          << c.name << " row " << r;
    }
    EXPECT_EQ(list.items[0], "Entry 1") << c.name;
    EXPECT_EQ(list.t.p.mouse.ShowCount(), 0) << c.name;
  }
}

TEST(ScrollMenu, HoldingTheDownArrowRepeatsAfterHalfASecond) {
  struct Case {
    double heldMs;
    int lowest, highest;
  };
  const Case cases[] = {{300, 2, 2}, {800, 5, 9}, {3000, 25, 25}};
  for (const Case& c : cases) {
    List list;
    list.t.input.Press(button::kLeft, 20, kBar, 40)
        .Release(button::kLeft, 20, kBar, c.heldMs)
        .Key("\r", 100);
    const int chosen = list.Run();
    EXPECT_GE(chosen, c.lowest) << "held " << c.heldMs;
    EXPECT_LE(chosen, c.highest) << "held " << c.heldMs;
  }
  List top;
  top.t.input.Press(button::kLeft, 11, kBar, 40)
      .Release(button::kLeft, 11, kBar, 1000)
      .Key("\r", 100);
  EXPECT_EQ(top.Run(), 1) << "the up arrow does nothing on the first entry";
}

TEST(ScrollMenu, ScrollBarTrackAndThumb) {
  List list;
  list.RunOpen();
  EXPECT_EQ(list.Bar(), "↑▓░░░░░░░↓");
  EXPECT_EQ(RowAttributes(list.t.p.console, 12, kBar, 1), "4F");

  List jumped;
  jumped.t.input.Click(button::kLeft, 15, kBar, 40);
  jumped.RunOpen();
  EXPECT_EQ(jumped.Row(11), " Entry 12 ") << "the target is shown at the top";
  EXPECT_EQ(jumped.HighlightedRow(), 11);
  EXPECT_EQ(jumped.Bar(), "↑░░░▓░░░░↓") << "the thumb follows the entry";
}

TEST(ScrollMenu, FewEntriesShrinkTheWindowAndNeedNoScrollBar) {
  List finished(3, 10);
  finished.t.input.Key("\r", 40);
  EXPECT_EQ(finished.Run(), 1);
  EXPECT_EQ(finished.visible, 3) << "the rows shown come back to the caller";
  List list(3, 10);
  list.RunOpen();
  list.visible = finished.visible;
  EXPECT_EQ(RowText(list.t.p.console, 8, kLeft, kWidth), "╒═══════════════════════════════════╕");
  EXPECT_EQ(RowText(list.t.p.console, 9, kLeft, kWidth), "│ SCROLL then Press ENTER to Select │");
  EXPECT_EQ(RowText(list.t.p.console, 10, kLeft, kWidth), "╞═══════════════════════════════════╡");
  EXPECT_EQ(RowText(list.t.p.console, 13, kLeft, kWidth), "│ Entry 3                           │");
  EXPECT_EQ(RowText(list.t.p.console, 14, kLeft, kWidth), "╘═══════════════════════════════════╛");
  EXPECT_EQ(list.Bar(), "│││");
  EXPECT_EQ(RowAttributes(list.t.p.console, 15, kLeft + 2, 2), "0808")
      << "the shadow under the smaller window";
}

TEST(ScrollMenu, WithoutTheMouseTheFrameShowsWhereMoreEntriesLie) {
  // Marks on columns 39-41 of the separator (row 10) and the bottom frame (row 21).
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string above, below;
  };
  const Case cases[] = {
      {"at the top", {}, "═══", " ▼ "},
      {"in the middle", {scan::kPageDown}, " ▲ ", " ▼ "},
      {"at the end", {scan::kEnd}, " ▲ ", "═══"},
      {"last page, entry not last", {scan::kPageDown, scan::kPageDown}, " ▲ ", "═══"},
      {"back to the first page",
       {scan::kDown, scan::kDown, scan::kDown, scan::kDown, scan::kDown, scan::kDown, scan::kDown,
        scan::kDown, scan::kDown, scan::kDown, scan::kDown, scan::kPageUp},
       "═══",
       " ▼ "},
  };
  for (const Case& c : cases) {
    List list(25, 10, /*mouse=*/0);
    for (int code : c.keys) list.t.input.Extended(code, 40);
    list.t.input.Click(button::kLeft, 14, 30, 40).Click(button::kLeft, 15, kBar, 40);
    list.RunOpen();
    EXPECT_EQ(RowText(list.t.p.console, 10, 39, 3), c.above) << c.name;
    EXPECT_EQ(RowText(list.t.p.console, 21, 39, 3), c.below) << c.name;
    EXPECT_EQ(list.Bar(), "││││││││││") << c.name << ": no scroll bar";
    EXPECT_EQ(list.Chirps(), 0) << c.name << ": clicks are not looked at";
  }
}

TEST(ScrollMenu, ClicksOutsideTheWindowChirp) {
  List list;
  list.t.input.Click(button::kLeft, 3, 3, 40).Click(button::kLeft, 12, kBar, 40).Key("\r", 100);
  EXPECT_EQ(list.Run(0, 1), 1);
  EXPECT_EQ(list.Chirps(), 1) << "the track click does not chirp";
}

TEST(ScrollMenu, NegativeChosenFlashesTheChosenRow) {
  List list;
  list.t.input.Extended(scan::kDown, 40).Key("\r", 40);
  const double start = list.t.clock.NowMs();
  EXPECT_EQ(list.Run(-1), 2);
  List plain;
  plain.t.input.Extended(scan::kDown, 40).Key("\r", 40);
  EXPECT_EQ(plain.Run(0), 2);
  // Six drawings of one clock tick each.
  EXPECT_NEAR((list.t.clock.NowMs() - start) - plain.t.clock.NowMs(), 6 * kMsPerTick, kMsPerTick);
}

}  // namespace
}  // namespace krv

namespace krv {
namespace {

TEST(ScrollMenu, ALongListMakesOnlyTheTextsOfTheRowsShown) {
  // A million items, the texts asked for as they are shown: the first ten,
  // then after End the last ten (and a few rows redrawn between).
  test::TestPlatform t(true);
  std::vector<int> asked;
  const auto item = [&asked](int i) {
    asked.push_back(i);
    return "Entry " + std::to_string(i);
  };
  t.input.Extended(scan::kDown, 40).Extended(scan::kEnd, 40).Key("\r", 40);
  const ScrollChoice choice = ScrollMenu(t.p, 1000000, item,
                                         {.title = "SCROLL then Press ENTER to Select",
                                          .top = kTop,
                                          .left = kLeft,
                                          .visibleRows = 10,
                                          .width = kWidth,
                                          .normal = kNormal,
                                          .highlight = kHighlight,
                                          .titleColour = kTitle,
                                          .mouse = true});
  EXPECT_EQ(choice.item, 1000000);
  EXPECT_TRUE(choice.items.empty());
  EXPECT_EQ(choice.Text(), "");
  EXPECT_LT(asked.size(), 60u);
  for (int i : asked) EXPECT_TRUE(i <= 11 || i > 1000000 - 10) << i;
  EXPECT_TRUE(t.display.EverShown(" Entry 999991")) << "the last page was not shown";
}

}  // namespace
}  // namespace krv
