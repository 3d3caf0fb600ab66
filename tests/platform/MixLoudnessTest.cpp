#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "RealGame.hpp"
#include "StoryFight.hpp"

namespace {

// Integrated loudness of interleaved stereo at the mixer's rate, in LUFS: K-weighted, in 400 ms blocks that overlap
// by three quarters, gated at -70 LUFS and then 10 LU under the mean of what passed.
double integratedLoudness(const std::vector<float>& stereo) {
  constexpr double rate = engine::Sound::rate;
  struct Biquad {
    double b0, b1, b2, a1, a2;
    std::array<double, 2> x1{}, x2{}, y1{}, y2{};
    double operator()(int c, double x) {
      double y = b0 * x + b1 * x1[c] + b2 * x2[c] - a1 * y1[c] - a2 * y2[c];
      x2[c] = x1[c], x1[c] = x, y2[c] = y1[c], y1[c] = y;
      return y;
    }
  };
  // The meter's two stages, a high shelf near 1.7 kHz and a high-pass near 38 Hz, designed for this rate.
  const double pi = std::acos(-1.0);
  double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  k = std::tan(pi * 38.13547087602444 / rate), q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

  const std::size_t frames = stereo.size() / 2, step = static_cast<std::size_t>(rate / 10);
  std::vector<double> power(frames);  // both channels' weighted squares, summed
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < 2; ++c) {
      double y = highPass(c, shelf(c, stereo[i * 2 + c]));
      power[i] += y * y;
    }
  }
  std::vector<double> blocks;  // mean power of each 400 ms block
  for (std::size_t start = 0; start + 4 * step <= frames; start += step) {
    double sum = 0;
    for (std::size_t i = start; i < start + 4 * step; ++i) sum += power[i];
    blocks.push_back(sum / double(4 * step));
  }
  auto lufs = [](double p) { return -0.691 + 10 * std::log10(p); };
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double b : blocks) {
      if (b > 0 && lufs(b) > gate) sum += b, ++n;
    }
    return n ? sum / n : 0.0;
  };
  const double ungated = gatedMean(-70);
  return ungated > 0 ? lufs(gatedMean(lufs(ungated) - 10)) : -HUGE_VAL;
}

// One round of a story stage as the game's mixer gives it out, step by step, as a sound card would take it.
std::vector<float> recordRound(int stage, bool music, bool effects) {
  brodek::testing::RealGame game("brodek-mix-loudness");
  EXPECT_TRUE(game.open(7)) << game.error;
  if (!game.app) return {};
  brodek::Startup& app = *game.app;
  app.config().music = music;
  app.config().sound = effects;
  drive::StoryFight fight(app);
  fight.start(stage);
  EXPECT_TRUE(fight.running());
  engine::Mixer& mixer = game.services->mixer();
  constexpr std::size_t perStep = engine::Sound::rate / 60;
  std::vector<float> heard;
  for (int step = 0; step < 3600 && !fight.over(); ++step) {
    fight.play(step);
    app.step();
    heard.resize(heard.size() + perStep * 2);
    mixer.mix(heard.data() + heard.size() - perStep * 2, perStep);
  }
  // What the menus and the talk started while nothing took the mixer's samples plays out at once in the first
  // seconds: the round is heard from its fourth second on.
  heard.erase(heard.begin(), heard.begin() + std::min(heard.size(), std::size_t{3 * engine::Sound::rate * 2}));
  return heard;
}

// Over a round the voices and effects stand a few LU above the stage's track: the music is still heard under the
// fight, and the fight stands out of the music.
TEST(Mix, RoundsEffectsStandAFewLUAboveTheirMusic) {
  for (int stage : {0, 3, 7}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const double effects = integratedLoudness(recordRound(stage, false, true));
    const double music = integratedLoudness(recordRound(stage, true, false));
    const std::string heard = "effects " + std::to_string(effects) + " LUFS, music " + std::to_string(music) + " LUFS";
    EXPECT_GE(effects - music, 3.5) << heard << ": the effects would drown in the music";
    EXPECT_LE(effects - music, 6.5) << heard << ": the effects bury the music";
  }
}

}  // namespace
