// The proof of a wheel: every M-set of the V numbers is tried against every
// ticket, by brute force. Each number has a bit set of the tickets holding
// it; walking the M-sets in lexicographic order keeps, for each prefix, the
// bit sets of the tickets that hold at least 1, 2, ... T of it, so a prefix
// some ticket already meets in T numbers settles every set beginning with it
// at once. The first two numbers of the sets are shared out among threads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/wheel_shape.h"

namespace krv {

struct WheelCheck {
  bool holds = false;
  // When it does not: the first M-set, in lexicographic order of the
  // indices, that no ticket meets in T numbers.
  std::vector<int> uncovered;
};

// Checks the tickets (indices below shape.numbers, each ascending and of any
// length) against the guarantee of the shape, on up to `threads` threads.
// The shape must be one ShapeProblem accepts.
WheelCheck CheckWheel(const WheelShape& shape, std::span<const Ticket> tickets, int threads);

}  // namespace krv
