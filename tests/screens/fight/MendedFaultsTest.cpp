#include "screens/fight/FightFixture.hpp"
#include "screens/fight/InGameInput.hpp"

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

// Kedorb comes down from his blast busy and is freed by the landing, to crouch or stand and fight on.
TEST_F(MendedFaults, KedorbLandsFromHisBlastFree) {
  startQuietFight(7);
  place(100, 300);
  enemy().stun = true;
  enemy().changecharacterAnim(A::Super, false);
  ASSERT_TRUE(stepUntil([&] { return enemy().currentAnimation == A::Jump; }, 3)) << "the drop";
  EXPECT_TRUE(enemy().stun);
  ASSERT_TRUE(stepUntil([&] { return enemy().onGround(); }, 3)) << "the landing";
  EXPECT_FALSE(enemy().stun);
  EXPECT_NE(enemy().currentAnimation, A::Jump);
}

// Where the fingers go for the pause menu in a fight at the camera's rest: the menu zone at the top centre, and the
// menu's rows, 80 stage pixels apart from "continue" at the top to "leave the match" at the bottom.
constexpr engine::Point kMenuZone{385, 40};
constexpr engine::Point kContinueRow{390, 60};
constexpr engine::Point kLeaveRow{390, 380};

struct FingerFight : FightFixture {
  void touchAt(int finger, engine::Point at) {
    app->touch(finger, engine::TouchPhase::Began, at);
    step();
    app->touch(finger, engine::TouchPhase::Ended, at);
    step();
  }
};

// The opponent decides only while the round runs and is not paused: space twice in the opening talk leaves him
// still, and the pause menu closed while the count-in's start picture shows lets him fight the whole round.
TEST_F(FingerFight, PausesSwitchTheOpponentOnlyWhileTheRoundRuns) {
  config().currentGameMode = GameMode::Story;
  config().stageNum = 3;
  config().roundWins = config().roundLoses = 0;
  config().showTutorial = false;
  requestScreenChange(*game().mainMenu, ScreenTarget::Next);
  ASSERT_TRUE(fight().dialogues && fight().dialogues->visible);
  tap(key::Space);
  tap(key::Space);
  seconds(1);
  EXPECT_FALSE(fight().AI) << "the talk holds him";

  ASSERT_TRUE(stepUntil(
      [&] {
        turnTalk();
        return screen().countInVisible();
      },
      60));
  ASSERT_TRUE(stepUntil([&] { return screen().countInFrame() >= 3; }, 5)) << "the start picture";
  touchAt(1, kMenuZone);
  ASSERT_TRUE(fight().pause);
  ASSERT_TRUE(screen().countInVisible());
  touchAt(2, kContinueRow);
  EXPECT_FALSE(fight().pause);
  seconds(2);
  EXPECT_TRUE(fight().AI) << "he fights the round";
}

// A lost story match goes to its lose talk, with no pause menu over it, even when the app goes to the background
// while the hero lies knocked out in the deciding round: the fight has no talk of its own then, so the knock-out
// banner keeps the pause away.
TEST_F(FingerFight, ALostStoryMatchGoesToTheLoseTalkThroughABackgroundSpell) {
  config().currentGameMode = GameMode::Story;
  config().stageNum = 3;
  config().roundWins = config().roundLoses = 0;
  config().showTutorial = false;
  requestScreenChange(*game().mainMenu, ScreenTarget::Next);
  ASSERT_TRUE(stepUntil(
      [&] {
        turnTalk();
        return screen().countInVisible();
      },
      60));
  // Two rounds lost; the app goes to the background in the second one's delay, after the first one's talk.
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(stepUntil([&] { return fight().AI; }, 5)) << round;
    InGame* fought = &screen();
    hero().vida = -1;
    fight().updateHud = true;
    steps(2);
    ASSERT_TRUE(fight().heroKO) << round;
    if (round == 1) {
      ASSERT_TRUE(stepUntil([&] { return game().InGameScreen && game().InGameScreen != fought; }, 7));
      continue;
    }
    app->deactivate();
    app->activate();
    steps(2);
    EXPECT_FALSE(fight().pause);
    EXPECT_FALSE(fight().gameMenu->visible) << "nothing was paused";
    // Without the packaged scripts the lose talk ends as it opens, and its end leads to the defeat scene.
    seconds(6);
    EXPECT_EQ(game().InGameScreen, nullptr) << "no rebuilt stage";
    EXPECT_NE(game().escena, nullptr) << "the lose talk's defeat scene";
  }
}

