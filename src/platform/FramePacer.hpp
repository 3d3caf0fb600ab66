#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// Turns the time between displayed frames into fixed steps of 1/60 s. A frame within 2 ms of one step counts as
// exactly one step, so that the jitter of a 60 Hz display never doubles or drops a step; after a stall no more
// than 100 ms are caught up.
class FramePacer {
 public:
  static constexpr double step = 1.0 / 60;
  static constexpr double maxCatchUp = 0.1;
  static constexpr double snap = 0.002;

  // The number of steps to run for a frame that came `elapsed` seconds after the last one.
  int advance(double elapsed) {
    if (std::abs(elapsed - step) < snap) elapsed = step;
    owed_ = std::min(owed_ + std::max(elapsed, 0.0), maxCatchUp);
    int steps = 0;
    while (owed_ + 1e-9 >= step) {
      owed_ -= step;
      ++steps;
    }
    return steps;
  }
  // Seconds until the next step is due.
  double untilNext() const { return std::max(step - owed_, 0.0); }
  void reset() { owed_ = 0; }

 private:
  double owed_ = 0;
};

}  // namespace platform
