#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <iostream>
#include <string>

#include "whole/RandomPlayer.hpp"

namespace brodek::whole {
namespace {

// A short play per seed keeps the suite quick; a long one is asked for by hand:
//   BRODEK_RANDOM_SEED=7 BRODEK_RANDOM_STEPS=10000000 brodek-tests --gtest_filter='Seeds/RandomPlay.*/0'
std::int64_t fromEnvironment(const char* name, std::int64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoll(value, nullptr, 10) : fallback;
}

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, NothingBreaksAndTheRecordSurvives) {
  const auto seed = static_cast<std::uint64_t>(fromEnvironment("BRODEK_RANDOM_SEED", GetParam()));
  const std::int64_t steps = fromEnvironment("BRODEK_RANDOM_STEPS", 50'000);
  auto folder = std::filesystem::temp_directory_path() /
                ("brodek-random-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  RandomPlayer player(seed, folder);
  std::string fault = player.play(steps);
  std::cout << player.summary();
  std::filesystem::remove_all(folder);
  EXPECT_EQ(fault, "");
  EXPECT_GE(player.stepsDone, steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace brodek::whole
