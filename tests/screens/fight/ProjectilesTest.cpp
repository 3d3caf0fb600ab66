#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Projectiles = FightFixture;

// The dove sent by an opponent facing left enters at the right edge of the view and flies left 8 units a frame;
// it pecks the hero (Follado, 5) and rides on him, harmless, until it flies off.
TEST_F(Projectiles, TheDoveCrossesTheViewAndPecksTheHeroOnce) {
  startQuietFight(3);
  place(100, 284);
  auto& dove = *fight().fireballMC;
  dove.visible = true;  // what the throw's frame does
  step();
  const float viewX = screen().x;
  EXPECT_NEAR(dove.x, 384 - viewX / 2 - 8, 1e-3);
  EXPECT_EQ(dove.scaleX, 1);
  const float before = dove.x;
  step();
  EXPECT_NEAR(dove.x, before - 8, 1e-3);
  hero().vida = 100;
  ASSERT_TRUE(stepUntil([&] { return hero().currentAnimation == A::Follado; }, 3));
  EXPECT_DOUBLE_EQ(fight().dmg, 5);
  EXPECT_EQ(fight().fireballHitBox->y, 1000);
  EXPECT_TRUE(stepUntil([&] { return hero().currentAnimation != A::Follado; }, 3));
  EXPECT_TRUE(dove.visible);
  EXPECT_FLOAT_EQ(dove.alpha(), 0.99f);
  EXPECT_TRUE(stepUntil([&] { return !dove.visible; }, 5));
}

// A projectile in flight stops with a pause and goes on after it.
TEST_F(Projectiles, AFlyingDoveStopsWithThePause) {
  startQuietFight(3);
  place(100, 284);
  fight().fireballMC->visible = true;
  steps(3);
  tap(key::Space);
  const float x = fight().fireballMC->x;
  seconds(0.5);
  EXPECT_EQ(fight().fireballMC->x, x);
  tap(key::Space);
  steps(2);
  EXPECT_LT(fight().fireballMC->x, x);
}

}  // namespace
}  // namespace brodek::testing
