#include "analysis/wheel_check.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

namespace krv {

namespace {

using Word = uint64_t;

// One thread's walk. at holds, for each depth d and each j in 0..T, the
// tickets that hold at least j of the first d numbers of the set, W words
// each.
class CoverageWalk {
 public:
  CoverageWalk(const WheelShape& shape, const std::vector<Word>& masks, size_t words)
      : v_(shape.numbers),
        m_(shape.guarantee.drawn),
        t_(shape.guarantee.match),
        words_(words),
        masks_(masks),
        at_(static_cast<size_t>(m_ + 1) * static_cast<size_t>(t_ + 1) * words, 0),
        chosen_(static_cast<size_t>(m_), 0) {
    // Every ticket holds at least 0 numbers of the empty prefix.
    for (size_t w = 0; w < words_; ++w) Level(0, 0)[w] = ~Word{0};
  }

  // Walks the sets that begin with prefix; true when all are covered, false
  // with uncovered set to the first that is not.
  bool WalkFrom(std::span<const int> prefix, std::vector<int>& uncovered) {
    for (size_t d = 0; d < prefix.size(); ++d) {
      chosen_[d] = prefix[d];
      if (Extend(static_cast<int>(d), prefix[d])) return true;
    }
    if (static_cast<int>(prefix.size()) == m_) return Fail(uncovered);
    return Walk(static_cast<int>(prefix.size()), prefix.back() + 1, uncovered);
  }

 private:
  Word* Level(int depth, int j) {
    return at_.data() +
           (static_cast<size_t>(depth) * static_cast<size_t>(t_ + 1) + static_cast<size_t>(j)) *
               words_;
  }

  // Adds number e as the (depth+1)-th of the set; true when some ticket
  // then holds T of the prefix.
  bool Extend(int depth, int e) {
    const Word* mask = masks_.data() + static_cast<size_t>(e) * words_;
    bool covered = false;
    for (int j = 0; j <= t_; ++j) {
      const Word* same = Level(depth, j);
      Word* next = Level(depth + 1, j);
      if (j == 0) {
        std::copy(same, same + words_, next);
        continue;
      }
      const Word* fewer = Level(depth, j - 1);
      Word any = 0;
      for (size_t w = 0; w < words_; ++w) {
        next[w] = same[w] | (fewer[w] & mask[w]);
        any |= next[w];
      }
      if (j == t_) covered = any != 0;
    }
    return covered;
  }

  bool Walk(int depth, int from, std::vector<int>& uncovered) {
    const int last = v_ - (m_ - depth);
    for (int e = from; e <= last; ++e) {
      chosen_[static_cast<size_t>(depth)] = e;
      if (Extend(depth, e)) continue;
      if (depth + 1 == m_) return Fail(uncovered);
      if (!Walk(depth + 1, e + 1, uncovered)) return false;
    }
    return true;
  }

  bool Fail(std::vector<int>& uncovered) {
    uncovered = chosen_;
    return false;
  }

  int v_, m_, t_;
  size_t words_;
  const std::vector<Word>& masks_;
  std::vector<Word> at_;
  std::vector<int> chosen_;
};

}  // namespace

WheelCheck CheckWheel(const WheelShape& shape, std::span<const Ticket> tickets, int threads) {
  const int v = shape.numbers, m = shape.guarantee.drawn;
  const size_t words = std::max<size_t>(1, (tickets.size() + 63) / 64);
  std::vector<Word> masks(static_cast<size_t>(v) * words, 0);
  for (size_t i = 0; i < tickets.size(); ++i) {
    for (int n : tickets[i]) masks[static_cast<size_t>(n) * words + i / 64] |= Word{1} << (i % 64);
  }

  // The tasks: the first one or two numbers of the sets, in lexicographic
  // order, so the lowest failing task holds the first uncovered set.
  std::vector<std::vector<int>> tasks;
  for (int a = 0; a <= v - m; ++a) {
    if (m == 1) {
      tasks.push_back({a});
      continue;
    }
    for (int b = a + 1; b <= v - m + 1; ++b) tasks.push_back({a, b});
  }

  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  std::atomic<size_t> next{0};
  std::atomic<size_t> firstFailed{kNone};
  std::vector<std::vector<int>> found(tasks.size());
  auto work = [&] {
    CoverageWalk walk(shape, masks, words);
    for (size_t i = next++; i < tasks.size(); i = next++) {
      if (i > firstFailed.load()) break;
      if (walk.WalkFrom(tasks[i], found[i])) continue;
      size_t seen = firstFailed.load();
      while (i < seen && !firstFailed.compare_exchange_weak(seen, i)) {
      }
    }
  };
  const int used = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(1, tasks.size())));
  std::vector<std::thread> pool;
  for (int i = 1; i < used; ++i) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();

  WheelCheck check;
  const size_t failed = firstFailed.load();
  check.holds = failed == kNone;
  if (!check.holds) check.uncovered = found[failed];
  return check;
}

}  // namespace krv
