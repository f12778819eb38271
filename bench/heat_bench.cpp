// Times hot and cold and the average positions of 100,000-drawing
// databases, the load apart from the work after it: the counts of every
// number or digit over all drawings with their limits and labels, as
// TEPIDAR rates them, and the position table of every drawing, as MIDPOINT
// shows it. The files are written in the current folder and read as the
// programs read them.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "analysis/heat.h"
#include "analysis/positions.h"
#include "bench_database.h"
#include "data/data_folder.h"
#include "data/files.h"
#include "data/game_type.h"
#include "figures.h"

namespace {

constexpr int kRounds = 21;
// The work after loading within one frame of 60 Hz; a load within the tenth
// of a second a person does not notice as waiting.
constexpr char kWorkGoal[] = "< 16";
constexpr char kLoadGoal[] = "< 100";

std::vector<std::string> TimedLoad(const krv::DataFolder& folder, const std::string& what,
                                   const std::string& name) {
  std::vector<std::string> numbers;
  const std::vector<double> ms = bench::TimeRounds(kRounds, [&] {
    numbers.clear();
    for (krv::Drawing& drawing : krv::ReadDrawings(folder, name)) {
      numbers.push_back(std::move(drawing.numbers));
    }
  });
  bench::PrintFigure(what, bench::Summarise(ms), "ms", kLoadGoal);
  return numbers;
}

// Every value's count, the limits and every value's label.
int RateAll(krv::GameType type, const std::vector<std::string>& numbers, int first, int last) {
  const std::vector<int> counts = krv::CountHeat(type, numbers, last);
  const krv::HeatLimits limits = krv::HeatLimitsOf(counts, first, last);
  int hot = 0;
  for (int value = first; value <= last; ++value) {
    hot += krv::LabelOf(counts[value], limits) == krv::HeatLabel::kHot;
  }
  return hot;
}

template <typename Work>
void Figure(const std::string& what, Work work) {
  long checks = 0;
  const std::vector<double> ms = bench::TimeRounds(kRounds, [&] { checks += work(); });
  if (checks == 0) {
    bench::PrintMissing(what, "nothing was computed");
    return;
  }
  bench::PrintFigure(what, bench::Summarise(ms), "ms", kWorkGoal);
}

}  // namespace

int main() {
  bench::WriteBenchDatabase("HEAT3", 3);
  bench::WriteBenchDatabase("HEAT6", 0);
  krv::DataFolder folder;
  if (!krv::DataFolder::Open(".", folder).ok()) return 1;

  const std::vector<std::string> three =
      TimedLoad(folder, "load for hot and cold: 100,000 drawings of a 3-digit game", "HEAT3");
  Figure("hot and cold of a 3-digit game: all 100,000 counted, rated",
         [&] { return 1 + RateAll(krv::GameType::Digit3, three, 0, 9); });
  Figure("average positions of a 3-digit game: all 100,000",
         [&] { return krv::AveragePositions(krv::GameType::Digit3, three).drawings; });

  const std::vector<std::string> six =
      TimedLoad(folder, "load for hot and cold: 100,000 drawings of a 6-number game", "HEAT6");
  Figure("hot and cold of a 6-number game (H = 49): all 100,000 counted, rated",
         [&] { return 1 + RateAll(krv::GameType::Lotto6, six, 1, 49); });
  Figure("average positions of a 6-number game: all 100,000",
         [&] { return krv::AveragePositions(krv::GameType::Lotto6, six).drawings; });

  std::remove("HEAT3.KRV");
  std::remove("HEAT6.KRV");
  return 0;
}
