#include "platform/console.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace krv {
namespace {

using test::RowAttributes;
using test::RowText;

TEST(Console, PrintsInCurrentColoursAndLeavesCursorBehindText) {
  Console c;
  c.SetColor(14, 1);
  c.Locate(3, 10);
  c.Print("Hi", false);
  EXPECT_EQ(RowText(c, 3, 10, 2), "Hi");
  EXPECT_EQ(RowAttributes(c, 3, 10, 2), "1E1E");
  EXPECT_EQ(c.CursorRow(), 3);
  EXPECT_EQ(c.CursorCol(), 12);
  c.SetColor(30);  // blinking yellow keeps the background
  c.Print("!", true);
  EXPECT_EQ(RowAttributes(c, 3, 12, 1), "9E");
  EXPECT_EQ(c.CursorRow(), 4);
  EXPECT_EQ(c.CursorCol(), 1);
}

TEST(Console, EndingTheLineOnTheBottomRowScrollsOnlyThePrintArea) {
  Console c;
  c.Locate(1, 1);
  c.Print("menu", false);
  c.SetPrintArea(2, 4);
  for (const char* line : {"a", "b", "c", "d"}) c.Print(line, true);
  EXPECT_EQ(RowText(c, 1, 1, 4), "menu");
  EXPECT_EQ(RowText(c, 2, 1, 1), "c");
  EXPECT_EQ(RowText(c, 3, 1, 1), "d");
  EXPECT_EQ(RowText(c, 4, 1, 1), " ");
  EXPECT_EQ(c.CursorRow(), 4);
}

TEST(Console, TextEndingOnColumn80OfTheLastRowDoesNotScroll) {
  Console c;
  c.Locate(25, 71);
  c.Print("0123456789", false);
  EXPECT_EQ(RowText(c, 25, 71, 10), "0123456789");
  c.Locate(25, 1);
  c.Print("x", false);
  EXPECT_EQ(RowText(c, 25, 71, 10), "0123456789");
}

TEST(Console, ClearPrintAreaUsesCurrentBackgroundAndHomesCursor) {
  Console c;
  c.Print("keep", false);
  c.SetPrintArea(2, 25);
  c.SetColor(7, 1);
  c.Locate(10, 10);
  c.Print("gone", false);
  c.ClearPrintArea();
  EXPECT_EQ(RowText(c, 1, 1, 4), "keep");
  EXPECT_EQ(RowText(c, 10, 10, 4), "    ");
  EXPECT_EQ(RowAttributes(c, 25, 80, 1), "17");
  EXPECT_EQ(c.CursorRow(), 2);
  EXPECT_EQ(c.CursorCol(), 1);
}

TEST(Console, WritesOutsideTheScreenAreDropped) {
  Console c;
  c.ClearDamage();
  c.Put(0, 5, 'x', 7);
  c.Put(26, 5, 'x', 7);
  c.Put(5, 81, 'x', 7);
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_FALSE(c.RowDamaged(r));
  c.Put(5, 80, 'x', 7);
  EXPECT_TRUE(c.RowDamaged(5));
}

}  // namespace
}  // namespace krv
