// The emulated mouse driver's functions.
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

struct Regs {
  int ax = 0, bx = 0, cx = 0, dx = 0;
};

Regs Call(MouseDriver& m, int function, int bx = 0, int cx = 0, int dx = 0) {
  Regs r{function, bx, cx, dx};
  m.Call(r.ax, r.bx, r.cx, r.dx);
  return r;
}

MouseDriver Present() {
  MouseDriver m;
  m.SetPresent(true);
  Call(m, 0);
  return m;
}

TEST(MouseDriver, ResetReportsADriverOnlyWhenPresent) {
  MouseDriver present = Present();
  Regs r = Call(present, 0);
  EXPECT_EQ(r.ax, -1);
  EXPECT_EQ(r.bx, 3);
  MouseDriver absent;
  r = Call(absent, 0);
  EXPECT_EQ(r.ax, 0);
  EXPECT_EQ(r.bx, 0);
}

TEST(MouseDriver, ShowAndHideNestLikeTheClassicDriver) {
  MouseDriver m = Present();
  EXPECT_FALSE(m.PointerShown());  // hidden at reset
  Call(m, 1);
  EXPECT_TRUE(m.PointerShown());
  Call(m, 1);  // showing a shown pointer does not store up shows
  Call(m, 2);
  EXPECT_FALSE(m.PointerShown());
  Call(m, 2);
  Call(m, 1);
  EXPECT_FALSE(m.PointerShown());  // two hides need two shows
  Call(m, 1);
  EXPECT_TRUE(m.PointerShown());
  m.MoveTo(3, 4);
  ASSERT_TRUE(m.Overlay());
}

// Until the terminal reports the mouse the pointer would only stand on the
// text: there is none to draw, though it counts as shown.
TEST(MouseDriver, NoPointerIsDrawnBeforeTheFirstMouseEvent) {
  const struct {
    const char* name;
    void (*event)(MouseDriver&);
  } cases[] = {
      {"a move", [](MouseDriver& m) { m.MoveTo(5, 6); }},
      {"a press", [](MouseDriver& m) { m.Press(button::kLeft, 5, 6); }},
      {"a release without its press", [](MouseDriver& m) { m.Release(button::kLeft, 5, 6); }},
  };
  for (const auto& c : cases) {
    MouseDriver m = Present();
    Call(m, 4, 0, 315, 90);  // the program's own placing is no mouse event
    Call(m, 1);
    EXPECT_TRUE(m.PointerShown()) << c.name;
    EXPECT_FALSE(m.Overlay()) << c.name;
    c.event(m);
    const auto overlay = m.Overlay();
    ASSERT_TRUE(overlay) << c.name;
    EXPECT_EQ(overlay->row, 5) << c.name;
    EXPECT_EQ(overlay->col, 6) << c.name;
    Call(m, 0);  // a reset later keeps it: the user has a mouse
    Call(m, 1);
    EXPECT_TRUE(m.Overlay()) << c.name;
  }
}

TEST(MouseDriver, PositionsAreEightPixelsPerCell) {
  MouseDriver m = Present();
  const struct {
    int row, col, x, y;
  } cases[] = {{1, 1, 0, 0}, {25, 80, 632, 192}, {12, 40, 312, 88}};
  for (const auto& c : cases) {
    m.MoveTo(c.row, c.col);
    const Regs r = Call(m, 3);
    EXPECT_EQ(r.cx, c.x) << c.row << "," << c.col;
    EXPECT_EQ(r.dx, c.y) << c.row << "," << c.col;
  }
  Call(m, 4, 0, 315, 90);  // set position snaps to the cell: column 40, row 12
  Call(m, 1);
  EXPECT_EQ(m.Overlay()->col, 40);
  EXPECT_EQ(m.Overlay()->row, 12);
}

TEST(MouseDriver, PressAndReleaseCountersAreReadAndClearedByFunctions5And6) {
  MouseDriver m = Present();
  m.Press(button::kLeft, 3, 4);
  m.Release(button::kLeft, 3, 5);
  m.Press(button::kLeft, 6, 7);
  Regs r = Call(m, 3);
  EXPECT_EQ(r.bx, 1);  // left held
  r = Call(m, 5, button::kLeft);
  EXPECT_EQ(r.ax, 1);
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 48);                         // the last press, column 7
  EXPECT_EQ(r.dx, 40);                         // row 6
  EXPECT_EQ(Call(m, 5, button::kLeft).bx, 0);  // cleared by the read
  r = Call(m, 6, button::kLeft);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 32);
  EXPECT_EQ(Call(m, 6, button::kLeft).bx, 0);
  EXPECT_EQ(Call(m, 5, button::kRight).bx, 0);  // counters are per button
  m.Press(button::kRight, 1, 1);
  m.Release(button::kRight, 1, 1);
  m.Release(button::kLeft, 1, 1);
  EXPECT_EQ(Call(m, 3).bx, 0);
  EXPECT_EQ(Call(m, 6, button::kRight).bx, 1);
}

TEST(MouseDriver, WithoutADriverNothingIsEverPressedOrHeld) {
  MouseDriver m;
  m.Press(button::kLeft, 3, 3);
  EXPECT_EQ(Call(m, 3).bx, 0);
  EXPECT_EQ(Call(m, 5, button::kLeft).bx, 0);
  m.Release(button::kLeft, 3, 3);
  EXPECT_EQ(Call(m, 6, button::kLeft).bx, 0);
  Call(m, 1);
  EXPECT_FALSE(m.Overlay());
}

TEST(MouseDriver, TextPointerMasksGiveABrightWhiteDiamondOnTheCellsBackground) {
  MouseDriver m = Present();
  Call(m, 10, 0, 28672, 3844);
  Call(m, 1);
  m.MoveTo(12, 40);
  const auto overlay = m.Overlay();
  ASSERT_TRUE(overlay);
  const struct {
    ScreenCell under;
    ColorAttribute shown;
  } cases[] = {
      {{'A', 0x1E}, 0x1F},  // yellow on blue: white on blue
      {{' ', 0x07}, 0x0F},  // grey on black: white on black
      {{219, 0x30}, 0x3F},  // black on cyan
      {{'x', 0xC4}, 0x4F},  // blinking: blink and the bright bit masked off, background kept
  };
  for (const auto& c : cases) {
    const ScreenCell shown = PointerCell(c.under, overlay->screenMask, overlay->pointerMask);
    EXPECT_EQ(shown.ch, 4);
    EXPECT_EQ(shown.attr, c.shown) << int(c.under.attr);
  }
}

}  // namespace
}  // namespace krv
