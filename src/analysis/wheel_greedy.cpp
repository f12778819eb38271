#include "analysis/wheel_greedy.h"

#include <algorithm>

#include "analysis/wheel_cover.h"
#include "analysis/wheel_search.h"

namespace krv {

GreedyResult GreedyWheel(const WheelShape& shape, uint64_t seed, const GreedyLimits& limits) {
  CoverCounts counts(shape);
  WheelRandom random(seed);
  GreedyResult result;
  std::vector<Ticket>& wheel = result.tickets;
  const int m = shape.guarantee.drawn, t = shape.guarantee.match;
  std::vector<int> set(static_cast<size_t>(m));
  while (counts.UncoveredCount() > 0) {
    if (wheel.size() >= limits.mostTickets) {
      result.end = GreedyEnd::kTooManyTickets;
      return result;
    }
    if (std::chrono::steady_clock::now() >= limits.deadline) {
      result.end = GreedyEnd::kOutOfTime;
      return result;
    }
    ColexUnrank(counts.UncoveredAt(random.Below(counts.UncoveredCount())), m, set);
    // T numbers of the set, chosen at random.
    std::vector<int> pool = set;
    Ticket ticket;
    for (int i = 0; i < t; ++i) {
      const size_t at = random.Below(pool.size());
      ticket.push_back(pool[at]);
      pool.erase(pool.begin() + static_cast<long>(at));
    }
    std::sort(ticket.begin(), ticket.end());
    while (static_cast<int>(ticket.size()) < shape.pick) {
      uint64_t most = 0;
      std::vector<int> best;
      for (int e = 0; e < shape.numbers; ++e) {
        if (std::binary_search(ticket.begin(), ticket.end(), e)) continue;
        const uint64_t gain = counts.GainOfAdding(ticket, e);
        if (best.empty() || gain > most) {
          best.clear();
          most = gain;
        }
        if (gain == most) best.push_back(e);
      }
      ticket.push_back(best[random.Below(best.size())]);
      std::sort(ticket.begin(), ticket.end());
    }
    counts.Add(ticket);
    wheel.push_back(std::move(ticket));
  }
  return result;
}

}  // namespace krv
