// Times the work done after loading for the hit chart and the 3-digit
// analysis of a 100,000-drawing 3-digit file: the chart's window, cells and
// report text; the counting of every drawing, the four rankings, the sets
// and the report text. The file is written and read once in the current
// folder, as the commands read it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "analysis/digit_report.h"
#include "analysis/digit_sets.h"
#include "analysis/hit_chart.h"
#include "data/files.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDrawings = 100000;
constexpr int kRounds = 21;
constexpr double kGoalMs = 16.0;

void WriteDatabase(const char* name) {
  std::mt19937 random(1997);
  std::string text;
  for (int i = 0; i < kDrawings; ++i) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d%02d%02d", 1800 + i / 336, 1 + i / 28 % 12, 1 + i % 28);
    std::string digits;
    for (int d = 0; d < 3; ++d) digits += static_cast<char>('0' + random() % 10);
    krv::AppendDrawingLine(text, krv::Drawing{date, digits});
  }
  std::FILE* file = std::fopen((std::string(name) + ".KRV").c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

template <typename Work>
void Time(const char* what, Work work) {
  std::vector<double> ms;
  size_t bytes = 0;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    bytes = work();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-44s best %7.3f ms  median %7.3f ms  (%zu bytes)  %s\n", what, ms.front(),
              ms[ms.size() / 2], bytes, ms[ms.size() / 2] < kGoalMs ? "under 16 ms" : "OVER GOAL");
}

}  // namespace

int main() {
  WriteDatabase("BIG3");
  const auto loadStart = Clock::now();
  const std::vector<krv::Drawing> drawings = krv::ReadDrawings("BIG3");
  std::vector<std::string> numbers;
  numbers.reserve(drawings.size());
  for (const krv::Drawing& drawing : drawings) numbers.push_back(drawing.numbers);
  const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
  std::printf("%zu drawings loaded in %.1f ms (not counted below)\n", drawings.size(), loadMs);

  Time("hit chart (last 25 of 100,000)",
       [&] { return krv::DigitHitChartReport("BIG3", 3, drawings)->size(); });
  for (int item : {5, 6}) {
    const krv::DigitChoice choice = krv::ChosenDigitItem(3, item);
    const std::string what = std::string("3-digit analysis of all 100,000, ") +
                             (choice.crissCross ? "criss cross" : "five sets");
    Time(what.c_str(), [&] {
      return krv::ThreeDigitReport("BIG3", choice,
                                   krv::AnalyzeThreeDigits(numbers, kDrawings, choice))
          .size();
    });
  }
  std::remove("BIG3.KRV");
  return 0;
}
