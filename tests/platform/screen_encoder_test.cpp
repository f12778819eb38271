// The bytes the terminal back end sends: checked on a terminal model over
// many random screens for several real terminal types, and counted for the
// changes that matter (one cell, the mouse pointer, a whole screen).
#include "platform/screen_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen_diff.h"
#include "platform/terminal_codes.h"
#include "support/random_screens.h"
#include "support/screen_check.h"
#include "support/terminal_model.h"

namespace krv {
namespace {

using test::TerminalModel;

// A terminal like the one given that cannot scroll a region (no csr, ind
// or ri), as vt52-like entries.
TerminalCodes WithoutScrollRegion(TerminalCodes codes) {
  codes.scrollRegion.clear();
  codes.wholeRegion.clear();
  codes.scrollForward.clear();
  codes.scrollReverse.clear();
  return codes;
}

TerminalCodes Codes(const std::string& type) {
  const std::optional<TerminalCodes> codes = TerminalCodesFor(type);
  if (!codes) ADD_FAILURE() << "no terminfo entry for " << type;
  return codes.value_or(TerminalCodes{});
}

// A terminal like the one given that cannot move by tabs.
TerminalCodes WithoutTabs(TerminalCodes codes) {
  codes.nextTab.clear();
  return codes;
}

// The codes of a terminal that answered at start-up that it has left and
// right margins (as xterm does).
TerminalCodes WithMargins(TerminalCodes codes) {
  codes.leftRightMargins = true;
  return codes;
}

// A display on a terminal model: the same steps as the terminal display's
// flush, the bytes fed to the model.
struct ModelDisplay {
  ModelDisplay(TerminalCodes codesIn, GlyphSet glyphsIn, int rowsIn = kScreenRows,
               int colsIn = kScreenCols)
      : codes(std::move(codesIn)),
        glyphs(glyphsIn),
        rows(rowsIn),
        cols(colsIn),
        encoder(codes, glyphs),
        model({rows, cols, codes.backgroundErase, codes.lateWrap, false, codes.leftRightMargins}) {
    encoder.SetTerminalSize(rows, cols);
    // Tab stops as another program may leave them: one at column 5 alone.
    model.Feed("\033[3g\033[1;5H\033H");
    Restart();
  }
  // As after the start or another program: cleared, then drawn whole.
  void Restart() {
    encoder.Forget();
    encoder.Clear(pending);
    diff.Invalidate();
  }
  // The bytes of one flush.
  std::string Flush(Console& console, const std::optional<PointerOverlay>& pointer = {}) {
    SendChanges(console, pointer, diff, encoder, pending);
    encoder.Cursor(console, pending);
    model.Feed(pending);
    std::string sent;
    sent.swap(pending);
    return sent;
  }
  std::string Difference(const Console& console,
                         const std::optional<PointerOverlay>& pointer = {}) {
    return test::FirstDifference(model, rows, cols, console, pointer, codes, glyphs);
  }

