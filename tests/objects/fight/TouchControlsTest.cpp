#include "objects/characters/Character.hpp"
#include "objects/fight/GameMenu.hpp"
#include "objects/fight/HudFixture.hpp"
#include "screens/fight/InGameInput.hpp"

namespace brodek::testing {
namespace {

using engine::TouchPhase;
using Keys = std::vector<std::pair<bool, int>>;
// First half of a recorded key pair. In the codes that follow, 37 to 40 are left, up, right and
// down, 97 is the punch and 98 the kick.
constexpr bool Down = true, Up = false;

// Members are built in the order they are declared, so the layer has to stay above the menu, which
// takes a pointer to it. The fight gets bare pointers to the hero and the menu, kept alive by the
// shared pointers here.
struct TouchControls : HudFixture {
  std::shared_ptr<InGameInput> layer = std::make_shared<InGameInput>(services, fight);
  std::shared_ptr<Character> hero = std::make_shared<Character>(services, fight);
  std::shared_ptr<GameMenu> menu = std::make_shared<GameMenu>(services, fight, layer.get());

  TouchControls() {
    // finger() passes its coordinates on unchanged, so this viewport is what lets the tests write
    // them as stage points.
    framework.setViewport({0, 0, 768, 448});
    screen->addChild(hero);
    fight.hero = hero.get();
    screen->addChild(menu);
    fight.gameMenu = menu.get();
    root->addChild(layer);
    makeHud("Tarvil", layer.get());
    layer->showControls();
  }
  // A finger's phase at a stage point, delivered by the next step.
  void finger(int id, TouchPhase phase, float x, float y) {
    framework.touch(id, phase, {x, y});
    framework.step();
  }
  // Hands over the recorded keys and leaves the list empty, so a call sees only what was sent
  // since the last one. Some tests call it just to drop earlier keys.
  Keys takeKeys() { return std::exchange(screen->keys, {}); }
};

TEST_F(TouchControls, FixedJoystickPressesByZoneWithAWiderDeadZoneHigherUp) {
  // True selects the joystick with a fixed base; false, used in the next test, the one whose base
  // is dragged along.
  config.freeJoystick = true;
  layer->joystickTouch(TouchPhase::Began, 250, 200);
  EXPECT_EQ(takeKeys(), (Keys{{Down, 39}, {Up, 40}, {Down, 38}}));
  EXPECT_FLOAT_EQ(layer->joystick->x, 75);
  EXPECT_FLOAT_EQ(layer->joystick->y, -75);
  // A third of the 160 units between y 360 and the touch at 200: the higher the finger, the
  // further sideways it must go to count as left or right.
  EXPECT_FLOAT_EQ(layer->marginXExtra, 160.0f / 3);

  layer->joystickTouch(TouchPhase::Moved, 105, 420);
  // Both side keys are released on entering the dead zone, though 37 was never pressed, so a
  // release does not imply an earlier press.
  EXPECT_EQ(takeKeys(), (Keys{{Up, 37}, {Up, 39}, {Down, 40}})) << "inside the dead zone, below it";
  hero->keyPressedDown = true;  // as the fight screen records it
  layer->joystickTouch(TouchPhase::Moved, 100, 430);
  EXPECT_EQ(takeKeys(), (Keys{{Up, 37}, {Up, 39}})) << "down is not pressed again";

  layer->joystickTouch(TouchPhase::Ended, 100, 430);
  // No release of 39 here, because the dead zone already let go of it; up and down are both
  // released on lifting.
  EXPECT_EQ(takeKeys(), (Keys{{Up, 40}, {Up, 38}}));
  EXPECT_FLOAT_EQ(layer->joystick->x, 0);
}

TEST_F(TouchControls, FloatingJoystickDragsItsBaseWithinItsLimits) {
  config.freeJoystick = false;
  layer->lockJoystick(false);
  layer->joystickTouch(TouchPhase::Began, 300, 360);
  // The knob stops 90 from the centre of its base: 70 + 90 gives the 160 below.
  EXPECT_FLOAT_EQ(layer->joystickBase->x, 70);
  EXPECT_FLOAT_EQ(layer->joystick->x, 160);
  EXPECT_FLOAT_EQ(layer->joystickTuto->x, 70) << "the ring follows the base";
  EXPECT_TRUE(fight.keyPressedRight);

  layer->joystickTouch(TouchPhase::Moved, 170, 250);  // up past the travel drags the base up
  // The finger is 360 - 250 = 110 above the rest height; the knob's travel takes 90 and the base
  // moves the other 20. At y 100 the base would need 170 but stops at 40, which leaves the knob at
  // -40 - 90 = -130.
  EXPECT_FLOAT_EQ(layer->joystickBase->y, -20);
  layer->joystickTouch(TouchPhase::Moved, 170, 100);
  EXPECT_FLOAT_EQ(layer->joystickBase->y, -40);
  EXPECT_FLOAT_EQ(layer->joystick->y, -130);
  takeKeys();
  // The dead zone moves with the base: dragged 70 to the right, it is centred on 170, so this
  // finger now releases both side keys. With the base at rest the same x would press right.
  layer->joystickTouch(TouchPhase::Moved, 170, 330);
  EXPECT_EQ(takeKeys(), (Keys{{Up, 37}, {Up, 39}, {Up, 40}})) << "330 is above the threshold at 335: up stays held";
  EXPECT_TRUE(fight.keyPressedUp);

  layer->joystickTouch(TouchPhase::Ended, 170, 330);
  EXPECT_FLOAT_EQ(layer->joystickBase->y, -40) << "the base stays where it was left";
  layer->lockJoystick(false);
  EXPECT_FLOAT_EQ(layer->joystickBase->x, 0);
}

TEST_F(TouchControls, SeveralFingersEachKeepTheirZoneAndLiftingReleasesEverything) {
  finger(1, TouchPhase::Began, 200, 360);  // joystick: right
  finger(2, TouchPhase::Began, 700, 380);  // punch
  finger(2, TouchPhase::Moved, 100, 360);  // strays over the joystick: still the punch's finger
  finger(3, TouchPhase::Began, 560, 380);  // kick
  // The second finger's stray over the joystick adds nothing between the two button presses.
  EXPECT_EQ(takeKeys(), (Keys{{Down, 39}, {Up, 40}, {Up, 38}, {Down, 97}, {Down, 98}}));
  EXPECT_EQ(layer->heldKeys(), (std::set<int>{39, 97, 98}));
  EXPECT_NE(layer->icoPunch->filter, nullptr) << "a pressed button's icon is tinted";

  // This finger lifts over the joystick, yet 97 is released first and the joystick's keys stay
  // held until their own finger goes: the release follows the finger's number, not its position.
  finger(2, TouchPhase::Ended, 100, 360);
  finger(1, TouchPhase::Ended, 200, 360);
  finger(3, TouchPhase::Ended, 560, 380);
  EXPECT_EQ(takeKeys(), (Keys{{Up, 97}, {Up, 39}, {Up, 40}, {Up, 38}, {Up, 98}}));
  EXPECT_EQ(layer->icoPunch->filter, nullptr);
  EXPECT_FALSE(fight.keyPressedRight);
}

TEST_F(TouchControls, NoTouchOutlivesItsFight) {
  finger(1, TouchPhase::Began, 700, 380);
  takeKeys();
  // The fight goes while the punch is held.
  auto* oldScreen = fight.screen;
  // A fight without a screen counts as gone. The layer notices this on its own next frame, with no
  // call to hide it.
  fight.screen = nullptr;
  framework.step();
  EXPECT_FALSE(layer->joystickBase->visible) << "hidden when the fight goes";
  EXPECT_TRUE(layer->heldKeys().empty());
  finger(2, TouchPhase::Began, 560, 380);
  EXPECT_TRUE(screen->keys.empty()) << "nothing happens without a fight";

  // The next fight: the old finger lifts over it and must not release anything there.
  fight.screen = oldScreen;
  // Finger 1 is still down as far as the framework knows. If the layer still tied it to the punch,
  // lifting it would send a release of 97 into the new fight.
  layer->showControls();
  finger(1, TouchPhase::Ended, 700, 380);
  EXPECT_TRUE(takeKeys().empty());

  // Hiding the controls lets go of what a finger holds.
  finger(3, TouchPhase::Began, 560, 380);
  layer->hideControls();
  // The release comes from hiding, so lifting the finger afterwards must not send a second one.
  EXPECT_EQ(takeKeys(), (Keys{{Down, 98}, {Up, 98}}));
  finger(3, TouchPhase::Ended, 560, 380);
  EXPECT_TRUE(takeKeys().empty());
}

TEST_F(TouchControls, MenuZoneOpensAndClosesThePauseMenu) {
  fight.pantallaX = 40;
  finger(1, TouchPhase::Began, 380, 40);
  EXPECT_TRUE(fight.pause) << "requested, and served by the fight's next frame";
  EXPECT_EQ(fight.pauseBehaviour, PauseBehaviour::None);
  EXPECT_TRUE(menu->visible);
  EXPECT_FLOAT_EQ(menu->x, 175);
  EXPECT_FALSE(layer->menuButton->visible) << "the controls hide under the menu";
  finger(1, TouchPhase::Ended, 380, 40);
  // Each finger() call also steps a frame, so the fade has run for a little longer than these 19.
  // By now the first row is out while the fifth is still fading.
  steps(19);
  EXPECT_FALSE(hud->visible);
  EXPECT_FLOAT_EQ(menu->menuCellActive[0]->alpha(), 0) << "row 1 goes out first";
  EXPECT_GT(menu->menuCellActive[4]->alpha(), 0.1f);

  finger(2, TouchPhase::Began, 350, 60);  // the continue row, in the menu placed at x 175 of the fight
  EXPECT_FLOAT_EQ(menu->menuCellActive[0]->alpha(), 0.9f) << "a touched row lights up and fades again";
  EXPECT_EQ(screen->unpauses, 0) << "a row acts when the finger lifts";
  finger(2, TouchPhase::Ended, 350, 60);
  EXPECT_EQ(screen->unpauses, 1);
  EXPECT_TRUE(hud->visible);
  steps(1);
  EXPECT_FALSE(menu->visible) << "the HUD's frame closes the menu once the fight runs";
  // The rows get their full alpha back on closing, so the next opening starts its fade from the
  // top again.
  EXPECT_FLOAT_EQ(menu->menuCellActive[4]->alpha(), 1);
  EXPECT_TRUE(layer->menuButton->visible);
}

TEST_F(TouchControls, MenuZoneDoesNothingDuringASuperFreezeOrTheKnockOutDelay) {
  // A pause alone does not mean that the menu is open. Taking it for that would make this touch
  // end the super's freeze.
  fight.pause = true;  // a super's freeze: paused, no menu
  layer->menuTouch(TouchPhase::Began);
  EXPECT_FALSE(menu->visible);
  EXPECT_EQ(screen->unpauses, 0);

  fight.pause = false;
  refresh(150, -1);
  steps(1);
  // Without a pending delay the checks below would test an ordinary moment of the fight, where the
  // touch does open the menu.
  ASSERT_TRUE(hud->timerDCPending());
  layer->menuTouch(TouchPhase::Began);
  EXPECT_FALSE(fight.goPause);
  EXPECT_FALSE(menu->visible);
}

TEST_F(TouchControls, ClosingTheMenuDuringTheCountInLeavesTheOpponentToItsFightFrame) {
  auto& countIn = screen->add<engine::Clip>(std::vector<const engine::Texture*>{}, 2);
  fight.textNumberCount = &countIn;
  framework.clock().add(countIn);
  layer->pausear();
  EXPECT_FALSE(framework.clock().contains(countIn)) << "the count-in freezes";
  // Does by hand what the fight's next frame does with the request: the pause is on and the
  // request used up.
  fight.pause = true;
  fight.goPause = false;
  screen->countIn = 1;
  // The AI is switched on before both closings, so the first check shows that closing during the
  // early count-in turns it off, and the second that closing later leaves it on.
  fight.AI = true;
  layer->toggleMenu();
  EXPECT_TRUE(framework.clock().contains(countIn));
  EXPECT_FALSE(fight.AI) << "its fight frame switches him on";

  layer->pausear();
  fight.pause = true;
  screen->countIn = 3;  // past the fight frame, still showing
  fight.AI = true;
  layer->toggleMenu();
  EXPECT_TRUE(fight.AI) << "the round runs: he decides again";
}

TEST_F(TouchControls, ClosingTheMenuWithdrawsARequestNotYetServed) {
  // No frame runs between the two calls, so the request is still waiting when the menu closes.
  // Left standing, it would pause the fight with no menu to resume from.
  layer->toggleMenu();
  ASSERT_TRUE(fight.goPause);
  layer->toggleMenu();  // a second tap in the same frame
  EXPECT_FALSE(fight.goPause) << "nothing freezes the fight again behind a closed menu";
}

TEST_F(TouchControls, TutorialShowsTheBasicHintsOnlyInTheFirstRoundOfANewGame) {
  config.showTutorial = true;
  config.stageNum = config.roundWins = config.roundLoses = 0;
  // The fixture has already shown the controls with other settings, and the choice of hints is
  // made on showing, so they are hidden and shown again after a change.
  layer->hideControls();
  layer->showControls();
  EXPECT_TRUE(layer->tutorial->visible);
  EXPECT_TRUE(layer->joystickTuto->visible && layer->punchTuto->visible && layer->kickTuto->visible);

  layer->updateRings(0);
  EXPECT_FLOAT_EQ(layer->joystickTuto->alpha(), 0.6f) << "the pulse at its brightest";
  EXPECT_FLOAT_EQ(layer->punchTuto->alpha(), 0.6f);

  refresh(150, 100, 100, 0, 60);  // half the meter: the super hint
  EXPECT_EQ(layer->tutorial->state, "super");
  EXPECT_FALSE(layer->kickTuto->visible);
  layer->hideControls();
  layer->showControls();
  EXPECT_FALSE(layer->tutorial->visible) << "a pending super hint is not shown at a round's start";

  config.roundWins = 1;
  // Back to the basic hints, so that the round already won is the only thing left that can keep
  // the tutorial hidden.
  layer->tutorial->setTutorial("basic");
  layer->hideControls();
  layer->showControls();
  EXPECT_FALSE(layer->tutorial->visible) << "second round";
}

TEST_F(TouchControls, TheChargeRingGrowsWhileAFullMeterPunchIsHeld) {
  hero->superPoints = 60;
  // Hidden first, so that the ring can only become visible through updateRings().
  layer->punchTuto->visible = false;
  fight.keyPressedP = 1000;
  // The argument is on the same time scale as the stored moment of the press: 1000 is a hold of 0,
  // with the ring at half alpha and scale 0.5 + 0.092, about 0.592. At 1300, 300 later, the scale
  // is about 1.017.
  layer->updateRings(1000);
  EXPECT_TRUE(layer->punchTuto->visible);
  EXPECT_FLOAT_EQ(layer->punchTuto->alpha(), 0.5f);
  EXPECT_NEAR(layer->punchTuto->scaleX, 0.5 + 0.55 / 3 * 0.5, 1e-6);
  layer->updateRings(1300);
  EXPECT_NEAR(layer->punchTuto->scaleX, 1 + 0.05 / 3, 1e-6) << "full alpha, just above full size";
  fight.keyPressedK = 1000;
  layer->kickTuto->visible = false;
  layer->updateRings(1300);
  EXPECT_FALSE(layer->kickTuto->visible) << "the kick charges only once the transformation is learnt";
}

// The knock-out with a real hero on the stand-in screen: the transformation ends when the flash is gone.
TEST_F(TouchControls, ATransformedHeroIsThrownUpWhenTheKnockOutFlashEnds) {
  // A case is thrown up only if the hero wears the transformed art over another costume and is not
  // already on the ground when the flash ends.
  struct Case {
    const char* name;
    int skin;
    ZoderivAnimation animation;
    bool thrown;
  };
  // The transformed costume is the last entry of the skin list, so the index follows the list if
  // skins are added before it.
  const int transformSkin = static_cast<int>(GameConfig::skinList.size()) - 1;
  const Case cases[] = {
      {"transformed in his own costume", 0, ZoderivAnimation::Stand, true},
      {"already down", 0, ZoderivAnimation::Suelo, false},
      {"wearing the transformed costume", transformSkin, ZoderivAnimation::Stand, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config.currentSkin = c.skin;
    // The cases share one fixture, so the fight, the banner and the HUD are renewed; a HUD kept
    // from the previous case would already have its transfoAcabada set.
    freshFight();
    fight.hero = hero.get();
    koBanner->visible = false;
    hud->removeFromParent();
    makeHud("Tarvil", layer.get());
    hero->subAtlasName = std::string(Character::kTransformArt);
    hero->stateJumping = AirState::Ground;
    hero->y = 210;
    refresh(150, -1);
    steps(99);
    EXPECT_FALSE(hud->transfoAcabada) << "not before the flash is gone";
    // The flash ends within the next two steps. Setting the animation only now makes it the one
    // the hero has at that moment, whatever the 99 steps before did to him.
    hero->changecharacterAnim(c.animation, false);
    steps(2);
    EXPECT_EQ(hero->currentAnimation == ZoderivAnimation::Launch, c.thrown);
    if (c.thrown) {
      EXPECT_EQ(hero->stateJumping, AirState::Up);
      EXPECT_EQ(hero->jumpSpeed, 190);
      EXPECT_TRUE(hero->stun);
      EXPECT_DOUBLE_EQ(hero->posicionOrigenJump, 210);
    }
    // Set in the cases without a throw too: it records that the end of the transformation was
    // dealt with, not that the hero was launched.
    EXPECT_TRUE(hud->transfoAcabada);
  }
}

}  // namespace
}  // namespace brodek::testing
