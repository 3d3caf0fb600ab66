// The super meter's held buttons: a punch held past 300 ms fires the Doble O, a kick held past 300 ms the
// transformation; and the transformed form's drain, which ends in the closing burst.

#include <algorithm>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {
constexpr double kHoldMs = 300;
}

void InGame::punchHold() {
  Character& h = hero();
  GameConfig& c = s_.config;
  if (fight_.keyPressedP == 0 || fight_.keyPressedP + kHoldMs >= now() || h.stun || fight_.pause) return;
  if (!(h.superPoints >= 50 || h.transformed() || c.chetos)) return;
  fight_.keyPressedP = 0;
  saveHeldBuffer("sp");
  if (h.transformed()) {
    if (mastery(30) && !h.wearsTransformSkin()) {
      if (h.superPoints > 100) h.superPoints = 100;
      h.superPoints = std::max(h.superPoints - 30, 0.0);
      fight_.updateHud = true;
      links_.setMaestriaText(30);
    }
  } else {
    if (c.chetos) h.superPoints = 100;
    if (h.superPoints > 100) {
      h.superPoints = 50;
    } else {
      h.superPoints -= 50;
    }
    // The ring is hidden only while the tutorial still runs, so it is looked at before the tutorial ends for good.
    links_.hideTutorialForDoubleO();
    if (c.showTutorial) c.showTutorial = false;
    fight_.updateHud = true;
    links_.heroFace(0);
    s_.audio.playEffect("powerupSound");
    enemy().pauseChar();
    fight_.AI = false;
  }
  h.calculateAction();
  clearKeyBuffer();
  h.stun = true;
}

void InGame::kickHold() {
  Character& h = hero();
  GameConfig& c = s_.config;
  if (fight_.keyPressedK == 0 || fight_.keyPressedK + kHoldMs >= now() || fight_.pause) return;
  const bool scene = fight_.goScene == SceneKey::Br0dekIntroTransformacion2;
  if (!((!h.stun && c.unlockedTransform) || scene)) return;
  if (!(h.superPoints >= 50 || h.transformed() || c.chetos)) return;
  saveHeldBuffer("sk");
  fight_.keyPressedK = 0;
  if (!h.transformed()) {
    if (c.chetos) h.superPoints = 10;
    if (h.superPoints > 100) h.superPoints = 100;
    fight_.updateHud = true;
    fight_.goPause = true;
    fight_.pauseBehaviour = PauseBehaviour::Hero;
    links_.heroFace(1);
    s_.audio.playEffect("powerupSound");
    enemy().pauseChar();
    fight_.AI = false;
    if (mastery(23)) links_.setMaestriaText(23);
  }
  h.calculateAction();
  clearKeyBuffer();
  h.stun = true;
}

void InGame::transformationDrain(double dt) {
  Character& h = hero();
  if (!h.transformed() || h.currentAnimation == A::Launch || h.currentAnimation == A::Suelo || fight_.pause) return;
  const bool bannerShows = fight_.textKO && fight_.textKO->visible;
  if (!(h.wearsTransformSkin() && bannerShows)) {
    h.superPoints -= 3 * dt;
    fight_.updateHud = true;
  }
  if (h.superPoints >= 2) return;
  if (inMode(GameMode::Training)) {
    h.superPoints = 100;
    fight_.updateHud = true;
    return;
  }
  if (h.wearsTransformSkin()) {
    h.vida = -100;
    h.superPoints = 0;
    fight_.updateHud = true;
  }
  h.changecharacterAnim(A::Launch, false);
  h.jumpSpeed = 190;
  h.stun = true;
}

}  // namespace brodek
