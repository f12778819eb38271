#include "digits/print_confirm_box.h"

#include "digit_fixture.h"

namespace krv {
namespace {

using PrintConfirmBoxTest = DigitCommandTest;

TEST_F(PrintConfirmBoxTest, AsksToMakeSureThePrinterIsReadyAndAnyKeyPrints) {
  MakeDatabase("PICK3", 3, "9", {"123"});
  t.input.Extended(scan::kDown, 200);  // an extended key confirms too
  EXPECT_TRUE(PrintConfirmBox(t.p, state));

  EXPECT_EQ(Row(11, 14, 54), "╔" + Repeat("═", 52) + "╗");
  EXPECT_EQ(Row(15, 14, 54), "╚" + Repeat("═", 52) + "╝");
  EXPECT_EQ(Attrs(11, 14, 54), Repeat("70", 54));
  EXPECT_EQ(Attrs(12, 68, 2), "0000");
  EXPECT_EQ(Attrs(16, 16, 54), Repeat("00", 54));
  EXPECT_EQ(Row(12, 18, 46), "Make sure printer   |   Press ANY KEY to Print");
  EXPECT_EQ(Row(13, 18, 46), "is:  ► POWERED UP   |   ----------------------");
  EXPECT_EQ(Row(14, 18, 46), "     ► ON LINE      |    or <ESC> key to EXIT ");
  EXPECT_EQ(Attrs(12, 18, 21), Repeat("7F", 21));
  EXPECT_EQ(Attrs(12, 42, 22), Repeat("FF", 22));  // blinking bright white
  EXPECT_EQ(Attrs(13, 42, 22), Repeat("7F", 22));
  EXPECT_EQ(Attrs(14, 42, 21), Repeat("74", 21));
}

TEST_F(PrintConfirmBoxTest, EscapeMeansDoNotPrintAndTheMouseIsNotRead) {
  MakeDatabase("PICK3", 3, "9", {"123"});
  t.input.Click(0, 12, 50, 100);
  Escape();
  EXPECT_FALSE(PrintConfirmBox(t.p, state));
  EXPECT_TRUE(t.input.Done());
}

TEST_F(PrintConfirmBoxTest, WithNoSelectionTheBoxStaysEmptyAndNoKeyIsRead) {
  AnyKey();
  EXPECT_FALSE(PrintConfirmBox(t.p, state));
  EXPECT_EQ(Row(12, 15, 52), std::string(52, ' '));
  EXPECT_EQ(Row(11, 14, 1), "╔");
  EXPECT_FALSE(t.input.Done());
}

}  // namespace
}  // namespace krv
