#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Pauses = FightFixture;

// A fighter in the air hangs at his height through a pause and then completes the same arc; the round clock loses
// no time.
TEST_F(Pauses, APauseIsPaidBackToTheArcAndTheRoundClock) {
  startQuietFight();
  place(100, 300);
  tap(key::Up);
  seconds(0.2);
  const double height = hero().y;
  const double roundStart = fight().tiempoInicioRound;
  tap(key::Space);
  EXPECT_TRUE(fight().pause);
  seconds(1);
  EXPECT_EQ(hero().y, height);
  tap(key::Space);
  EXPECT_FALSE(fight().pause);
  EXPECT_NEAR(fight().tiempoInicioRound - roundStart, 1000 + 2 * 1000.0 / 60, 20);
  // The rest of the arc takes what the whole jump would have taken without the pause.
  const double resumed = now();
  stepUntil([&] { return hero().onGround(); }, 2);
  EXPECT_NEAR((now() - resumed) / 1000, 0.96 - 0.2 - 2 / 60.0, 0.04);
}

// The opponent decides only while the round runs and is not paused: space twice during the count-in, or after a
// knock-out, leaves him still.
TEST_F(Pauses, AResumeFreesTheOpponentOnlyWhileTheRoundRuns) {
  startFight();
  seconds(1);  // the count-in's first pictures
  tap(key::Space);
  tap(key::Space);
  EXPECT_FALSE(fight().pause);
  EXPECT_FALSE(fight().AI);
  stepUntil([&] { return fight().AI; }, 4);
  EXPECT_TRUE(fight().AI);  // the count-in's start frees him
  fight().enemyKO = true;
  tap(key::Space);
  tap(key::Space);
  EXPECT_FALSE(fight().AI);
}

// Paused before the count-in's start, the start frame does not free him under the pause; the resume does.
TEST_F(Pauses, TheCountInStartUnderAPauseWaitsForTheResume) {
  startFight();
  stepUntil([&] { return screen().countInFrame() == 2; }, 4);
  tap(key::Space);
  stepUntil([&] { return screen().countInFrame() >= 3; }, 3);
  EXPECT_TRUE(fight().pause);
  EXPECT_FALSE(fight().AI);
  tap(key::Space);
  EXPECT_TRUE(fight().AI);
}

// Space twice within one frame: the second press resumes, and the request of the first is still served next frame.
TEST_F(Pauses, SpaceTwiceInOneFrameStillServesTheFirstRequest) {
  startQuietFight();
  // The input layer hands over one press of a key per frame; two presses in a frame come from key and button.
  screen().handleInputStart(key::Space);
  screen().handleInputStart(key::Space);
  EXPECT_FALSE(fight().pause);
  step();
  EXPECT_TRUE(fight().pause);
  EXPECT_EQ(fight().pauseBehaviour, PauseBehaviour::None);
  tap(key::Space);
  EXPECT_FALSE(fight().pause);
}

// A full pause served during a super freeze withdraws the freeze's end: the fight stays paused until resumed.
TEST_F(Pauses, AFullPauseOutlivesTheSuperFreezeItInterrupts) {
  startQuietFight();
  place(100, 300);
  hero().superPoints = 100;
  press(key::Punch);
  stepUntil([&] { return fight().pause; }, 1);
  release(key::Punch);
  ASSERT_EQ(fight().pauseBehaviour, PauseBehaviour::Hero);
  app->deactivate();  // the app goes to the background: the pause menu over the freeze
  app->activate();
  seconds(2);
  EXPECT_TRUE(fight().pause);
  EXPECT_TRUE(fight().gameMenu->visible);
}

// Resumed early (space), a super freeze's end is withdrawn too: a pause taken after it is not ended by the old
// freeze.
TEST_F(Pauses, AnEarlyResumeWithdrawsTheSuperFreezesEnd) {
  startQuietFight();
  place(100, 300);
  hero().superPoints = 100;
  press(key::Punch);
  stepUntil([&] { return fight().pause; }, 1);
  release(key::Punch);
  ASSERT_EQ(fight().pauseBehaviour, PauseBehaviour::Hero);
  tap(key::Space);  // the fight runs again before the freeze would have ended
  ASSERT_FALSE(fight().pause);
  tap(key::Space);
  seconds(2);
  EXPECT_TRUE(fight().pause) << "only space ends this pause";
}

// A knocked-out hero lying on the floor stays down through any resume.
TEST_F(Pauses, AKnockedOutHeroStaysDownAfterAResume) {
  startQuietFight();
  place(100, 300);
  hero().vida = 0.5;
  enemy().changecharacterAnim(A::Hostia, false);  // a blow that lands: the hero is launched, falls and lies down
  enemy().setHitBox(200, 0, 100, 100);
  ASSERT_TRUE(stepUntil([&] { return fight().heroKO; }, 2));
  enemy().setHitBox(0, 0, 0, 0);
  ASSERT_TRUE(stepUntil([&] { return hero().currentAnimation == A::Suelo; }, 4));
  seconds(1);
  auto* floor = hero().characterArt(A::Suelo);
  ASSERT_EQ(floor->currentFrame(), 2);
  tap(key::Space);
  tap(key::Space);
  seconds(2);
  EXPECT_EQ(hero().currentAnimation, A::Suelo);
  EXPECT_EQ(floor->currentFrame(), 2);
}

// The hit stop of a blocked slap resumes only a slap that still shows and is not frozen.
TEST_F(Pauses, TheBlockedSlapStopResumesOnlyALiveSlap) {
  startQuietFight();
  place(100, 180);
  enemy().changecharacterAnim(A::Block, false);
  enemy().setHurtBox(0, 0, 100, 100);
  tap(key::Punch);
  stepUntil([&] { return screen().slapStop.has_value(); }, 1);
  ASSERT_TRUE(screen().slapStop.has_value());
  hero().changecharacterAnim(A::Hit, false);  // hit within the stop
  auto* slap = hero().characterArt(A::Slap);
  seconds(0.2);
  EXPECT_FALSE(app->framework().clock().contains(*slap));
  EXPECT_TRUE(hero().hitBox.closed());
}

// Paused within the blocked slap's stop, the stop's end leaves the frozen slap alone; the resume starts it again.
TEST_F(Pauses, TheBlockedSlapStopLeavesAPausedSlapToTheResume) {
  startQuietFight();
  place(100, 180);
  enemy().changecharacterAnim(A::Block, false);
  enemy().setHurtBox(0, 0, 100, 100);
  tap(key::Punch);
  ASSERT_TRUE(stepUntil([&] { return screen().slapStop.has_value(); }, 1));
  tap(key::Space);
  ASSERT_TRUE(fight().pause);
  auto* slap = hero().characterArt(A::Slap);
  const int frame = slap->currentFrame();
  seconds(0.3);
  EXPECT_FALSE(app->framework().clock().contains(*slap)) << "still frozen by the pause";
  EXPECT_EQ(slap->currentFrame(), frame);
  tap(key::Space);
  EXPECT_TRUE(app->framework().clock().contains(*slap)) << "the resume plays it on";
}

}  // namespace
}  // namespace brodek::testing