// A talk belongs to its own fight: once one fight has talked, every later fight still answers the background as a
// fight without a talk, so that neither the count-in's start picture nor a knocked-out hero is paused.
TEST_F(FingerFight, ALaterFightForgetsAnEarlierFightsTalk) {
  config().currentGameMode = GameMode::Story;
  config().stageNum = 3;
  config().roundWins = config().roundLoses = 0;
  config().showTutorial = false;
  requestScreenChange(*game().mainMenu, ScreenTarget::Next);
  ASSERT_TRUE(fight().dialogues) << "the first fight talks";
  ASSERT_TRUE(stepUntil(
      [&] {
        turnTalk();
        return screen().countInVisible();
      },
      60));
  for (GameMode mode : {GameMode::Story, GameMode::Training, GameMode::Mastery}) {
    startFight(3, mode);
    EXPECT_EQ(fight().dialogues, nullptr) << static_cast<int>(mode);
    ASSERT_TRUE(stepUntil([&] { return screen().countInFrame() == 3; }, 5)) << "the start picture";
    app->deactivate();
    app->activate();
    EXPECT_FALSE(fight().pause) << "on the count-in's start picture, mode " << static_cast<int>(mode);

    ASSERT_TRUE(stepUntil([&] { return fight().AI; }, 5));
    hero().vida = -1;
    fight().updateHud = true;
    steps(2);
    ASSERT_TRUE(fight().heroKO);
    app->deactivate();
    app->activate();
    EXPECT_FALSE(fight().pause) << "with the hero knocked out, mode " << static_cast<int>(mode);
  }
}

// The zones that change in one touch update act joystick first: a punch and the joystick's down touched in the same
// step give the uppercut, whichever finger the platform reported first.
TEST_F(FingerFight, TheJoystickActsBeforeAButtonOfTheSameUpdate) {
  constexpr engine::Point punchButton{690, 370}, joystickDown{105, 420};
  startQuietFight();
  place(100, 300);
  app->touch(1, engine::TouchPhase::Began, punchButton);
  app->touch(2, engine::TouchPhase::Began, joystickDown);
  step();
  EXPECT_EQ(hero().currentAnimation, A::PreSoryuken);
  app->touch(1, engine::TouchPhase::Ended, punchButton);
  app->touch(2, engine::TouchPhase::Ended, joystickDown);
  step();
}

// The move list closes with the pause menu: when space ends the pause, the next opening shows the menu alone.
TEST_F(FingerFight, ThePauseMenuHidesItsMoveListWithIt) {
  constexpr engine::Point kMoveListRow{390, 140};
  startQuietFight();
  touchAt(1, kMenuZone);
  ASSERT_TRUE(fight().gameMenu->visible);
  touchAt(1, kMoveListRow);
  ASSERT_NE(fight().gameMenu->childByName("helpPopUp"), nullptr) << "the move list opened";
  tap(key::Space);
  steps(2);
  ASSERT_FALSE(fight().gameMenu->visible);
  EXPECT_EQ(fight().gameMenu->childByName("helpPopUp"), nullptr);
  touchAt(1, kMenuZone);
  ASSERT_TRUE(fight().gameMenu->visible);
  EXPECT_EQ(fight().gameMenu->childByName("helpPopUp"), nullptr) << "the next pause opens on the menu alone";
}

// A finger resting on a row of the pause menu when the game goes to the background is cut off, not lifted: the
// fight that the menu holds is still paused under it when the game comes back, and the music stays down while away.
TEST_F(FingerFight, ARowUnderARestingFingerDoesNotActThroughTheBackground) {
  for (engine::Point row : {kContinueRow, kLeaveRow}) {
    startQuietFight();
    InGame* fought = &screen();
    touchAt(1, kMenuZone);
    ASSERT_TRUE(fight().gameMenu->visible);
    app->touch(2, engine::TouchPhase::Began, row);
    step();
    app->deactivate();
    EXPECT_EQ(game().InGameScreen, fought) << row.y;
    EXPECT_EQ(app->audio().volumenActual, 0) << row.y;
    app->activate();
    app->touch(2, engine::TouchPhase::Ended, row);  // the platform forgot the finger; the game must too
    seconds(2);
    ASSERT_EQ(game().InGameScreen, fought) << row.y;
    EXPECT_TRUE(fight().pause) << row.y;
    EXPECT_TRUE(fight().gameMenu->visible) << row.y;
  }
}

