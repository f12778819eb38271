// The printed 3- and 4-digit analyses as report text: header, the two
// centred title lines with their dashes, the sets and the closing lines.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/digit_sets.h"

namespace krv {

// The 3-digit report: the three methods side by side, one line per set.
std::string ThreeDigitReport(std::string_view databaseName, const DigitChoice& item,
                             const std::array<std::vector<DigitSet>, 3>& methods);

// The 4-digit report: one set per line.
std::string FourDigitReport(std::string_view databaseName, const DigitChoice& item,
                            const std::vector<DigitSet>& sets);

}  // namespace krv
