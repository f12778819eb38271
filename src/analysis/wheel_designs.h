// Known designs built in: the Steiner systems that come from the extended
// binary Golay code, whose 759 words of weight 8 (the octads) form
// S(5,8,24); the octads through one point, without it, form S(4,7,23), and
// those through two points S(3,6,22). A Steiner system covers every T-set
// exactly once, so it is the smallest T-if-T wheel there is.
#pragma once

#include <optional>
#include <vector>

#include "analysis/wheel_shape.h"

namespace krv {

// The built-in design of the shape, when there is one: T = M and (V, K, T)
// one of (24, 8, 5), (23, 7, 4), (22, 6, 3).
std::optional<std::vector<Ticket>> KnownDesign(const WheelShape& shape);

}  // namespace krv