  TerminalCodes codes;
  GlyphSet glyphs;
  int rows, cols;
  ScreenEncoder encoder;
  ScreenDiff diff;
  TerminalModel model;
  std::string pending;
};

struct Case {
  const char* type;
  GlyphSet glyphs;
  int rows, cols;
  bool wrapsAtOnce;  // the terminal wraps as soon as the last column is written
};

std::string Name(const Case& c) {
  return std::string(c.type) + (c.glyphs == GlyphSet::kNarrow ? " ascii " : " utf-8 ") +
         std::to_string(c.cols) + "x" + std::to_string(c.rows) +
         (c.wrapsAtOnce ? " wraps at once" : "");
}

// One test per terminal, so that they run side by side.
class RandomScreensOnATerminal : public ::testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(
    ScreenEncoder, RandomScreensOnATerminal,
    ::testing::Values(
        Case{"xterm-256color", GlyphSet::kUnicode, 25, 80, false},
        Case{"xterm-256color", GlyphSet::kUnicode, 30, 100, false},
        Case{"xterm-256color", GlyphSet::kNarrow, 25, 80, false},
        Case{"xterm-256color", GlyphSet::kUnicode, 25, 80, true},
        Case{"xterm", GlyphSet::kUnicode, 25, 80, false},          // eight colours: bright as bold
        Case{"tmux-256color", GlyphSet::kUnicode, 25, 80, false},  // no background erase
        Case{"tmux-256color", GlyphSet::kNarrow, 26, 81, false},   // line drawing by SO/SI
        Case{"linux", GlyphSet::kNarrow, 25, 80, false},
        Case{"vt100", GlyphSet::kUnicode, 25, 80, false},  // monochrome, few moves
        Case{"vt100 without scroll region", GlyphSet::kUnicode, 25, 80, false},
        Case{"xterm-256color with margins", GlyphSet::kUnicode, 25, 80, false},
        Case{"xterm-256color with margins", GlyphSet::kUnicode, 30, 100, false},
        Case{"xterm with margins", GlyphSet::kNarrow, 25, 80, true}),
    [](const ::testing::TestParamInfo<Case>& param) {
      std::string name;
      for (const char ch : Name(param.param))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_P(RandomScreensOnATerminal, ShowCellForCell) {
  const Case& c = GetParam();
  const std::string type = c.type;
  const bool noRegion = type.ends_with(" without scroll region");
  const bool margins = type.ends_with(" with margins");
  TerminalCodes codes = Codes(type.substr(0, type.find(' ')));
  if (noRegion) codes = WithoutScrollRegion(codes);
  if (margins) codes = WithMargins(codes);
  if (c.wrapsAtOnce) codes.lateWrap = false;
  ModelDisplay display(codes, c.glyphs, c.rows, c.cols);
  test::RandomScreens screens(1234);
  Console console;
  int scrolls = 0;
  int marginScrolls = 0;
  for (int step = 0; step < 600; ++step) {
    screens.Step(console);
    if (step % 150 == 149) display.Restart();
    const std::string sent = display.Flush(console, screens.Pointer());
    // A scroll ends by setting the whole terminal as the region again.
    if (codes.CanScroll(c.rows))
      scrolls += sent.find(codes.wholeRegion[static_cast<size_t>(c.rows - 1)]) != std::string::npos;
    marginScrolls += margins && sent.find(codes.clearMargins) != std::string::npos;
    ASSERT_EQ(display.model.ScrollTop(), 1) << Name(c) << ", step " << step;
    ASSERT_EQ(display.model.MarginLeft(), 1) << Name(c) << ", step " << step;
    ASSERT_EQ(display.model.MarginRight(), c.cols) << Name(c) << ", step " << step;
    ASSERT_EQ(display.model.ScrollBottom(), c.rows) << Name(c) << ", step " << step;
    const std::string difference = display.Difference(console, screens.Pointer());
    ASSERT_EQ(difference, "") << Name(c) << ", step " << step;
    ASSERT_TRUE(display.model.Problems().empty())
        << Name(c) << ", step " << step << ": " << display.model.Problems().front();
    if (console.CursorVisible()) {
      ASSERT_EQ(display.model.CursorRow(), console.CursorRow()) << Name(c) << ", step " << step;
      ASSERT_EQ(display.model.CursorCol(), console.CursorCol()) << Name(c) << ", step " << step;
    }
    ASSERT_EQ(display.model.CursorVisible(), console.CursorVisible() || codes.hideCursor.empty())
        << Name(c) << ", step " << step;
  }
  // The moved bands were sent as scrolls where the terminal has them.
  if (codes.CanScroll(c.rows)) {
    EXPECT_GE(scrolls, 5) << Name(c);
  }
  // And the windows narrower than the screen between margins.
  if (margins) {
    EXPECT_GE(marginScrolls, 5) << Name(c);
  }
}

TEST(ScreenEncoder, NothingChangedSendsNothing) {
  ModelDisplay display(Codes("xterm-256color"), GlyphSet::kUnicode);
  Console console;
  console.Put(3, 3, 'A', 0x1F);
  display.Flush(console);
  EXPECT_EQ(display.Flush(console), "");
  console.Locate(10, 10);  // a hidden cursor's moves need not be sent
  EXPECT_EQ(display.Flush(console), "");
}

// A screen like the program's: a blue desk of light shades with a framed
// window, texts in several colours, a menu bar.
void DrawDesk(Console& console) {
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) console.Put(r, c, 176, 0x17);
  for (int c = 1; c <= kScreenCols; ++c) console.Put(1, c, ' ', 0x30);
  const std::string menu = "     Files     Analyze     Reports     Options     Exit";
  for (size_t i = 0; i < menu.size(); ++i)
    console.Put(1, 1 + static_cast<int>(i), static_cast<std::uint8_t>(menu[i]), 0x30);
  for (int r = 5; r <= 18; ++r)
    for (int c = 10; c <= 70; ++c) {
      std::uint8_t ch = ' ';
      if (r == 5 || r == 18) ch = 205;
      if (c == 10 || c == 70) ch = 186;
      console.Put(r, c, ch, 0x1F);
    }
  console.Put(5, 10, 201, 0x1F);
  console.Put(5, 70, 187, 0x1F);
  console.Put(18, 10, 200, 0x1F);
  console.Put(18, 70, 188, 0x1F);
  for (int r = 7; r <= 16; r += 3) {
    const std::string line = "Line " + std::to_string(r) + ": the numbers 04-11-23-35-42";
    for (size_t i = 0; i < line.size(); ++i)
      console.Put(r, 14 + static_cast<int>(i), static_cast<std::uint8_t>(line[i]),
                  r == 10 ? 0x1E : 0x1F);
  }
  const std::string press = "Press Any Key or Mouse Button To Continue!";
  for (size_t i = 0; i < press.size(); ++i)
    console.Put(23, 19 + static_cast<int>(i), static_cast<std::uint8_t>(press[i]), 0x9F);
}

size_t TextBytes(const Console& console) {
  size_t bytes = 0;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c) bytes += Cp437ToUtf8(console.Cell(r, c).ch).size();
  return bytes;
}

TEST(ScreenEncoder, SmallChangesTakeFewBytes) {
  for (const char* type : {"xterm-256color", "tmux-256color", "linux"}) {
    ModelDisplay display(Codes(type), GlyphSet::kUnicode);
    Console console;
    DrawDesk(console);
    display.Flush(console);

    console.Put(12, 40, '7', 0x4E);
    const std::string one = display.Flush(console);
    EXPECT_LT(one.size(), 32u) << type << ": " << one;

    // The pointer over the shades, then one column on: two cells change.
    PointerOverlay pointer{14, 40};
    display.Flush(console, pointer);
    pointer.col = 41;
    const std::string moved = display.Flush(console, pointer);
    EXPECT_LT(moved.size(), 32u) << type;
    EXPECT_EQ(display.Difference(console, pointer), "") << type;
  }
}

// A scrolling list over the desk: 16 of its items from first on, in a
// frame, the current one (the last shown) highlighted, a scroll bar whose
// mark follows the current item.
void DrawList(Console& console, int first) {
  constexpr int kTop = 4, kLeft = 12, kRows = 16, kWidth = 44;
  for (int r = kTop; r <= kTop + kRows + 1; ++r)
    for (int c = kLeft; c < kLeft + kWidth; ++c) {
      std::uint8_t ch = ' ';
      if (r == kTop || r == kTop + kRows + 1) ch = 196;
      if (c == kLeft || c == kLeft + kWidth - 1) ch = 179;
      console.Put(r, c, ch, 0x30);
    }
  for (int k = 0; k < kRows; ++k) {
    char line[64];
    const int item = first + k;
    std::snprintf(line, sizeof line, " %5d  1997-%02d-%02d  %02d-%02d-%02d-%02d-%02d-%02d", item,
                  1 + item % 12, 1 + item % 28, 1 + item % 7, 8 + item % 7, 15 + item % 9,
                  24 + item % 7, 31 + item % 5, 40 + item % 9);
    const ColorAttribute attr = k == kRows - 1 ? 0x0F : 0x30;
    for (int i = 0; line[i] != 0 && i < kWidth - 3; ++i)
      console.Put(kTop + 1 + k, kLeft + 1 + i, static_cast<std::uint8_t>(line[i]), attr);
    console.Put(kTop + 1 + k, kLeft + kWidth - 2, k == (first / 7) % kRows ? 219 : 176, 0x30);
  }
}

TEST(ScreenEncoder, AListMovedByALineIsScrolledInItsRegion) {
  struct Terminal {
    const char* name;
    TerminalCodes codes;
    bool scrolls;  // and so sends a third less than rewriting the rows takes
  };
  const Terminal terminals[] = {
      {"xterm-256color", Codes("xterm-256color"), true},
      {"linux", Codes("linux"), true},
      {"xterm-256color without scroll region", WithoutScrollRegion(Codes("xterm-256color")), false},
      {"vt100 without scroll region", WithoutScrollRegion(Codes("vt100")), false},
  };
  for (const Terminal& t : terminals) {
    ModelDisplay display(t.codes, GlyphSet::kUnicode);
    ModelDisplay rewriting(WithoutScrollRegion(t.codes), GlyphSet::kUnicode);
    Console console;
    // The list over a desk of shades, as the drawing list stands.
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c)
        console.Put(r, c, r == 1 ? ' ' : 176, r == 1 ? 0x30 : 0x17);
    DrawList(console, 100);
    Console copy = console;
    display.Flush(console);
    rewriting.Flush(copy);
    // Down a line, two, and back up a line: each scrolls where it can.
    for (const int first : {101, 102, 101}) {
      DrawList(console, first);
      copy = console;
      const std::string sent = display.Flush(console);
      const std::string rewritten = rewriting.Flush(copy);
      EXPECT_EQ(display.Difference(console), "") << t.name << ", from " << first;
      EXPECT_TRUE(display.model.Problems().empty())
          << t.name << ": " << display.model.Problems().front();
      EXPECT_EQ(display.model.ScrollBottom(), kScreenRows) << t.name;
      // A scroll ends by setting the whole terminal as the region again.
      const bool scrolled = !t.codes.wholeRegion.empty() &&
                            sent.find(t.codes.wholeRegion[kScreenRows - 1]) != std::string::npos;
      EXPECT_EQ(scrolled, t.scrolls) << t.name << ", from " << first;
      if (t.scrolls) {
        EXPECT_LT(3 * sent.size(), 2 * rewritten.size()) << t.name << ", from " << first;
      }
    }
  }
}

TEST(ScreenEncoder, AListBesideOtherTextScrollsBetweenMarginsWhereTheTerminalHasThem) {
  struct Terminal {
    const char* name;
    TerminalCodes codes;
    bool margins;  // scrolls between margins, under 150 bytes a line
  };
  const Terminal terminals[] = {
      {"xterm-256color with margins", WithMargins(Codes("xterm-256color")), true},
      {"xterm-256color, margins not reported", Codes("xterm-256color"), false},
      {"tmux-256color", Codes("tmux-256color"), false},
      {"xterm-256color with margins, no scroll region",
       WithoutScrollRegion(WithMargins(Codes("xterm-256color"))), false},
  };
  for (const Terminal& t : terminals) {
    ModelDisplay display(t.codes, GlyphSet::kUnicode);
    Console console;
    // The list on a plain desk with a framed text box beside it: a scroll of
    // whole rows would move the box.
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c) console.Put(r, c, ' ', r == 1 ? 0x30 : 0x07);
    for (int r = 8; r <= 12; ++r) {
      const std::string line =
          r == 8 || r == 12 ? std::string(20, '=') : "Text of row " + std::to_string(r);
      for (size_t i = 0; i < line.size(); ++i)
        console.Put(r, 58 + static_cast<int>(i), static_cast<std::uint8_t>(line[i]), 0x1E);
    }
    DrawList(console, 100);
    display.Flush(console);
    for (const int first : {101, 102, 101}) {
      DrawList(console, first);
      const std::string sent = display.Flush(console);
      const std::string where = std::string(t.name) + ", from " + std::to_string(first);
      EXPECT_EQ(display.Difference(console), "") << where;
      EXPECT_TRUE(display.model.Problems().empty())
          << where << ": " << display.model.Problems().front();
      const bool margins =
          !t.codes.clearMargins.empty() && sent.find(t.codes.clearMargins) != std::string::npos;
      EXPECT_EQ(margins, t.margins) << where;
      if (t.margins) {
        EXPECT_LT(sent.size(), 150u) << where << ": " << ::testing::PrintToString(sent);
      }
    }
  }
}

