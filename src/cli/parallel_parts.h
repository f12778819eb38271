// Work on large inputs split into consecutive parts run side by side: a
// 100,000-row import spends most of its time on rows that do not depend on
// each other.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace krv {

inline constexpr size_t kItemsPerPart = 10000;
inline constexpr size_t kMostParts = 8;

// How many parts count items are split into: one below 2 * kItemsPerPart,
// at most one per processor and kMostParts.
inline size_t PartCount(size_t count) {
  const size_t processors = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<size_t>(count / kItemsPerPart, 1, std::min(processors, kMostParts));
}

// Calls work(part, from, to) for every part of [0, count), each part on a
// thread of its own when there is more than one; returns when all are done.
template <typename Work>
void ForEachPart(size_t count, size_t parts, Work work) {
  if (parts <= 1) {
    work(size_t{0}, size_t{0}, count);
    return;
  }
  std::vector<std::thread> threads;
  for (size_t part = 0; part < parts; ++part) {
    threads.emplace_back(work, part, count * part / parts, count * (part + 1) / parts);
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace krv
