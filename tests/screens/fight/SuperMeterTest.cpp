#include "screens/fight/FightFixture.hpp"
#include "screens/fight/InGameInput.hpp"

namespace brodek::testing {
namespace {

using SuperMeter = FightFixture;

void holdFor(FightFixture& f, int code, double seconds) {
  f.press(code);
  f.seconds(seconds);
  f.release(code);
}

// Holding punch past 300 ms spends 50 (a meter above 100 becomes 50) and freezes the opponent for 1.25 s.
TEST_F(SuperMeter, TheDobleOCostsFiftyAndFreezesTheOpponent) {
  for (auto [meter, after] : {std::pair{80.0, 30.0}, std::pair{120.0, 50.0}}) {
    startQuietFight();
    place(100, 300);
    hero().superPoints = meter;
    press(key::Punch);
    stepUntil([&] { return hero().currentAnimation == A::DobleO; }, 1);
    EXPECT_NEAR(hero().superPoints, after, 1e-9);
    release(key::Punch);
    step();
    EXPECT_TRUE(fight().pause);
    EXPECT_EQ(fight().pauseBehaviour, PauseBehaviour::Hero);
    const int heroFrame = hero().currentFrame();
    const int enemyFrame = enemy().currentClip()->currentFrame();
    seconds(1.2);
    EXPECT_TRUE(fight().pause);
    EXPECT_GT(hero().currentFrame(), heroFrame);  // his beam goes on
    EXPECT_EQ(enemy().currentClip()->currentFrame(), enemyFrame);
    seconds(0.1);
    EXPECT_FALSE(fight().pause);
  }
}

// The first Doble O ends the tutorial for good and hides the punch button's ring and the hint panel.
TEST_F(SuperMeter, TheFirstDobleOEndsTheTutorialAndHidesItsRing) {
  startQuietFight(0);
  auto* controls = dynamic_cast<InGameInput*>(fight().controls);
  ASSERT_TRUE(controls && controls->punchTuto && controls->tutorial);
  config().showTutorial = true;
  controls->punchTuto->visible = controls->tutorial->visible = true;
  hero().superPoints = 60;
  press(key::Punch);
  ASSERT_TRUE(stepUntil([&] { return hero().currentAnimation == A::DobleO; }, 1));
  EXPECT_FALSE(config().showTutorial);
  EXPECT_FALSE(controls->punchTuto->visible);
  EXPECT_FALSE(controls->tutorial->visible);
  release(key::Punch);
}

TEST_F(SuperMeter, AMeterBelowFiftyFiresNothing) {
  startQuietFight();
  hero().superPoints = 49;
  holdFor(*this, key::Punch, 0.6);
  EXPECT_NE(hero().currentAnimation, A::DobleO);
  EXPECT_EQ(hero().superPoints, 49);
}

// Holding kick transforms (no cost, a meter above 100 held to 100); the form drains 3 a second and ends in the
// closing burst below 2.
TEST_F(SuperMeter, TheTransformationDrainsAndEndsInTheClosingBurst) {
  config().unlockedTransform = true;
  startQuietFight();
  place(100, 300);
  hero().superPoints = 130;
  press(key::Kick);
  stepUntil([&] { return hero().currentAnimation == A::Transformacion; }, 1);
  release(key::Kick);
  EXPECT_EQ(hero().superPoints, 100);
  stepUntil([&] { return hero().transformed(); }, 3);
  ASSERT_TRUE(hero().transformed());
  stepUntil([&] { return hero().onGround() && hero().currentAnimation == A::Stand; }, 3);
  hero().superPoints = 10;
  const double from = now();
  stepUntil([&] { return hero().currentAnimation == A::Launch; }, 5);
  EXPECT_NEAR((now() - from) / 1000, 8 / 3.0, 0.05);
  stepUntil([&] { return !hero().transformed(); }, 5);
  EXPECT_EQ(hero().subAtlasName, hero().skinName);
}

TEST_F(SuperMeter, HoldingKickDoesNothingBeforeTheTransformationIsLearnt) {
  config().unlockedTransform = false;
  startQuietFight();
  hero().superPoints = 100;
  holdFor(*this, key::Kick, 0.6);
  EXPECT_FALSE(hero().transformed());
  EXPECT_NE(hero().currentAnimation, A::Transformacion);
}

// A transformed hero hit answers with a burst when he has 50 or more (losing the damage and 6), else loses the damage
// over 1.8; either way he keeps at least 5.
TEST_F(SuperMeter, ATransformedHeroHitBurstsOrLosesMeter) {
  struct Case {
    double meter;
    bool bursts;
  };
  for (const Case& c : {Case{60, true}, Case{30, false}, Case{5.5, false}}) {
    startQuietFight();
    place(100, 130);
    hero().subAtlasName = std::string(Character::kTransformArt);
    hero().createOrChangeCharacterArts();
    hero().superPoints = c.meter;
    enemy().changecharacterAnim(A::Hit, false);  // a plain "Hit" word
    hero().setHurtBox(0, 0, 60, 100);
    enemy().setHitBox(20, -50, 60, 60);
    step();
    const double drained = c.meter - 3.0 / 60;
    const double dmg = fight().dmg;
    const double expected = std::max(c.bursts ? drained - (dmg + 6) : drained - dmg / 1.8, 5.0);
    EXPECT_NEAR(hero().superPoints, expected, 1e-6) << c.meter;
    EXPECT_EQ(hero().currentAnimation == A::Transformacion, c.bursts) << c.meter;
  }
}

// A beam from the air is not the ground Doble O: its contacts fill the meter by their damage, not by the flat 1.2.
TEST_F(SuperMeter, TheAirBeamGainsItsDamage) {
  startQuietFight();
  place(100, 170);
  hero().superPoints = 100;
  tap(key::Up);
  steps(8);
  press(key::Punch);
  ASSERT_TRUE(stepUntil([&] { return hero().currentAnimation == A::JumpDobleO; }, 1));
  release(key::Punch);
  double before = hero().superPoints;
  const double combo = fight().comboHero;
  ASSERT_TRUE(stepUntil([&] { return fight().comboHero > combo; }, 4));
  EXPECT_NEAR(hero().superPoints - before, 3, 1e-9);
}

}  // namespace
}  // namespace brodek::testing
