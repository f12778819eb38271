#include "cli/stats_text.h"

#include "analysis/number_text.h"

namespace krv {
namespace {

std::string PValueText(double p) {
  if (p < 0.0001) return "p < 0.0001";
  return "p = " + FixedText(p, 4);
}

}  // namespace

std::string NoTestReason(const UniformityTest& test) {
  if (test.holds) return {};
  if (test.degreesOfFreedom < 1) return "only one number can be drawn";
  return "each number is expected " + FixedText(test.expected, 2) +
         " times, and the chi-square test needs at least " + FixedText(kFewestExpectedForTest, 0) +
         "; take more drawings";
}

std::string TestText(const UniformityTest& test, const char* correction) {
  if (test.degreesOfFreedom < 1) return "no test: " + NoTestReason(test);
  std::string text = "chi-square " + FixedText(test.statistic, 2) + correction + ", " +
                     std::to_string(test.degreesOfFreedom) + " degrees of freedom";
  return text +
         (test.holds ? ", " + PValueText(test.pValue) : "; no p-value: " + NoTestReason(test));
}

std::vector<std::string> TestSentences(const DrawingStatistics& stats, bool digitGame) {
  std::vector<std::string> lines;
  lines.reserve(stats.tests.size());
  for (const UniformityTest& test : stats.tests) {
    lines.push_back(
        digitGame
            ? "Uniformity of position " + std::to_string(test.position) + ": " + TestText(test, "")
            : "Uniformity: " + TestText(test, " (corrected for drawing without replacement)"));
  }
  return lines;
}

std::vector<std::string> StatisticsSentences(const DrawingStatistics& stats, bool digitGame) {
  std::vector<std::string> lines = TestSentences(stats, digitGame);
  lines.emplace_back(kNoMemory);
  return lines;
}

}  // namespace krv
