#include "objects/fight/HudFixture.hpp"
#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using FightScreen = FightFixture;

// Every round is a new screen: the one before hears no keys, so a space pauses once.
TEST_F(FightScreen, ALaterScreenTakesEachKeyOnce) {
  startQuietFight(3);
  requestScreenChange(screen(), ScreenTarget::Next);
  step();
  stepUntil([&] { return fight().AI; }, 5);
  tap(key::Space);
  EXPECT_TRUE(fight().pause);
}

// A stage entered by "retry" opens without its talk and clears the flag; a stage without a projectile has no clip
// after one that had.
TEST_F(FightScreen, RetryOpensWithTheCountInAndProjectilesStayWithTheirStage) {
  startFight(3);
  EXPECT_NE(fight().fireballMC, nullptr);
  leaveFight();
  config().stageNum = 4;
  config().roundLoses = 2;
  requestScreenChange(*game().mainMenu, ScreenTarget::Retry);
  step();
  EXPECT_FALSE(config().skipDialogue);
  EXPECT_TRUE(screen().countInVisible());
  EXPECT_EQ(fight().fireballMC, nullptr);
  EXPECT_EQ(fight().enemyName, "DanKorvel");
}

// Mastery fights: the backdrop's upper layer fades over the first seven fights, and the walking speed of mastery
// 28 is 1.4 times the normal one.
TEST_F(FightScreen, MasteryBackdropsAndSpeedFollowTheFightNumber) {
  struct Case {
    int n;
    float alpha;
  };
  for (const Case& c : {Case{1, 1}, Case{7, 0}, Case{8, 6 / 7.f}}) {
    config().stageMaestriaNum = c.n;
    config().maestriasSeleccionadas = {28, 0, 0};
    startFight(3, GameMode::Mastery);
    ASSERT_NE(screen().lvlstageTraining, nullptr);
    EXPECT_NEAR(screen().lvlstageTraining->alpha(), c.alpha, 1e-6) << c.n;
    EXPECT_DOUBLE_EQ(fight().speedMovX, 245);
  }
}

// A story stage's first round opens with its talk: the fighters hidden, the hero stunned, no count-in, no decisions.
TEST_F(FightScreen, AStagesFirstRoundOpensWithItsTalk) {
  config().currentGameMode = GameMode::Story;
  config().stageNum = 3;
  config().roundWins = config().roundLoses = 0;
  requestScreenChange(*game().mainMenu, ScreenTarget::Next);  // the build runs inside the change
  ASSERT_NE(fight().dialogues, nullptr);
  EXPECT_TRUE(fight().dialogues->visible);
  EXPECT_FALSE(hero().visible);
  EXPECT_FALSE(enemy().visible);
  EXPECT_TRUE(hero().stun);
  EXPECT_FALSE(screen().countInVisible());
  EXPECT_FALSE(fight().AI);
  EXPECT_EQ(screen().y, -20);
}

// The knock-out shakes the camera hardest; at the arena's left end it may not push the view past the arena picture.
TEST_F(FightScreen, TheKnockOutShakeKeepsTheArenaEdgeOutOfView) {
  for (const char* id : {"Tarvil", "Kranzer", "Nefira", "Orvano", "DanKorvel", "Br0dek", "Kedorb0"})
    platform.files.put(std::string("pictures/Stage") + id + ".png", pngOfSize(600, 280));
  startQuietFight(3);
  place(-60, -40);
  seconds(3);
  ASSERT_DOUBLE_EQ(fight().pantallaX, 192) << "the camera rests at its left limit";
  const engine::Image& arena = *screen().lvlstage;
  ASSERT_NE(arena.texture(), nullptr);
  enemy().vida = -1;
  fight().updateHud = true;
  double strongest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    step();
    strongest = std::max(strongest, fight().vibrarPantalla);
    // The view in fight units: 384 by 224, drawn at twice their size from the screen's position.
    const float left = -screen().x / 2, top = -screen().y / 2;
    EXPECT_GE(left, arena.x) << frame;
    EXPECT_GE(top, arena.y) << frame;
    EXPECT_LE(left + 384, arena.x + arena.texture()->width()) << frame;
    EXPECT_LE(top + 224, arena.y + arena.texture()->height()) << frame;
  }
  EXPECT_GT(strongest, 9) << "the knock-out shook";
  ASSERT_TRUE(fight().enemyKO);
}

}  // namespace
}  // namespace brodek::testing
