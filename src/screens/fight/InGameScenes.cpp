// Scripted scenes: the opponent's drop-in at the start of a mastery fight, the clone's arrival with the hero's first
// transformation, and the clone's own fight that starts transformed. One step per frame while a scene key is set.

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;
using S = SceneKey;

namespace {

// A missing clip counts as frame 0, so a scene step that waits for a later frame goes on waiting.
int frameOf(const Zoderiv& f, A animation) {
  auto* clip = f.characterArt(animation);
  return clip ? clip->currentFrame() : 0;
}

void setSuperFrame5(Zoderiv& f, double seconds) {
  if (auto* clip = f.characterArt(A::Super); clip && clip->numFrames() > 5) clip->setFrameDuration(5, seconds);
}

}  // namespace

// True in the clone's arrival steps only; the drop-in and the fight that starts transformed leave
// the opponent free.
bool InGame::sceneHoldsOpponent() const {
  return fight_.goScene && *fight_.goScene != S::Supervivencia && *fight_.goScene != S::Br0dekTransformacionDespues;
}

// A step that finds its condition unmet returns and runs again next frame, so whatever stands
// before that test is applied every frame. That is how the fighters are held in place. Moving the
// key on is what ends a step.
void InGame::playScene(SceneKey scene) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  GameConfig& c = s_.config;
  auto& key = fight_.goScene;
  auto heroStandsPast7 = [&] { return h.currentAnimation == A::Stand && frameOf(h, A::Stand) > 7; };
  switch (scene) {
    case S::Supervivencia:
      fight_.bordesPantalla = false;
      o.y = 0;
      if (o.currentAnimation != A::Stand) return;
      if (fight_.enemyName == "Tarvil") o.encabronarse();
      o.launch(AirState::Up);
      // Set after launch, so that the drop starts from 0 with these values whatever launch put
      // there.
      o.y = 0;
      o.posicionOrigenJump = 0;
      o.jumpSpeed = 200;
      key.reset();
      return;
    case S::Br0dekIntro:
      c.showTutorial = false;
      h.x = 180;
      o.y = 0;
      o.x = 474;
      fight_.bordesPantalla = false;
      h.superPoints = 100;
      if (o.currentAnimation != A::Stand || frameOf(o, A::Stand) != 4) return;
      o.jump();
      o.y = 0;
      o.posicionOrigenJump = 0;
      o.jumpSpeed = 200;
      o.stateJumping = AirState::Left;
      key = S::Br0dekIntroContinue1;
      return;
    case S::Br0dekIntroContinue1:
      // An exact comparison: the clone has to come to rest on precisely 210 or the scene stays
      // here.
      if (o.y != 210 || o.currentAnimation != A::Stand) return;
      o.changecharacterAnim(A::Super, false);
      s_.audio.playEffect("propulsorSound");
      s_.audio.playEnemySound("br0dekesfuerzo");
      // Frame 5 is cut to 0.05 s for this one dash and set to 1.05 s when it ends, since the same
      // clip serves his later Super moves.
      setSuperFrame5(o, 0.05);
      key = S::Br0dekIntroContinue2;
      return;
    case S::Br0dekIntroContinue2:
      o.x -= 4;
      if (o.currentAnimation != A::Stand) return;
      setSuperFrame5(o, 1.05);
      key = S::Br0dekIntroContinue3;
      return;
    case S::Br0dekIntroContinue3:
      if (!heroStandsPast7()) return;
      startDialogue();
      h.x = 150;
      o.x = 234;
      fight_.bordesPantalla = true;
      key = S::Br0dekIntroTransformacion;
      return;
    case S::Br0dekIntroTransformacion:
      h.x = 150;
      o.x = 214;
      if (!h.visible || !heroStandsPast7()) return;
      // The hint receives the old value of unlockedTransform, so this call has to precede the line
      // that sets it.
      links_.showTransformHint(!c.unlockedTransform);
      h.superPoints = 100;  // whatever the charge before did to him, the hint can be followed
      c.unlockedTransform = true;
      links_.showControls(true);
      h.pauseChar();
      o.pauseChar();
      // The hero is stunned, yet kickHold lets a held kick through while the key is
      // Br0dekIntroTransformacion2. With any other key set here he could not transform.
      h.stun = true;
      key = S::Br0dekIntroTransformacion2;
      return;
    case S::Br0dekIntroTransformacion2:
      fight_.bordesPantalla = false;
      fight_.AI = false;
      if (!h.visible || h.currentAnimation != A::Transformacion) return;
      links_.hideTransformHint();
      links_.showHud(true);
      fight_.hudYExtra = -26;
      links_.hideStageInfo();
      links_.heroFace(1);
      key = S::Br0dekIntroTransformacion3;
      return;
    case S::Br0dekIntroTransformacion3:
      fight_.bordesPantalla = true;
      fight_.AI = false;
      if (o.currentAnimation != A::Suelo) return;
      key = S::Br0dekIntroTransformacion4;
      c.roundWins = 2;
      // The fade comes at 2 s and clears the scene key, which ends the scene from whichever later
      // step it has reached; the screen change follows half a second after.
      s_.clock().delayCall(
          2, [this] { transformScreenFade(); }, life());
      s_.clock().delayCall(
          2.5, [this] { forceScreenChange(); }, life());
      return;
    case S::Br0dekIntroTransformacion4:
      fight_.AI = false;
      if (o.currentAnimation != A::Suelo || frameOf(o, A::Suelo) < 4) return;
      h.stun = true;
      links_.showControls(false);
      key = S::Br0dekIntroTransformacion5;
      return;
    case S::Br0dekIntroTransformacion5:
      return;
    case S::Br0dekTransformacionDespues:
      h.subAtlasName = std::string(Character::kTransformArt);
      h.createOrChangeCharacterArts();
      // A full meter is needed here, as transformationDrain ends the form as soon as it falls
      // below 2.
      h.superPoints = 100;
      key.reset();
      return;
  }
}

// Clearing the key here is the way out of Br0dekIntroTransformacion5, which does nothing by
// itself.
void InGame::transformScreenFade() {
  hero().stun = true;
  links_.showControls(false);
  if (blackScreen) {
    blackScreen->scaleX = 1.1f;
    blackScreen->visible = true;
  }
  fight_.goScene.reset();
}

}  // namespace brodek
