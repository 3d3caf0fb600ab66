/*
 * Steps a Clock by hand and checks the frames a Clip shows, the frame actions it runs, and the
 * delayed calls of the clock itself. Time passes when a test calls advanceTime(), so every
 * expected frame can be worked out from the clip's rate and the 1/60 s step. Several tests let an
 * action or a delayed call change the clock or the clip that is running it, and check that the
 * rest of that advance leaves the new state alone.
 */
#include <gtest/gtest.h>

#include "engine/Clip.hpp"
#include "engine/Clock.hpp"
#include "engine/Stage.hpp"

namespace engine {
namespace {

struct Clips : ::testing::Test {
  // All six are copies of one 8 by 8 texture and are told apart by address. Clips keep pointers
  // into this vector, so it must not grow during a test, and frames() can be asked for six at
  // most.
  std::vector<Texture> pictures = std::vector<Texture>(6, Texture(std::make_shared<TextureSource>(8, 8)));
  Clock clock;
  std::vector<const Texture*> frames(int n) {
    std::vector<const Texture*> out;
    for (int i = 0; i < n; ++i) out.push_back(&pictures[i]);
    return out;
  }
  // The frame shown after each of the given number of steps.
  std::vector<int> run(Clip& clip, int steps) {
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
      clock.advanceTime(Clock::stepSeconds);
      shown.push_back(clip.currentFrame());
    }
    return shown;
  }
};

TEST_F(Clips, ThreeFramesOfFiftyMillisecondsLastNineSteps) {
  auto clip = std::make_shared<Clip>(frames(3), 20);
  clock.add(*clip);
  // At 20 frames a second each frame lasts 0.05 s, which is three steps. The step that completes
  // the 0.05 s already shows the next frame, so frame 0 is seen after two steps and the later ones
  // after three.
  EXPECT_EQ(run(*clip, 10), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0}));
  // And a long run keeps in step: 594 steps are 66 laps of 0.15 s.
  run(*clip, 584);
  // Rounding errors add up over hundreds of steps. If they were not absorbed, a frame change would
  // slip by one step and this would be frame 2.
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_NEAR(clip->frameElapsed(), 0, 1e-6);
}

