// Hit resolution, the opponent's side: its attack box or its projectile against the hero's body. The opponent gives
// the outcome word; the fight screen turns it into the hero's reaction, his loss of life and both meters.

#include <algorithm>
#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

// A box's y is its lower edge relative to the fighter, so the centre lies half a height above it.
double boxCentreY(const Zoderiv& f, const Box& b) { return f.y + b.y - b.h / 2; }

PlacedBox projectileBox(const engine::Quad& q) {
  Box b{0, 0, q.quadWidth() * q.scaleX, q.quadHeight() * q.scaleY};
  return placeBox(b, q.x, q.y, 1);
}

}  // namespace

void InGame::enemyHit() {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  const PlacedBox body = h.placedHurtBox();
  const bool projectile = fight_.fireballHitBox && touches(body, projectileBox(*fight_.fireballHitBox));
  // Boxes overlap for many frames; comparing hitNumber lets one swing count once. A projectile has
  // no such check, so it can land again while it still touches.
  const bool melee = o.hitNumber != previousEnemyHit && touches(body, o.placedHitBox());
  if (!projectile && !melee) return;
  // Also runs for a projectile, so a swing with the same number no longer lands after it.
  previousEnemyHit = o.hitNumber;
  HitOutcome word = o.calculateConsecuences(h.stateJumping, h.currentAnimation, projectile, h.x);
  const double bodyCentre = boxCentreY(h, h.hurtBox1);
  if (projectile) {
    auto& ball = *fight_.fireballHitBox;
    fight_.kapowY = (bodyCentre + ball.y - ball.quadHeight() * ball.scaleY / 2) / 2;
    // Must follow the kapowY line, which needs the ball's real y; at 1000 the ball is out of the
    // body's reach.
    if (fight_.fireballOneHit) ball.y = 1000;
  } else {
    fight_.kapowY = (bodyCentre + boxCentreY(o, o.hitBox)) / 2;
  }
  const AirState away = o.scaleX > 0 ? AirState::Right : AirState::Left;
  // Restarts the jump arc from the present height and time. Speed 60 becomes 70; -100 or less
  // becomes -100. Called before launch, so airborne() is judged on the state before the blow.
  auto airborneAdjust = [&] {
    if (!h.airborne()) return;
    h.posicionOrigenJump = h.y;
    h.timerJump = now();
    h.jumpSpeed = h.jumpSpeed > -100 ? h.jumpSpeed + 10 : -100;
  };
  bool landed = true;
  switch (word) {
    case HitOutcome::Hit:
      if (h.vida - fight_.dmg <= 0) {
        h.launch(away);
        // With the word changed, enemyLanded plays no Hit animation over the launch.
        word = HitOutcome::LaunchF;
      }
      break;
    case HitOutcome::LaunchF:
      airborneAdjust();
      h.launch(away);
      break;
    case HitOutcome::LaunchU:
      airborneAdjust();
      h.launch(AirState::Up);
      break;
    case HitOutcome::LaunchLow:
      h.launch(AirState::Up);
      // Set after launch, so that this speed is the one that stays.
      h.jumpSpeed = 190;
      break;
    case HitOutcome::Follado:
      fight_.kapowY = 130;
      break;
    case HitOutcome::Blocked:
      landed = false;
      break;
    default:
      break;
  }
  if (landed) fight_.heroReceivedHits += 1;
  // The count is raised first, so 1 means this very hit; enemyLanded tests it the same way for its
  // smoke.
  if (landed && fight_.heroReceivedHits == 1) firstHitTakenMasteries(word, landed);
  if (landed) {
    enemyLanded(word);
  } else {
    enemyBlocked();
  }
  pushApart();
}

