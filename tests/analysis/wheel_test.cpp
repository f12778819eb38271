// The wheels: the counting they rest on, the brute-force check against
// hand-made wheels, the built-in designs and the search on small shapes
// whose smallest wheel is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/wheel_builder.h"
#include "analysis/wheel_check.h"
#include "analysis/wheel_designs.h"
#include "analysis/wheel_shape.h"
#include "analysis/wheel_triples.h"

namespace krv {
namespace {

// The Fano plane on 0..6: seven lines of three, every pair on one line.
const std::vector<Ticket> kFano = {{0, 1, 3}, {1, 2, 4}, {2, 3, 5}, {3, 4, 6},
                                   {0, 4, 5}, {1, 5, 6}, {0, 2, 6}};

std::vector<Ticket> Without(std::vector<Ticket> tickets, size_t drop) {
  tickets.erase(tickets.begin() + static_cast<long>(drop));
  return tickets;
}

TEST(WheelShape, ColexRanksAndBinomials) {
  // The 2-sets of 0..3 in colex order.
  const std::vector<std::vector<int>> order = {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}};
  for (size_t rank = 0; rank < order.size(); ++rank) {
    EXPECT_EQ(ColexRank(order[rank]), rank);
    int set[2];
    ColexUnrank(rank, 2, set);
    EXPECT_EQ(std::vector<int>(set, set + 2), order[rank]);
  }
  EXPECT_EQ(Binomial(49, 6), 13983816u);
  EXPECT_EQ(Binomial(5, 6), 0u);
  EXPECT_EQ(Binomial(99, 49), UINT64_MAX);  // saturates
}

TEST(WheelShape, SchonheimBound) {
  struct Case {
    WheelShape shape;
    std::optional<uint64_t> bound;
  };
  const Case cases[] = {
      {{7, 3, {2, 2}}, 7},
      {{13, 3, {2, 2}}, 26},
      {{8, 4, {3, 3}}, 14},
      {{10, 4, {3, 3}}, 30},
      {{21, 5, {2, 2}}, 21},
      {{22, 6, {3, 3}}, 77},
      // Every 6-set its own ticket.
      {{49, 6, {6, 6}}, 13983816},
      // ceil(12/6 ceil(11/5 ceil(10/4))) = 2 * ceil(11 * 3 / 5) = 14
      {{12, 6, {3, 3}}, 14},
      {{12, 6, {3, 4}}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SchonheimBound(c.shape), c.bound) << c.shape.numbers << "/" << c.shape.pick;
  }
}

TEST(WheelShape, ProblemsOfAShape) {
  EXPECT_EQ(ShapeProblem({7, 3, {2, 2}}), std::nullopt);
  EXPECT_NE(ShapeProblem({5, 6, {3, 3}}), std::nullopt);   // K above V
  EXPECT_NE(ShapeProblem({9, 3, {4, 4}}), std::nullopt);   // T above K
  EXPECT_NE(ShapeProblem({9, 3, {3, 2}}), std::nullopt);   // T above M
  EXPECT_NE(ShapeProblem({9, 3, {2, 10}}), std::nullopt);  // M above V
  EXPECT_NE(ShapeProblem({9, 3, {0, 2}}), std::nullopt);
}

TEST(WheelCheck, AgainstHandMadeWheels) {
  struct Case {
    const char* what;
    WheelShape shape;
    std::vector<Ticket> tickets;
    std::vector<int> uncovered;  // empty when the guarantee holds
  };
  const Case cases[] = {
      {"the Fano plane", {7, 3, {2, 2}}, kFano, {}},
      {"without its first line", {7, 3, {2, 2}}, Without(kFano, 0), {0, 1}},
      {"without the line 3 4 6", {7, 3, {2, 2}}, Without(kFano, 3), {3, 4}},
      // Any pair of three drawn numbers lies on a line.
      {"the Fano plane, 2 if 3", {7, 3, {2, 3}}, kFano, {}},
      // Two halves: three drawn numbers put two in one half.
      {"two halves, 2 if 3", {6, 3, {2, 3}}, {{0, 1, 2}, {3, 4, 5}}, {}},
      {"two halves, 2 if 2", {6, 3, {2, 2}}, {{0, 1, 2}, {3, 4, 5}}, {0, 3}},
      {"two halves, 3 if 4", {6, 3, {3, 4}}, {{0, 1, 2}, {3, 4, 5}}, {0, 1, 3, 4}},
      {"no tickets", {4, 2, {1, 1}}, {}, {0}},
      {"1 if 1 missing the last number", {4, 2, {1, 1}}, {{0, 1}, {1, 2}}, {3}},
      {"the whole set", {5, 5, {5, 5}}, {{0, 1, 2, 3, 4}}, {}},
  };
  for (const Case& c : cases) {
    for (int threads : {1, 4}) {
      SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads));
      const WheelCheck check = CheckWheel(c.shape, c.tickets, threads);
      EXPECT_EQ(check.holds, c.uncovered.empty());
      EXPECT_EQ(check.uncovered, c.uncovered);
    }
  }
}

