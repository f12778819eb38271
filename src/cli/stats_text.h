// The sentences under the statistics of krv stats: the uniformity tests of
// the counts, why a test gives no p-value, and what the counts do not mean,
// shared by the text and the HTML report.
#pragma once

#include <string>
#include <vector>

#include "analysis/number_statistics.h"

namespace krv {

inline constexpr char kNoMemory[] = "Past frequencies do not change the odds of the next drawing.";

// Why a test gives no p-value; empty when it gives one.
std::string NoTestReason(const UniformityTest& test);

// "chi-square 12.30<correction>, 41 degrees of freedom, p = 0.9900"; in
// place of the p-value why there is none.
std::string TestText(const UniformityTest& test, const char* correction);

// One line per test of the main numbers ("Uniformity: chi-square 57.20
// (corrected for drawing without replacement), 58 degrees of freedom,
// p = 0.5041"; for digit games one per position).
std::vector<std::string> TestSentences(const DrawingStatistics& stats, bool digitGame);

// The test lines, then kNoMemory.
std::vector<std::string> StatisticsSentences(const DrawingStatistics& stats, bool digitGame);

}  // namespace krv