TEST_F(Clips, EveryActionRunsInOrderWhenOneStepCrossesSeveralFrames) {
  auto clip = std::make_shared<Clip>(frames(5), 1000);  // five frames of 1 ms pass within one step
  std::vector<int> ran;
  for (int i = 0; i < 5; ++i) clip->setFrameAction(i, [&ran, i] { ran.push_back(i); });
  clock.add(*clip);
  // 3.5 ms enter frames 1, 2 and 3. Frame 0 was showing from the start and was not entered, so its
  // action does not run.
  clock.advanceTime(0.0035);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  // The half millisecond left over counts: 5.5 ms in all pass the start of frame 4 and the wrap to
  // frame 0.
  clock.advanceTime(0.002);  // wraps: frame 0's action runs on the wrap
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(Clips, SettingTheFrameRunsNoAction) {
  auto clip = std::make_shared<Clip>(frames(3), 20);
  int runs = 0;
  clip->setFrameAction(1, [&] { ++runs; });
  clip->setCurrentFrame(1);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(clip->currentFrame(), 1);
  clock.add(*clip);
  // Three steps make up the 0.05 s of frame 1.
  run(*clip, 3);  // leaves frame 1 for 2, running nothing
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(Clips, AnActionThatLeavesTheClipStopsItsPlayback) {
  auto other = std::make_shared<Clip>(frames(2), 20);
  auto clip = std::make_shared<Clip>(frames(4), 1000);
  std::vector<int> ran;
  for (int i = 0; i < 4; ++i) clip->setFrameAction(i, [&ran, i] { ran.push_back(i); });
  // Like changing animation: the acting clip leaves the clock and another starts.
  clip->setFrameAction(1, [&] {
    ran.push_back(1);
    clock.remove(*clip);
    clip->visible = false;
    other->setCurrentFrame(0);
    clock.add(*other);
  });
  clock.add(*clip);
  // There is time enough to enter frames 1, 2 and 3, but the action of frame 1 takes the clip off
  // the clock, so the remaining time has to be dropped.
  clock.advanceTime(0.0035);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_FALSE(clock.contains(*clip));
  EXPECT_TRUE(clock.contains(*other));

  // An action that rebuilds its own clip's frames and restarts it leaves it at the frame it set.
  auto rebuilt = std::make_shared<Clip>(frames(3), 1000);
  rebuilt->setFrameAction(2, [&] {
    rebuilt->addFrame(&pictures[5]);
    rebuilt->setCurrentFrame(0);
  });
  clock.add(*rebuilt);
  // After 2.5 ms the clip enters frame 2, whose action adds a fourth frame and goes back to 0.
  // Playback must not carry on from the position it held before the action.
  clock.advanceTime(0.0025);
  EXPECT_EQ(rebuilt->currentFrame(), 0);
  EXPECT_EQ(rebuilt->numFrames(), 4);
}

TEST_F(Clips, ARemovedClipMayBeReleasedByItsOwnAction) {
  auto stage = std::make_shared<Stage>(100, 100);
  auto clip = std::make_shared<Clip>(frames(3), 20);
  // A plain pointer for the action to capture. A shared_ptr held inside the clip's own action
  // would keep the clip alive for ever.
  Clip* raw = clip.get();
  clip->setFrameAction(1, [&] {
    clock.remove(*raw);
    raw->removeFromParent();
  });
  stage->addChild(clip);
  clock.add(*clip);
  clip.reset();  // only the stage holds it now
  // The third step enters frame 1 and removes the clip. run() then still reads the current frame,
  // so the stage has to hold the removed clip until releaseRemoved().
  run(*raw, 3);
  stage->releaseRemoved();
  EXPECT_EQ(stage->numChildren(), 0);
  EXPECT_EQ(clock.size(), 0u);
  // Were the clip still listed in the clock, this would reach a destroyed object.
  clock.advanceTime(1);
}

TEST_F(Clips, EditingKeepsEachFramesDurationAndAction) {
  auto clip = std::make_shared<Clip>(frames(3), 10);
  clip->setFrameDuration(0, 0.5);
  clip->setFrameAction(2, [] {});
  // Later frames move up by one, and their durations and actions must move with them: the action
  // set on frame 2 is found at 3 below.
  clip->addFrameAt(1, &pictures[4]);  // inserted copy: default duration, no action
  EXPECT_EQ(clip->numFrames(), 4);
  EXPECT_DOUBLE_EQ(clip->frameDuration(0), 0.5);
  EXPECT_DOUBLE_EQ(clip->frameDuration(1), 0.1);
  EXPECT_EQ(clip->frameTexture(1), &pictures[4]);
  EXPECT_TRUE(clip->hasFrameAction(3));
  // The order turns round as a whole: the action goes from 3 to 0, the 0.5 s from 0 to 3 and the
  // inserted picture from 1 to 2.
  clip->reverseFrames();
  EXPECT_DOUBLE_EQ(clip->frameDuration(3), 0.5);
  EXPECT_TRUE(clip->hasFrameAction(0));
  EXPECT_EQ(clip->frameTexture(2), &pictures[4]);
  clip->removeFrameAt(0);
  EXPECT_EQ(clip->numFrames(), 3);
  EXPECT_FALSE(clip->hasFrameAction(0));
  // What remains is two frames of 0.1 s and one of 0.5 s.
  EXPECT_NEAR(clip->totalTime(), 0.7, 1e-9);
}

TEST(Clock, DelayedCallsFireOnTheirStepAndEndWithTheirOwner) {
  Clock clock;
  std::vector<int> fired;
  // Records the step on which it fires: 0.05 s is three steps, so 3 is expected.
  clock.delayCall(0.05, [&] { fired.push_back(static_cast<int>(clock.steps())); });
  {
    auto owner = std::make_shared<int>(0);
    // The owner dies at the end of the block, before the clock has moved, so -1 must not appear.
    clock.delayCall(
        0.05, [&] { fired.push_back(-1); }, owner);
  }
  CallId cancelled = clock.delayCall(0.02, [&] { fired.push_back(-2); });
  clock.cancel(cancelled);
  // Repeats twice, one step apart, and so fires on steps 1 and 2, ahead of the call due on step 3.
  CallId twice = clock.delayCall(
      1.0 / 60, [&] { fired.push_back(100); }, {}, 2);
  for (int i = 0; i < 4; ++i) {
    clock.tick();
    clock.advanceTime(Clock::stepSeconds);
  }
  EXPECT_EQ(fired, (std::vector<int>{100, 100, 3}));
  EXPECT_FALSE(clock.contains(twice));
  // now() counts in milliseconds and follows tick(), four of them here.
  EXPECT_DOUBLE_EQ(clock.now(), 4 * 1000.0 / 60);
}

TEST(Clock, ADelayedCallMayPurgeTheClockThatRunsIt) {
  Clock clock;
  // Timing is all that matters in this test, so the clip gets null textures.
  auto clip = std::make_shared<Clip>(std::vector<const Texture*>{nullptr, nullptr}, 60);
  int later = 0;
  clock.delayCall(0.01, [&] {
    // Empties the clock while it is walking through its entries: the clip and the second delayed
    // call go, and the walk must not reach them.
    clock.purge();
    clock.delayCall(0.01, [&] { ++later; });  // added after the purge: runs at the next advance
  });
  clock.add(*clip);
  clock.delayCall(0.01, [&] { later += 100; });  // purged before its turn
  clock.advanceTime(Clock::stepSeconds);
  // 0 shows two things: the purged call did not add its 100, and the call added after the purge
  // did not run within the same advance.
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(clock.contains(*clip));
  clock.advanceTime(Clock::stepSeconds);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(clock.size(), 0u);
}

}  // namespace
}  // namespace engine
