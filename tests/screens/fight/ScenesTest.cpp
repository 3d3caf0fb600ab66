#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Scenes = FightFixture;

// Every mastery fight opens with the opponent dropped from above during the count-in; he lands, gets up, and the
// bounds come on at the count-in's end.
TEST_F(Scenes, AMasteryFightDropsTheOpponentIn) {
  startFight(3, GameMode::Mastery);
  ASSERT_FALSE(fight().goScene.has_value());  // one step, already run
  EXPECT_EQ(enemy().currentAnimation, A::Launch);
  EXPECT_FALSE(fight().bordesPantalla);
  EXPECT_TRUE(stepUntil([&] { return enemy().currentAnimation == A::Suelo; }, 2));
  EXPECT_TRUE(stepUntil([&] { return fight().bordesPantalla; }, 4));
}

// The clone's arrival: no count-in, the hero held still at 180, the clone jumping in from the right.
TEST_F(Scenes, TheClonesArrivalOpensWithoutCountInAndHoldsTheHero) {
  startFight(5);
  EXPECT_EQ(fight().enemyName, "Br0dek");
  EXPECT_EQ(fight().enemy, "br0dekChar");
  EXPECT_FALSE(screen().countInVisible());
  steps(5);
  EXPECT_EQ(hero().x, 180);
  EXPECT_TRUE(hero().stun);
  EXPECT_EQ(hero().superPoints, 100);
  EXPECT_TRUE(stepUntil([&] { return fight().goScene == SceneKey::Br0dekIntroContinue1; }, 3));
  EXPECT_EQ(enemy().stateJumping, AirState::Left);
  seconds(3);
  EXPECT_FALSE(fight().AI);
}

}  // namespace
}  // namespace brodek::testing
