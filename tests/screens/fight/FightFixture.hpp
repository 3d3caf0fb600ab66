#pragma once

// A fight played through the real game: the start-up, the root, a fight screen for one stage, keys pressed and
// released between steps of 1/60 s.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Game.hpp"
#include "Startup.hpp"
#include "app/FakePlatform.hpp"
#include "core/ScreenChange.hpp"
#include "objects/story/Dialogues.hpp"
#include "screens/fight/InGame.hpp"

namespace brodek::testing {

namespace key = fightkeys;
using A = ZoderivAnimation;

struct FightFixture : ::testing::Test {
  FakePlatform platform;
  std::unique_ptr<Startup> app = std::make_unique<Startup>(platform);

  Game& game() { return app->game(); }
  GameConfig& config() { return app->config(); }
  FightState& fight() { return game().fightState; }
  InGame& screen() { return *game().InGameScreen; }
  Character& hero() { return *fight().hero; }
  ZoderivOpponent& enemy() { return *fight().enemyChar; }
  double now() { return app->framework().clock().now(); }

  // A later round of a story stage: no talk, straight into the count-in.
  void startFight(int stageNum = 3, GameMode mode = GameMode::Story) {
    config().currentGameMode = mode;
    config().stageNum = stageNum;
    config().roundWins = mode == GameMode::Story ? 1 : 1;
    config().roundLoses = mode == GameMode::Story ? 0 : 1;
    quiet = false;
    if (game().InGameScreen) leaveFight();
    if (game().escena) {
      requestScreenChange(*game().escena, ScreenTarget::Menu);
      step();
    }
    config().showTutorial = false;  // its hints would pause the fight when the meter fills
    config().heroSuperPoints = config().enemySuperPoints = 0;
    requestScreenChange(*game().mainMenu, ScreenTarget::Next);
    step();
  }
  // Past the count-in, with the opponent standing still so that only the hero acts.
  void startQuietFight(int stageNum = 3, GameMode mode = GameMode::Story) {
    startFight(stageNum, mode);
    stepUntil([&] { return fight().AI; }, 5);
    steps(30);
    holdOpponent();
  }
  void leaveFight() {
    requestScreenChange(screen(), ScreenTarget::Menu);
    step();
  }
  void holdOpponent() {
    quiet = true;
    fight().AI = false;
    enemy().changecharacterAnim(A::Stand, false);
    enemy().setHitBox(0, 0, 0, 0);
    enemy().stun = false;
    if (auto* ball = fight().fireballMC) {
      ball->visible = false;
      app->framework().clock().remove(*ball);
    }
    fight().fireballHitBox->y = 1000;
    for (Zoderiv* f : {static_cast<Zoderiv*>(&enemy()), static_cast<Zoderiv*>(&hero())}) {
      f->stateJumping = AirState::Ground;
      f->y = 210;
      f->posY = f->posicionOrigenJump = 210;
      f->jumpSpeed = f->jumpForce;
    }
  }

  // One step of 1/60 s; in a quiet fight the opponent makes no decisions, whatever resumes him.
  void step() {
    if (quiet && game().InGameScreen) fight().AI = false;
    app->step();
  }
  bool quiet = false;

  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void seconds(double s) { steps(static_cast<int>(std::lround(s * 60))); }
  template <class F>
  bool stepUntil(F done, double timeoutSeconds = 3) {
    for (int i = 0; i < timeoutSeconds * 60; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // Turns the open talk's line once it has been typed, as a player's tap would.
  void turnTalk() {
    Dialogues* talk = fight().dialogues.get();
    if (talk && talk->stage() && talk->textoBoton && talk->textoBoton->visible && talk->botonaco->y == 0) talk->tap();
  }
  void press(int code) { app->keyDown(code); }
  void release(int code) { app->keyUp(code); }
  void tap(int code) {
    press(code);
    step();
    release(code);
    step();
  }
  // Places the fighters on the ground at the given x, the hero facing the opponent.
  void place(double heroX, double enemyX) {
    hero().x = static_cast<float>(heroX);
    enemy().x = static_cast<float>(enemyX);
    screen().checkEspejadoImagen();
  }
};

}  // namespace brodek::testing
