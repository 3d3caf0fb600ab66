#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using MendedFaults = FightFixture;

// Down pressed during a slap ends it crouching; that ending also ends the move lock and closes the attack box, so
// that the hero can walk and guard again.
TEST_F(MendedFaults, CrouchingOutOfASlapFreesTheMoveLock) {
  startQuietFight();
  place(100, 300);
  tap(key::Punch);
  press(key::Down);
  stepUntil([&] { return hero().currentAnimation == A::Crouch; }, 1);
  EXPECT_EQ(hero().currentAnimation, A::Crouch);
  EXPECT_FALSE(hero().moveStun);
  EXPECT_TRUE(hero().hitBox.closed());
  release(key::Down);
  press(key::Right);
  const double x = hero().x;
  steps(10);
  EXPECT_GT(hero().x, x);
}

// A frame action that rebuilds the costume finishes its own work, and the rebuilt clip keeps its frame: the
// transformation's frame 6 switches the art and still starts the burst.
TEST_F(MendedFaults, ARebuildFromAFrameActionFinishesAndKeepsTheFrame) {
  config().unlockedTransform = true;
  startQuietFight();
  place(100, 300);
  hero().changecharacterAnim(A::Launch, false);
  hero().characterArt(A::Launch)->setCurrentFrame(5);
  hero().subAtlasName = std::string(Character::kTransformArt);
  hero().createOrChangeCharacterArts();
  EXPECT_EQ(hero().currentAnimation, A::Launch);
  EXPECT_EQ(hero().characterArt(A::Launch)->currentFrame(), 5);

  startQuietFight();
  place(100, 300);
  hero().superPoints = 100;
  press(key::Kick);
  stepUntil([&] { return hero().transformed(); }, 3);
  release(key::Kick);
  ASSERT_TRUE(hero().transformed());
  EXPECT_EQ(hero().currentAnimation, A::Transformacion);  // the burst after the switch
  EXPECT_EQ(hero().stateJumping, AirState::Up);
  EXPECT_EQ(hero().jumpSpeed, 300);
  // Two transformations leave one money effect.
  int money = 0;
  for (auto& child : hero().children()) money += child->name() == "characterArtMoney";
  EXPECT_EQ(money, 1);
}

// The clone's arrival left early (through the pause menu) must not carry its scene into the next fight.
TEST_F(MendedFaults, AnotherStageStartsWithoutTheClonesScene) {
  fight().goScene = SceneKey::Br0dekIntroTransformacion2;
  fight().hudYExtra = -26;
  fight().bordesPantalla = false;
  startFight(3);
  EXPECT_FALSE(fight().goScene.has_value());
  EXPECT_EQ(fight().hudYExtra, 0);
  EXPECT_TRUE(fight().bordesPantalla);
}

}  // namespace
}  // namespace brodek::testing
