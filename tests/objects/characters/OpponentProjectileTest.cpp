// The dove, the gas, the crowd and the claw: how each flies, when it can hurt, and that each stops with a pause.

#include <gtest/gtest.h>

#include "objects/characters/OpponentProjectile.hpp"
#include "objects/characters/OpponentRig.hpp"

namespace brodek {
namespace {

using A = ZoderivAnimation;

// Any fighter will do as the hero: only his position is read.
struct StandIn : Zoderiv {
  using Zoderiv::Zoderiv;
  void changecharacterAnim(ZoderivAnimation, bool) override {}
  void checkNextAction(bool) override {}
  bool canMirror() const override { return true; }
  void recoveryStatus() override {}
  void jump() override {}
  void launch(AirState) override {}
  void pauseChar() override {}
  void unPauseChar() override {}
};

// An arena with the fight's projectile box, a stage's opponent and its projectile.
struct ProjectileRig {
  testing::OpponentRig rig;
  std::shared_ptr<engine::Container> arena = std::make_shared<engine::Container>();
  std::shared_ptr<StandIn> hero = std::make_shared<StandIn>(rig.services, rig.fight);
  std::shared_ptr<Opponent> o;
  OpponentProjectile projectile{rig.services, rig.fight};

  void build(std::string_view id) {
    // The fight's box, as the fight screen makes it.
    auto box = std::make_shared<engine::Quad>(100, 100);
    box->pivotX = 50;
    box->pivotY = 100;
    box->scaleY = 1.2f;
    rig.fight.fireballHitBox = arena->addChild(box);
    o = rig.make(id);
    arena->addChild(o);
    hero->x = 100;
    hero->y = 210;
    projectile.build(*arena, *o);
  }
  // A frame of the fight: the projectile step, then the clock.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      projectile.step(*hero, 0);
      rig.step();
    }
  }
  engine::Clip& clip() { return *rig.fight.fireballMC; }
  engine::Quad& box() { return *rig.fight.fireballHitBox; }
};
struct ProjectileTest : ::testing::Test, ProjectileRig {};

TEST_F(ProjectileTest, TheDoveEntersBehindOrvanoGlidesAcrossAndLeaves) {
  build("Orvano");
  EXPECT_FALSE(clip().visible);
  EXPECT_FLOAT_EQ(box().y, 1000);
  o->stun = true;
  o->changecharacterAnim(A::PalomaLaunch);
  frames(23);  // the throw lets it go 0.38 s in
  ASSERT_TRUE(clip().visible);
  frames(1);
  EXPECT_FLOAT_EQ(clip().x, 384 - 8) << "from the right edge, flying the way he faces";
  float y = clip().y;
  frames(1);
  EXPECT_FLOAT_EQ(clip().x, 384 - 16);
  EXPECT_GT(clip().y, y) << "it glides down toward 130";
  EXPECT_LT(box().y, 1000) << "live";
  // Paused, it hangs where it is.
  rig.fight.pause = true;
  float x = clip().x;
  frames(30);
  EXPECT_FLOAT_EQ(clip().x, x);
  rig.fight.pause = false;
  frames(80);
  EXPECT_FALSE(clip().visible) << "off the left edge";
  EXPECT_FLOAT_EQ(box().y, 1000);
  EXPECT_FALSE(rig.framework.clock().contains(clip()));
}

TEST_F(ProjectileTest, ADoveThatHitsRidesWithTheHero) {
  build("Orvano");
  clip().visible = true;
  frames(10);
  EXPECT_EQ(o->calculateConsecuences(AirState::Ground, A::Stand, true, hero->x), HitOutcome::Follado);
  hero->x = 150;
  frames(1);
  EXPECT_FLOAT_EQ(clip().x, 150);
  EXPECT_FLOAT_EQ(box().x, 150);
  EXPECT_FLOAT_EQ(box().y, 1000) << "the hero's pecking moves the box, not the dove";
  hero->x = 250;  // closer than 70 to him
  frames(1);
  EXPECT_FLOAT_EQ(clip().x, 284 - 70);
}

TEST_F(ProjectileTest, TheGasFormsEightyAheadOfKranzerAndThinsOut) {
  build("Kranzer");
  EXPECT_FALSE(rig.fight.fireballOneHit) << "the gas hurts every frame it touches";
  o->stun = true;
  o->changecharacterAnim(A::Gas);
  frames(27);  // 13/30 s
  ASSERT_TRUE(clip().visible);
  EXPECT_FLOAT_EQ(box().x, 284 - 80);
  EXPECT_FLOAT_EQ(box().y, 0);
  frames(3);  // frame 1
  EXPECT_NEAR(box().scaleX * 100, 30, 1e-4);
  EXPECT_FLOAT_EQ(box().y, 50);
  frames(12);  // frame 5
  EXPECT_NEAR(box().scaleX * 100, 50, 1e-4);
  EXPECT_FLOAT_EQ(box().y, 130);
  EXPECT_NEAR(box().scaleY * 100, 120, 1e-4);
  frames(30);
  EXPECT_FALSE(clip().visible) << "frame 15 hides the cloud";
  EXPECT_NEAR(box().scaleX, 0, 1e-6);
}

// Counts the items thrown: each one's rise is harmless and sends the box to the rising height.
int throwsUntilOver(ProjectileRig& t, int limit) {
  int thrown = 0;
  bool rising = false;
  for (int i = 0; i < limit && t.o->superThrowCount != -1; ++i) {
    t.frames(1);
    bool now = t.box().y == 2000;
    if (now && !rising) ++thrown;
    rising = now;
  }
  return thrown;
}

