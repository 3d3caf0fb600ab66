#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace platform {

// Runs work(i) for every i below count, on as many threads as the machine has cores (at most maxThreads), and
// returns when all are done. The items must not touch one another's results.
template <class Work>
void inParallel(std::size_t count, Work work, std::size_t maxThreads = 8) {
  const std::size_t threads =
      std::min<std::size_t>({count, std::size_t{std::max(1u, std::thread::hardware_concurrency())}, maxThreads});
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
  };
  std::vector<std::jthread> helpers;
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
  run();
}

}  // namespace platform