TEST(ScreenEncoder, AListBesideABoxThatStaysScrollsInTheBandsAboveAndBelowIt) {
  // A list of rows 3-20 in columns 3-20, each item unlike the next, and a
  // box of rows 9-12 beside it (lines of 45 cells, repaired after a scroll
  // only for hundreds of bytes), on a terminal without left and right
  // margins: the rows beside the box are rewritten (4 rows of 18 cells and a
  // move, about 104 bytes), the 6 rows above it and the 8 below scroll, each
  // band for its region set and restored and its new row (about 50 bytes).
  // One scroll alone would leave the 6 rows above to rewrite, over 300 bytes
  // in all.
  const auto drawList = [](Console& console, int first) {
    for (int k = 0; k < 18; ++k) {
      char line[32];
      const int item = first + k;
      std::snprintf(line, sizeof line, "%03d %c%c%c%c%c%c%c%c%c%c%c%c%c%c", item,
                    'a' + item * 7 % 26, 'a' + item * 11 % 26, 'a' + item * 13 % 26,
                    'a' + item * 17 % 26, 'a' + item * 19 % 26, 'a' + item * 23 % 26,
                    'a' + item * 5 % 26, 'a' + item * 3 % 26, 'a' + item * 29 % 26,
                    'a' + item * 31 % 26, 'a' + item * 37 % 26, 'a' + item * 41 % 26,
                    'a' + item * 43 % 26, 'a' + item * 47 % 26);
      for (int i = 0; i < 18; ++i)
        console.Put(3 + k, 3 + i, static_cast<std::uint8_t>(line[i]), 0x30);
    }
  };
  for (const char* type : {"xterm-256color", "linux"}) {
    ModelDisplay display(Codes(type), GlyphSet::kUnicode);
    Console console;
    for (int r = 9; r <= 12; ++r)
      for (int c = 26; c <= 70; ++c)
        console.Put(r, c, static_cast<std::uint8_t>(r == 9 || r == 12 ? 205 : 'A' + (r + c) % 26),
                    0x1E);
    drawList(console, 100);
    display.Flush(console);
    for (const int first : {101, 102}) {
      drawList(console, first);
      const std::string sent = display.Flush(console);
      const std::string where = std::string(type) + ", from " + std::to_string(first);
      EXPECT_EQ(display.Difference(console), "") << where;
      EXPECT_TRUE(display.model.Problems().empty())
          << where << ": " << display.model.Problems().front();
      // The regions set: one above the box, one below it.
      std::vector<std::pair<int, int>> regions;
      for (int top = 1; top < kScreenRows; ++top)
        for (int bottom = top + 1; bottom <= kScreenRows; ++bottom)
          if (!(top == 1 && bottom == kScreenRows) &&
              sent.find(display.codes.ScrollRegion(top, bottom)) != std::string::npos)
            regions.emplace_back(top, bottom);
      ASSERT_EQ(regions.size(), 2u) << where << ": " << ::testing::PrintToString(sent);
      std::sort(regions.begin(), regions.end());
      EXPECT_LE(regions[0].second, 8) << where;
      EXPECT_GE(regions[1].first, 13) << where;
      EXPECT_LT(sent.size(), 250u) << where << ": " << ::testing::PrintToString(sent);
    }
  }
}