TEST_F(ProjectileTest, HerFirstSuperThrowsNineItemsAlthoughTheCrowdIsCalledUnderTheFreeze) {
  build("Nefira");
  ASSERT_NE(rig.fight.crowdTop, nullptr);
  o->stun = true;
  o->changecharacterAnim(A::Super);
  // The super freeze: the fight is paused while her own clip plays on; the pause's end puts the shown clip back
  // on the clock before the projectile step sees it.
  rig.fight.pause = true;
  frames(75);
  ASSERT_TRUE(clip().visible);
  EXPECT_DOUBLE_EQ(o->superThrowCount, 8);
  rig.framework.clock().add(clip());
  rig.fight.pause = false;
  EXPECT_EQ(throwsUntilOver(*this, 60 * 60), 9);
  EXPECT_DOUBLE_EQ(o->superThrowCount, -1);
  EXPECT_FLOAT_EQ(box().y, 1000);
  // A later Super of the same fight throws eight.
  o->superThrowCount = 8;
  EXPECT_EQ(throwsUntilOver(*this, 60 * 60), 8);
}

TEST_F(ProjectileTest, AnItemHurtsOnlyOnceItFallsAndAKnockOutStopsTheThrows) {
  build("Nefira");
  auto banner = std::make_shared<engine::Clip>(std::vector<const engine::Texture*>{nullptr});
  banner->visible = false;
  rig.fight.textKO = banner.get();
  clip().visible = true;
  o->superThrowCount = 8;
  bool harmlessRise = true, wentLive = false;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    if (projectile.velocidadFireBall > -3 && box().y != 2000) harmlessRise = false;
    if (projectile.velocidadFireBall < -3 && box().y < 1000) wentLive = true;
  }
  EXPECT_TRUE(harmlessRise);
  EXPECT_TRUE(wentLive);
  banner->visible = true;
  frames(1);
  EXPECT_DOUBLE_EQ(o->superThrowCount, 0) << "no more throws after a knock-out";
  frames(120);
  EXPECT_DOUBLE_EQ(o->superThrowCount, -1) << "the last item still falls";
  EXPECT_GT(rig.fight.crowdTop->y, 100) << "the crowd sinks away";
}

TEST_F(ProjectileTest, TheClawStrikesWhereTheHeroStoodAndResetsAfterTheMove) {
  build("Kedorb");
  frames(1);
  EXPECT_FLOAT_EQ(box().y, 2000) << "reset while he does not attack";
  o->stun = true;
  o->changecharacterAnim(A::Hostia);
  hero->x = 120;
  frames(9);  // the claw shows on the move's frame 1, 0.12 s in
  EXPECT_FLOAT_EQ(box().y, 1500) << "armed over the hero";
  EXPECT_FLOAT_EQ(box().x, 120 + 10);
  EXPECT_FLOAT_EQ(clip().x, 120 + 80);
  hero->x = 40;  // he walks away: the claw stays
  bool struck = false;
  for (int i = 0; i < 25; ++i) {
    projectile.step(*hero, 0);
    EXPECT_EQ(clip().currentFrame(), o->clipFrame(A::Hostia)) << "the claw shows the move's frame";
    rig.step();
    struck |= box().y == 140;
  }
  EXPECT_TRUE(struck);
  EXPECT_FLOAT_EQ(box().x, 130);
  // Paused, the claw holds where it is.
  rig.fight.pause = true;
  o->pauseChar();
  float y = box().y;
  int frame = clip().currentFrame();
  frames(20);
  EXPECT_FLOAT_EQ(box().y, y);
  EXPECT_EQ(clip().currentFrame(), frame);
  rig.fight.pause = false;
  o->unPauseChar();
  frames(60);
  EXPECT_NE(o->currentAnimation, A::Hostia);
  EXPECT_FLOAT_EQ(box().y, 2000) << "reset, to be armed anew by the next one";
  EXPECT_FLOAT_EQ(clip().alpha(), 0);
  EXPECT_FLOAT_EQ(box().x, 40 + 10) << "re-armed over the hero within every frame";
}

}  // namespace
}  // namespace brodek

namespace brodek {
namespace {

// Where a projectile stands: its clip and its box.
struct Pose {
  float clipX, clipY, boxX, boxY, boxW;
  int frame;
  bool operator==(const Pose&) const = default;
};

TEST_F(ProjectileTest, EveryProjectileHoldsStillUnderAPauseAndGoesOnAfterIt) {
  struct Case {
    const char* opponent;
    A move;
    int warmUp;  // frames of the move before the projectile is under way
  };
  for (Case c : {Case{"Orvano", A::PalomaLaunch, 30}, Case{"Kranzer", A::Gas, 32}, Case{"Nefira", A::Super, 30},
                 Case{"Kedorb", A::Hostia, 10}}) {
    ProjectileRig t;
    t.build(c.opponent);
    t.o->stun = true;
    t.o->changecharacterAnim(c.move);
    t.frames(c.warmUp);
    ASSERT_TRUE(t.clip().visible) << c.opponent;
    auto pose = [&] {
      return Pose{t.clip().x, t.clip().y, t.box().x, t.box().y, t.box().scaleX, t.clip().currentFrame()};
    };
    // The pause takes the projectile's clip and the opponent's off the clock.
    t.rig.fight.pause = true;
    t.rig.framework.clock().remove(t.clip());
    t.o->pauseChar();
    Pose held = pose();
    t.frames(40);
    EXPECT_EQ(pose(), held) << c.opponent;
    t.rig.fight.pause = false;
    t.rig.framework.clock().add(t.clip());
    t.o->unPauseChar();
    t.frames(6);
    EXPECT_FALSE(pose() == held) << c.opponent << " goes on";
  }
}

}  // namespace
}  // namespace brodek
