#include <string>
#include <vector>

#include "analysis/golden.h"
#include "digit_fixture.h"
#include "digits/digit_commands.h"

namespace krv {
namespace {

class ListingTest : public DigitCommandTest {
 protected:
  // The twelve drawings of the golden listing, 3 to 14 March 1997.
  void MakePick3() {
    const std::vector<std::string> numbers = {"047", "385", "112", "900", "736", "218",
                                              "554", "069", "471", "333", "802", "615"};
    std::vector<std::string> dates;
    for (int day = 3; day <= 14; ++day)
      dates.push_back("199703" + std::string(day < 10 ? "0" : "") + std::to_string(day));
    MakeDatabase("PICK3", 3, "9", numbers, dates);
  }
};

TEST_F(ListingTest, PrintsTheGoldenListingAfterTheKey) {
  MakePick3();
  AnyKey();
  PrintDatabaseListing(t.p, state);
  test::ExpectGolden("listing_pick3_12.txt", t.printer.Bytes());
  EXPECT_TRUE(t.input.Done());
}

TEST_F(ListingTest, EscapeInTheBoxPrintsNothing) {
  MakePick3();
  Escape();
  PrintDatabaseListing(t.p, state);
  EXPECT_EQ(t.printer.Bytes(), "");
}

TEST_F(ListingTest, WithoutASelectionTheMessageWaitsForAKeyAndNothingIsPrinted) {
  t.input.Click(0, 13, 40, 200);
  PrintDatabaseListing(t.p, state);
  EXPECT_EQ(Row(12, 20, 41), "NO LOTTERY DATABASE IS CURRENTLY SELECTED");
  EXPECT_EQ(Row(13, 20, 40), "            Press Any Key to            ");
  EXPECT_EQ(Row(14, 20, 40), "          Return to Main Menu!          ");
  EXPECT_EQ(Attrs(12, 20, 41), Repeat("70", 41));
  EXPECT_TRUE(t.input.Done());
  EXPECT_EQ(t.printer.Bytes(), "");
}

TEST_F(ListingTest, APrinterNotReadyShowsTheNoticeAndTheListingGoesOnComplete) {
  MakePick3();
  AnyKey();
  t.printer.FailNextWrites(1);
  AnyKey();  // the key of the notice
  PrintDatabaseListing(t.p, state);
  EXPECT_TRUE(t.display.EverShown("PRINTER NOT READY"));
  EXPECT_EQ(t.printer.FailedWrites(), 1);
  test::ExpectGolden("listing_pick3_12.txt", t.printer.Bytes());
}

// A printer that never gets ready (a folder that does not exist): Esc at
// the notice ends the listing, the selection kept.
TEST_F(ListingTest, EscAtAPrinterThatNeverGetsReadyEndsTheListing) {
  MakePick3();
  const SharedState before = state;
  AnyKey();
  t.printer.FailNextWrites(1000000);
  for (int i = 0; i < 3; ++i) AnyKey();  // three retries
  Escape();
  PrintDatabaseListing(t.p, state);
  EXPECT_TRUE(t.input.Done());
  EXPECT_EQ(t.printer.FailedWrites(), 4);
  EXPECT_EQ(t.printer.Bytes(), "");
  EXPECT_EQ(state, before);
  EXPECT_FALSE(OnScreen("PRINTER NOT READY"));
}

TEST_F(ListingTest, AMissingDrawingFileIsCreatedAndListedEmpty) {
  state.selectedName = "NEW";
  state.gameType = GameType::Digit3;
  AnyKey();
  PrintDatabaseListing(t.p, state);
  EXPECT_TRUE(Exists("NEW.KRV"));
  EXPECT_NE(t.printer.Bytes().find("NEW database list complete!\r\n\f"), std::string::npos);
}

}  // namespace
}  // namespace krv
