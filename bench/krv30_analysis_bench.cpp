// Times what KRV30 does from the key that starts an analysis to the
// analysis on the screen, on databases of 1,000,000 drawings: the
// ten-drawings check (which reads the drawing file), the entries prompt, the
// statistics panel, the display pop-up and the analysis drawn. The prompt's
// keys come at once; the pop-up's flash and explosion wait on purpose, and
// that waiting is reported apart from the work. The peak memory the process
// grew by is reported per drawing.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_database.h"
#include "bench_platform.h"
#include "data/data_folder.h"
#include "database/database_commands.h"
#include "digits/digit_commands.h"
#include "figures.h"
#include "lotto/lotto_analyses.h"
#include "suite/notices.h"
#include "suite/shared_state.h"

namespace {

constexpr int kDrawings = 1000000;
constexpr int kRounds = 5;
// The key to the analysis screen within 400 ms, the animation apart.
constexpr char kKeyGoal[] = "< 400";

// Starts the count of the peak resident memory afresh (Linux keeps it per
// process; writing 5 to clear_refs sets it to the memory in use now).
void ResetPeak() {
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

// The peak resident memory of this process so far, in bytes.
long PeakBytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kb = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kb * 1024;
}

using Analysis = void (*)(krv::Platform&, krv::SharedState&);

void Measure(const std::string& what, const std::string& name, int gameType, Analysis analysis) {
  bench::BenchPlatform bp;
  krv::SharedState state;
  state.selectedName = name;
  state.gameType = static_cast<krv::GameType>(gameType);
  state.highestNumber = gameType <= 4 ? 9 : 49;
  if (!krv::DataFolder::Open(".", state.dataFolder).ok()) return;
  ResetPeak();
  const long before = PeakBytes();
  std::vector<double> work, animation;
  for (int round = 0; round < kRounds; ++round) {
    // The entries (the last 9,999: the most the field takes), Enter; item 1
    // of the pop-up; a key to leave the screen. The whole file is read.
    bp.keys.Add("9999\r\r ");
    const double sleptBefore = bp.clock.SleptMs();
    const std::vector<double> ms = bench::TimeRounds(1, [&] {
      if (krv::CheckTenDrawings(bp.p, state)) analysis(bp.p, state);
      state.checkedDrawings.reset();
    });
    if (!bp.keys.Done() || state.totalEntries != kDrawings) {
      bench::PrintMissing(what, "the analysis did not run through");
      return;
    }
    work.push_back(ms.front());
    animation.push_back(bp.clock.SleptMs() - sleptBefore);
  }
  const long grown = PeakBytes() - before;
  bench::PrintFigure(what + ": the key to the analysis screen, file read included",
                     bench::Summarise(work), "ms", kKeyGoal);
  bench::PrintFigure(what + ": the pop-up's flash and explosion beside it (waited on purpose)",
                     bench::Summarise(animation), "ms", "");
  const double perDrawing = static_cast<double>(grown) / kDrawings;
  bench::PrintFigure(what + ": peak memory grown, per drawing", {perDrawing, perDrawing}, "B",
                     "< 64");
}

// View Numbers In A Database: the file read, the list shown, Esc, the main
// screen again.
void MeasureList(const std::string& name) {
  bench::BenchPlatform bp;
  krv::SharedState state;
  state.selectedName = name;
  state.gameType = krv::GameType::Lotto6;
  state.highestNumber = 49;
  if (!krv::DataFolder::Open(".", state.dataFolder).ok()) return;
  ResetPeak();
  const long before = PeakBytes();
  std::vector<double> work;
  for (int round = 0; round < kRounds; ++round) {
    bp.keys.Add("\x1b");
    work.push_back(bench::TimeRounds(1, [&] { krv::ViewDrawings(bp.p, state); }).front());
    if (!bp.keys.Done()) {
      bench::PrintMissing("KRV30 drawing list", "the list did not take its key");
      return;
    }
  }
  const double perDrawing = static_cast<double>(PeakBytes() - before) / kDrawings;
  const std::string what = "KRV30 drawing list (View Numbers), 1,000,000 drawings";
  bench::PrintFigure(what + ": the key to the list and Esc back, file read included",
                     bench::Summarise(work), "ms", kKeyGoal);
  bench::PrintFigure(what + ": peak memory grown, per drawing", {perDrawing, perDrawing}, "B",
                     "< 64");
}

// Runs one measurement in a child process of its own, so that its peak
// memory is its own and not what an earlier one left behind.
template <typename Work>
void Apart(Work work) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    work();
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
}

}  // namespace

int main() {
  bench::WriteBenchDatabase("BIG6", 0, kDrawings);
  Apart([] {
    Measure("KRV30 6-number analysis to screen, 1,000,000 drawings", "BIG6", 6,
            krv::AnalyzeSixToScreen);
  });
  Apart([] { MeasureList("BIG6"); });
  std::remove("BIG6.KRV");
  bench::WriteBenchDatabase("BIG3", 3, kDrawings);
  Apart([] {
    Measure("KRV30 3-digit analysis to screen, 1,000,000 drawings", "BIG3", 3,
            krv::AnalyzeThreeDigitsToScreen);
  });
  std::remove("BIG3.KRV");
  return 0;
}
