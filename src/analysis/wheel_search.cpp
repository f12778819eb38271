#include "analysis/wheel_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/wheel_cover.h"

namespace krv {

namespace {

// The cooling: the temperature falls by this factor after each level of
// moves; an attempt freezes after this many levels without a new best
// count of uncovered sets.
constexpr double kCooling = 0.995;
constexpr int kFrozenLevels = 200;
// The steps a move costs beyond the tickets and sets it looks at.
constexpr uint64_t kStepsAMove = 32;

class Annealer {
 public:
  Annealer(const WheelShape& shape, uint64_t seed, const SearchLimits& limits)
      : shape_(shape), limits_(limits), random_(seed), counts_(shape) {}

  SearchResult Run(std::vector<Ticket> wheel) {
    SearchResult result;
    result.tickets = std::move(wheel);
    Load(result.tickets);
    int failures = 0;
    while (!OutOfTime() && result.tickets.size() > std::max<uint64_t>(1, limits_.target)) {
      DropOne();
      if (Anneal()) {
        result.tickets = tickets_;
        failures = 0;
        continue;
      }
      if (OutOfTime() || ++failures >= limits_.attempts) break;
      Load(result.tickets);
    }
    result.steps = steps_;
    result.stoppedByClock = clockStopped_;
    return result;
  }

 private:
  void Load(const std::vector<Ticket>& wheel) {
    for (const Ticket& t : tickets_) counts_.Remove(t);
    tickets_ = wheel;
    masks_.clear();
    for (const Ticket& t : tickets_) {
      counts_.Add(t);
      masks_.push_back(MaskOf(t));
      steps_ += 1;
    }
  }

  bool OutOfTime() {
    if (steps_ >= limits_.steps) return true;
    if (limits_.stop != nullptr && limits_.stop->load()) return true;
    if (std::chrono::steady_clock::now() >= limits_.deadline) {
      clockStopped_ = true;
      return true;
    }
    return false;
  }

  // Drops the ticket that alone covers the fewest sets (ties: a random one
  // of them), leaving one ticket fewer and some sets uncovered.
  void DropOne() {
    uint64_t fewest = std::numeric_limits<uint64_t>::max();
    std::vector<size_t> choices;
    for (size_t i = 0; i < tickets_.size(); ++i) {
      const uint64_t only = counts_.OnlyCoveredBy(tickets_[i]);
      steps_ += 1;
      if (only < fewest) {
        fewest = only;
        choices.clear();
      }
      if (only == fewest) choices.push_back(i);
    }
    const size_t drop = choices[random_.Below(choices.size())];
    counts_.Remove(tickets_[drop]);
    tickets_.erase(tickets_.begin() + static_cast<long>(drop));
    masks_.erase(masks_.begin() + static_cast<long>(drop));
  }

  // Picks a move towards a random uncovered set: a ticket one number short
  // of meeting it in T (or else one of the closest), a number of that
  // ticket outside the set and a number of the set outside the ticket.
  bool PickMove(size_t& ticket, int& out, int& in) {
    const size_t count = counts_.UncoveredCount();
    if (count == 0) return false;
    int set[kWheelMostNumbers];
    const int m = shape_.guarantee.drawn;
    ColexUnrank(counts_.UncoveredAt(random_.Below(count)), m, std::span<int>(set, m));
    const NumberMask drawn = MaskOf(std::span<const int>(set, m));
    drawn_ = drawn;
    size_t best = 0;
    size_t seen = 0;
    size_t closest = 0;
    for (size_t i = 0; i < masks_.size(); ++i) {
      const size_t meet = (masks_[i] & drawn).count();
      if (meet > closest) {
        closest = meet;
        seen = 0;
      }
      if (meet == closest && random_.Below(++seen) == 0) best = i;
    }
    steps_ += masks_.size() + kStepsAMove;
    const NumberMask& chosen = masks_[best];
    const NumberMask outs = chosen & ~drawn, ins = drawn & ~chosen;
    if (outs.none() || ins.none()) return false;
    out = NthSet(outs, random_.Below(outs.count()));
    in = NthSet(ins, random_.Below(ins.count()));
    ticket = best;
    return true;
  }

