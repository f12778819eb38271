// Exact chances of a fair drawing, from counting: the figures that stand
// beside every count of the pattern tables and the ticket check.
#pragma once

#include <span>
#include <vector>

namespace krv {

// C(n, k), 0 when k < 0 or k > n.
double Choose(int n, int k);

// The chance that k numbers drawn without repeats from 1..population hold
// exactly hits of the marked ones: C(marked, hits) C(population - marked,
// k - hits) / C(population, k).
double HypergeometricChance(int population, int marked, int k, int hits);

// The chance that k fair digits hold exactly hits of the marked digits (out
// of the ten): C(k, hits) (marked/10)^hits (1 - marked/10)^(k - hits).
double DigitBinomialChance(int marked, int k, int hits);

// For each sum s = 0.. the number of ways a fair drawing gives it: lotto
// (digitGame false) the k-number sets of 1..highest, digits the k-digit
// strings 0-9 each (highest is then ignored). Index s holds the ways to sum s.
std::vector<double> SumWays(int k, int highest, bool digitGame);

// The number of different orders of the digits: k! over the factorials of
// how often each digit stands in it (6 for 347, 3 for 337, 1 for 777).
int DigitOrderings(std::span<const int> digits);

}  // namespace krv
