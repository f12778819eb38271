// Whole screens compared with golden files kept beside the test, in its
// folder's golden/ as NAME.screen: the 25 text rows as UTF-8, then the 25
// attribute rows (two hex digits a cell, as RowAttributes gives them), then
// a line "light ROW COL" for each cell shown on a light background. Run the
// tests with KRV_UPDATE_GOLDEN=1 to write the files afresh from the code
// (then read the changes before committing them); nothing else writes them.
#pragma once

#include <filesystem>
#include <string>

#include "platform/console.h"

namespace krv::test {

// The golden text of a screen, in the file's form.
std::string ScreenGoldenText(const Console& console);

// Fails the current test at the first row that differs from the golden file
// goldenFolder/name.screen, showing both rows and the whole screen.
void ExpectScreenGolden(const std::string& goldenFolder, const std::string& name,
                        const Console& console);

}  // namespace krv::test

// The screen against golden/NAME.screen in the folder of the calling test.
#define KRV_EXPECT_SCREEN(console, name) \
  ::krv::test::ExpectScreenGolden(       \
      (std::filesystem::path(__FILE__).parent_path() / "golden").string(), (name), (console))