TEST(ScreenEncoder, AFullScreenCostsLittleMoreThanItsText) {
  for (const char* type : {"xterm-256color", "linux"}) {
    ModelDisplay display(Codes(type), GlyphSet::kUnicode);
    Console console;
    DrawDesk(console);
    const std::string sent = display.Flush(console);
    EXPECT_LT(static_cast<double>(sent.size()), 1.5 * static_cast<double>(TextBytes(console)))
        << type << ": " << sent.size() << " bytes for " << TextBytes(console);
    EXPECT_EQ(display.Difference(console), "") << type;
  }
}

TEST(ScreenEncoder, AFramedWindowWithAShadowCostsLittleMoreThanItsCells) {
  for (const char* type : {"xterm-256color", "tmux-256color", "linux"}) {
    ModelDisplay display(Codes(type), GlyphSet::kUnicode);
    Console console;
    DrawDesk(console);
    // The window's place blank already, as the last step of its opening
    // animation leaves it.
    constexpr int kTop = 3, kBottom = 19, kLeft = 20, kRight = 49;
    for (int r = kTop; r <= kBottom; ++r)
      for (int c = kLeft; c <= kRight; ++c) console.Put(r, c, ' ', 0x30);
    display.Flush(console);
    const Console before = console;
    // Its frame in single lines and its shadow of two columns on the right
    // and a row below.
    for (int r = kTop; r <= kBottom; ++r)
      for (int c = kLeft; c <= kRight; ++c) {
        std::uint8_t ch = ' ';
        if (r == kTop || r == kBottom) ch = 196;
        if (c == kLeft || c == kRight) ch = 179;
        console.Put(r, c, ch, 0x30);
      }
    for (int r = kTop + 1; r <= kBottom + 1; ++r)
      for (int c = r == kBottom + 1 ? kLeft + 2 : kRight + 1; c <= kRight + 2; ++c)
        console.Put(r, c, console.Cell(r, c).ch, 0x08);
    size_t changed = 0;
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c)
        if (!(console.Cell(r, c) == before.Cell(r, c)))
          changed += Cp437ToUtf8(console.Cell(r, c).ch).size();
    const std::string sent = display.Flush(console);
    EXPECT_EQ(display.Difference(console), "") << type;
    // Row by row the sides and the shadow cost a move and two colour
    // changes a row, about twice their cells.
    EXPECT_LT(static_cast<double>(sent.size()), 1.5 * static_cast<double>(changed))
        << type << ": " << sent.size() << " bytes for " << changed;
  }
}

