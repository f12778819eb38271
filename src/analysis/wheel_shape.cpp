#include "analysis/wheel_shape.h"

#include <array>
#include <limits>

namespace krv {

namespace {

constexpr int kTableSize = kBinomialStride;

using Triangle = std::array<std::array<uint64_t, kTableSize>, kTableSize>;

// Pascal's triangle, saturating instead of wrapping.
Triangle MakeTable() {
  Triangle table{};
  constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
  for (int n = 0; n < kTableSize; ++n) {
    table[n][0] = 1;
    for (int r = 1; r <= n; ++r) {
      const uint64_t a = table[n - 1][r - 1], b = table[n - 1][r];
      table[n][r] = a > kMost - b ? kMost : a + b;
    }
  }
  return table;
}

const Triangle& Table() {
  static const Triangle table = MakeTable();
  return table;
}

}  // namespace

NumberMask MaskOf(std::span<const int> indices) {
  NumberMask mask;
  for (int i : indices) mask.set(static_cast<size_t>(i));
  return mask;
}

const uint64_t* BinomialTable() { return Table()[0].data(); }

uint64_t Binomial(int n, int r) {
  if (r < 0 || n < 0 || r > n || n >= kTableSize) return 0;
  return Table()[n][r];
}

uint64_t ColexRank(std::span<const int> ascending) {
  const Triangle& table = Table();
  uint64_t rank = 0;
  for (size_t i = 0; i < ascending.size(); ++i) rank += table[ascending[i]][i + 1];
  return rank;
}

void ColexUnrank(uint64_t rank, int size, std::span<int> ascending) {
  const Triangle& table = Table();
  int n = kTableSize - 1;
  for (int i = size; i >= 1; --i) {
    while (table[n][i] > rank) --n;
    ascending[static_cast<size_t>(i - 1)] = n;
    rank -= table[n][i];
  }
}

std::optional<uint64_t> SchonheimBound(const WheelShape& shape) {
  const int v = shape.numbers, k = shape.pick, t = shape.guarantee.match;
  if (t != shape.guarantee.drawn || ShapeProblem(shape)) return std::nullopt;
  uint64_t bound = 1;
  for (int i = t - 1; i >= 0; --i) {
    const uint64_t top = bound * static_cast<uint64_t>(v - i);
    const uint64_t below = static_cast<uint64_t>(k - i);
    bound = (top + below - 1) / below;
  }
  return bound;
}

std::optional<std::string> ShapeProblem(const WheelShape& shape) {
  const int v = shape.numbers, k = shape.pick, t = shape.guarantee.match, m = shape.guarantee.drawn;
  if (v < 1) return "no numbers to wheel";
  if (v > kWheelMostNumbers) return "at most 99 numbers can be wheeled";
  if (k < 1) return "a ticket needs at least 1 number";
  if (t < 1) return "the guarantee needs T of at least 1";
  if (k > v) {
    return "a ticket of " + std::to_string(k) + " numbers needs at least " + std::to_string(k) +
           " numbers to wheel; there are " + std::to_string(v);
  }
  if (t > k) {
    return "a ticket of " + std::to_string(k) + " numbers cannot hold " + std::to_string(t) +
           " of the numbers drawn";
  }
  if (t > m) {
    return "T if M needs T at most M: " + std::to_string(t) + " of " + std::to_string(m) +
           " drawn cannot match";
  }
  if (m > v) {
    return std::to_string(m) + " drawn among " + std::to_string(v) + " numbers cannot happen";
  }
  return std::nullopt;
}

}  // namespace krv
