// The local search that makes a wheel smaller: simulated annealing over the
// count of uncovered M-sets. From a complete wheel it drops the ticket that
// alone covers the fewest sets, then moves one number of one ticket at a
// time (towards a random uncovered set) until nothing is uncovered again, or
// the search freezes; then it drops the next ticket. The same seed and work
// allowance give the same wheel on every machine.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "analysis/wheel_shape.h"

namespace krv {

struct SearchLimits {
  // The work allowed, in steps: one step for each ticket looked at and each
  // set counted during a move, and a few for the move itself. The clock stops the search too, if it
  // comes first (then the result depends on the machine's speed).
  uint64_t steps = 0;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // Stop as soon as a wheel of this many tickets is found (the lower bound);
  // 0 for none.
  uint64_t target = 0;
  // Consecutive failed attempts at one size after which the search gives up.
  int attempts = 4;
  // Set from outside to stop the search early; may be null.
  const std::atomic<bool>* stop = nullptr;
};

struct SearchResult {
  std::vector<Ticket> tickets;  // the smallest complete wheel found
  uint64_t steps = 0;           // the work done
  bool stoppedByClock = false;
};

// Shrinks a complete wheel (every M-set covered) of the shape.
SearchResult ShrinkWheel(const WheelShape& shape, std::vector<Ticket> wheel, uint64_t seed,
                         const SearchLimits& limits);

// A simple generator whose sequence is the same on every platform.
class WheelRandom {
 public:
  explicit WheelRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in 0..n-1 (n > 0).
  uint64_t Below(uint64_t n) { return Next() % n; }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  uint64_t state_;
};

}  // namespace krv
