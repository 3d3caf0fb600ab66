#include "screens/fight/FightFixture.hpp"
#include "screens/fight/InGameInput.hpp"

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

namespace brodek::testing {
namespace {

// The clone's arrival played by keyboard from the drop-in to the clone's own stage: the talk rebuilds the stage, the
// hint waits for the held kick, the burst knocks the clone down and the story moves on.
TEST_F(Scenes, TheClonesArrivalPlaysThroughToTheClonesStageByKeyboard) {
  config().unlockedTransform = false;
  startFight(5);
  InGame* first = &screen();
  ASSERT_TRUE(stepUntil(
      [&] {
        turnTalk();
        return game().InGameScreen && game().InGameScreen != first;
      },
      30));
  ASSERT_TRUE(stepUntil([&] { return fight().goScene == SceneKey::Br0dekIntroTransformacion2; }, 5));
  EXPECT_TRUE(config().unlockedTransform);
  EXPECT_EQ(hero().superPoints, 100);
  // The first pass teaches the transformation over the kick button, with its explanation.
  InGameInput& layer = *game().inGameInput;
  ASSERT_NE(layer.tutorial, nullptr);
  EXPECT_TRUE(layer.tutorial->visible);
  EXPECT_EQ(layer.tutorial->state, "transform1");
  EXPECT_TRUE(layer.tutorial->hintTransform->visible);
  EXPECT_TRUE(layer.tutorial->explanation->visible);
  EXPECT_TRUE(layer.kickTuto->visible);
  EXPECT_FALSE(layer.punchTuto->visible);
  EXPECT_FALSE(layer.joystickTuto->visible);
  EXPECT_TRUE(layer.KickButton->visible);
  tap(key::Punch);  // nothing but the held kick counts here
  EXPECT_NE(hero().currentAnimation, A::Slap);
  press(key::Kick);
  ASSERT_TRUE(stepUntil([&] { return hero().currentAnimation == A::Transformacion; }, 1));
  step();
  EXPECT_FALSE(layer.tutorial->visible) << "the hint goes as he transforms";
  EXPECT_FALSE(layer.kickTuto->visible);
  release(key::Kick);
  ASSERT_TRUE(stepUntil([&] { return config().roundWins == 2; }, 5));
  ASSERT_TRUE(stepUntil([&] { return game().InGameScreen && screen().stageKey() == "br0dek"; }, 4));
}

}  // namespace
}  // namespace brodek::testing