TEST(WheelCheck, ManyTicketsAcrossWords) {
  // Every pair of 0..19 as its own ticket: 190 tickets, three words of bits.
  std::vector<Ticket> pairs;
  for (int a = 0; a < 20; ++a) {
    for (int b = a + 1; b < 20; ++b) pairs.push_back({a, b});
  }
  const WheelShape shape{20, 2, {2, 2}};
  EXPECT_TRUE(CheckWheel(shape, pairs, 4).holds);
  // Without the pair 7 19 (past the first word), only that pair fails.
  const auto at = std::find(pairs.begin(), pairs.end(), Ticket{7, 19});
  pairs.erase(at);
  EXPECT_EQ(CheckWheel(shape, pairs, 4).uncovered, (std::vector<int>{7, 19}));
}

TEST(WheelDesigns, TheGolaySteinerSystems) {
  struct Case {
    WheelShape shape;
    size_t blocks;
  };
  const Case cases[] = {
      {{22, 6, {3, 3}}, 77},
      {{23, 7, {4, 4}}, 253},
      {{24, 8, {5, 5}}, 759},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocks);
    const std::optional<std::vector<Ticket>> design = KnownDesign(c.shape);
    ASSERT_TRUE(design);
    EXPECT_EQ(design->size(), c.blocks);
    for (const Ticket& block : *design) {
      ASSERT_EQ(static_cast<int>(block.size()), c.shape.pick);
      EXPECT_LT(block.back(), c.shape.numbers);
    }
    EXPECT_TRUE(CheckWheel(c.shape, *design, 4).holds);
    // Each T-set lies in one block only: without a block its first T-set
    // is uncovered.
    const Ticket first = design->front();
    const std::vector<int> head(first.begin(), first.begin() + c.shape.guarantee.match);
    EXPECT_EQ(CheckWheel(c.shape, Without(*design, 0), 4).uncovered, head);
  }
  EXPECT_FALSE(KnownDesign({22, 6, {3, 4}}));
  EXPECT_FALSE(KnownDesign({21, 6, {3, 3}}));
}

TEST(WheelBuilder, ReachesTheKnownSmallestWheels) {
  struct Case {
    WheelShape shape;
    size_t smallest;
  };
  const Case cases[] = {
      {{6, 3, {2, 2}}, 6},
      {{7, 3, {2, 2}}, 7},
      {{9, 3, {2, 2}}, 12},
      {{8, 4, {3, 3}}, 14},
      {{13, 3, {2, 2}}, 26},
      {{13, 4, {2, 2}}, 13},
      {{22, 6, {3, 3}}, 77},
      {{10, 4, {3, 3}}, 30},
      // One ticket of all the numbers.
      {{6, 6, {6, 6}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shape.numbers) + "/" + std::to_string(c.shape.pick));
    const BuiltWheel built = BuildWheel({c.shape, 20, 1});
    ASSERT_EQ(built.failure, WheelFailure::kNone);
    EXPECT_EQ(built.tickets.size(), c.smallest);
    EXPECT_TRUE(CheckWheel(c.shape, built.tickets, 4).holds);
    EXPECT_TRUE(std::is_sorted(built.tickets.begin(), built.tickets.end()));
  }
}

TEST(WheelBuilder, TheSameSeedGivesTheSameWheel) {
  const WheelShape shape{13, 3, {2, 2}};
  const BuiltWheel one = BuildWheel({shape, 20, 7});
  const BuiltWheel two = BuildWheel({shape, 20, 7});
  ASSERT_EQ(one.failure, WheelFailure::kNone);
  EXPECT_EQ(one.tickets, two.tickets);
}

TEST(WheelBuilder, GivesUpOnWheelsOfTooManyTickets) {
  // 3 if 3 in threes: every 3-set is a ticket of its own, 4060 of 30
  // numbers, 9880 of 40, past the limit.
  const BuiltWheel thirty = BuildWheel({{30, 3, {3, 3}}, 5, 1});
  ASSERT_EQ(thirty.failure, WheelFailure::kNone);
  EXPECT_EQ(thirty.tickets.size(), 4060u);
  EXPECT_EQ(BuildWheel({{40, 3, {3, 3}}, 5, 1}).failure, WheelFailure::kTooManyTickets);
}

TEST(WheelBuilder, StopsAGreedyStartThatOutlastsTheTime) {
  // 4 if 6 of 30 numbers: 593,775 sets, far too many for a greedy start in
  // a millisecond.
  EXPECT_EQ(BuildWheel({{30, 6, {4, 6}}, 0.001, 1}).failure, WheelFailure::kOutOfTime);
}

