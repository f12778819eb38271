// The keyboard queue and the Alt model.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(Keyboard, AltChordLetterSurvivesClearTypeAheadAndArrivesAfterClearAlt) {
  Keyboard k;
  k.PushKey("x");
  k.PushAltChord("f");
  EXPECT_TRUE(k.AltHeld());
  k.ClearTypeAhead();
  EXPECT_FALSE(k.HasKey());  // the letter waits aside while Alt is held
  k.ClearAlt();
  EXPECT_FALSE(k.AltHeld());
  EXPECT_EQ(k.TakeKey(), "f");
  EXPECT_EQ(k.TakeKey(), "");
}

TEST(Keyboard, LetterComesBeforeKeysTypedAfterIt) {
  Keyboard k;
  k.PushAltChord("f");
  k.PushKey(ExtendedKey(scan::kDown));
  k.ClearAlt();
  EXPECT_EQ(k.TakeKey(), "f");
  EXPECT_EQ(k.TakeKey(), ExtendedKey(scan::kDown));
}

TEST(Keyboard, F10IsATapOfAltWithNoLetter) {
  Keyboard k;
  k.TapAlt();
  EXPECT_TRUE(k.AltHeld());
  k.ClearAlt();
  EXPECT_FALSE(k.AltHeld());
  EXPECT_FALSE(k.HasKey());
}

TEST(Keyboard, ChordsTypedInARowAllWaitForTheMenuBar) {
  Keyboard k;
  k.PushAltChord("f");
  k.PushAltChord("o");
  k.ClearTypeAhead();
  k.ClearAlt();
  EXPECT_EQ(k.TakeKey(), "f");
  EXPECT_EQ(k.TakeKey(), "o");
}

// A screen that reads keys but not the Alt flag (a date prompt, a list)
// comes to the chord: nothing happens, and the flag cannot open a menu later.
TEST(Keyboard, AKeyReaderDropsAChordAndTheFlagGoesWithIt) {
  Keyboard k;
  k.PushAltChord("r");
  k.PushKey("\x1b");
  EXPECT_EQ(k.TakeKey(), "\x1b");
  EXPECT_FALSE(k.AltHeld());
  EXPECT_EQ(k.TakeKey(), "");

  k.TapAlt();  // F10 read as a key is the F10 key
  EXPECT_EQ(k.TakeKey(), ExtendedKey(scan::kF10));
  EXPECT_FALSE(k.AltHeld());
}

TEST(Keyboard, DroppingChordsLeavesKeysAndTheAltKeyItself) {
  Keyboard k;
  k.PushKey("x");
  k.PushAltChord("o");
  k.TapAlt();
  k.DropAltChords();
  EXPECT_FALSE(k.AltHeld());
  EXPECT_EQ(k.TakeKey(), "x");

  k.PressAlt();
  k.DropAltChords();
  EXPECT_TRUE(k.AltHeld()) << "the Alt key is still down";
  k.ReleaseAlt();
  EXPECT_FALSE(k.AltHeld());
  k.PressAlt();
  k.ClearAlt();  // the menu bar lowers the flag of the press that opened it
  EXPECT_FALSE(k.AltHeld());
}

TEST(Keyboard, ChordsTypedWhileTheMenuBarRunsStayForTheMenus) {
  Keyboard k;
  k.MenuBarRunning(true);
  k.PushAltChord("o");  // during the closing flash, whose wait reads keys
  k.PushKey("q");
  EXPECT_EQ(k.TakeKey(), "q");
  EXPECT_TRUE(k.AltHeld());
  k.MenuBarRunning(false);
  k.PushAltChord("r");  // typed while the command ran
  k.DropAltChords();
  EXPECT_TRUE(k.AltHeld());
  k.ClearAlt();
  EXPECT_EQ(k.TakeKey(), "o");
  EXPECT_EQ(k.TakeKey(), "");
}

}  // namespace
}  // namespace krv