void InGame::enemyLanded(HitOutcome word) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  GameConfig& c = s_.config;
  // A reference: the scaling below stays in fight_.dmg for whatever reads it afterwards.
  double& dmg = fight_.dmg;
  if (h.currentAnimation != A::Hit && !fight_.heroKO) s_.audio.playHeroSound("hit");
  if (mastery(23) && h.transformed()) dmg *= 4;
  // The cap follows the quadrupling: 40 becomes 160, then 120.
  dmg = std::min(dmg, 120.0);
  fight_.firstHit = false;
  h.setHitBox(0, 0, 0, 0);
  h.stun = true;
  switch (word) {
    case HitOutcome::MicroHit:
      h.changecharacterAnim(A::Hit, false);
      if (auto* clip = h.characterArt(A::Hit)) clip->setCurrentFrame(2);
      break;
    case HitOutcome::Hit:
      h.changecharacterAnim(A::Hit, false);
      break;
    case HitOutcome::Follado:
      h.changecharacterAnim(A::Follado, false);
      break;
    case HitOutcome::Money:
      setHeroAbove(true);
      h.moneyThrow();
      s_.audio.playEffect("moneySound");
      h.changecharacterAnim(h.airborne() ? A::JumpLanzandoMoney : A::LanzandoMoney, true);
      break;
    default:
      break;
  }
  int slot = nextSlot();
  links_.showKapow(slot);
  // Applied after the cap, so it can exceed it: at stageMaestriaNum 10 the factor is 1.2, and 120
  // becomes 144.
  if (inMode(GameMode::Mastery)) dmg *= 0.6 + 0.06 * c.stageMaestriaNum;
  if (inMode(GameMode::Training) && h.vida - dmg <= 0) {
    // Training leaves a sliver of life, so a hit here cannot bring the hero to zero.
    h.vida = 0.001;
  } else {
    h.vida -= dmg;
  }
  if (!h.transformed()) {
    hitTakenTransformMasteries(word);
    h.superPoints += dmg / 1.8;
    // Judged after the gain: 40 points and 36 damage give 60, which is raised to 100.
    if (mastery(2) || mastery(8)) h.superPoints = h.superPoints < 50 ? 50 : 100;
  } else {
    // From 50 points up, a transformed hero replays the transformation and pays the full damage
    // plus 6; below that he pays dmg / 1.8. The floor of 5 catches an overdraw: 50 - 66 ends at 5.
    if (h.superPoints >= 50) {
      h.changecharacterAnim(A::Transformacion, false);
      h.superPoints -= dmg + 6;
    } else {
      h.superPoints -= dmg / 1.8;
    }
    h.superPoints = std::max(h.superPoints, 5.0);
  }
  const bool throwsPending = stageIs("nefira") && o.superThrowCount > 0;
  // The opponent's meter stands still during his own super, after either knock-out and while
  // nefira has throws left.
  if (o.currentAnimation != A::Super && !fight_.enemyKO && !fight_.heroKO && !throwsPending) {
    o.superPoints += dmg * (stageIs("kedorb") ? 1.35 : 1);
  }
  links_.setHudValues(h.vida, h.vidaTotal, o.vida, o.vidaTotal, o.superPoints, h.superPoints);
  if (fight_.heroKO) h.launch(o.scaleX > 0 ? AirState::Right : AirState::Left);
  links_.kapow(slot, h.x, fight_.kapowY, fight_.strongPunch);
  if (mastery(5) && fight_.heroReceivedHits == 1) {
    links_.humo(slot, 17, h.x + 10 * h.scaleX, fight_.kapowY, true, 1, false);
  }
}

void InGame::enemyBlocked() {
  Character& h = hero();
  // Other animations, such as a block already playing, run on without a restart.
  if (h.currentAnimation == A::WalkBack) h.changecharacterAnim(A::Block, false);
  int slot = nextSlot();
  chipDamage(slot);
  links_.humo(slot, 17, h.x + 8 * h.scaleX, fight_.kapowY, true, h.scaleX > 0 ? 2 : 1, false);
}

}  // namespace brodek
