// Whole rounds in the real game: the HUD settles what the fight's hits decide, and the touch controls play the
// same fight as the keys.

#include "objects/fight/Hud.hpp"
#include "screens/fight/FightFixture.hpp"
#include "screens/fight/InGameInput.hpp"

namespace brodek::testing {
namespace {

using RoundEnd = FightFixture;

TEST_F(RoundEnd, ASlapThatEmptiesTheBarWinsTheMatchScoresAndOpensTheClosingTalk) {
  startQuietFight();  // story, the second round after a won first
  const int before = config().totalPoints;
  enemy().vida = 0.2;
  place(100, 160);
  tap(key::Punch);
  ASSERT_TRUE(stepUntil([&] { return fight().enemyKO; }, 2));
  Hud& hud = *fight().hud;
  EXPECT_EQ(config().roundWins, 2);
  EXPECT_EQ(hud.textStageInfo.value(), "¡VICTORIA!");
  EXPECT_TRUE(fight().textKO->visible);
  EXPECT_FALSE(fight().AI);
  EXPECT_TRUE(hud.textStatsLabelsText.starts_with("¡PERFECT!\n")) << "the hero was never touched";
  const int gained = config().totalPoints - before;
  EXPECT_GE(gained, 140 + 1) << "perfect life, some time and the combo";
  EXPECT_NE(hud.textStatsText.find(GameConfig::getPuntuacionParseada(gained) + ".000"), std::string::npos);

  seconds(2);
  EXPECT_EQ(hud.textStats.value(), hud.textStatsText) << "all six lines revealed";
  EXPECT_FALSE(fight().pause);
  seconds(3.6);
  EXPECT_TRUE(fight().pause) << "the decided match freezes for its closing talk";
  EXPECT_EQ(fight().pauseBehaviour, PauseBehaviour::None);
}

TEST_F(RoundEnd, AHeroFallingBeforeAnUntouchedOpponentLosesFiftySix) {
  startQuietFight();
  config().totalPoints = 500;
  hero().vida = -1;
  fight().updateHud = true;
  app->step();
  ASSERT_TRUE(fight().heroKO);
  EXPECT_EQ(config().roundLoses, 1);
  EXPECT_EQ(config().totalPoints, 444);
  EXPECT_EQ(fight().hud->textStatsLabelsText, "¡HUMILLANTE!\nROUND 2:");
  EXPECT_EQ(fight().hud->textScore.value(), "PTS: 444.000");
  seconds(5.6);
  EXPECT_NE(game().InGameScreen, nullptr);
  EXPECT_EQ(config().roundLoses + config().roundWins, 2) << "the third round follows";
}

TEST_F(RoundEnd, TheTouchButtonsPlayTheSameMovesAsTheKeys) {
  startQuietFight();
  place(100, 300);
  InGameInput& layer = *game().inGameInput;
  ASSERT_TRUE(layer.punchButton->visible);
  app->touch(1, engine::TouchPhase::Began, {700, 380});
  app->step();
  EXPECT_EQ(hero().currentAnimation, A::Slap);
  app->touch(1, engine::TouchPhase::Ended, {700, 380});
  steps(40);

  // The joystick held to the right with one finger while another punches.
  app->touch(2, engine::TouchPhase::Began, {200, 360});
  steps(10);
  EXPECT_TRUE(fight().keyPressedRight);
  EXPECT_GT(hero().x, 100) << "he walks";
  app->touch(2, engine::TouchPhase::Ended, {200, 360});
  app->step();
  EXPECT_FALSE(fight().keyPressedRight);
  EXPECT_TRUE(layer.heldKeys().empty());
}

TEST_F(RoundEnd, LeavingTheFightLetsGoOfEveryHeldTouch) {
  startQuietFight();
  app->touch(1, engine::TouchPhase::Began, {700, 380});
  app->touch(2, engine::TouchPhase::Began, {40, 360});
  app->step();
  InGameInput& layer = *game().inGameInput;
  EXPECT_FALSE(layer.heldKeys().empty());
  requestScreenChange(screen(), ScreenTarget::Menu);
  app->step();
  EXPECT_TRUE(layer.heldKeys().empty());
  EXPECT_FALSE(layer.joystickBase->visible);
  app->touch(1, engine::TouchPhase::Ended, {700, 380});
  app->touch(2, engine::TouchPhase::Ended, {40, 360});
  app->step();  // lifting over the menu reaches no fight
  EXPECT_TRUE(layer.heldKeys().empty());
}

}  // namespace
}  // namespace brodek::testing
