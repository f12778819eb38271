// The CP437 to Unicode table.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace krv {
namespace {

TEST(Cp437, EveryCodeHasOneGlyphAndNoTwoCodesShareOne) {
  std::map<std::uint32_t, int> seen;
  for (int code = 1; code <= 255; ++code) {
    const auto glyph = Cp437ToUtf8(static_cast<unsigned char>(code));
    ASSERT_FALSE(glyph.empty()) << code;
    const auto cp = static_cast<std::uint32_t>(Cp437CodePoint(static_cast<unsigned char>(code)));
    EXPECT_GE(cp, 32u) << "code " << code << " would draw as a control character";
    const auto [it, fresh] = seen.emplace(cp, code);
    EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code << " share U+" << std::hex
                       << cp;
  }
  EXPECT_EQ(Cp437ToUtf8(0), " ");
}

TEST(Cp437, KnownGlyphs) {
  const std::pair<int, const char*> cases[] = {
      {4, "♦"},   {7, "•"},   {16, "►"},  {24, "↑"},  {25, "↓"},  {30, "▲"},  {31, "▼"},
      {65, "A"},  {127, "⌂"}, {130, "é"}, {176, "░"}, {177, "▒"}, {178, "▓"}, {179, "│"},
      {196, "─"}, {201, "╔"}, {205, "═"}, {187, "╗"}, {186, "║"}, {219, "█"}, {220, "▄"},
      {223, "▀"}, {181, "╡"}, {198, "╞"}, {227, "π"}, {254, "■"},
  };
  for (const auto& [code, glyph] : cases) {
    EXPECT_EQ(Cp437ToUtf8(static_cast<unsigned char>(code)), glyph) << code;
  }
}

TEST(Cp437, RoundTripsThroughUnicode) {
  for (int code = 1; code <= 255; ++code) {
    const auto back = Cp437FromCodePoint(Cp437CodePoint(static_cast<unsigned char>(code)));
    ASSERT_TRUE(back) << code;
    EXPECT_EQ(*back, code);
  }
  EXPECT_FALSE(Cp437FromCodePoint(U'€'));
  EXPECT_EQ(Utf8ToCp437("╔═╗ é€"), std::string("\xC9\xCD\xBB \x82?"));
}

}  // namespace
}  // namespace krv
