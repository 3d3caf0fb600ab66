// The fight loop: one call per displayed frame, in a fixed order. Steps that belong to another subject (arcs, keys,
// hits, supers, pauses, scenes) live in their own files; the rest (walking, guarding, spacing, facing, camera,
// drains) are here.

#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

bool neutral(A a) {
  switch (a) {
    case A::Stand:
    case A::Jump:
    case A::Crouch:
    case A::Block:
    case A::CrouchBlock:
    case A::Walk:
    case A::WalkBack:
    case A::Hit:
    case A::Launch:
    case A::Suelo:
      return true;
    default:
      return false;
  }
}

}  // namespace

void InGame::onEnterFrame(double dt) {
  if (!fight_.hero || !fight_.enemyChar) return;
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  links_.moveDriftSmokes();
  checkEspejadoImagen();
  double pulse = (std::cos(now() * 0.002) + 1) / 2;
  if (!inMode(GameMode::Mastery) && s_.config.stageNum == 7 && lvlstageExtra) {
    lvlstageExtra->setAlpha(static_cast<float>(pulse));
  }
  if (inMode(GameMode::Mastery) && s_.config.stageMaestriaNum > 14 && lvlstageTraining) {
    lvlstageTraining->setAlpha(static_cast<float>(pulse));
  }
  if (fight_.goScene) playScene(*fight_.goScene);
  blackFade();
  if (!fight_.pause) fight_.lastGameTime = now();
  if (fight_.goPause) {
    pauseAllExcept(fight_.pauseBehaviour);
    fight_.goPause = false;
  }
  transformationDrain(dt);
  trainingMarks();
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
  enemyDecision(dt);
  separation(dt);
  checkEspejadoImagen();
  boundsAndScroll(dt);
  tilt();
  shakeAndEase();
  if (fight_.textKO) {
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
  fight_.pauseTime = 0;
  specialMoveMotion(dt);
}

void InGame::blackFade() {
  if (!blackScreen || !blackScreen->visible) return;
  if (blackScreen->scaleX == 1) {
    if (blackScreen->alpha() >= 0.05f) {
      blackScreen->setAlpha(blackScreen->alpha() - 0.05f);
    } else {
      blackScreen->visible = false;
    }
  } else {
    blackScreen->setAlpha(std::min(1.f, blackScreen->alpha() + 0.05f));
  }
}

void InGame::trainingMarks() {
  Character& h = hero();
  if (inMode(GameMode::Training)) {
    links_.perfectHero(true, 1);
    fight_.updateHud = true;
    if (h.vida < h.vidaTotal) {
      h.vida += 0.2;
      links_.perfectHero(true, 0);
    } else {
      h.vida = h.vidaTotal;
    }
  } else if (inMode(GameMode::Mastery) && std::ceil(h.vida) >= std::ceil(h.vidaTotal)) {
    links_.perfectHero(true, 1);
    fight_.updateHud = true;
  }
}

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
  fight_.segundosTiempo = std::ceil((now() - fight_.tiempoInicioRound) / 1000);
  if (fight_.segundosTiempo == fight_.segundosAnteriorTiempo) return;
  fight_.segundosAnteriorTiempo = fight_.segundosTiempo;
  Character& h = hero();
  int n = s_.config.stageMaestriaNum;
  if (inMode(GameMode::Mastery) && n > 14) {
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

void InGame::walking(double dt) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  if (h.stun || h.airborne() || h.moveStun || fight_.pause) return;
  auto lyingAt = [&](double lookAhead) {
    return std::abs(h.x + lookAhead - o.x) <= o.anchura && h.y == o.y && o.currentAnimation == A::Suelo;
  };
  const bool enemyRight = h.x < o.x;
  const double step = roundHalfUp(fight_.speedMovX * dt);
  for (int dir : {-1, 1}) {
    bool held = dir < 0 ? fight_.keyPressedLeft : fight_.keyPressedRight;
    if (!held || h.keyPressedDown) continue;
    bool forward = (dir > 0) == enemyRight;
    double lookAhead = 5.0 * dir;
    if (forward) {
      if (h.currentAnimation != A::Walk) h.changecharacterAnim(A::Walk, false);
      if (!lyingAt(lookAhead)) h.x += static_cast<float>(step * dir);
    } else {
      if (h.currentAnimation == A::Block) continue;
      if (h.currentAnimation != A::WalkBack) h.changecharacterAnim(A::WalkBack, false);
      if (std::abs(h.x + lookAhead - o.x) < 320 && !lyingAt(lookAhead)) h.x += static_cast<float>(step * dir);
    }
  }
}

void InGame::blocking() {
  Character& h = hero();
  if (h.stun || h.airborne() || h.moveStun || fight_.pause) return;
  bool backHeld = h.scaleX > 0 ? fight_.keyPressedLeft : fight_.keyPressedRight;
  if (!backHeld) return;
  if (!neutral(enemy().currentAnimation)) {
    if (h.keyPressedDown && h.currentAnimation != A::CrouchBlock) h.changecharacterAnim(A::CrouchBlock, false);
  } else if (h.currentAnimation == A::Block) {
    h.changecharacterAnim(A::Stand, false);
  } else if (h.currentAnimation == A::CrouchBlock) {
    h.changecharacterAnim(A::Crouch, false);
  }
}

void InGame::enemyGuardRelease() {
  if (enemy().currentAnimation == A::Block && neutral(hero().currentAnimation)) {
    enemy().changecharacterAnim(A::WalkBack, false);
  }
}

void InGame::enemyDecision(double dt) {
  if (!fight_.AI) return;
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  if (inMode(GameMode::Training) && !s_.config.entrenamientoAI) o.stun = true;
  if (o.calculateAI(h.x, h.y, h.currentAnimation, h.stateJumping, o.x, o.y, dt, h.currentFrame())) {
    setHeroAbove(false);
  }
}

void InGame::separation(double dt) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  if (h.currentAnimation == A::Suelo || o.currentAnimation == A::Suelo) return;
  if (!(std::abs(h.x - o.x) < o.anchura && std::abs(h.y - o.y) < 40)) return;
  Zoderiv& left = h.x < o.x ? static_cast<Zoderiv&>(h) : o;
  Zoderiv& right = &left == &h ? static_cast<Zoderiv&>(o) : h;
  if (h.currentAnimation != A::Launch && o.currentAnimation != A::Launch) {
    double m = (static_cast<double>(h.x) + o.x) / 2;
    left.x = static_cast<float>(m - 20);
    right.x = static_cast<float>(m + 20);
  } else {
    left.x -= static_cast<float>(100 * dt);
    right.x += static_cast<float>(100 * dt);
  }
}

