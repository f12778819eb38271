// Times one lotto analysis of a 100,000-drawing 6-number database after it
// is loaded: counting the numbers of every drawing, ranking them and building
// each display choice (the screen layout on the in-memory console and the
// printed report text). The load of the drawing file is timed beside it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/display_choice.h"
#include "analysis/lotto_analysis.h"
#include "analysis/lotto_report.h"
#include "data/game_type.h"
#include "data/records.h"
#include "lotto/analysis_setup.h"
#include "lotto/lotto_displays.h"
#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDrawings = 100000;
constexpr int kRounds = 15;
constexpr int kGameType = 6;
constexpr int kHighest = 49;
constexpr double kGoalMs = 16.0;

// The displays draw into the console only; these stand in for the rest. The
// panels' opening animation waits a few milliseconds a frame on purpose; the
// clock lets that time pass at once, so only the work is timed.
class InstantClock : public krv::Clock {
 public:
  double NowMs() const override { return nowMs_; }
  krv::LocalTime Local() const override { return {}; }
  void SleepMs(double ms) override { nowMs_ += ms; }

 private:
  double nowMs_ = 0;
};
class NoInput : public krv::EventSource {
 public:
  void Wait(int, std::vector<krv::InputEvent>&) override {}
  bool ReportsMouse() const override { return false; }
};
class NoDisplay : public krv::Display {
 public:
  void Flush(krv::Console& console, const std::optional<krv::PointerOverlay>&) override {
    console.ClearDamage();
  }
  void Bell() override {}
};
class NoSpeaker : public krv::Speaker {
 public:
  void Tone(double, double) override {}
  void Off() override {}
  void Bell() override {}
};
class NoPrinter : public krv::Printer {
 public:
  bool Write(std::string_view) override { return true; }
};
class NoLauncher : public krv::Launcher {
 public:
  int RunShell() override { return 0; }
  int RunProgram(const std::vector<std::string>&) override { return 0; }
  bool ReplaceWith(const std::vector<std::string>&) override { return false; }
};

void WriteDatabase(const char* fileName) {
  std::mt19937 random(1997);
  std::string text;
  for (int i = 0; i < kDrawings; ++i) {
    std::vector<int> numbers;
    while (numbers.size() < 6) {
      const int n = 1 + static_cast<int>(random() % kHighest);
      if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    const int day = i % 28 + 1, month = i / 28 % 12 + 1, year = 1700 + i / 336;
    const krv::Drawing drawing{std::to_string(year * 10000 + month * 100 + day),
                               krv::FormatNumbers(krv::GameType::Lotto6, numbers)};
    krv::AppendDrawingLine(text, drawing);
  }
  std::ofstream(fileName, std::ios::binary | std::ios::trunc) << text;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Timing {
  double best, median;
};

template <typename F>
Timing Time(F&& run) {
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) {
    const auto start = Clock::now();
    run();
    times.push_back(Ms(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  return {times.front(), times[times.size() / 2]};
}

}  // namespace

int main() {
  WriteDatabase("BENCH6.KRV");

  std::vector<std::string> numbers;
  const Timing load = Time([&] { numbers = krv::LoadDrawingNumbers("BENCH6"); });
  std::printf("%d drawings of a 6-number game (H = %d), %d rounds each\n",
              static_cast<int>(numbers.size()), kHighest, kRounds);
  std::printf("load (LoadDrawingNumbers): best %.2f ms, median %.2f ms\n\n", load.best,
              load.median);

  InstantClock clock;
  NoInput input;
  NoDisplay display;
  NoSpeaker speaker;
  NoPrinter printer;
  NoLauncher launcher;
  krv::Platform p(clock, input, display, speaker, printer, launcher);

  bool allUnderGoal = true;
  size_t reportBytes = 0;
  std::printf("%-54s %9s %9s\n", "count + rank + display + report, N = every drawing", "best",
              "median");
  for (const krv::DisplayItem& item : krv::LottoDisplayItems(kGameType)) {
    const Timing t = Time([&] {
      const krv::LottoAnalysis analysis =
          krv::AnalyzeLotto(numbers, kDrawings, kGameType, kHighest, item.pickSize);
      krv::ShowLottoDisplay(p, analysis, 0);
      reportBytes += krv::LottoReportText("BENCH6", analysis).size();
    });
    allUnderGoal = allUnderGoal && t.median < kGoalMs;
    std::printf("%-54s %6.2f ms %6.2f ms\n", std::string(item.text).c_str(), t.best, t.median);
  }
  std::printf("\ngoal: under %.0f ms per analysis after loading: %s (load %.2f ms beside it)\n",
              kGoalMs, allUnderGoal ? "met" : "NOT met", load.median);
  std::remove("BENCH6.KRV");
  return reportBytes > 0 && allUnderGoal ? 0 : 1;
}
