// The starting wheel of the search: tickets built one at a time, each from
// T numbers of a random uncovered M-set, then filled up number by number
// with the number that covers the most sets still uncovered.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "analysis/wheel_shape.h"

namespace krv {

struct GreedyLimits {
  size_t mostTickets = 0;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

enum class GreedyEnd { kComplete, kTooManyTickets, kOutOfTime };

struct GreedyResult {
  std::vector<Ticket> tickets;  // a complete wheel when end is kComplete
  GreedyEnd end = GreedyEnd::kComplete;
};

// A complete wheel of the shape, unless it needs more than
// limits.mostTickets tickets or the deadline comes first.
GreedyResult GreedyWheel(const WheelShape& shape, uint64_t seed, const GreedyLimits& limits);

}  // namespace krv