TEST(WheelTriples, TuranTriplesMeetEveryFourSet) {
  // Hand counts: parts of 2, 2, 2 hold no triple inside a part and two
  // triples "pair of P(i), one of P(i-1)" for each i; parts of 3, 3, 3 one
  // triple inside each part and 3 * 3 = 9 across for each i; parts of
  // 4, 3, 3: 4 + 1 + 1 inside, 6 * 3 + 3 * 4 + 3 * 3 across.
  struct Case {
    int numbers;
    size_t triples;
  };
  const Case cases[] = {{3, 0}, {6, 6}, {9, 30}, {10, 45}};
  for (const Case& c : cases) {
    EXPECT_EQ(TuranTriples(c.numbers).size(), c.triples) << c.numbers;
  }
  // Every 4-set holds one of the triples, and none of them is redundant for
  // it all: dropping any one leaves a 4-set without.
  for (int v = 4; v <= 11; ++v) {
    SCOPED_TRACE(v);
    const std::vector<Triple> triples = TuranTriples(v);
    std::vector<Ticket> asTickets;
    asTickets.reserve(triples.size());
    for (const Triple& t : triples) asTickets.push_back({t[0], t[1], t[2]});
    const WheelShape shape{v, 3, {3, 4}};
    EXPECT_TRUE(CheckWheel(shape, asTickets, 2).holds);
    if (v >= 6) {
      EXPECT_FALSE(CheckWheel(shape, Without(asTickets, 0), 2).holds);
      EXPECT_FALSE(CheckWheel(shape, Without(asTickets, asTickets.size() - 1), 2).holds);
    }
  }
}

TEST(WheelTriples, CoverReachesTheSteinerQuadrupleSystems) {
  // Every triple of 8 (or 10) numbers in a ticket of 4: the smallest such
  // covers are the Steiner quadruple systems, 14 and 30 blocks.
  struct Case {
    int numbers;
    size_t smallest;
  };
  const Case cases[] = {{8, 14}, {10, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numbers);
    TripleCoverRequest request;
    request.numbers = c.numbers;
    request.pick = 4;
    for (int a = 0; a < c.numbers; ++a)
      for (int b = a + 1; b < c.numbers; ++b)
        for (int d = b + 1; d < c.numbers; ++d) request.required.push_back({a, b, d});
    request.moves = 4'000'000;
    const TripleCoverResult result = CoverTriples(request);
    EXPECT_EQ(result.tickets.size(), c.smallest);
    EXPECT_TRUE(CheckWheel({c.numbers, 4, {3, 3}}, result.tickets, 2).holds);
  }
}

TEST(WheelTriples, ACoverOfTuranTriplesIsAThreeIfFourWheel) {
  for (int v : {12, 20}) {
    TripleCoverRequest request;
    request.numbers = v;
    request.pick = 6;
    request.required = TuranTriples(v);
    request.moves = 2'000'000;
    request.seed = 3;
    const TripleCoverResult result = CoverTriples(request);
    EXPECT_TRUE(CheckWheel({v, 6, {3, 4}}, result.tickets, 2).holds) << v;
    // The same seed and allowance give the same tickets.
    EXPECT_EQ(CoverTriples(request).tickets, result.tickets) << v;
  }
}

TEST(WheelTriples, TwentySevenNumbersThreeIfFourBelowTheFourSetSearch) {
  // The 3-if-4 part of 49 numbers 3 if 6: the search over every 4-set of
  // 27 numbers stalls at 108 tickets; the cover of Turan's triples gets
  // below it within a fixed allowance.
  TripleCoverRequest request;
  request.numbers = 27;
  request.pick = 6;
  request.required = TuranTriples(27);
  request.moves = 5'000'000;
  const TripleCoverResult result = CoverTriples(request);
  EXPECT_LT(result.tickets.size(), 108u);
  EXPECT_TRUE(CheckWheel({27, 6, {3, 4}}, result.tickets, 2).holds);
}

TEST(WheelTriples, FortyNineNumbersThreeIfSixSplitAndProved) {
  // 22 numbers with the Steiner system's 77 tickets and 27 with a cover of
  // Turan's triples: every drawing of six has three among the 22 or four
  // among the 27. (Not among the WheelBuilder tests that also run under
  // ThreadSanitizer: slowed down that much, three seconds would not even
  // size the split.)
  // The work is planned for three seconds; the clock waits for it on a
  // build slowed down by a sanitizer.
  const WheelShape shape{49, 6, {3, 6}};
  const BuiltWheel built = BuildWheel({shape, 3, 1}, 300);
  ASSERT_EQ(built.failure, WheelFailure::kNone);
  EXPECT_TRUE(CheckWheel(shape, built.tickets, 4).holds);
  const auto inFirst = std::count_if(built.tickets.begin(), built.tickets.end(),
                                     [](const Ticket& t) { return t.back() < 22; });
  const auto inSecond = std::count_if(built.tickets.begin(), built.tickets.end(),
                                      [](const Ticket& t) { return t.front() >= 22; });
  EXPECT_EQ(inFirst, 77);
  EXPECT_EQ(inFirst + inSecond, static_cast<long>(built.tickets.size()));
}

}  // namespace
}  // namespace krv
