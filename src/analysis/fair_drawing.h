// What a fair drawing gives for the figures the charts show beside the
// counts: the normal approximation of the sum of a lotto drawing and the
// mean and the variance of a sorted position.
#pragma once

namespace krv {

// The mean and the variance of one value.
struct Moments {
  double mean = 0;
  double variance = 0;
};

// The sum of count different numbers drawn fairly from 1 to highest:
// mean count(H+1)/2, variance count(H+1)(H-count)/12.
Moments LottoSumMoments(int count, int highest);

// P(a <= sum <= b) for that sum by the normal approximation, with the
// continuity correction of half a unit on either side. An a at or below
// the smallest possible sum takes the whole lower tail, a b at or above the
// largest the whole upper one, so the bins of every possible sum add up to 1.
double LottoSumProbability(int count, int highest, int a, int b);

// The position-th smallest of count different numbers drawn fairly from 1
// to highest, exactly: P(X = x) = C(x-1, position-1) C(H-x, count-position) / C(H, count).
Moments SortedPositionMoments(int position, int count, int highest);

// A fairly drawn digit 0-9: mean 4.5, variance 8.25.
inline constexpr Moments kFairDigit{4.5, 8.25};

}  // namespace krv
