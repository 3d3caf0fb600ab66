// The fight loop: one call per displayed frame, in a fixed order; it reads as the table of contents of a frame. The
// steps live in the files of their subjects (walking, camera, arcs, keys, hits, supers, pauses, scenes); the round's
// own bookkeeping (training marks, combo timeout, per-second drains, the opponent's turn) is here.

#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

void InGame::onEnterFrame(double dt) {
  if (!fight_.hero || !fight_.enemyChar) return;
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  links_.moveDriftSmokes();
  checkEspejadoImagen();
  // Maps the cosine from -1..1 to 0..1, a full glow cycle about every 3.1 s.
  double pulse = (std::cos(now() * 0.002) + 1) / 2;
  if (!inMode(GameMode::Mastery) && s_.config.stageNum == 7 && lvlstageExtra) {
    lvlstageExtra->setAlpha(static_cast<float>(pulse));
  }
  if (inMode(GameMode::Mastery) && s_.config.stageMaestriaNum > 14 && lvlstageTraining) {
    lvlstageTraining->setAlpha(static_cast<float>(pulse));
  }
  if (fight_.goScene) playScene(*fight_.goScene);
  blackFade();
  // Stamped before goPause is served, so it keeps the time of the last running frame; unPauseAll
  // subtracts it from the current time to get the length of the pause.
  if (!fight_.pause) fight_.lastGameTime = now();
  if (fight_.goPause) {
    pauseAllExcept(fight_.pauseBehaviour);
    fight_.goPause = false;
  }
  transformationDrain(dt);
  trainingMarks();
  // Changes raised later in the frame, such as those of perSecondDrains, show on the next one.
  if (fight_.updateHud) {
    links_.setHudValues(h.vida, h.vidaTotal, o.vida, o.vidaTotal, o.superPoints, h.superPoints);
    fight_.updateHud = false;
  }
  links_.ringPulse();
  punchHold();
  kickHold();
  links_.followShadows();
  comboTimeout();
  if (!fight_.pause) unpausedSteps(dt);
  walking(dt);
  blocking();
  enemyGuardRelease();
  expireKeyBuffer();
  links_.sizeShadows();
  enemyDecision(dt);
  separation(dt);
  checkEspejadoImagen();
  boundsAndScroll(dt);
  tilt();
  shakeAndEase();
  if (fight_.textKO) {
    // Centres the banner on 191 and takes off half the screen's own offset: with x at -100 and a
    // width of 80 it lands at 191 - 40 + 50 = 201.
    fight_.textKO->x = 191 - fight_.textKO->width() / 2 - x / 2;
    fight_.textKO->y = 45 - y / 2;
  }
  if (projectile_) projectile_->step(h, x);
}

void InGame::unpausedSteps(double dt) {
  Character& h = hero();
  perSecondDrains();
  if (h.stun && (h.currentAnimation == A::Walk || h.currentAnimation == A::WalkBack)) {
    h.changecharacterAnim(A::Stand, false);
  }
  heroHit();
  enemyHit();
  jumpParabole(enemy(), h, dt);
  jumpParabole(h, enemy(), dt);
  // Cleared only after both arcs, so each jumpParabole call still sees the length that unPauseAll
  // stored.
  fight_.pauseTime = 0;
  specialMoveMotion(dt);
}

void InGame::trainingMarks() {
  Character& h = hero();
  if (inMode(GameMode::Training)) {
    links_.perfectHero(true, 1);
    fight_.updateHud = true;
    if (h.vida < h.vidaTotal) {
      // The step is per frame and may overshoot: 99.9 of 100 becomes 100.1, and the next frame
      // sets it back to the maximum.
      h.vida += 0.2;
      links_.perfectHero(true, 0);
    } else {
      h.vida = h.vidaTotal;
    }
  } else if (inMode(GameMode::Mastery) && std::ceil(h.vida) >= std::ceil(h.vidaTotal)) {
    // Both sides are rounded up, so 99.2 of 100 already counts as full.
    links_.perfectHero(true, 1);
    fight_.updateHud = true;
  }
}

// Two seconds after comboTime the counter goes. In training the opponent is then refilled, but
// only at a combo count of 0; otherwise comboTime moves 100 ms ahead and the test passes again
// about 2.1 s later.
void InGame::comboTimeout() {
  if (!comboTime || *comboTime + 2000 >= now()) return;
  links_.removeComboHero();
  if (!inMode(GameMode::Training)) return;
  if (fight_.comboHero == 0) {
    enemy().vida = enemy().vidaTotal;
    links_.perfectEnemy(true, 0.9f);
    fight_.updateHud = true;
  } else {
    comboTime = now() + 100;
  }
}

void InGame::perSecondDrains() {
  bool countInOver = !countInVisible() || countInFrame() > 3;
  bool bannerHidden = !fight_.textKO || !fight_.textKO->visible;
  if (!countInOver || !bannerHidden) return;
  // Rounded up, so 2300 ms is second 3. The comparison below lets the drains through only when
  // this number changes, not on every frame.
  fight_.segundosTiempo = std::ceil((now() - fight_.tiempoInicioRound) / 1000);
  if (fight_.segundosTiempo == fight_.segundosAnteriorTiempo) return;
  fight_.segundosAnteriorTiempo = fight_.segundosTiempo;
  Character& h = hero();
  int n = s_.config.stageMaestriaNum;
  if (inMode(GameMode::Mastery) && n > 14) {
    // The drain grows with the stage: about 0.63 at stage 15 and 1.47 at stage 20. Life of exactly
    // 0 does not launch the hero; it has to fall below.
    h.vida -= 0.3 + (n - 13) / 6.0;
    fight_.updateHud = true;
    if (h.vida < 0) h.launch(AirState::Up);
  }
  if (mastery(22)) {
    h.vida -= 1;
    fight_.updateHud = true;
    if (h.vida < 0) h.launch(AirState::Up);
    if (fight_.segundosTiempo == 1) links_.setMaestriaText(22);
  }
}

void InGame::enemyDecision(double dt) {
  if (!fight_.AI) return;
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  // Set again before each decision, so a stun that ended in between does not free the training
  // opponent.
  if (inMode(GameMode::Training) && !s_.config.entrenamientoAI) o.stun = true;
  if (o.calculateAI(h.x, h.y, h.currentAnimation, h.stateJumping, o.x, o.y, dt, h.currentFrame())) {
    setHeroAbove(false);
  }
}

}  // namespace brodek
