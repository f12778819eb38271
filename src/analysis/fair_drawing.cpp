#include "analysis/fair_drawing.h"

#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "analysis/fair_odds.h"

namespace krv {

Moments LottoSumMoments(int count, int highest) {
  return {count * (highest + 1) / 2.0, count * (highest + 1.0) * (highest - count) / 12.0};
}

double LottoSumProbability(int count, int highest, int a, int b) {
  const Moments moments = LottoSumMoments(count, highest);
  if (moments.variance <= 0) return a <= moments.mean && moments.mean <= b ? 1.0 : 0.0;
  const boost::math::normal normal(moments.mean, std::sqrt(moments.variance));
  const bool fromLowest = a <= count * (count + 1) / 2;
  const bool toHighest = b >= count * (2 * highest - count + 1) / 2;
  const double below = fromLowest ? 0.0 : boost::math::cdf(normal, a - 0.5);
  const double upTo = toHighest ? 1.0 : boost::math::cdf(normal, b + 0.5);
  return upTo - below;
}

Moments SortedPositionMoments(int position, int count, int highest) {
  double mean = 0;
  double square = 0;
  const double all = Choose(highest, count);
  for (int x = position; x <= highest - (count - position); ++x) {
    const double p = Choose(x - 1, position - 1) * Choose(highest - x, count - position) / all;
    mean += p * x;
    square += p * x * x;
  }
  return {mean, square - mean * mean};
}

}  // namespace krv
