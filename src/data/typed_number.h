// The numeric value of a text the user typed: the number formed by its
// leading numeric part, blanks ignored wherever they stand ("4 9" and " 49"
// are both 49), 0 when it does not begin with a number.
#pragma once

#include <string_view>

namespace krv {

int TypedNumberValue(std::string_view text);

}  // namespace krv
