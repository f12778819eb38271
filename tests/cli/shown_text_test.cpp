// Text from files as the terminal and the messages get it.
#include "cli/shown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv {
namespace {

TEST(CliShownText, ControlCharactersAndBytesThatAreNotUtf8AreShownAsHex) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"LOTTO6-49", "LOTTO6-49"},
      {"a\tb\x7f", "a\\x09b\\x7f"},
      {"\x1b[31m", "\\x1b[31m"},
      {"\xc2\x85\xc2\x9b", "\\xc2\\x85\\xc2\\x9b"},                      // C1 controls NEL and CSI
      {"\xc2\xa0\xc3\x84\xe2\x82\xac", "\xc2\xa0\xc3\x84\xe2\x82\xac"},  // NBSP, Ä, €
      {"\xf0\x9f\x8e\xb2", "\xf0\x9f\x8e\xb2"},                          // a four-byte character
      {"\xc0\xaf", "\\xc0\\xaf"},                                        // an overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                               // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                      // above U+10FFFF
      {"\xe2\x82", "\\xe2\\x82"},                                        // cut short
      {"\x80x", "\\x80x"},  // a stray continuation byte
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
  EXPECT_EQ(VisibleText("a\r\n\f\x1b", "\r\n\f"), "a\r\n\f\\x1b");
}

TEST(CliShownText, LongNamesAreCutAtACharacterEnd) {
  EXPECT_EQ(ShownName(std::string(120, 'a')), std::string(120, 'a'));
  EXPECT_EQ(ShownName(std::string(121, 'a')), std::string(120, 'a') + "...");
  std::string euros;
  for (int i = 0; i < 50; ++i) euros += "\xe2\x82\xac";  // 150 bytes, 3 a character
  EXPECT_EQ(ShownName(euros), euros.substr(0, 120) + "...");
  EXPECT_EQ(ShownName("x" + euros), ("x" + euros).substr(0, 118) + "...");
  // Control characters in the part shown are shown as hex.
  EXPECT_EQ(ShownName("\x1b" + std::string(200, 'b')), "\\x1b" + std::string(119, 'b') + "...");
}

}  // namespace
}  // namespace krv