  static int NthSet(const NumberMask& mask, uint64_t n) {
    for (size_t i = 0; i < mask.size(); ++i) {
      if (mask.test(i) && n-- == 0) return static_cast<int>(i);
    }
    return -1;
  }

  void ApplyMove(size_t ticket, int out, int in) {
    counts_.ApplySwap(swap_);
    Ticket& t = tickets_[ticket];
    *std::find(t.begin(), t.end(), out) = in;
    std::sort(t.begin(), t.end());
    masks_[ticket].reset(static_cast<size_t>(out));
    masks_[ticket].set(static_cast<size_t>(in));
  }

  // The change of the uncovered count a move makes (FindSwap fills swap_).
  double Delta(size_t ticket, int out, int in) {
    counts_.FindSwap(tickets_[ticket], out, in, swap_);
    steps_ += swap_.lost.size() + swap_.gained.size();
    return static_cast<double>(swap_.uncovering) - static_cast<double>(swap_.covering);
  }

  // A starting temperature at which a typical worsening move is taken
  // about one time in seven.
  double StartTemperature() {
    double worse = 0;
    int samples = 0;
    for (int i = 0; i < 64; ++i) {
      size_t ticket;
      int out, in;
      if (!PickMove(ticket, out, in)) break;
      const double delta = Delta(ticket, out, in);
      if (delta > 0) {
        worse += delta;
        ++samples;
      }
    }
    return samples == 0 ? 1.0 : std::max(0.1, worse / samples / 4);
  }

  // Anneals the current tickets until no set is uncovered (true) or the
  // search freezes or runs out of work (false).
  bool Anneal() {
    // After a success the search goes on no hotter than it ended: heating
    // up again would undo the order it has found.
    double temperature = StartTemperature();
    if (lastTemperature_ > 0) temperature = std::min(temperature, lastTemperature_);
    const size_t level =
        std::max<size_t>(200, tickets_.size() * static_cast<size_t>(shape_.pick) * 2);
    size_t bestCount = counts_.UncoveredCount();
    int stale = 0;
    while (counts_.UncoveredCount() > 0) {
      if (OutOfTime()) return false;
      for (size_t move = 0; move < level && counts_.UncoveredCount() > 0; ++move) {
        size_t ticket;
        int out, in;
        if (!PickMove(ticket, out, in)) return false;
        double delta = Delta(ticket, out, in);
        // Of the numbers the ticket could give up, the one that loses least.
        const NumberMask outs = masks_[ticket] & ~drawn_;
        for (size_t i = 0; i < outs.size(); ++i) {
          if (!outs.test(i) || static_cast<int>(i) == out) continue;
          std::swap(swap_, spare_);
          const double other = Delta(ticket, static_cast<int>(i), in);
          if (other < delta || (other == delta && random_.Below(2) == 0)) {
            delta = other;
            out = static_cast<int>(i);
          } else {
            std::swap(swap_, spare_);
          }
        }
        if (delta <= 0 || random_.Unit() < std::exp(-delta / temperature)) {
          ApplyMove(ticket, out, in);
          if (counts_.UncoveredCount() < bestCount) {
            bestCount = counts_.UncoveredCount();
            stale = -1;
          }
        }
      }
      if (++stale >= kFrozenLevels) return false;
      temperature *= kCooling;
    }
    lastTemperature_ = temperature;
    return true;
  }

  WheelShape shape_;
  SearchLimits limits_;
  WheelRandom random_;
  CoverCounts counts_;
  std::vector<Ticket> tickets_;
  std::vector<NumberMask> masks_;
  CoverCounts::Swap swap_, spare_;
  NumberMask drawn_;
  uint64_t steps_ = 0;
  double lastTemperature_ = 0;  // where the last successful anneal ended
  bool clockStopped_ = false;
};

}  // namespace

SearchResult ShrinkWheel(const WheelShape& shape, std::vector<Ticket> wheel, uint64_t seed,
                         const SearchLimits& limits) {
  Annealer annealer(shape, seed, limits);
  return annealer.Run(std::move(wheel));
}

}  // namespace krv
