// The 3-if-4 pieces behind 49 numbers 3 if 6: the affine space of 27
// numbers and the start built from its translates, and the search over
// every 4-set.
#include "analysis/wheel_four_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "analysis/wheel_affine.h"
#include "analysis/wheel_builder.h"
#include "analysis/wheel_check.h"
#include "analysis/wheel_shape.h"
#include "support/sanitized_build.h"

namespace krv {
namespace {

// The 4-sets of 0..v-1 no ticket meets in three numbers, by brute force.
int UncoveredFourSets(int v, const std::vector<Ticket>& tickets) {
  int uncovered = 0;
  for (int a = 0; a < v; ++a)
    for (int b = a + 1; b < v; ++b)
      for (int c = b + 1; c < v; ++c)
        for (int d = c + 1; d < v; ++d) {
          const bool covered = std::any_of(tickets.begin(), tickets.end(), [&](const Ticket& t) {
            return std::count_if(t.begin(), t.end(),
                                 [&](int n) { return n == a || n == b || n == c || n == d; }) >= 3;
          });
          uncovered += covered ? 0 : 1;
        }
  return uncovered;
}

TEST(WheelAffine, SumAddsTheCoordinatesModThree) {
  // n has the coordinates (n mod 3, n / 3 mod 3, n / 9).
  struct Case {
    int a, b, sum;
  };
  const Case cases[] = {
      {0, 14, 14},   // the zero
      {5, 7, 0},     // (2,1,0) + (1,2,0)
      {26, 1, 24},   // (2,2,2) + (1,0,0) = (0,2,2)
      {13, 13, 26},  // (1,1,1) twice
      {9, 18, 0},    // (0,0,1) + (0,0,2)
      {3, 4, 7},     // (0,1,0) + (1,1,0) = (1,2,0)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AffineSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(AffineSum(c.b, c.a), c.sum) << c.b << " + " << c.a;
  }
}

TEST(WheelAffine, TheStartIsTheTranslatesOfThreeTicketsAndCountsTruly) {
  AffineStartRequest request;
  request.pick = 6;
  request.bases = 3;
  request.tries = 100'000;
  const AffineStart start = AffineThreeIfFourStart(request);
  ASSERT_FALSE(start.tickets.empty());
  EXPECT_LE(start.tickets.size(), 81u);
  const std::set<Ticket> all(start.tickets.begin(), start.tickets.end());
  for (const Ticket& t : start.tickets) {
    ASSERT_EQ(t.size(), 6u);
    for (int g = 0; g < kAffineNumbers; ++g) {
      Ticket moved;
      for (int n : t) moved.push_back(AffineSum(n, g));
      std::sort(moved.begin(), moved.end());
      EXPECT_TRUE(all.count(moved)) << "a translate is missing";
    }
  }
  const int uncovered = UncoveredFourSets(kAffineNumbers, start.tickets);
  EXPECT_EQ(start.uncovered, static_cast<uint64_t>(uncovered));
  // 81 random tickets leave thousands of the 17,550 uncovered.
  EXPECT_LT(uncovered, 200);
}

TEST(WheelFourSets, NineNumbersInSixesNeedThreeTickets) {
  // Three groups of three and a ticket for each two groups: a 4-set has
  // two numbers in one group, so the ticket of that group and the group of
  // another of its numbers holds three. Two tickets never do: however many
  // of the three numbers outside the first the second holds, some 4-set
  // meets each in two numbers at most.
  const std::vector<Ticket> groups = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 6, 7, 8}, {3, 4, 5, 6, 7, 8}};
  EXPECT_EQ(UncoveredFourSets(9, groups), 0);
  FourSetCoverRequest request;
  request.numbers = 9;
  request.pick = 6;
  request.extra = 5;
  request.moves = 200'000;
  request.seed = 7;
  const FourSetCoverResult result = CoverFourSets(request);
  EXPECT_EQ(result.tickets.size(), 3u);
  EXPECT_TRUE(CheckWheel({9, 6, {3, 4}}, result.tickets, 1).holds);
  EXPECT_EQ(CoverFourSets(request).tickets, result.tickets);
}

TEST(WheelFourSets, CompletesAStartThatLeavesSetsUncovered) {
  // The affine start leaves 4-sets uncovered; a few random tickets more and
  // the search make a complete wheel of at most 90 tickets.
  AffineStartRequest affine;
  affine.pick = 6;
  affine.bases = 3;
  affine.tries = 100'000;
  FourSetCoverRequest request;
  request.numbers = kAffineNumbers;
  request.pick = 6;
  request.start = AffineThreeIfFourStart(affine).tickets;
  request.extra = 9;
  request.moves = 3'000'000;
  const FourSetCoverResult result = CoverFourSets(request);
  ASSERT_FALSE(result.tickets.empty());
  EXPECT_LE(result.tickets.size(), 90u);
  EXPECT_EQ(UncoveredFourSets(kAffineNumbers, result.tickets), 0);
}

TEST(WheelFourSets, FortyNineNumbersThreeIfSixInTheBestKnownSize) {
  // 77 tickets of the Steiner system on 22 numbers and 86 on the other 27:
  // 163, the smallest known, from the work planned for the 20 seconds of
  // the benchmark (ten searches side by side). A sanitizer would make that
  // work take minutes; the same searches run under it in the tests above.
  if (test::kSanitizedBuild) GTEST_SKIP() << "the size a fixed amount of work reaches";
  const WheelShape shape{49, 6, {3, 6}};
  const BuiltWheel built = BuildWheel({shape, 20, 1}, 600);
  ASSERT_EQ(built.failure, WheelFailure::kNone);
  EXPECT_LE(built.tickets.size(), 163u);
  EXPECT_TRUE(CheckWheel(shape, built.tickets, 4).holds);
}

}  // namespace
}  // namespace krv