// Every control a finger held lets go the moment the background cuts that finger off: a thumb on the joystick and
// fingers on both buttons through the count-in leave nothing held, and the hero stands when the round starts.
TEST_F(FingerFight, ControlsHeldIntoTheBackgroundLetGoAtOnce) {
  startFight();
  ASSERT_TRUE(stepUntil([&] { return screen().countInVisible(); }, 2));
  app->touch(1, engine::TouchPhase::Began, {250, 360});  // the joystick, right
  app->touch(2, engine::TouchPhase::Began, {690, 370});  // punch
  app->touch(3, engine::TouchPhase::Began, {570, 370});  // kick
  step();
  const InGameInput& controls = *game().inGameInput;
  ASSERT_TRUE(fight().keyPressedRight);
  app->deactivate();
  EXPECT_TRUE(controls.heldKeys().empty());
  EXPECT_FALSE(fight().keyPressedRight);
  EXPECT_EQ(fight().keyPressedP, 0);
  EXPECT_EQ(fight().keyPressedK, 0);
  EXPECT_FLOAT_EQ(controls.joystick->x, controls.joystickBase->x) << "the knob is back on its base";
  EXPECT_EQ(controls.icoPunch->filter, nullptr);
  EXPECT_EQ(controls.icoKick->filter, nullptr);
  app->activate();
  ASSERT_TRUE(stepUntil([&] { return fight().AI; }, 5));
  holdOpponent();
  const double x = hero().x;
  seconds(1.5);
  EXPECT_EQ(hero().x, x) << "nobody walks him";
}

// A punch held into the background through the count-in, with the meter at 64, is let go at once, so that no
// Doble O fires by itself once the round starts.
TEST_F(FingerFight, APunchHeldIntoTheBackgroundFiresNoDobleO) {
  startFight();
  ASSERT_TRUE(stepUntil([&] { return screen().countInVisible(); }, 2));
  hero().superPoints = 64;
  app->touch(1, engine::TouchPhase::Began, {690, 370});
  step();
  app->deactivate();
  app->activate();
  ASSERT_TRUE(stepUntil([&] { return fight().AI; }, 5));
  holdOpponent();
  for (int i = 0; i < 120; ++i) {
    step();
    ASSERT_NE(hero().currentAnimation, A::DobleO) << "step " << i;
  }
  EXPECT_EQ(hero().superPoints, 64);
}

// A thumb on the joystick and a finger on punch held while one round gives way to the next come back to rest when
// they lift in the new round: the knob on its base, the button unlit, nothing held for the new round.
TEST_F(FingerFight, ControlsHeldThroughARoundChangeRestWhenTheirFingersLift) {
  startQuietFight();
  app->touch(1, engine::TouchPhase::Began, {250, 360});
  app->touch(2, engine::TouchPhase::Began, {690, 370});
  step();
  InGame* first = &screen();
  requestScreenChange(screen(), ScreenTarget::Next);
  step();
  ASSERT_TRUE(game().InGameScreen && game().InGameScreen != first) << "the next round";
  app->touch(1, engine::TouchPhase::Ended, {250, 360});
  app->touch(2, engine::TouchPhase::Ended, {690, 370});
  step();
  const InGameInput& controls = *game().inGameInput;
  EXPECT_FLOAT_EQ(controls.joystick->x, controls.joystickBase->x);
  EXPECT_FLOAT_EQ(controls.joystick->y, controls.joystickBase->y);
  EXPECT_EQ(controls.icoPunch->filter, nullptr);
  EXPECT_TRUE(controls.heldKeys().empty());
}

// Two fingers on the menu zone in one update open the pause once; the second does not close it again.
TEST_F(FingerFight, TwoPressesOfTheMenuZoneInOneUpdatePauseOnce) {
  startQuietFight();
  app->touch(1, engine::TouchPhase::Began, kMenuZone);
  app->touch(2, engine::TouchPhase::Began, {330, 20});
  step();
  steps(2);
  EXPECT_TRUE(fight().pause);
  EXPECT_TRUE(fight().gameMenu->visible);
  EXPECT_EQ(game().inGameInput->pauseRequests, 1);
}

// Leaving the clone's arrival through the pause menu, by touch, carries nothing of its scene into the next fight.
TEST_F(FingerFight, LeavingTheClonesArrivalByThePauseMenuLeavesNoSceneBehind) {
  startFight(5);
  InGame* first = &screen();
  ASSERT_TRUE(stepUntil(
      [&] {
        turnTalk();
        return game().InGameScreen && game().InGameScreen != first;
      },
      30));
  ASSERT_TRUE(stepUntil([&] { return fight().goScene == SceneKey::Br0dekIntroTransformacion2; }, 5));
  press(key::Kick);
  ASSERT_TRUE(stepUntil([&] { return fight().hudYExtra == -26; }, 2));
  release(key::Kick);
  ASSERT_TRUE(stepUntil([&] { return !fight().pause; }, 3)) << "the burst's freeze is over";
  touchAt(1, kMenuZone);
  ASSERT_TRUE(fight().gameMenu->visible);
  touchAt(2, kLeaveRow);
  ASSERT_EQ(game().InGameScreen, nullptr) << "back in the menus";

  startQuietFight(3);
  EXPECT_FALSE(fight().goScene.has_value());
  EXPECT_EQ(fight().hudYExtra, 0);
  EXPECT_TRUE(fight().bordesPantalla);
  fight().AI = true;
  quiet = false;
  seconds(1);
  EXPECT_TRUE(fight().AI) << "no scene step holds the opponent";
}

}  // namespace
}  // namespace brodek::testing