void InGame::checkEspejadoImagen() {
  if (!fight_.hero || !fight_.enemyChar) return;
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  const bool heroLeft = h.x < o.x + 5;
  if (h.canMirror()) h.scaleX = heroLeft ? 1 : -1;
  if (o.canMirror()) {
    float facing = heroLeft ? -1 : 1;
    if (o.currentAnimation == A::Walk && o.scaleX != facing) o.changecharacterAnim(A::WalkBack, false);
    o.scaleX = facing;
  }
}

void InGame::setHeroAbove(bool above) {
  if (!fight_.hero || !fight_.enemyChar) return;
  int heroAt = childIndex(fight_.hero);
  int enemyAt = childIndex(fight_.enemyChar);
  if (above && heroAt < enemyAt) setChildIndex(fight_.hero, enemyAt);
  if (!above && heroAt > enemyAt) setChildIndex(fight_.enemyChar, heroAt);
}

void InGame::boundsAndScroll(double dt) {
  if (!fight_.bordesPantalla || fight_.pause) return;
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  h.x = std::clamp(h.x, -65.f, 415.f);
  o.x = std::clamp(o.x, -60.f, 410.f);
  double& px = fight_.pantallaX;
  if (px < 192) {
    for (Zoderiv* f : {static_cast<Zoderiv*>(&h), static_cast<Zoderiv*>(&o)}) {
      if (f->x + px / 2 < 50) px += xSpeed * 2 * dt;
    }
  } else {
    px = 192;
  }
  if (px > -108) {
    for (Zoderiv* f : {static_cast<Zoderiv*>(&h), static_cast<Zoderiv*>(&o)}) {
      if (f->x + px / 2 > 334) px -= xSpeed * 2 * dt;
    }
  } else {
    px = -108;
  }
}

void InGame::tilt() {
  double& c = fight_.calcPantallaY;
  if (!fight_.enemyKO) {
    double raw = std::ceil(fight_.pantallaY - (hero().y + enemy().y / 2.0) / 210 * alturaFase * 5 + alturaFase * 5);
    c = std::clamp(raw, -40.0, 15.0);
  } else {
    c -= (c + 40) / 6;
  }
}

void InGame::shakeAndEase() {
  double& shake = fight_.vibrarPantalla;
  if (shake > 0) {
    x = static_cast<float>(fight_.pantallaX + s_.dice().next() * shake * 3);
    y = static_cast<float>(fight_.calcPantallaY + s_.dice().next() * shake * 3);
    shake -= 1;
  } else {
    shake = 0;
    x -= static_cast<float>((x - fight_.pantallaX) / 2);
    y = static_cast<float>(fight_.calcPantallaY);
  }
  links_.placeHud(192 - x / 2, static_cast<float>(fight_.hudYExtra + 13 - y / 2));
}

void InGame::specialMoveMotion(double dt) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  double screenX = h.x + fight_.pantallaX / 2;
  if (!(h.x > -70 && h.x < 420 && screenX > 0 && screenX < 384)) return;
  double f = h.currentFrame();
  double dir = h.scaleX;
  double k = h.transformed() ? 100 : mastery(4) ? 135 : 0;
  if (mastery(13)) k = 360;
  const bool grounded = h.y == 210;
  double dx = 0;
  switch (h.currentAnimation) {
    case A::CrouchKick:
      if (grounded && f < 6) {
        double a = h.crouchKickAddedSpeed;
        double d = std::abs(h.x - o.x);
        if (d > 75 || o.currentAnimation == A::Suelo || std::abs(h.y - o.y) > 40) {
          dx = a + a / (f + 1);
        } else if (d > 50 && d < 75) {
          dx = a * (d - 25) / 25 + a / (f + 1);
        }
      }
      break;
    case A::JumpKick:
      if (grounded && f < 6) dx = dir * (85 + k / 3 + (k + 250) / (f + 1));
      break;
    case A::DobleO:
      if (f > 8 && f < 11) dx = -dir * (35 + 250 / (f - 8));
      break;
    case A::JumpDobleO:
      if (f > 8 && f < 12) dx = -dir * (85 + 250 / (f + 1));
      break;
    case A::PreSoryuken:
      if (grounded) dx = dir * ((h.keyPressedBackward ? 60 : 180) + 250 / (f + 1));
      break;
    default:
      break;
  }
  h.x += static_cast<float>(dx * dt);
}

}  // namespace brodek
