// What is one member's own: Kranzer's shot, Nefira's crowd, DanKorvel's jabs, Kedorb's claw, Br0dek's thrusters.

#include <gtest/gtest.h>

#include "objects/characters/OpponentRig.hpp"

namespace brodek {
namespace {

using A = ZoderivAnimation;
// One simulated step in seconds, the same sixtieth that seconds() counts in, handed to calculateAI
// so that speeds per second become distances per call.
constexpr double kStep = 1.0 / 60;

struct MembersTest : ::testing::Test {
  testing::OpponentRig rig;
  // Rounds to the nearest whole step, so 0.13 s is 7.8 and runs 8 steps. Only the rig advances:
  // calculateAI is not called here, so whatever changes comes from the clip already running and
  // not from a new decision.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) rig.step();
  }
};

TEST_F(MembersTest, KranzersShotKnocksHimOutForGoodOutsideTraining) {
  rig.config.currentGameMode = GameMode::Story;
  auto k = rig.make("Kranzer");
  k->stun = true;
  k->changecharacterAnim(A::Super);
  seconds(1.6);
  EXPECT_DOUBLE_EQ(k->vida, -10);
  seconds(0.5);
  EXPECT_TRUE(rig.fight.enemyKO);
  EXPECT_FALSE(rig.fight.AI);
  seconds(5);
  EXPECT_EQ(k->currentAnimation, A::Suelo);
  EXPECT_EQ(k->clipFrame(A::Suelo), 2) << "he stays down";
}

TEST_F(MembersTest, InTrainingKranzerGetsUpFromHisShotRefilledAndFightsOn) {
  rig.config.currentGameMode = GameMode::Training;
  auto k = rig.make("Kranzer");
  // Starting from 8 makes the refill to vidaTotal visible; an untouched full life would pass the
  // check below without proving anything.
  k->vida = 8;
  k->stun = true;
  k->changecharacterAnim(A::Super);
  seconds(2.3);
  EXPECT_FALSE(rig.fight.enemyKO);
  EXPECT_TRUE(rig.fight.AI);
  EXPECT_DOUBLE_EQ(k->vida, k->vidaTotal);
  EXPECT_EQ(k->currentAnimation, A::Suelo);
  seconds(1);
  EXPECT_EQ(k->currentAnimation, A::Stand);
  EXPECT_FALSE(k->stun);
  bool attacked = false;
  // The choice is drawn at random, so he gets up to 3000 steps, 50 s of fight, and the loop ends
  // at his first attack.
  for (int i = 0; i < 3000 && !attacked; ++i) {
    attacked = k->calculateAI(240, 210, A::Stand, AirState::Ground, k->x, k->y, kStep, 0);
    rig.step();
  }
  EXPECT_TRUE(attacked);
}

TEST_F(MembersTest, KranzerShootsHimselfOnlyWhenNearlyBeaten) {
  auto k = rig.make("Kranzer");
  // Every call starts from the same standing, free state and the rig is never stepped, so the
  // result counts how many of 3000 separate draws chose the super. Without the reset, one chosen
  // move would carry over into the calls after it.
  auto supers = [&](double life) {
    int n = 0;
    for (int i = 0; i < 3000; ++i) {
      k->changecharacterAnim(A::Stand);
      k->stun = false, k->superPoints = 80, k->vida = life;
      k->calculateAI(100, 210, A::Stand, AirState::Ground, k->x, k->y, kStep, 0);
      n += k->currentAnimation == A::Super;
    }
    return n;
  };
  EXPECT_EQ(supers(12), 0);
  // 3000 calls at one in a hundred give 30; the spread of such a count is about 5.4, so 15 either
  // way leaves room for chance.
  EXPECT_NEAR(supers(11.9), 30, 15) << "one call in a hundred";
}

TEST_F(MembersTest, KranzersKicksCarryHimForwardByTheirFrame) {
  auto k = rig.make("Kranzer");
  k->stun = true;
  k->changecharacterAnim(A::Kicks);
  k->calculateAI(0, 210, A::Stand, AirState::Ground, k->x, k->y, kStep, 0);
  EXPECT_FLOAT_EQ(k->x, 284) << "not on the first frame";
  for (int frame : {1, 4, 5, 7}) {
    k->characterArt(A::Kicks)->setCurrentFrame(frame);
    float before = k->x;
    k->calculateAI(0, 210, A::Stand, AirState::Ground, k->x, k->y, kStep, 0);
    // The speed repeats every five frames: frame 4 gives 250 a second, or 4.17 in this step, while
    // frame 5 falls back to 50, or 0.83. The hero at 0 is on his left, so x shrinks.
    EXPECT_NEAR(before - k->x, (50 + 50 * (frame % 5)) / 60.0, 1e-4) << frame;
  }
}

TEST_F(MembersTest, NefirasCrowdIsCalledOnceItsThrowsAreOver) {
  auto n = rig.make("Nefira");
  n->stun = true;
  n->changecharacterAnim(A::Super);
  seconds(0.3);
  EXPECT_DOUBLE_EQ(n->superThrowCount, 8);
  EXPECT_TRUE(rig.projectileClip->visible);
  seconds(1.5);
  EXPECT_EQ(n->currentAnimation, A::Stand) << "the dance ends while the crowd still throws";
  // A positive count means throws are still to come and must block a new super; both 0 and -1
  // count as none pending.
  auto supers = [&](double pending) {
    int count = 0;
    for (int i = 0; i < 2000; ++i) {
      n->changecharacterAnim(A::Stand);
      n->stun = false, n->superPoints = 90, n->superThrowCount = pending;
      n->calculateAI(224, 210, A::Hit, AirState::Ground, n->x, n->y, kStep, 0);
      count += n->currentAnimation == A::Super;
    }
    return count;
  };
  EXPECT_EQ(supers(1), 0);
  EXPECT_GT(supers(-1), 0);
  EXPECT_GT(supers(0), 0);
}

TEST_F(MembersTest, NefiraLaysDownAfterHerAirSlapOnlyThroughTheLanding) {
  auto n = rig.make("Nefira");
  n->jump();
  n->stun = true;
  n->changecharacterAnim(A::HostiaAir);
  seconds(3);
  EXPECT_EQ(n->currentAnimation, A::HostiaAir) << "the air slap has no end of its own";
  EXPECT_FALSE(n->hitBox.closed());
}

TEST_F(MembersTest, DanKorvelJabsOnWhileTheHeroReels) {
  int longest = 0;
  // Each trial has its own rig and seed, 3 to 42, so the draws don't depend on the trial before.
  // Only the longest run of jabs is kept, as a single trial may well end early.
  for (int trial = 0; trial < 40; ++trial) {
    testing::OpponentRig r;
    r.framework.dice().reseed(trial + 3);
    auto d = r.make("DanKorvel");
    d->stun = true;
    d->changecharacterAnim(A::Hostia);
    double first = d->hitNumber;
    for (int i = 0; i < 10 * 60 && d->currentAnimation == A::Hostia; ++i) {
      d->calculateAI(224, 210, A::Hit, AirState::Ground, d->x, d->y, kStep, 0);  // the hero reels
      r.step();
    }
    longest = std::max(longest, static_cast<int>(d->hitNumber - first));
  }
  EXPECT_GT(longest, 4) << "several jabs in one move";
}

TEST_F(MembersTest, DanKorvelsUppercutLungesOnlyOnTheGround) {
  auto d = rig.make("DanKorvel");
  d->stun = true;
  d->changecharacterAnim(A::Uppercut);
  d->characterArt(A::Uppercut)->setCurrentFrame(3);
  d->calculateAI(0, 210, A::Stand, AirState::Ground, d->x, d->y, kStep, 0);
  EXPECT_NEAR(d->x, 284 - 290.0 / 60, 1e-4);
  // Frame, hero and step stay as they were; only the air state differs, so it alone must stop the
  // lunge.
  d->stateJumping = AirState::Left;
  float before = d->x;
  d->calculateAI(0, 210, A::Stand, AirState::Ground, d->x, d->y, kStep, 0);
  EXPECT_FLOAT_EQ(d->x, before);
}

TEST_F(MembersTest, KedorbsClawStrikesTwiceAndNeverReachesCloseOrLow) {
  auto k = rig.make("Kedorb");
  k->stun = true;
  k->changecharacterAnim(A::Hostia);
  seconds(0.13);
  EXPECT_TRUE(rig.projectileClip->visible);
  // Moved away by hand so that finding the box at 140 later proves a strike put it there. The
  // waits add up to 8 + 13 = 21 steps, just past the first strike, and 15 more reach 0.6 s, just
  // past the second.
  rig.projectileBox->y = 1500;
  seconds(0.22);
  EXPECT_FLOAT_EQ(rig.projectileBox->y, 140) << "first strike at 0.34 s";
  rig.projectileBox->y = 1000;  // it hit and was spent
  seconds(0.25);
  EXPECT_FLOAT_EQ(rig.projectileBox->y, 140) << "the second strike at 0.59 s";
  // The claw is only for a hero who stands off and does not crouch.
  rig.config.dificulty = 1.2;
  auto claws = [&](double gap, A hero) {
    int n = 0;
    for (int i = 0; i < 3000; ++i) {
      k->changecharacterAnim(A::Stand);
      k->stun = false;
      // Put back before each call, since a walk chosen earlier would change the gap; 110 is still
      // too close and 111 is far enough.
      k->x = 284;
      k->calculateAI(284 - gap, 210, hero, AirState::Ground, k->x, k->y, kStep, 0);
      n += k->currentAnimation == A::Hostia;
    }
    return n;
  };
  EXPECT_EQ(claws(110, A::Stand), 0);
  EXPECT_EQ(claws(200, A::Crouch), 0);
  EXPECT_GT(claws(111, A::Stand), 0);
}

// The drop still belongs to the blast: he stays busy until he lands, so his air kick cannot start on the way down,
// not even over a crouching hero close by, where he would try it on about four calls in ten.
TEST_F(MembersTest, KedorbsBlastDropsHimFromAboveStillBusy) {
  auto k = rig.make("Kedorb");
  k->stun = true;
  k->changecharacterAnim(A::Super);
  seconds(1.35);
  EXPECT_TRUE(k->hurtBox1.closed()) << "the pulses pass through him";
  seconds(0.5);
  EXPECT_EQ(k->currentAnimation, A::Jump);
  EXPECT_FLOAT_EQ(k->y, 100);
  EXPECT_EQ(k->stateJumping, AirState::Up);
  EXPECT_EQ(k->jumpSpeed, 0);
  EXPECT_TRUE(k->stun);
  // If he were free, thirty misses in a row at four in ten would have a chance of about 0.6 to the
  // 30th, far below one in a million.
  for (int call = 0; call < 30; ++call) {
    k->calculateAI(k->x + 50, 210, A::Crouch, AirState::Ground, k->x, k->y, kStep, 0);
    ASSERT_EQ(k->currentAnimation, A::Jump) << "call " << call;
  }
}

TEST_F(MembersTest, Br0deksAirSlapThrustsHimUpFromWhereHeIs) {
  auto b = rig.make("Br0dek");
  b->jump();
  // A height off the ground line of 210, so the new origin of the arc can only have come from
  // where he is.
  b->y = 150;
  b->stun = true;
  b->changecharacterAnim(A::HostiaAir);
  seconds(0.05);
  EXPECT_DOUBLE_EQ(b->posicionOrigenJump, 150);
  EXPECT_EQ(b->jumpSpeed, 100);
  // The arc's clock restarts on the third and last of these steps, so no time has yet passed on
  // the new arc.
  EXPECT_DOUBLE_EQ(b->timerJump, rig.now());
  b->calculateAI(0, 210, A::Stand, AirState::Ground, b->x, b->y, kStep, 0);
  EXPECT_EQ(b->stateJumping, AirState::Left) << "his thrust carries him on toward his facing";
}

}  // namespace
}  // namespace brodek
