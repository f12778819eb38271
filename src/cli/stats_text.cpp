#include "cli/stats_text.h"

#include "analysis/number_text.h"

namespace krv {
namespace {

std::string PValueText(double p) {
  if (p < 0.0001) return "p < 0.0001";
  return "p = " + FixedText(p, 4);
}

}  // namespace

std::vector<std::string> StatisticsSentences(const DrawingStatistics& stats, bool digitGame) {
  std::vector<std::string> lines;
  for (const UniformityTest& test : stats.tests) {
    std::string line =
        digitGame ? "Uniformity of position " + std::to_string(test.position) + ": chi-square "
                  : std::string("Uniformity: chi-square ");
    line += FixedText(test.statistic, 2);
    if (!digitGame) line += " (corrected for drawing without replacement)";
    line += ", " + std::to_string(test.degreesOfFreedom) + " degrees of freedom, " +
            PValueText(test.pValue);
    lines.push_back(std::move(line));
  }
  const double expected = stats.numbers.empty() ? 0 : stats.numbers.front().expected;
  if (expected < 5) {
    lines.emplace_back(
        "With fewer than 5 expected drawings of each number the test is only a rough guide.");
  }
  lines.emplace_back(kNoMemory);
  return lines;
}

}  // namespace krv
