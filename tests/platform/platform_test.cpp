#include "platform/platform.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace krv {
namespace {

int HeldButtons(Platform& p) {
  int ax = 3, bx = 0, cx = 0, dx = 0;
  p.Pump();
  p.mouse.Call(ax, bx, cx, dx);
  return bx;
}

TEST(Platform, AClickReportedAtOnceIsSeenHeldUntilTheNextWait) {
  test::TestPlatform t;
  // Press, release and a key arrive together, as a terminal may send them.
  t.input.Press(button::kLeft, 1, 16).Release(button::kLeft, 1, 16).Key("x");
  EXPECT_EQ(HeldButtons(t.p), 1);
  EXPECT_EQ(HeldButtons(t.p), 1) << "polling again without waiting still sees it held";
  EXPECT_FALSE(t.p.keyboard.HasKey()) << "what came after the release waits too";
  t.p.Idle();
  EXPECT_EQ(HeldButtons(t.p), 0);
  EXPECT_EQ(t.p.keyboard.TakeKey(), "x");
  int ax = 6, bx = button::kLeft, cx = 0, dx = 0;
  t.p.mouse.Call(ax, bx, cx, dx);
  EXPECT_EQ(bx, 1);
  EXPECT_EQ(cx, 15 * 8);
}

TEST(Platform, KeysTypedWithAltInOneBatchSurviveTheTypeAheadFlush) {
  test::TestPlatform t;
  t.input.AltTap().Extended(scan::kRight).Key("\r");
  t.p.Pump();
  EXPECT_TRUE(t.p.keyboard.AltHeld());
  t.p.keyboard.ClearTypeAhead();
  t.p.keyboard.ClearAlt();
  t.p.Idle();
  EXPECT_EQ(t.p.keyboard.TakeKey(), ExtendedKey(scan::kRight));
  EXPECT_EQ(t.p.keyboard.TakeKey(), "\r");
}

TEST(Platform, IdleShowsTheScreenAndWaitsOnTheClock) {
  test::TestPlatform t;
  t.p.Idle(40);
  EXPECT_EQ(t.clock.NowMs(), 40);
  EXPECT_EQ(t.display.Flushes(), 1);
  t.p.Delay(8.9);
  EXPECT_NEAR(t.clock.NowMs(), 48.9, 1e-9);
}

}  // namespace
}  // namespace krv
