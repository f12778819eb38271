// The sentences under the statistics of krv stats: the uniformity test of
// the counts and what it does not mean, shared by the text and the HTML
// report.
#pragma once

#include <string>
#include <vector>

#include "analysis/number_statistics.h"

namespace krv {

inline constexpr char kNoMemory[] = "Past frequencies do not change the odds of the next drawing.";

// One line per test ("Uniformity: chi-square 57.20 (corrected for drawing
// without replacement), 58 degrees of freedom, p = 0.5041"), the warning
// when fewer than 5 drawings of each number are expected, then kNoMemory.
std::vector<std::string> StatisticsSentences(const DrawingStatistics& stats, bool digitGame);

}  // namespace krv
