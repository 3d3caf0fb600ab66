#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of chance. Everything random draws from the same seeded generator, so the same seed and the
// same input replay the same game.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 1) : gen_(seed) {}

  // Uniform in [0, 1).
  double next() { return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform whole number in [0, n).
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }
  void reseed(std::uint64_t seed) { gen_.seed(seed); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
