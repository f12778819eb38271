// What every benchmark program of bench/ reports: each figure as the best
// and the median of its rounds, with its goal, one line a figure in the form
// bench/run gathers into its table:
//
//   FIGURE <TAB> name <TAB> best <TAB> median <TAB> unit <TAB> goal
//
// goal is empty for a reference (a figure others are measured against),
// "< 16" for a bound in the figure's unit, "< NAME" to stay below the median
// of the figure NAME of the same run, and "< 1.5 x NAME" for a multiple of
// it. A figure that could not be measured is a line
//
//   MISSING <TAB> name <TAB> reason
//
// Everything else a program prints is for people and ends up in the log.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Summary {
  double best = 0;
  double median = 0;
};

// The smallest and the middle of the samples (the upper middle of an even
// count).
inline Summary Summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  return {samples.front(), samples[samples.size() / 2]};
}

// Runs work the given number of rounds and returns each round's time in
// milliseconds.
template <typename Work>
std::vector<double> TimeRounds(int rounds, Work&& work) {
  std::vector<double> ms;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  return ms;
}

inline void PrintFigure(std::string_view name, const Summary& summary, std::string_view unit,
                        std::string_view goal) {
  std::printf("FIGURE\t%.*s\t%.6g\t%.6g\t%.*s\t%.*s\n", static_cast<int>(name.size()), name.data(),
              summary.best, summary.median, static_cast<int>(unit.size()), unit.data(),
              static_cast<int>(goal.size()), goal.data());
  std::fflush(stdout);
}

inline void PrintMissing(std::string_view name, std::string_view reason) {
  std::printf("MISSING\t%.*s\t%.*s\n", static_cast<int>(name.size()), name.data(),
              static_cast<int>(reason.size()), reason.data());
  std::fflush(stdout);
}

}  // namespace bench
