#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using HeroMoves = FightFixture;

// The arc: 9 units above its origin at once, then jumpSpeed up and half of gravity down, landing past 210.
TEST_F(HeroMoves, AJumpFollowsTheArcAndLandsStanding) {
  startQuietFight();
  place(100, 300);
  press(key::Up);
  step();
  release(key::Up);
  const double start = hero().timerJump;
  EXPECT_EQ(hero().currentAnimation, A::Jump);
  EXPECT_EQ(hero().stateJumping, AirState::Up);
  double highest = 210;
  while (hero().airborne() && now() - start < 2000) {
    step();
    double t = (now() - start) / 1000;
    if (hero().airborne()) {
      double expected = 210 - 9 - (400 * t - 425 * t * t);
      EXPECT_NEAR(hero().y, std::floor(expected + 0.5), 1.0) << t;
    }
    highest = std::min<double>(highest, hero().y);
  }
  EXPECT_NEAR(210 - highest, 103, 1.5);
  EXPECT_NEAR((now() - start) / 1000, 0.96, 0.03);
  EXPECT_EQ(hero().currentAnimation, A::Stand);
  EXPECT_FALSE(hero().stun);
}

TEST_F(HeroMoves, ASlapOpensAtItsSecondFrameFreesAtTheFifthAndStandsAtTheSixth) {
  startQuietFight();
  place(100, 300);
  tap(key::Punch);
  EXPECT_EQ(hero().currentAnimation, A::Slap);
  EXPECT_TRUE(hero().stun);
  stepUntil([&] { return !hero().hitBox.closed(); }, 1);
  EXPECT_EQ(hero().characterArt(A::Slap)->currentFrame(), 2);
  stepUntil([&] { return !hero().stun; }, 1);
  EXPECT_EQ(hero().characterArt(A::Slap)->currentFrame(), 5);
  stepUntil([&] { return hero().currentAnimation == A::Stand; }, 1);
  EXPECT_FALSE(hero().moveStun);
}

// A slap that meets a reeling opponent at the right distance becomes the uppercut; farther away it stays a slap.
TEST_F(HeroMoves, TheSlapChainsIntoTheUppercutOnlyWithinItsWindow) {
  for (auto [distance, uppercut] : {std::pair{100.0, true}, std::pair{160.0, false}}) {
    startQuietFight();
    place(100, 100 + distance);
    enemy().changecharacterAnim(A::Hit, false);
    enemy().characterArt(A::Hit)->setFrameDuration(0, 10);  // keep it reeling
    tap(key::Punch);
    stepUntil([&] { return hero().characterArt(A::Slap)->currentFrame() >= 2; }, 1);
    EXPECT_EQ(hero().currentAnimation == A::PreSoryuken, uppercut)
        << distance << " anim " << animationName(hero().currentAnimation) << " enemy "
        << animationName(enemy().currentAnimation) << " at " << enemy().x - hero().x << " y " << enemy().y;
  }
}

TEST_F(HeroMoves, TheUppercutRisesForwardAndBackMakesItHigherAndSlower) {
  for (bool back : {false, true}) {
    startQuietFight();
    place(100, 300);
    press(key::Down);
    if (back) press(key::Left);
    step();
    hero().stun = false;
    tap(key::Punch);
    EXPECT_EQ(hero().currentAnimation, A::PreSoryuken);
    stepUntil([&] { return hero().currentAnimation == A::Soryuken; }, 1);
    EXPECT_EQ(hero().jumpSpeed, back ? 400 : 333);
    EXPECT_EQ(hero().stateJumping, back ? AirState::SlowRight : AirState::Right);
    release(key::Down);
    if (back) release(key::Left);
  }
}

// A grounded kick is stopped by a crouching guard before its fourth frame only: its first window (frames 3 and 4)
// is blocked, its second (frame 6) lands.
TEST_F(HeroMoves, CrouchGuardStopsOnlyTheEarlyGroundKick) {
  startQuietFight();
  place(100, 150);
  enemy().changecharacterAnim(A::CrouchBlock, false);
  enemy().setHurtBox(0, 0, 100, 100);
  press(key::Kick);
  step();
  release(key::Kick);
  std::vector<std::pair<int, bool>> contacts;  // kick frame, landed
  double counted = screen().previousHeroHit;
  stepUntil(
      [&] {
        if (screen().previousHeroHit != counted) {
          counted = screen().previousHeroHit;
          contacts.emplace_back(hero().characterArt(A::JumpKick)->currentFrame(), fight().comboHero > 0);
        }
        return hero().currentAnimation != A::JumpKick;
      },
      1);
  EXPECT_EQ(contacts, (std::vector<std::pair<int, bool>>{{3, false}, {6, true}}));
}

// A grounded kick's launch rules go in turn: before the hero's first arc the second one launches an opponent that was
// tumbling late, which starts its tumble again, so the third launches it once more, straight up when it is close.
TEST_F(HeroMoves, AGroundKickAppliesItsLaunchRulesInTurn) {
  startQuietFight();
  place(100, 130);
  ZoderivOpponent& o = enemy();
  o.setHurtBox(0, 60, 100, 200);
  o.launch(AirState::Up);
  o.y = 150;
  o.posY = o.posicionOrigenJump = 150;
  o.timerJump = now();
  engine::Clip* tumble = o.characterArt(A::Launch);
  ASSERT_GE(tumble->numFrames(), 8);
  tumble->setCurrentFrame(7);
  ASSERT_EQ(hero().jumpElapsedTime, 0);
  hero().changecharacterAnim(A::JumpKick, false);
  hero().characterArt(A::JumpKick)->setCurrentFrame(3);
  hero().setHitBox(20, -3, 34, 66);
  step();
  ASSERT_EQ(fight().comboHero, 1);
  EXPECT_EQ(o.stateJumping, AirState::Up);
  EXPECT_EQ(o.jumpSpeed, 400);
}

// Damage falls with the combo: the sixth contact with 6 takes 6 / (1 + 6 / 5), about 2.73.
TEST_F(HeroMoves, ComboDamageIsReducedByTheCount) {
  startQuietFight();
  place(100, 150);
  fight().comboHero = 5;
  enemy().setHurtBox(0, 0, 100, 100);
  hero().changecharacterAnim(A::PreSoryuken, false);
  hero().setHitBox(20, -46, 30, 30);
  double before = enemy().vida;
  step();
  EXPECT_EQ(fight().comboHero, 6);
  EXPECT_NEAR(before - enemy().vida, 6 / 2.2, 1e-9);
}

// A hit boosted past 24 is capped at 20 after the reduction: the test build's kick (20) at full life under the
// mastery that adds half (30), at combo 1 (25).
TEST_F(HeroMoves, BoostedDamageIsCappedAtTwenty) {
  config().maestriasSeleccionadas = {6, 0, 0};
  startQuietFight(3, GameMode::Mastery);
  config().chetos = true;
  place(100, 150);
  enemy().setHurtBox(0, 0, 100, 100);
  hero().vida = hero().vidaTotal;
  hero().changecharacterAnim(A::JumpKick, false);
  hero().setHitBox(30, -3, 34, 86);
  double before = enemy().vida;
  step();
  EXPECT_DOUBLE_EQ(fight().dmg, 30);
  EXPECT_DOUBLE_EQ(before - enemy().vida, 20);
}

}  // namespace
}  // namespace brodek::testing
