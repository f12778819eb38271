// The starting wheel of the search: tickets built one at a time, each from
// T numbers of a random uncovered M-set, then filled up number by number
// with the number that covers the most sets still uncovered.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/wheel_shape.h"

namespace krv {

// A complete wheel of the shape, or nothing when it would need more than
// mostTickets tickets.
std::optional<std::vector<Ticket>> GreedyWheel(const WheelShape& shape, uint64_t seed,
                                               size_t mostTickets);

}  // namespace krv
