// Wheels built through triples. A wheel whose tickets hold every triple of
// a chosen family R guarantees 3 if M whenever every M-set of the numbers
// holds a triple of R. For 3 if 4, Turan's triple system gives such an R
// far smaller than all the triples: split the numbers into three parts
// P0, P1, P2 and take the triples inside one part and those with two
// numbers in P(i) and one in P(i-1) (indices mod 3). A 4-set falls as
// 4, 3+1, 2+2 or 2+1+1 over the parts: the first two hold a triple inside
// one part; in 2+2 over two parts, one of them follows the other, so two of
// the one and one of the other form a triple of R; in 2+1+1 the part of two
// has its predecessor among the other two. Covering R is a search over
// single triples, far cheaper than one over every 4-set.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "analysis/wheel_shape.h"

namespace krv {

using Triple = std::array<int, 3>;

// The most numbers a triple cover is searched over.
inline constexpr int kTripleCoverMostNumbers = 64;

// Turan's triple system on the numbers 0..numbers-1, split into three parts
// of sizes as equal as possible (the first parts the larger), each triple
// ascending.
std::vector<Triple> TuranTriples(int numbers);

struct TripleCoverRequest {
  int numbers = 0;  // at most kTripleCoverMostNumbers
  int pick = 0;     // the numbers on a ticket, at least 3
  std::vector<Triple> required;
  // The work allowed, in moves looked at; the clock stops the search too.
  uint64_t moves = 0;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  uint64_t seed = 1;
};

struct TripleCoverResult {
  std::vector<Ticket> tickets;  // every required triple lies in one of them
  bool stoppedByClock = false;
};

// A small set of tickets holding every required triple: a greedy start,
// then simulated annealing that drops a ticket and moves one number of one
// ticket at a time until every triple is held again. The same seed and
// allowance give the same tickets.
TripleCoverResult CoverTriples(const TripleCoverRequest& request);

}  // namespace krv
