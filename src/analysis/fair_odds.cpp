#include "analysis/fair_odds.h"

#include <array>
#include <boost/math/special_functions/binomial.hpp>
#include <cmath>

namespace krv {

double Choose(int n, int k) {
  if (n < 0 || k < 0 || k > n) return 0;
  return boost::math::binomial_coefficient<double>(static_cast<unsigned>(n),
                                                   static_cast<unsigned>(k));
}

double HypergeometricChance(int population, int marked, int k, int hits) {
  const double all = Choose(population, k);
  if (all == 0) return 0;
  return Choose(marked, hits) * Choose(population - marked, k - hits) / all;
}

double DigitBinomialChance(int marked, int k, int hits) {
  const double p = marked / 10.0;
  return Choose(k, hits) * std::pow(p, hits) * std::pow(1 - p, k - hits);
}

std::vector<double> SumWays(int k, int highest, bool digitGame) {
  if (k <= 0) return {1};
  if (digitGame) {
    // ways[s] over the digits placed so far, one position at a time.
    std::vector<double> ways{1};
    for (int position = 0; position < k; ++position) {
      std::vector<double> next(ways.size() + 9, 0);
      for (size_t s = 0; s < ways.size(); ++s) {
        for (int digit = 0; digit <= 9; ++digit) next[s + digit] += ways[s];
      }
      ways = std::move(next);
    }
    return ways;
  }
  // sets[c][s]: the sets of c numbers out of those taken so far with sum s;
  // each number joins a set at most once, so the count runs down over c.
  const int top = k * highest;
  std::vector<std::vector<double>> sets(k + 1, std::vector<double>(top + 1, 0));
  sets[0][0] = 1;
  for (int number = 1; number <= highest; ++number) {
    for (int c = k; c >= 1; --c) {
      for (int s = top; s >= number; --s) sets[c][s] += sets[c - 1][s - number];
    }
  }
  return sets[k];
}

int DigitOrderings(std::span<const int> digits) {
  std::array<int, 10> seen{};
  int orderings = 1;
  int placed = 0;
  for (const int digit : digits) {
    ++placed;
    const int times = ++seen[static_cast<size_t>(digit) % 10];
    // Building k!/prod(m!) one digit at a time: times placed / times.
    orderings = orderings * placed / times;
  }
  return orderings;
}

}  // namespace krv