TEST(ScreenEncoder, BlanksAreErasedWhereTheTerminalErasesInTheBackground) {
  ModelDisplay display(Codes("xterm-256color"), GlyphSet::kUnicode);
  Console console;
  for (int c = 1; c <= kScreenCols; ++c) console.Put(4, c, ' ', 0x1F);
  for (int c = 1; c <= 30; ++c) console.Put(6, c, ' ', 0x4F);
  const std::string sent = display.Flush(console);
  EXPECT_NE(sent.find("\033[K"), std::string::npos);    // row 4 to its end
  EXPECT_NE(sent.find("\033[30X"), std::string::npos);  // row 6, 30 cells
  EXPECT_EQ(display.Difference(console), "");

  // Without background erase the blanks are written out.
  ModelDisplay plain(Codes("tmux-256color"), GlyphSet::kUnicode);
  const std::string spaces = plain.Flush(console);
  EXPECT_EQ(spaces.find("\033[K"), std::string::npos);
  EXPECT_EQ(plain.Difference(console), "");
}

TEST(ScreenEncoder, ABlankIsSentAgainOnlyWhereItLooksOtherwise) {
  // A row of blanks drawn in one attribute, then in another: with colours
  // a blank shows its background alone; without them a dark foreground on
  // a dark background shows it reversed.
  struct Change {
    const char* type;
    ColorAttribute before, after;
    bool sent;
  };
  const Change changes[] = {
      {"xterm-256color", 0x17, 0x1F, false},  // another foreground
      {"xterm-256color", 0x17, 0x97, false},  // blinking
      {"xterm-256color", 0x17, 0x27, true},   // another background
      {"tmux-256color", 0x17, 0x1E, false},   // no background erase
      {"vt100", 0x17, 0x10, true},            // plain, then reversed
  };
  for (const Change& change : changes) {
    const std::string where = std::string(change.type) + ", " + std::to_string(change.before) +
                              " to " + std::to_string(change.after);
    ModelDisplay display(Codes(change.type), GlyphSet::kUnicode);
    Console console;
    for (int c = 1; c <= kScreenCols; ++c) console.Put(7, c, ' ', change.before);
    console.Put(7, 40, 'X', 0x1E);
    display.Flush(console);
    for (int c = 1; c <= kScreenCols; ++c)
      if (c != 40) console.Put(7, c, ' ', change.after);
    const std::string sent = display.Flush(console);
    EXPECT_EQ(!sent.empty(), change.sent) << where << ": " << ::testing::PrintToString(sent);
    EXPECT_EQ(display.Difference(console), "") << where;
  }
}

