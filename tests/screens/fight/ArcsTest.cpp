#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Arcs = FightFixture;

// A launched fighter lands once with a shake, hops about 15 units at 100 a second, and lands again in Suelo.
TEST_F(Arcs, ALaunchBouncesOnceAndEndsOnTheFloor) {
  startQuietFight();
  place(100, 250);
  enemy().launch(AirState::Up);
  ASSERT_TRUE(stepUntil([&] { return enemy().onGround() || enemy().jumpSpeed == 100; }, 2));
  EXPECT_EQ(enemy().jumpSpeed, 100);
  EXPECT_EQ(enemy().currentAnimation, A::Suelo);
  EXPECT_EQ(enemy().stateJumping, AirState::Up);  // the bounce keeps its air state
  EXPECT_GT(fight().vibrarPantalla, 0);
  double top = 210;
  const double bounced = now();
  stepUntil(
      [&] {
        top = std::min<double>(top, enemy().y);
        return enemy().onGround();
      },
      1);
  EXPECT_NEAR(210 - top, 15, 2);
  EXPECT_NEAR((now() - bounced) / 1000, 0.30, 0.03);
  EXPECT_EQ(enemy().currentAnimation, A::Suelo);
}

// An opponent that lands from a jump crouches while its behaviour runs, and stands while it is off. A passive
// training opponent keeps its behaviour on but never decides.
TEST_F(Arcs, AnOpponentLandsFromAJumpCrouchingOnlyWhileItDecides) {
  config().entrenamientoAI = false;
  for (bool deciding : {true, false}) {
    startQuietFight(3, deciding ? GameMode::Training : GameMode::Story);
    place(100, 250);
    enemy().jump();
    stepUntil([&] { return enemy().airborne(); }, 1);
    quiet = !deciding;
    fight().AI = deciding;
    ASSERT_TRUE(stepUntil([&] { return enemy().onGround(); }, 2));
    EXPECT_EQ(enemy().currentAnimation, deciding ? A::Crouch : A::Stand) << deciding;
  }
}

}  // namespace
}  // namespace brodek::testing
