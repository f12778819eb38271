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

TEST(Keyboard, ASecondChordPushesTheFirstLetterIntoTheQueue) {
  Keyboard k;
  k.PushAltChord("f");
  k.PushAltChord("o");
  EXPECT_EQ(k.TakeKey(), "f");
  k.ClearAlt();
  EXPECT_EQ(k.TakeKey(), "o");
}

}  // namespace
}  // namespace krv
