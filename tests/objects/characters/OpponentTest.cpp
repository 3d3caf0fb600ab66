// The fighter every opponent is built on, and the decision step they share.

#include <gtest/gtest.h>

#include <string>

#include "objects/characters/OpponentRig.hpp"

namespace brodek {
namespace {

using A = ZoderivAnimation;
constexpr double kStep = 1.0 / 60;

// steps() runs the clock and the clips on it, nothing more; a test that wants a decision calls
// calculateAI itself. Each test gets a new fixture, so a setting or flag changed in one does not
// reach the next.
struct OpponentTest : ::testing::Test {
  testing::OpponentRig rig;
  void steps(int n) {
    for (int i = 0; i < n; ++i) rig.step();
  }
};

TEST_F(OpponentTest, BuildingShowsOnlyTheStandOnTheClockAndTakesTheCarriedMeter) {
  rig.config.enemySuperPoints = 37;
  auto o = rig.make("Orvano");
  EXPECT_EQ(o->currentAnimation, A::Stand);
  EXPECT_DOUBLE_EQ(o->superPoints, 37);
  EXPECT_DOUBLE_EQ(o->hitNumber, 2) << "building closes the attack box once";
  EXPECT_TRUE(o->hitBox.closed());
  EXPECT_DOUBLE_EQ(o->hurtBox1.w, 31);
  for (A anim : {A::Stand, A::Hit, A::Launch, A::Jump, A::Suelo, A::Walk, A::WalkBack, A::Crouch, A::CrouchBlock,
                 A::Block, A::Super, A::Hostia, A::HostiaBaja, A::PalomaLaunch}) {
    engine::Clip* clip = o->characterArt(anim);
    ASSERT_NE(clip, nullptr) << animationName(anim);
    EXPECT_EQ(clip->visible, anim == A::Stand) << animationName(anim);
    EXPECT_EQ(rig.framework.clock().contains(*clip), anim == A::Stand) << animationName(anim);
  }
  EXPECT_EQ(o->characterArt(A::Heil), nullptr) << "Kranzer's moves are his own";
}

// The clips every member shares, each with the member's own boxes: a wrong box in one member's table shows here.
TEST_F(OpponentTest, EachMembersSharedClipsSetItsOwnBodyBoxes) {
  // stand is the box of the Stand clip alone, standing the one shared by Walk, WalkBack and Block.
  // They differ only for Tarvil: 31 by 100 in Stand, 48 by 107 in the others.
  struct Row {
    const char* id;
    Box stand, standing, hit, launch, jump;  // jump closed: he has no jump
  };
  const Row rows[] = {
      {"Orvano", {0, 0, 48, 107}, {0, 0, 48, 107}, {0, 0, 48, 107}, {0, 0, 40, 100}, {0, 0, 60, 100}},
      {"Tarvil", {0, 0, 31, 100}, {0, 0, 48, 107}, {0, 0, 48, 107}, {0, 0, 40, 100}, {0, 0, 60, 100}},
      {"DanKorvel", {0, 0, 45, 110}, {0, 0, 45, 110}, {-10, 0, 35, 110}, {0, 0, 40, 100}, {0, 0, 60, 100}},
      {"Kranzer", {0, 0, 38, 100}, {0, 0, 38, 100}, {0, 0, 38, 100}, {0, 0, 40, 100}, {}},
      {"Nefira", {0, 0, 40, 100}, {0, 0, 40, 100}, {-10, 0, 35, 110}, {0, 0, 40, 100}, {0, 0, 40, 90}},
      {"Br0dek", {0, 0, 60, 110}, {0, 0, 60, 110}, {-10, 0, 35, 110}, {0, 0, 40, 100}, {0, 0, 60, 100}},
      {"Kedorb", {0, 0, 42, 110}, {0, 0, 42, 110}, {-10, 0, 35, 110}, {0, 0, 42, 110}, {0, 0, 40, 90}},
  };
  auto expectBox = [](const Box& seen, const Box& want, const std::string& what) {
    EXPECT_TRUE(seen.x == want.x && seen.y == want.y && seen.w == want.w && seen.h == want.h)
        << what << ": (" << seen.x << ", " << seen.y << ", " << seen.w << ", " << seen.h << ")";
  };
  for (const Row& row : rows) {
    testing::OpponentRig fresh;
    auto o = fresh.make(row.id);
    // Plays an animation until its clip enters the frame and returns the body box it then has.
    auto bodyAt = [&](A anim, int frame) {
      // A box no row expects. Without it a clip that sets no box of its own would hand back the
      // one left by the clip before, and Walk, WalkBack and Block, which expect the same box,
      // could pass on leftovers.
      o->setHurtBox(0, 0, 1, 1);
      o->changecharacterAnim(anim);
      // A frame 0 is entered only by the wrap: it must be left first.
      bool left = frame != 0;
      for (int i = 0; i < 600; ++i) {
        fresh.step();
        if (o->clipFrame(anim) != frame)
          left = true;
        else if (left)
          break;
      }
      return o->hurtBox1;
    };
    std::string id = row.id;
    expectBox(bodyAt(A::Stand, 1), row.stand, id + " Stand");
    expectBox(bodyAt(A::Walk, 1), row.standing, id + " Walk");
    // Played backwards, the walk sets its box on the frame that shows its second picture.
    int back = o->characterArt(A::WalkBack)->numFrames() - 2;
    // In reverse, frame i shows picture numFrames - 1 - i, so the second picture, index 1, sits at
    // numFrames - 2: frame 6 of a clip with eight.
    expectBox(bodyAt(A::WalkBack, back), row.standing, id + " WalkBack");
    expectBox(bodyAt(A::Block, 1), row.standing, id + " Block");
    expectBox(bodyAt(A::CrouchBlock, 1), {0, 0, 38, 60}, id + " CrouchBlock");
    expectBox(bodyAt(A::Crouch, 1), {0, 0, 38, 60}, id + " Crouch");
    // Opened by hand so that the closed box seen after Hit is Hit's doing.
    o->setHitBox(10, 10, 10, 10);
    expectBox(bodyAt(A::Hit, 1), row.hit, id + " Hit");
    EXPECT_TRUE(o->hitBox.closed()) << id << " Hit shuts the attack box";
    expectBox(bodyAt(A::Launch, 1), row.launch, id + " Launch");
    expectBox(bodyAt(A::Launch, 5), {0, -20, 100, 60}, id + " Launch falling");
    // A closed box in the row stands for no Jump clip at all, and the test then demands a null
    // clip instead of playing it.
    if (row.jump.closed())
      EXPECT_EQ(o->characterArt(A::Jump), nullptr) << id;
    else
      expectBox(bodyAt(A::Jump, 1), row.jump, id + " Jump");
    expectBox(bodyAt(A::Suelo, 1), {0, 0, 0, 0}, id + " Suelo: out of reach on the floor");
  }
}

TEST_F(OpponentTest, ChangingAnimationRestartsAndAStandAfterAJumpStartsAtFrameFive) {
  auto o = rig.make("DanKorvel");
  o->changecharacterAnim(A::Movil);
  steps(10);
  int left = o->clipFrame(A::Movil);
  ASSERT_GT(left, 0);
  o->changecharacterAnim(A::Movil);
  EXPECT_EQ(o->clipFrame(A::Movil), 0) << "the same name restarts";
  steps(10);
  o->changecharacterAnim(A::Walk);
  EXPECT_FALSE(rig.framework.clock().contains(*o->characterArt(A::Movil)));
  EXPECT_EQ(o->clipFrame(A::Movil), left) << "a clip left keeps its frame";
  o->changecharacterAnim(A::Jump);
  o->changecharacterAnim(A::Stand);
  EXPECT_EQ(o->clipFrame(A::Stand), 5);
  rig.fight.pause = true;
  o->changecharacterAnim(A::Crouch);
  EXPECT_TRUE(rig.framework.clock().contains(*o->characterArt(A::Crouch))) << "also while the fight is paused";
}

TEST_F(OpponentTest, ALaunchFliesFasterWithTheHerosStrongCombo) {
  // The rows fit 400 plus 50 for each point of strongComboHero with a ceiling of 600: 3 gives 550,
  // 4 gives 600, and 7 would give 750 but stays at 600.
  for (auto [combo, speed] : {std::pair{0, 400}, {2, 500}, {3, 550}, {4, 600}, {7, 600}}) {
    auto o = rig.make("Nefira");
    rig.fight.strongComboHero = combo;
    // launch sets speed, state and animation but leaves the position alone, so these two values
    // must come out unchanged.
    o->y = 150;
    o->posicionOrigenJump = 170;
    o->launch(AirState::Right);
    EXPECT_EQ(o->jumpSpeed, speed) << combo;
    EXPECT_EQ(o->currentAnimation, A::Launch);
    EXPECT_EQ(o->stateJumping, AirState::Right);
    EXPECT_FLOAT_EQ(o->y, 150) << "the caller places the arc";
    EXPECT_DOUBLE_EQ(o->posicionOrigenJump, 170);
  }
  auto k = rig.make("Kranzer");
  k->changecharacterAnim(A::Kicks);
  k->setHitBox(42, -5, 45, 50);
  k->launch(AirState::Left);
  EXPECT_TRUE(k->hitBox.closed()) << "Kranzer closes his attack box first";
}

TEST_F(OpponentTest, TheFloorLetsHimTurnOnlyPastItsFourthFrame) {
  auto o = rig.make("Br0dek");
  o->changecharacterAnim(A::Suelo);
  o->characterArt(A::Suelo)->setCurrentFrame(4);
  EXPECT_FALSE(o->canMirror());
  o->characterArt(A::Suelo)->setCurrentFrame(5);
  EXPECT_TRUE(o->canMirror());
  o->changecharacterAnim(A::Hit);
  EXPECT_FALSE(o->canMirror());
  o->changecharacterAnim(A::Block);
  EXPECT_TRUE(o->canMirror());
}

TEST_F(OpponentTest, GettingUpFromTheFloorWaitsForTheBehaviourExceptForKranzerAndTarvil) {
  struct Case {
    const char* id;
    bool standsWithAI;
  };
  for (Case c : {Case{"Orvano", false}, Case{"Nefira", false}, Case{"Br0dek", false}, Case{"Kedorb", false},
                 Case{"DanKorvel", false}, Case{"Kranzer", true}, Case{"Tarvil", true}}) {
    for (bool ai : {true, false}) {
      testing::OpponentRig r;
      r.fight.AI = ai;
      auto o = r.make(c.id);
      o->changecharacterAnim(A::Suelo);
      r.fight.comboHero = 9;
      for (int i = 0; i < 60; ++i) r.step();  // 13/15 s to frame 6
      bool stands = !ai || c.standsWithAI;
      EXPECT_EQ(o->currentAnimation, stands ? A::Stand : A::Suelo) << c.id << " AI " << ai;
      // The flag goes up whether he stands or stays down. With the AI on it marks the moment at
      // which calculateAI may choose how he wakes; the easy level test below sets it by hand for
      // that.
      EXPECT_TRUE(o->levantandose) << c.id;
      EXPECT_DOUBLE_EQ(r.fight.comboHero, 0) << c.id << ": the hero's combo ends";
    }
  }
}

TEST_F(OpponentTest, AKnockedOutOpponentStaysDownOnTheFloorsSecondFrame) {
  auto o = rig.make("Kedorb");
  // Without the knock-out the floor clip reaches frame 6 within a second, as in the test above.
  // Here five seconds leave it on frame 2 with levantandose still unset.
  rig.fight.enemyKO = true;
  o->changecharacterAnim(A::Suelo);
  steps(5 * 60);
  EXPECT_EQ(o->currentAnimation, A::Suelo);
  EXPECT_EQ(o->clipFrame(A::Suelo), 2);
  EXPECT_FALSE(o->levantandose);
}

TEST_F(OpponentTest, AHitReactionRecoversHalfASecondAfterTheLastHit) {
  auto o = rig.make("Orvano");
  o->changecharacterAnim(A::Hit);
  steps(20);
  o->changecharacterAnim(A::Hit);  // hit again
  // That makes 49 steps since the first hit and 29 since the second. Counted from the first,
  // recovery would have come at step 30, so still being in Hit shows that the second hit restarts
  // the wait.
  steps(29);
  EXPECT_EQ(o->currentAnimation, A::Hit);
  steps(1);
  EXPECT_EQ(o->currentAnimation, A::Stand);
}

TEST_F(OpponentTest, JumpsGoByTheFlagsAndOnlyFromTheGround) {
  struct Case {
    bool back, forward;
    float facing;
    AirState state;
  };
  // Backward wins over forward: with both flags set and a facing of 1 he goes Left. The facing
  // mirrors the direction, so backward with a facing of -1 goes Right.
  const Case cases[] = {
      {true, true, 1, AirState::Left},   {true, false, -1, AirState::Right}, {false, true, 1, AirState::Right},
      {false, true, -1, AirState::Left}, {false, false, 1, AirState::Up},
  };
  for (const Case& c : cases) {
    auto o = rig.make("Nefira");
    o->scaleX = c.facing;
    o->keyPressedBackward = c.back, o->keyPressedForward = c.forward;
    o->jump();
    EXPECT_EQ(o->stateJumping, c.state);
    EXPECT_EQ(o->jumpSpeed, 400);
    EXPECT_FLOAT_EQ(o->y, 200);
    EXPECT_DOUBLE_EQ(o->timerJump, rig.now());
    EXPECT_EQ(o->keyPressedForward, c.forward) << "the flags stay as they were";
  }
  auto o = rig.make("Br0dek");
  o->jump();
  o->setHitBox(60, -30, 70, 90);
  o->setHurtBox(0, 0, 45, 90);
  // Read after the attack box was opened, so the one added below comes from the second jump
  // closing it. The body box goes back from 45 wide to the 60 of his stand.
  double window = o->hitNumber;
  o->jump();  // in the air: no new jump, but the standing boxes
  EXPECT_TRUE(o->hitBox.closed());
  EXPECT_DOUBLE_EQ(o->hitNumber, window + 1);
  EXPECT_DOUBLE_EQ(o->hurtBox1.w, 60);
  auto kranzer = rig.make("Kranzer");
  kranzer->jump();
  EXPECT_TRUE(kranzer->onGround()) << "Kranzer never jumps";
}

// The step's chance numbers, as its first step works them out.
struct Probe : Opponent {
  // The using line makes beginStep callable from the test. No clips are built for a Probe; the
  // positions and the hero's animation come in as arguments.
  Probe(Services& s, FightState& f) : Opponent(s, f, orvanoTable()) {}
  using Opponent::beginStep;
};

TEST_F(OpponentTest, TheDistanceFactorStepsEveryTwentyUnitsFromOneHundredAndTwenty) {
  Probe o(rig.services, rig.fight);
  rig.config.dificulty = 1.5;
  // Below 120 the factor is 0.3; at 120 it jumps to 1.5 and gains 0.5 with every further 20. With
  // the difficulty at 1.5, a2 runs from 30 * 1.5 * 0.3 = 13.5 to 30 * 1.5 * 2.5 = 112.5, while a1
  // stays at 150.
  for (auto [gap, md] : {std::pair{0.0, 0.3}, {119.0, 0.3}, {120.0, 1.5}, {139.0, 1.5}, {140.0, 2.0}, {160.0, 2.5}}) {
    AiStep s = o.beginStep(284 - gap, 210, A::Stand, 284, 210, kStep, 0);
    EXPECT_DOUBLE_EQ(s.md, md) << gap;
    EXPECT_DOUBLE_EQ(s.a2, 30 * 1.5 * md) << gap;
    EXPECT_DOUBLE_EQ(s.a1, 150) << gap;
    EXPECT_DOUBLE_EQ(s.standGuard, -1);
  }
}

// Puts the opponent back into a pose, free, before each of many steps, and counts what the steps start.
struct Trials {
  int attacks = 0, supers = 0, guards = 0;
};
Trials trials(testing::OpponentRig& rig, Opponent& o, A pose, A hero, int heroFrame, int n, double heroX = 224,
              double meter = 0) {
  Trials t;
  for (int i = 0; i < n; ++i) {
    // Each trial starts over from the pose, because a started attack leaves him stunned and in
    // another clip. A super also takes from the meter and sets goPause, so both are put back.
    o.changecharacterAnim(pose);
    o.stun = false;
    o.superPoints = meter;
    rig.fight.goPause = false;
    int guardsBefore = o.guardsTaken;
    if (o.calculateAI(heroX, 210, hero, AirState::Ground, o.x, o.y, kStep, heroFrame)) ++t.attacks;
    if (o.currentAnimation == A::Super) ++t.supers;
    t.guards += o.guardsTaken - guardsBefore;
  }
  return t;
}

TEST_F(OpponentTest, TheSuperNeedsMoreThanFiftyAndLeavesTheRestAboveFifty) {
  auto o = rig.make("Orvano");
  // A meter of exactly 50 must give no super in 2000 steps, while 51 must give more than fifty, so
  // the limit is strict.
  EXPECT_EQ(trials(rig, *o, A::Stand, A::Hit, 0, 2000, 224, 50).supers, 0);
  Trials t = trials(rig, *o, A::Stand, A::Hit, 0, 2000, 224, 51);
  EXPECT_GT(t.supers, 50);
  // The super costs 50 and what is left is capped at 50: 130 - 50 = 80 becomes 50, while 60 - 50 =
  // 10 stays 10.
  for (auto [meter, left] : {std::pair{130.0, 50.0}, {60.0, 10.0}}) {
    for (int i = 0; i < 500 && o->currentAnimation != A::Super; ++i) {
      o->changecharacterAnim(A::Stand);
      o->stun = false;
      o->superPoints = meter;
      o->calculateAI(224, 210, A::Hit, AirState::Ground, o->x, o->y, kStep, 0);
    }
    ASSERT_EQ(o->currentAnimation, A::Super);
    EXPECT_DOUBLE_EQ(o->superPoints, left) << meter;
    EXPECT_TRUE(rig.fight.goPause);
    EXPECT_EQ(rig.fight.pauseBehaviour, PauseBehaviour::Enemy);
    EXPECT_TRUE(rig.fight.updateHud);
    // Without this the loop for the next meter would find him already in Super and end without a
    // single step.
    o->changecharacterAnim(A::Stand);
  }
}

TEST_F(OpponentTest, FromAGuardHeCountersASlapOnlyOnItsOpeningFramesAndNeverADobleO) {
  rig.config.dificulty = 1.2;
  auto o = rig.make("Orvano");
  // Counters come by chance, so an allowed frame has to give at least one in 3000 steps and a
  // refused frame none. For Slap 4 and 9 are allowed; for JumpKick 2 is and 3 is not.
  EXPECT_GT(trials(rig, *o, A::Block, A::Slap, 4, 3000).attacks, 0);
  EXPECT_GT(trials(rig, *o, A::Block, A::Slap, 9, 3000).attacks, 0);
  for (int frame : {0, 3, 5, 8}) EXPECT_EQ(trials(rig, *o, A::Block, A::Slap, frame, 3000).attacks, 0) << frame;
  EXPECT_EQ(trials(rig, *o, A::CrouchBlock, A::DobleO, 2, 3000).attacks, 0);
  EXPECT_EQ(trials(rig, *o, A::Block, A::JumpKick, 3, 3000).attacks, 0);
  EXPECT_GT(trials(rig, *o, A::Block, A::JumpKick, 2, 3000).attacks, 0);
}

TEST_F(OpponentTest, NoStandingGuardBeforeACrouchingGuardWasLeftPastItsFirstFrame) {
  rig.config.dificulty = 1.2;
  auto o = rig.make("Br0dek");
  // The crouching guard's clip as it was last left: on its first frame, then on its second.
  for (int left : {0, 1}) {
    int standing = 0;
    for (int i = 0; i < 3000; ++i) {
      // Renewed for every trial, as taking a crouching guard restarts this clip and would change
      // the frame. The switch to Stand that follows leaves it in place, since a clip that is not
      // playing keeps its frame.
      o->characterArt(A::CrouchBlock)->setCurrentFrame(left);
      o->changecharacterAnim(A::Stand);
      o->stun = false;
      int before = o->guardsTaken;
      o->calculateAI(224, 210, A::Slap, AirState::Ground, o->x, o->y, kStep, 0);
      // The standing guard alone ends in WalkBack; with the crouching one as well two guards are taken.
      int taken = o->guardsTaken - before;
      if (taken == 2 || (taken == 1 && o->currentAnimation == A::WalkBack)) ++standing;
    }
    EXPECT_EQ(standing > 0, left == 1) << left;
  }
}

TEST_F(OpponentTest, OnTheEasyLevelHeNeverGuardsAndGetsUpStanding) {
  // Higher numbers are easier. 3.0 still guards and 3.01 does not, so the limit itself belongs to
  // the guarding side.
  for (auto [d, guarded] : {std::pair{1.2, true}, {3.0, true}, {3.01, false}}) {
    testing::OpponentRig r;
    r.config.dificulty = d;
    auto o = r.make("Nefira");
    int wokeGuarding = 0;
    for (int i = 0; i < 2000; ++i) {
      o->changecharacterAnim(A::Suelo);
      // Raising the flag by hand skips the wait on the floor, so each pass is one wake-up choice,
      // with CrouchBlock as the guarding answer.
      o->levantandose = true;
      o->stun = false;
      o->calculateAI(224, 210, A::CrouchKick, AirState::Ground, o->x, o->y, kStep, 0);
      if (o->currentAnimation == A::CrouchBlock) ++wokeGuarding;
    }
    EXPECT_EQ(wokeGuarding > 0, guarded) << d;
    EXPECT_EQ(trials(r, *o, A::Stand, A::JumpKick, 1, 2000).guards > 0, guarded) << d;
  }
}

TEST_F(OpponentTest, WalkingBackStopsThreeHundredAndTenAwayWhileWalkingAlwaysMoves) {
  auto o = rig.make("Kedorb");
  o->stun = true;  // no decisions, only the motion
  o->changecharacterAnim(A::WalkBack);
  // A gap of 320 is past 310, so he stays; the next call has a gap of 300 and moves him. He faces
  // left, so stepping back adds to x: 175 / 60 = 2.92 rounds to 3, from 284 to 287.
  o->calculateAI(284 - 320, 210, A::Stand, AirState::Ground, 284, 210, kStep, 0);
  EXPECT_FLOAT_EQ(o->x, 284);
  o->calculateAI(284 - 300, 210, A::Stand, AirState::Ground, 284, 210, kStep, 0);
  EXPECT_FLOAT_EQ(o->x, 287) << "round(175 / 60) away from his facing";
  o->changecharacterAnim(A::Walk);
  // A gap of 403 does not hold Walk back, which takes the same 3 units the other way.
  o->calculateAI(284 - 400, 210, A::Stand, AirState::Ground, 287, 210, kStep, 0);
  EXPECT_FLOAT_EQ(o->x, 284);
}

TEST_F(OpponentTest, OrvanoPunchesFromAJumpAtTheSecondFrameWithHisGrunt) {
  auto o = rig.make("Orvano");
  o->jump();
  EXPECT_TRUE(o->calculateAI(250, 210, A::Stand, AirState::Ground, o->x, o->y, kStep, 0));
  EXPECT_EQ(o->currentAnimation, A::Hostia);
  EXPECT_EQ(o->clipFrame(A::Hostia), 1);
  EXPECT_TRUE(o->stun);
  // In the air he holds the punch, box open, until he lands.
  steps(60);
  // From the ground this punch is over after 0.80 s; a full second in, it still stands at frame 7
  // or 8.
  EXPECT_EQ(o->currentAnimation, A::Hostia);
  EXPECT_GE(o->clipFrame(A::Hostia), 7);
  EXPECT_LE(o->clipFrame(A::Hostia), 8);
  EXPECT_FALSE(o->hitBox.closed());
}

TEST_F(OpponentTest, KedorbsForwardJumpOutsideTheGroundPosesOnlySetsTheFlag) {
  rig.config.dificulty = 0.01;  // every roll fires
  auto o = rig.make("Kedorb");
  // Hit is not one of the ground poses. The call still returns true and sets keyPressedForward,
  // but no jump starts. Nefira below leaves the ground from the same pose, Left being forward for
  // an opponent who faces left.
  o->changecharacterAnim(A::Hit);
  EXPECT_TRUE(o->specialJumpForward(30));
  EXPECT_TRUE(o->keyPressedForward);
  EXPECT_TRUE(o->onGround());
  o->stun = true;
  o->keyPressedForward = false;
  EXPECT_FALSE(o->specialJumpForward(30)) << "and not while busy";
  auto n = rig.make("Nefira");
  n->changecharacterAnim(A::Hit);
  EXPECT_TRUE(n->specialJumpForward(30));
  EXPECT_EQ(n->stateJumping, AirState::Left) << "the others jump from anything";
}

}  // namespace
}  // namespace brodek