TEST(ScreenEncoder, BlanksBeforeTextTakeItsColoursInOneChange) {
  // A menu item's leading blank (or a run of them, erased) and its text in
  // black on cyan, sent after white on blue: one change of colour for both.
  struct Row {
    int blanks;
    const char* expected;  // a piece of the bytes sent
  };
  for (const Row& row : {Row{1, "\033[30;46m Menu"}, Row{12, "\033[30;46m\033[12X"}}) {
    ModelDisplay display(Codes("xterm-256color"), GlyphSet::kUnicode);
    Console console;
    console.Put(1, 1, 'A', 0x1F);
    display.Flush(console);
    for (int c = 10; c < 10 + row.blanks; ++c) console.Put(5, c, ' ', 0x30);
    for (int i = 0; i < 4; ++i)
      console.Put(5, 10 + row.blanks + i, static_cast<std::uint8_t>("Menu"[i]), 0x30);
    const std::string sent = display.Flush(console);
    EXPECT_NE(sent.find(row.expected), std::string::npos) << row.blanks << ": " << sent;
    EXPECT_EQ(sent.find("\033[30m"), std::string::npos) << row.blanks << ": " << sent;
    EXPECT_EQ(display.Difference(console), "") << row.blanks;
  }
}

TEST(ScreenEncoder, TheCursorMovesByTabsToTheStopsTheDisplaySets) {
  // Rows of text; each step first changes the cell (2, 2), then its cells,
  // all in the text's colours. The model starts with one tab stop, at
  // column 5, as another program may leave it: the display sets its own.
  struct Step {
    const char* what;
    std::vector<std::pair<int, int>> cells;
    std::string piece;  // of what is sent with tabs (# for the new letter)
    size_t saving;      // bytes fewer than without tabs
  };
  const Step steps[] = {
      // \e[13C (5 bytes) or two tabs (9, 17).
      {"along the row to a stop", {{5, 3}, {5, 17}}, "#\t\t#", 3},
      // \n\e[9G (5) or \n\r\t (3).
      {"down a row to a stop", {{5, 35}, {6, 9}}, "#\n\r\t#", 2},
      // \n\e[10G (6) or \n\r\t and the cell at the stop rewritten (4).
      {"to a stop and the cell after it", {{3, 35}, {4, 10}}, "#\n\r\ti#", 2},
      // \e[15G (5) either way: a tab and six cells rewritten would be 7.
      {"no stop close before", {{5, 3}, {5, 15}}, "#\033[15G#", 0},
  };
  for (const char* type : {"xterm-256color", "tmux-256color"}) {
    ModelDisplay display(Codes(type), GlyphSet::kUnicode);
    ModelDisplay plain(WithoutTabs(Codes(type)), GlyphSet::kUnicode);
    Console console;
    for (int r = 2; r <= 6; ++r)
      for (int c = 1; c <= 40; ++c)
        console.Put(r, c, static_cast<std::uint8_t>('a' + (c - 1) % 26), 0x07);
    Console copy = console;
    display.Flush(console);
    plain.Flush(copy);
    char letter = 'A';
    for (const Step& step : steps) {
      const std::string where = std::string(type) + ", " + step.what;
      console.Put(2, 2, static_cast<std::uint8_t>(letter), 0x07);
      for (const auto& [r, c] : step.cells)
        console.Put(r, c, static_cast<std::uint8_t>(letter), 0x07);
      Console same = console;
      const std::string sent = display.Flush(console);
      const std::string without = plain.Flush(same);
      std::string piece = step.piece;
      std::replace(piece.begin(), piece.end(), '#', letter);
      EXPECT_NE(sent.find(piece), std::string::npos)
          << where << ": " << ::testing::PrintToString(sent);
      EXPECT_EQ(sent.size() + step.saving, without.size())
          << where << ": " << ::testing::PrintToString(sent) << " and "
          << ::testing::PrintToString(without);
      EXPECT_EQ(without.find('\t'), std::string::npos) << where;
      EXPECT_EQ(display.Difference(console), "") << where;
      EXPECT_EQ(plain.Difference(console), "") << where;
      ++letter;
    }
  }
  // The stops stand every eight columns across a wider terminal too, as it
  // started with them.
  ModelDisplay wide(Codes("xterm-256color"), GlyphSet::kUnicode, 25, 100);
  Console blank;
  wide.Flush(blank);
  for (int col = 1; col <= 100; ++col)
    EXPECT_EQ(wide.model.TabStop(col), col > 1 && col % 8 == 1) << col;
  // A tab that is not the one byte (ansi's CSI I, which tmux ignores) is
  // never sent, nor the stops set.
  ModelDisplay ansi(Codes("ansi"), GlyphSet::kUnicode);
  Console console;
  for (int c = 1; c <= 40; ++c) console.Put(5, c, 'a', 0x07);
  std::string sent = ansi.Flush(console);
  console.Put(5, 3, 'X', 0x07);
  console.Put(5, 17, 'X', 0x07);
  sent += ansi.Flush(console);
  EXPECT_EQ(sent.find('\t'), std::string::npos);
  EXPECT_EQ(sent.find("\033[I"), std::string::npos);
  EXPECT_EQ(sent.find("\033[3g"), std::string::npos);
  EXPECT_EQ(ansi.model.Cell(5, 3).ch, U'X');
  EXPECT_EQ(ansi.model.Cell(5, 17).ch, U'X');
}

