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
  EXPECT_FALSE(t.p.keyboard.AltHeld()) << "an Alt event is taken only when the program waits";
  t.p.Idle();
  EXPECT_TRUE(t.p.keyboard.AltHeld());
  t.p.keyboard.ClearTypeAhead();
  t.p.keyboard.ClearAlt();
  t.p.Idle();
  EXPECT_EQ(t.p.keyboard.TakeKey(), ExtendedKey(scan::kRight));
  EXPECT_EQ(t.p.keyboard.TakeKey(), "\r");
}

// A reader that looks at the Alt flag, then polls a key, sees the chord in
// the flag first, however the input arrives between the two.
TEST(Platform, AnAltChordComesAtAWaitNeverInsideAKeyPoll) {
  test::TestPlatform t;
  t.input.Key("a").Alt("f").Key("b");
  t.p.Pump();
  EXPECT_FALSE(t.p.keyboard.AltHeld());
  EXPECT_EQ(t.p.keyboard.TakeKey(), "a");
  EXPECT_EQ(t.p.keyboard.TakeKey(), "");
  t.p.Pump();
  EXPECT_FALSE(t.p.keyboard.AltHeld()) << "still waiting for a wait";
  t.p.Idle();
  EXPECT_TRUE(t.p.keyboard.AltHeld());
  EXPECT_FALSE(t.p.keyboard.HasKey()) << "what came after the chord waits for the next wait";
  t.p.Idle();
  EXPECT_EQ(t.p.keyboard.TakeKey(), "b");
}

// At 70x20 the terminal shows only the request to enlarge it: keys, clicks
// and Alt must not act on a screen nobody can see, and must not be lost.
// A terminal that changed size may have moved its lines even where the size
// came back to what it was: the display draws everything again.
TEST(Platform, AChangeOfSizeMakesTheDisplayDrawTheWholeScreen) {
  struct Forgetting : Display {
    void Flush(Console&, const std::optional<PointerOverlay>&) override {}
    void Bell() override {}
    void Forget() override { ++forgets; }
    int forgets = 0;
  } display;
  test::TestPlatform t;
  Platform p{t.clock, t.input, display, t.speaker, t.printer, t.launcher};
  InputEvent resize;
  resize.kind = InputEvent::Kind::kResize;
  t.input.Key("a", 10).Event(resize, 10).Key("b", 10);
  p.Idle();
  EXPECT_EQ(display.forgets, 0);
  p.Idle();
  p.Idle();
  EXPECT_EQ(display.forgets, 1);
  EXPECT_TRUE(t.input.Done());
}

TEST(Platform, InputWaitsWhileTheScreenCannotBeSeen) {
  test::TestPlatform t;
  t.display.showing = false;
  t.input.Alt("f", 10).Key("d", 10).Key("\r", 10).Click(button::kLeft, 5, 5, 10);
  InputEvent resize;
  resize.kind = InputEvent::Kind::kResize;
  t.input.Event(resize, 10);
  for (int i = 0; i < 20; ++i) {
    t.p.Idle();
    EXPECT_FALSE(t.p.keyboard.AltHeld());
    EXPECT_FALSE(t.p.keyboard.HasKey());
    EXPECT_EQ(HeldButtons(t.p), 0);
  }
  EXPECT_TRUE(t.input.Done());
  EXPECT_TRUE(t.p.resized) << "a change of size is noted at once";
  const double before = t.clock.NowMs();
  t.p.Idle();
  EXPECT_GT(t.clock.NowMs(), before) << "the wait still waits: no busy loop";

  t.display.showing = true;
  t.p.Idle();
  EXPECT_TRUE(t.p.keyboard.AltHeld());
  t.p.keyboard.ClearAlt();
  t.p.Idle();
  EXPECT_EQ(t.p.keyboard.TakeKey(), "f");
  EXPECT_EQ(t.p.keyboard.TakeKey(), "d");
  EXPECT_EQ(t.p.keyboard.TakeKey(), "\r");
  EXPECT_EQ(HeldButtons(t.p), 1);
  t.p.Idle();
  EXPECT_EQ(HeldButtons(t.p), 0);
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
