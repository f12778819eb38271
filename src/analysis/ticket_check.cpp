#include "analysis/ticket_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "analysis/fair_odds.h"

namespace krv {
namespace {

constexpr int kLargestNumber = 99;
using Word = std::uint64_t;
constexpr size_t kWordBits = 64;

// For each number, which drawings hold it: bit d of the number's row is set
// when drawing d holds it. Matching a ticket is then adding up its numbers'
// rows, 64 drawings at a time.
struct DrawnBits {
  size_t drawings = 0;
  size_t words = 0;
  std::vector<Word> mains;    // (kLargestNumber + 1) rows of `words` words
  std::vector<Word> bonuses;  // the same for the bonus balls
  std::vector<int> bonusOf;   // each drawing's bonus ball, 0 when it has none
  std::array<int, kLargestNumber + 1> bonusTimes{};

  const Word* MainRow(int number) const {
    return mains.data() + static_cast<size_t>(number) * words;
  }
  const Word* BonusRow(int number) const {
    return bonuses.data() + static_cast<size_t>(number) * words;
  }
};

DrawnBits IndexDrawings(const GameShape& game, std::span<const std::vector<int>> drawings) {
  DrawnBits bits;
  bits.drawings = drawings.size();
  bits.words = (drawings.size() + kWordBits - 1) / kWordBits;
  bits.mains.assign((kLargestNumber + 1) * bits.words, 0);
  bits.bonuses.assign((kLargestNumber + 1) * bits.words, 0);
  bits.bonusOf.assign(drawings.size(), 0);
  const size_t k = static_cast<size_t>(game.numbers);
  for (size_t d = 0; d < drawings.size(); ++d) {
    const std::vector<int>& values = drawings[d];
    const size_t word = d / kWordBits;
    const Word bit = Word{1} << (d % kWordBits);
    for (size_t i = 0; i < std::min(k, values.size()); ++i) {
      const int n = values[i];
      if (n >= 1 && n <= game.highest && n <= kLargestNumber) {
        bits.mains[static_cast<size_t>(n) * bits.words + word] |= bit;
      }
    }
    if (game.bonusBall && values.size() > k) {
      const int b = values[k];
      if (b >= 1 && b <= kLargestNumber) {
        bits.bonuses[static_cast<size_t>(b) * bits.words + word] |= bit;
        bits.bonusOf[d] = b;
        ++bits.bonusTimes[static_cast<size_t>(b)];
      }
    }
  }
  return bits;
}

// The drawings of a word whose match count is m, from the bit planes of the
// counts (plane p holds bit p of each drawing's count).
Word WithCount(int m, std::span<const Word> planes) {
  Word mask = ~Word{0};
  for (size_t p = 0; p < planes.size(); ++p) mask &= (m >> p) & 1 ? planes[p] : ~planes[p];
  return mask;
}

LottoTicketResult CheckLotto(const GameShape& game, const DrawnBits& bits, const Ticket& ticket,
                             std::vector<Word>& planeStore) {
  const int k = game.numbers;
  std::vector<const Word*> rows;
  for (const int n : ticket.numbers) {
    if (n >= 1 && n <= game.highest && n <= kLargestNumber) rows.push_back(bits.MainRow(n));
  }
  const int most = static_cast<int>(rows.size());
  const size_t planes =
      static_cast<size_t>(std::bit_width(static_cast<unsigned>(std::max(most, 1))));
  planeStore.assign(planes * bits.words, 0);
  const int bonus = ticket.bonus.value_or(0);
  const bool bonusKnown = bonus >= 1 && bonus <= kLargestNumber;
  std::vector<int> counts(static_cast<size_t>(std::max(k, most)) + 1, 0);
  std::vector<int> withBonus(counts.size(), 0);
  std::array<Word, 8> sum{};
  for (size_t w = 0; w < bits.words; ++w) {
    sum.fill(0);
    // Bit-sliced addition: each row adds 1 to the count of every drawing
    // that holds its number.
    for (const Word* row : rows) {
      Word carry = row[w];
      for (size_t p = 0; p < planes && carry; ++p) {
        const Word next = sum[p] & carry;
        sum[p] ^= carry;
        carry = next;
      }
    }
    const std::span<const Word> plane(sum.data(), planes);
    const Word bonusWord = bonusKnown ? bits.BonusRow(bonus)[w] : 0;
    for (int m = 1; m <= most; ++m) {
      const Word mask = WithCount(m, plane);
      if (mask == 0) continue;
      counts[static_cast<size_t>(m)] += std::popcount(mask);
      withBonus[static_cast<size_t>(m)] += std::popcount(mask & bonusWord);
    }
    for (size_t p = 0; p < planes; ++p) planeStore[w * planes + p] = sum[p];
  }
  int matched = 0, matchedWithBonus = 0;
  for (size_t m = 1; m < counts.size(); ++m) {
    matched += counts[m];
    matchedWithBonus += withBonus[m];
  }
  counts[0] = static_cast<int>(bits.drawings) - matched;
  withBonus[0] = (bonusKnown ? bits.bonusTimes[static_cast<size_t>(bonus)] : 0) - matchedWithBonus;

  LottoTicketResult result;
  const double d = static_cast<double>(bits.drawings);
  for (int m = k; m >= 0; --m) {
    const size_t at = static_cast<size_t>(m);
    result.levels.push_back({m, counts[at], bonusKnown ? withBonus[at] : 0,
                             d * HypergeometricChance(game.highest, k, k, m)});
  }
  for (int m = most; m >= 1 && result.best.size() < kMatchesListed; --m) {
    for (size_t w = bits.words; w-- > 0 && result.best.size() < kMatchesListed;) {
      Word mask = WithCount(m, std::span<const Word>(planeStore.data() + w * planes, planes));
      while (mask != 0 && result.best.size() < kMatchesListed) {
        const int bit = static_cast<int>(kWordBits) - 1 - std::countl_zero(mask);
        mask &= ~(Word{1} << bit);
        const size_t drawing = w * kWordBits + static_cast<size_t>(bit);
        result.best.push_back({drawing, m, bonusKnown && bits.bonusOf[drawing] == bonus});
      }
    }
  }
  return result;
}

// The digits read as a number ("347" is 347), or -1 when one is not 0-9.
int DigitKey(std::span<const int> digits) {
  int key = 0;
  for (const int digit : digits) {
    if (digit < 0 || digit > 9) return -1;
    key = key * 10 + digit;
  }
  return key;
}

int BoxKey(std::span<const int> digits) {
  std::vector<int> sorted(digits.begin(), digits.end());
  std::sort(sorted.begin(), sorted.end());
  return DigitKey(sorted);
}

}  // namespace

std::vector<LottoTicketResult> CheckLottoTickets(const GameShape& game,
                                                 std::span<const std::vector<int>> drawings,
                                                 std::span<const Ticket> tickets) {
  const DrawnBits bits = IndexDrawings(game, drawings);
  std::vector<LottoTicketResult> results;
  results.reserve(tickets.size());
  std::vector<Word> planeStore;
  for (const Ticket& ticket : tickets)
    results.push_back(CheckLotto(game, bits, ticket, planeStore));
  return results;
}

std::vector<DigitTicketResult> CheckDigitTickets(const GameShape& game,
                                                 std::span<const std::vector<int>> drawings,
                                                 std::span<const Ticket> tickets) {
  const size_t k = static_cast<size_t>(game.numbers);
  int keys = 1;
  for (size_t i = 0; i < k; ++i) keys *= 10;
  // Each drawing's digits as a number, and the drawings by their digits
  // sorted (their box), oldest first within a box.
  std::vector<int> straightKey(drawings.size(), -1);
  std::vector<int> straightTimes(static_cast<size_t>(keys), 0);
  std::vector<size_t> boxStart(static_cast<size_t>(keys) + 1, 0);
  std::vector<int> boxKey(drawings.size(), -1);
  for (size_t d = 0; d < drawings.size(); ++d) {
    const std::vector<int>& values = drawings[d];
    if (values.size() < k) continue;
    const std::span<const int> digits(values.data(), k);
    straightKey[d] = DigitKey(digits);
    if (straightKey[d] < 0) continue;
    ++straightTimes[static_cast<size_t>(straightKey[d])];
    boxKey[d] = BoxKey(digits);
    ++boxStart[static_cast<size_t>(boxKey[d]) + 1];
  }
  for (size_t key = 0; key < static_cast<size_t>(keys); ++key) boxStart[key + 1] += boxStart[key];
  std::vector<size_t> boxDrawings(boxStart.back());
  std::vector<size_t> filled(boxStart.begin(), boxStart.end() - 1);
  for (size_t d = 0; d < drawings.size(); ++d) {
    if (boxKey[d] >= 0) boxDrawings[filled[static_cast<size_t>(boxKey[d])]++] = d;
  }

  const double d = static_cast<double>(drawings.size());
  std::vector<DigitTicketResult> results;
  results.reserve(tickets.size());
  for (const Ticket& ticket : tickets) {
    DigitTicketResult result;
    result.expectedStraight = d / keys;
    result.expectedBox = d * DigitOrderings(ticket.numbers) / keys;
    const int key = ticket.numbers.size() == k ? DigitKey(ticket.numbers) : -1;
    if (key >= 0) {
      const size_t box = static_cast<size_t>(BoxKey(ticket.numbers));
      result.straight = straightTimes[static_cast<size_t>(key)];
      result.box = static_cast<int>(boxStart[box + 1] - boxStart[box]);
      for (size_t i = boxStart[box + 1];
           i-- > boxStart[box] && result.hits.size() < kMatchesListed;) {
        const size_t drawing = boxDrawings[i];
        result.hits.push_back({drawing, straightKey[drawing] == key});
      }
    }
    results.push_back(std::move(result));
  }
  return results;
}

}  // namespace krv
