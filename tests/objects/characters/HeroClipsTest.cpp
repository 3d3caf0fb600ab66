// The hero's clips as frame charts: when each move opens its attack box, how many windows it has and when it frees
// him, measured on the clock through real presses.

#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using HeroClips = FightFixture;

struct Timeline {
  std::vector<double> opens;  // seconds from the start at which the attack box opened
  double freed = -1;          // when he was no longer stunned
};

Timeline record(FightFixture& f, double limit) {
  Timeline t;
  const double start = f.now();
  bool open = false;
  for (int i = 0; i < limit * 60; ++i) {
    f.step();
    const double at = (f.now() - start) / 1000;
    if (!f.hero().hitBox.closed() && !open) t.opens.push_back(at);
    open = !f.hero().hitBox.closed();
    if (!f.hero().stun && t.freed < 0) t.freed = at;
  }
  return t;
}

// The beam: nine pulses and 2.29 s, thirteen and 2.69 s with the mastery that lengthens it.
TEST_F(HeroClips, TheDobleOBeamPulsesAndEndsOnTime) {
  for (auto [mastery, pulses, end] : {std::tuple{0, 9, 2.29}, std::tuple{17, 13, 2.69}}) {
    config().maestriasSeleccionadas = {mastery, 0, 0};
    startQuietFight(3, GameMode::Mastery);
    place(100, 384);
    hero().superPoints = 100;
    press(key::Punch);
    stepUntil([&] { return hero().currentAnimation == A::DobleO; }, 1);
    release(key::Punch);
    Timeline t = record(*this, 3.5);
    EXPECT_EQ(t.opens.size(), static_cast<std::size_t>(pulses)) << mastery;
    EXPECT_NEAR(t.freed, end, 1.5 / 60) << mastery;
  }
}

// The low kick slides when the last one is older than 0.6 s: its box opens at 0.25 s; a quick second one opens
// at 0.1 s without a slide.
TEST_F(HeroClips, TheLowKickSlidesOnlyAfterAPause) {
  startQuietFight();
  place(100, 384);
  press(key::Down);
  step();
  tap(key::Kick);
  Timeline first = record(*this, 0.55);
  ASSERT_EQ(first.opens.size(), 1u);
  EXPECT_NEAR(first.opens[0], 0.25 - 2 / 60.0, 1.5 / 60);
  EXPECT_EQ(hero().crouchKickAddedSpeed, 200);
  tap(key::Kick);
  Timeline second = record(*this, 0.4);
  ASSERT_EQ(second.opens.size(), 1u);
  EXPECT_NEAR(second.opens[0], 0.1 - 2 / 60.0, 1.5 / 60);
  EXPECT_EQ(hero().crouchKickAddedSpeed, 0);
}

// The transformation closes his body box from 0.1 s until the burst's first frame, 1.4 s after it starts.
TEST_F(HeroClips, TheTransformationMakesHimUnhittableUntilTheBurst) {
  config().unlockedTransform = true;
  startQuietFight();
  place(100, 384);
  hero().superPoints = 100;
  press(key::Kick);
  stepUntil([&] { return hero().currentAnimation == A::Transformacion; }, 1);
  release(key::Kick);
  const double start = now();
  double closedAt = -1, burstAt = -1;
  for (int i = 0; i < 100 && burstAt < 0; ++i) {
    step();
    double at = (now() - start) / 1000;
    if (hero().hurtBox1.closed() && closedAt < 0) closedAt = at;
    if (hero().transformed() && !hero().hitBox.closed() && burstAt < 0) burstAt = at;
  }
  EXPECT_NEAR(closedAt, 0.1, 1.5 / 60);
  EXPECT_NEAR(burstAt, 1.4, 1.5 / 60);
}

}  // namespace
}  // namespace brodek::testing
