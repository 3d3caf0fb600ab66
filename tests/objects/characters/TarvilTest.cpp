/*
 * Checks how one opponent's behaviour depends on his life, his super meter and his anger.
 * OpponentRig builds him by name, calculateAI makes his next decision, and rig.step advances
 * everything else; tests about a single decision call calculateAI without stepping. The anger is
 * kept twice, on the character and in rig.config, and a later make() can start from the second.
 * Tests set him up through his fields and animation, then read the same fields back.
 */
#include <gtest/gtest.h>

#include "objects/characters/OpponentRig.hpp"
#include "objects/characters/Tarvil.hpp"

namespace brodek {
namespace {

using A = ZoderivAnimation;
constexpr double kStep = 1.0 / 60;

struct TarvilTest : ::testing::Test {
  testing::OpponentRig rig;
  std::shared_ptr<Tarvil> make() { return std::static_pointer_cast<Tarvil>(rig.make("Tarvil")); }
  // Steps of his behaviour against a hero standing 100 away; true when one of them started something.
  bool decide(Tarvil& t, int n, A hero = A::Stand, double heroY = 210) {
    bool started = false;
    for (int i = 0; i < n; ++i) {
      // The |= still calls calculateAI after a first true, so all n steps run and the character
      // ends in the state of step n.
      started |= t.calculateAI(184, heroY, hero, AirState::Ground, t.x, t.y, kStep, 0);
      rig.step();
    }
    return started;
  }
};

TEST_F(TarvilTest, CalmAndUnhurtHeNeverAttacksMovesOrTurnsAngry) {
  auto t = make();
  t->superPoints = 100;
  EXPECT_FALSE(decide(*t, 60 * 60));
  EXPECT_FLOAT_EQ(t->x, 284);
  EXPECT_FALSE(t->encabronado);
  EXPECT_EQ(t->currentAnimation, A::Stand);
}

TEST_F(TarvilTest, HurtWithTheMeterHisSuperTurnsHimAngryForGood) {
  auto t = make();
  t->superPoints = 80;
  t->vida = 40;
  int calls = 0;
  // The rig is not stepped here, so the Super is caught on the call that starts it. The limit of
  // 2000 calls turns a Super that never comes into a failed assertion instead of an endless loop.
  while (t->currentAnimation != A::Super && calls < 2000) {
    t->calculateAI(184, 210, A::Stand, AirState::Ground, t->x, t->y, kStep, 0);
    ++calls;
  }
  ASSERT_EQ(t->currentAnimation, A::Super);
  EXPECT_TRUE(t->encabronado);
  EXPECT_TRUE(rig.config.tarvilEncabronado);
  EXPECT_DOUBLE_EQ(t->superPoints, 30);
  EXPECT_TRUE(rig.fight.goPause);
  EXPECT_EQ(rig.fight.pauseBehaviour, PauseBehaviour::Enemy);
  // Red everywhere but his walk.
  for (A clip : {A::Stand, A::Block, A::Hostia, A::Crouch, A::CrouchBlock, A::Hit, A::Jump, A::Latigazo, A::Launch,
                 A::Suelo, A::Super})
    EXPECT_TRUE(t->characterArt(clip)->filter) << animationName(clip);
  EXPECT_FALSE(t->characterArt(A::Walk)->filter);
  EXPECT_EQ(t->characterArt(A::Stand)->numFrames(), 6) << "the fiercer stance";
  // The Super ends in his flurry, which frees him.
  for (int i = 0; i < 66; ++i) rig.step();
  EXPECT_EQ(t->currentAnimation, A::Hostia);
  for (int i = 0; i < 60 && t->stun; ++i) rig.step();
  EXPECT_FALSE(t->stun);
  EXPECT_EQ(t->currentAnimation, A::Stand);
  // Angry, he now attacks, and never calls the Super again.
  t->superPoints = 100;
  EXPECT_TRUE(decide(*t, 20 * 60));
  EXPECT_NE(t->currentAnimation, A::Super);
}

TEST_F(TarvilTest, TheFirstCallAfterGettingUpTriesTheSuperOnEvenOdds) {
  int supers = 0;
  for (int i = 0; i < 200; ++i) {
    // Fixed seeds 1 to 200 make the count repeatable from run to run.
    rig.framework.dice().reseed(i + 1);
    rig.config.tarvilEncabronado = false;  // each one a fresh run
    auto t = make();
    t->superPoints = 60, t->vida = 30;
    t->levantandose = true;
    t->calculateAI(184, 210, A::Stand, AirState::Ground, t->x, t->y, kStep, 0);
    supers += t->currentAnimation == A::Super;
  }
  // Even odds over 200 tries have a standard deviation of about 7, so 28 allows four of them on
  // each side: 72 to 128 passes.
  EXPECT_NEAR(supers, 100, 28);
}

TEST_F(TarvilTest, TheTutorialHoldsTheSuperBackOnlyOnTheEasierSettings) {
  rig.config.showTutorial = true;
  // The larger dificulty is the easier setting. Each gets 3000 steps, 50 seconds of fight, to
  // bring the Super out.
  for (auto [d, held] : {std::pair{3.01, true}, {1.2, false}}) {
    rig.config.dificulty = d;
    auto t = make();
    t->superPoints = 80, t->vida = 30;
    decide(*t, 3000);
    EXPECT_EQ(t->encabronado, !held) << d;
  }
}

TEST_F(TarvilTest, TheAngerCarriesIntoLaterStoryRoundsButNeverIntoTraining) {
  rig.config.tarvilEncabronado = true;
  rig.config.currentGameMode = GameMode::Story;
  EXPECT_TRUE(make()->encabronado);
  rig.config.currentGameMode = GameMode::Training;
  EXPECT_FALSE(make()->encabronado);
}

TEST_F(TarvilTest, HisJumpIsNeverStraightUp) {
  for (bool back : {false, true}) {
    auto t = make();
    t->keyPressedForward = false;
    t->keyPressedBackward = back;
    t->jump();
    EXPECT_EQ(t->stateJumping, back ? AirState::Right : AirState::Left) << "he faces left";
  }
}

TEST_F(TarvilTest, AngryHeStandsUpAtOnceAndReportsEveryCallOnTheFloor) {
  auto t = make();
  t->encabronarse();
  t->changecharacterAnim(A::Suelo);
  t->characterArt(A::Suelo)->setCurrentFrame(3);
  EXPECT_TRUE(t->calculateAI(184, 210, A::JumpKick, AirState::Ground, t->x, t->y, kStep, 1));
  for (int i = 0; i < 120 && t->currentAnimation == A::Suelo; ++i) rig.step();
  EXPECT_EQ(t->currentAnimation, A::Stand) << "also while the behaviour runs";
  EXPECT_TRUE(t->levantandose);
  t->calculateAI(184, 210, A::JumpKick, AirState::Ground, t->x, t->y, kStep, 1);
  EXPECT_NE(t->currentAnimation, A::CrouchBlock) << "he never wakes up guarding";
}

TEST_F(TarvilTest, HisFlurryLungesOnTheGroundAndDriftsInTheAir) {
  auto t = make();
  t->encabronarse();
  t->stun = true;
  t->changecharacterAnim(A::Hostia);
  t->characterArt(A::Hostia)->setCurrentFrame(2);
  t->calculateAI(0, 210, A::Stand, AirState::Ground, t->x, t->y, kStep, 0);
  // One call covers 1/60 s, so the lunge is 220 / 60, about 3.67 to the left.
  EXPECT_NEAR(t->x, 284 - 220.0 / 60, 1e-4);
  t->stateJumping = AirState::Left;
  t->calculateAI(0, 210, A::Stand, AirState::Ground, t->x, t->y, kStep, 0);
  // Still measured from the start at 284: 220 / 60 from the lunge plus 40 / 60 from the drift
  // makes 260 / 60.
  EXPECT_NEAR(t->x, 284 - 260.0 / 60, 1e-4);
}

}  // namespace
}  // namespace brodek
