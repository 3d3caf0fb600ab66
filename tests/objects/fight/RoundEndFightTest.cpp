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

// One finger on the joystick and one on each button, pressed and lifted in a mixed order, play step for step the
// fight that the same keys play: walking, a slap on the move, a kick held over a crouch, every release.
TEST_F(RoundEnd, SeveralFingersPlayTheSameFightAsTheKeys) {
  using engine::TouchPhase;
  struct Input {
    int step;
    int finger;  // the touch that stands for the keys
    TouchPhase phase;
    engine::Point at;
    std::vector<std::pair<bool, int>> keys;  // (down, code) the keyboard sends instead
  };
  const engine::Point punch{700, 380}, kick{570, 380};
  const std::vector<Input> script = {
      {0, 1, TouchPhase::Began, {170, 360}, {{true, key::Right}}},
      {20, 2, TouchPhase::Began, punch, {{true, key::Punch}}},
      {24, 3, TouchPhase::Began, kick, {{true, key::Kick}}},
      {28, 1, TouchPhase::Moved, {100, 420}, {{false, key::Right}, {true, key::Down}}},
      {30, 2, TouchPhase::Ended, punch, {{false, key::Punch}}},
      {44, 1, TouchPhase::Ended, {100, 420}, {{false, key::Down}}},
      {50, 3, TouchPhase::Ended, kick, {{false, key::Kick}}},
      {60, 1, TouchPhase::Began, {40, 360}, {{true, key::Left}}},
      {64, 2, TouchPhase::Began, punch, {{true, key::Punch}}},
      {66, 1, TouchPhase::Ended, {40, 360}, {{false, key::Left}}},
      {70, 2, TouchPhase::Ended, punch, {{false, key::Punch}}},
  };
  auto play = [&](bool touch) {
    startQuietFight();
    place(100, 190);
    std::vector<std::string> trace;
    for (int t = 0; t < 120; ++t) {
      for (const Input& in : script) {
        if (in.step != t) continue;
        if (touch) {
          app->touch(in.finger, in.phase, in.at);
        } else {
          for (auto [down, code] : in.keys) down ? press(code) : release(code);
        }
      }
      step();
      trace.push_back(std::string(animationName(hero().currentAnimation)) + " x " + std::to_string(hero().x) + " y " +
                      std::to_string(hero().y) + " down " + std::to_string(hero().keyPressedDown) + " right " +
                      std::to_string(fight().keyPressedRight) + " left " + std::to_string(fight().keyPressedLeft) +
                      " opponent " + std::to_string(enemy().vida));
    }
    return trace;
  };
  const std::vector<std::string> byKeys = play(false);
  const std::vector<std::string> byFingers = play(true);
  ASSERT_EQ(byKeys.size(), byFingers.size());
  for (std::size_t t = 0; t < byKeys.size(); ++t) ASSERT_EQ(byFingers[t], byKeys[t]) << "step " << t;
  EXPECT_TRUE(game().inGameInput->heldKeys().empty());
  EXPECT_LT(enemy().vida, enemy().vidaTotal) << "the blows landed";
}

}  // namespace
}  // namespace brodek::testing
