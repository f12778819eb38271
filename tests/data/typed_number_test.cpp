#include "data/typed_number.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(DataTypedNumber, LeadingNumberWithBlanksIgnored) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"49", 49},   {" 49", 49}, {"4 9", 49}, {"49 ", 49},
                        {"49x7", 49}, {"abc", 0},  {"", 0},     {"1 00", 100},
                        {"-20", -20}, {"+20", 20}, {"x49", 0},  {"99999999", 32767},
                        {"\t15", 15}};
  for (const Case& c : cases) EXPECT_EQ(TypedNumberValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace krv