TEST(ScreenEncoder, WithoutUtf8LinesUseTheLineDrawingSetAndTheRestAscii) {
  ModelDisplay display(Codes("xterm-256color"), GlyphSet::kNarrow);
  Console console;
  const std::string text = Utf8ToCp437("╔═╗ ░▒▓█ ║é║ ►◄ ─┼┤");
  for (size_t i = 0; i < text.size(); ++i)
    console.Put(2, 1 + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), 0x1F);
  const std::string sent = display.Flush(console);
  for (char byte : sent) EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
  std::u32string shown;
  for (size_t i = 0; i < text.size(); ++i)
    shown += display.model.Cell(2, 1 + static_cast<int>(i)).ch;
  EXPECT_EQ(shown, U"┌─┐ :%## │e│ >< ─┼┤");

  // A terminal without a line-drawing set gets ASCII lines.
  TerminalCodes bare = Codes("xterm-256color");
  bare.enterLineDrawing.clear();
  ModelDisplay ascii(bare, GlyphSet::kNarrow);
  ascii.Flush(console);
  shown.clear();
  for (size_t i = 0; i < text.size(); ++i) shown += ascii.model.Cell(2, 1 + static_cast<int>(i)).ch;
  EXPECT_EQ(shown, U"+=+ :%## |e| >< -++");
}

}  // namespace
}  // namespace krv
