// Hit resolution, the hero's side: his attack box against the opponent's body, the attack table of his moves, and
// what a landed or a blocked contact does. Each attack window (the span between two closings of an attack box)
// lands at most once.

#include <algorithm>
#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

// Walking backwards counts as guarding. Kicks don't use this test, since standing and crouching
// guards stop different ones.
bool guarding(A a) { return a == A::Block || a == A::WalkBack || a == A::CrouchBlock; }

// The box's y is the offset of its lower edge: a fighter at 210 with a box at -20 and 40 high has
// its centre at 210 - 20 - 20 = 170.
double boxCentreY(const Zoderiv& f, const Box& b) { return f.y + b.y - b.h / 2; }

}  // namespace

// Resolves one contact: it counts it, lets the table set damage, push and guard, then hands over
// to heroLanded or heroBlocked. The combo is raised before the guard is known, and heroBlocked
// sets it back to 0.
void InGame::heroHit() {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  // The number of the current attack window is compared with that of the last contact, so an
  // overlap lasting several frames counts once.
  if (h.hitNumber == previousHeroHit || !touches(h.placedHitBox(), o.placedHurtBox())) return;
  GameConfig& c = s_.config;
  fight_.comboHero += 1;
  if (inMode(GameMode::Training) && fight_.comboHero == 1) {
    o.vida = o.vidaTotal;
    links_.perfectEnemy(true, 0.9f);
  }
  if (fight_.comboHero >= 25) {
    links_.achieve("logroSkinZapoloBoy");
    c.unlockedLogros["SkinZapoloBoy"] = 1;
  }
  if (fight_.comboHero >= 50) {
    links_.achieve("logroSkinRyu");
    c.unlockedLogros["SkinRyu"] = 1;
  }
  if (fight_.comboHero >= 100) links_.achieve("UltraCombo");
  fight_.sumaComboRound += 1;
  if (fight_.comboHero > fight_.maxComboRound) {
    fight_.maxComboRound = fight_.comboHero;
    if (fight_.maxComboRound > c.comboRecord) c.comboRecord = static_cast<int>(fight_.maxComboRound);
  }
  comboTime = now();
  links_.showCombo(fight_.comboHero);
  // An animation that the table has no case for leaves this as it is, and the contact counts as
  // blocked.
  bool blocked = true;
  fight_.strongPunch = false;
  previousHeroHit = h.hitNumber;
  heroAttackTable(blocked);
  // Both outcomes draw their effect at this height, so it is set before either runs.
  fight_.kapowY = boxCentreY(h, h.hitBox);
  if (blocked) {
    heroBlocked();
  } else {
    heroLanded();
  }
  pushApart();
}

// The outcome of the hero's attacks, by his animation: push, guards, damage and what a landed contact does.
bool InGame::heroAttackTable(bool& blocked) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  double& dmg = fight_.dmg;
  double& kb = fight_.knockback;
  // This copy holds the animation from before the hit. A launch inside the table changes the live
  // one, which inLateLaunch reads afresh.
  const A guard = o.currentAnimation;
  const double facing = h.scaleX > 0 ? 1 : -1;
  const AirState away = facing > 0 ? AirState::Right : AirState::Left;
  const AirState slowAway = facing > 0 ? AirState::SlowRight : AirState::SlowLeft;
  // Read when a rule asks: a kick's rules go in turn, and a launch by one of them starts the clip again.
  auto launchFrame = [&o] {
    auto* clip = o.characterArt(A::Launch);
    return clip ? clip->currentFrame() : 0;
  };
  auto inLateLaunch = [&] { return o.currentAnimation == A::Launch && launchFrame() >= 7; };
  const bool lateLaunch = inLateLaunch();
  // Starts a new arc from the opponent's present height; without it jumpParabole would go on
  // measuring from the old take-off.
  auto restart = [&] {
    o.posicionOrigenJump = o.y;
    o.timerJump = now();
  };
  auto juggle = [&] {
    restart();
    o.stateJumping = slowAway;
    // Repeated juggles lift less and less: 300 becomes 100, then -100, and stays there. A negative
    // speed sends him down from the start.
    o.jumpSpeed = o.jumpSpeed > -100 ? o.jumpSpeed - 200 : -100;
  };
  const int f = h.currentFrame();
  const bool m14 = mastery(14);
  switch (h.currentAnimation) {
    case A::JumpKick: {
      kb = 0;
      // A crouching guard stops only the first four frames of a kick on the ground. In the air, or
      // later, the kick passes it, while a standing guard stops it throughout.
      bool crouchStops = h.onGround() && f < 4;
      blocked = guard == A::Block || guard == A::WalkBack || (guard == A::CrouchBlock && crouchStops);
      dmg = s_.config.chetos ? 20 : 3.5;
      // The late frames after landing do 1 damage, and this comes second so that it also replaces
      // the 20 above.
      if (h.onGround() && f >= 5) dmg = 1;
      fight_.strongPunch = true;
      if (blocked) break;
      if (h.airborne() && o.airborne() && !(guard == A::Launch && launchFrame() >= 6)) {
        restart();
        o.launch(away);
        o.jumpSpeed = o.jumpSpeed < 300 ? o.jumpSpeed + 100 : 300;
      }
      // A kick within a tenth of a second of take-off sends him downwards, and it replaces the
      // speed set by the rule before it.
      if (h.jumpElapsedTime < 0.1) {
        restart();
        o.launch(away);
        o.jumpSpeed = o.jumpSpeed > -200 ? o.jumpSpeed - 100 : -200;
      }
      if (h.onGround() && f < 5) {
        // An arc that already starts at the hero's own level isn't started again. Otherwise an
        // opponent closer than his width plus 11 goes straight up, and one further off goes away
        // from the hero.
        bool alreadyLaunched = o.currentAnimation == A::Launch && o.posicionOrigenJump == h.y;
        if (o.currentAnimation != A::Suelo && !inLateLaunch() && !alreadyLaunched) {
          restart();
          o.launch(std::abs(h.x - o.x) < o.anchura + 11 ? AirState::Up : away);
        }
      }
      break;
    }
    case A::PreSoryuken:
    case A::Soryuken:
      kb = 5;
      blocked = guarding(guard);
      dmg = 6;
      fight_.strongPunch = true;
      if (blocked || guard == A::Suelo || lateLaunch) break;
      if (o.airborne()) restart();
      o.launch(slowAway);
      break;
    case A::Launch:
    case A::Transformacion: {
      kb = 5;
      blocked = guarding(guard);
      auto* burst = h.characterArt(A::Transformacion);
      int bf = burst ? burst->currentFrame() : 2;
      dmg = bf == 0 ? 5 : bf == 1 ? 3 : 2;
      fight_.strongPunch = true;
      if (blocked || guard == A::Suelo) break;
      juggle();
      break;
    }
    case A::JumpDobleO:
    case A::DobleO: {
      const bool ground = h.currentAnimation == A::DobleO;
      kb = m14 ? -1 : 3;
      // With this mastery the beam draws the opponent in: on the ground by a fifteenth of the gap,
      // so 10 units at a distance of 150. Guards don't stop its damage, but a guarding opponent
      // isn't lifted.
      if (m14) {
        double towardHero = h.x < o.x ? -1 : 1;
        o.x += static_cast<float>(ground ? towardHero * std::abs(h.x - o.x) / 15 : towardHero);
      }
      blocked = !m14 && guarding(guard);
      dmg = m14 ? 0.8 : 3;
      fight_.strongPunch = true;
      if (blocked || (m14 && guarding(guard))) break;
      fight_.strongComboHero = 0;
      if (ground && lateLaunch) break;
      o.jumpElapsedTime = 0;
      // The new arc starts halfway between the two heights: 210 and 150 give 180.
      o.posicionOrigenJump = (h.y + o.y) / 2.0;
      o.timerJump = now();
      AirState drift = away;
      if (ground) {
        if (m14) drift = facing > 0 ? AirState::Left : AirState::Right;
        // Only the end of the ground beam launches him, and mastery 17 moves that point from frame
        // 24 to 32.
        if (h.currentFrame() > (mastery(17) ? 32 : 24)) {
          restart();
          o.launch(drift);
        }
        if (o.airborne()) o.stateJumping = drift;
      } else if (o.airborne()) {
        o.stateJumping = away;
        o.jumpSpeed = -200;
      }
      break;
    }
    case A::Slap:
    case A::JumpSlap:
      kb = 5;
      blocked = guarding(guard);
      dmg = 1.5;
      // Below y = 190, close to the floor, a slap still hurts but doesn't juggle.
      if (blocked || guard == A::Suelo || o.y > 190 || lateLaunch) break;
      if (o.airborne()) juggle();
      break;
    case A::CrouchKick:
      // The push shrinks with distance: 33 at 40 units, 3 at 130. Beyond 139 it turns negative and
      // pulls the two together.
      kb = 3 + (130 - std::abs(h.x - o.x)) / 3;
      blocked = guard == A::CrouchBlock;
      dmg = 2;
      fight_.strongPunch = true;
      if (blocked) break;
      lowKickBonus();
      restart();
      o.launch(AirState::Up);
      o.jumpSpeed = 220;
      break;
    default:
      break;
  }
  return !blocked;
}

// dmg and the knockback come from the table, which must have run first. dmg is a reference into
// the fight state, so a change made there by heroHitMasteries counts in the sums below.
void InGame::heroLanded() {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  GameConfig& c = s_.config;
  double& dmg = fight_.dmg;
  const double combo = fight_.comboHero;
  if (combo == 1 || std::fmod(combo, 4) == 0) enemyPainScream(s_, fight_);
  heroHitMasteries();
  o.setHitBox(0, 0, 0, 0);
  const AirState away = h.scaleX > 0 ? AirState::Right : AirState::Left;
  if (o.airborne() && o.currentAnimation == A::Launch) {
    auto* clip = o.characterArt(A::Launch);
    // Going back three frames keeps a juggled opponent in the airborne part of his launch; the
    // test above keeps the frame from falling below 0.
    if (clip && clip->currentFrame() > 2) clip->setCurrentFrame(clip->currentFrame() - 3);
  } else if (o.airborne()) {
    o.launch(away);
  } else {
    o.changecharacterAnim(A::Hit, false);
  }
  // Damage falls as the combo grows: a hit of 6 takes 3 at combo 5 and 2 at combo 10. No hit takes
  // more than 20. His super meter below gains from the full value.
  o.vida -= std::min(dmg / (1 + combo / comboDmgReduction), 20.0);
  o.superPoints += dmg / 1.8;
  if (stageIs("tarvil") && !c.showTutorial) o.superPoints += dmg * 1.2;
  fight_.knockback *= 1 + combo / 70;
  // Only the ground beam fills the meter by the flat amount; the air beam gains its damage like any other attack.
  const bool groundBeam = h.currentAnimation == A::DobleO;
  double gain = !groundBeam && !fight_.enemyKO && !fight_.heroKO ? dmg * (mastery(8) ? 1.7 : 1) : 1.2;
  if (!h.transformed()) h.superPoints += gain;
  // The transforming skin gets an extra share, but only while that keeps the meter under 100.
  if (h.wearsTransformSkin() && h.superPoints + gain / 1.7 < 100) h.superPoints += gain / 1.7;
  if (fight_.strongPunch) fight_.strongComboHero += 1;
  links_.setHudValues(h.vida, h.vidaTotal, o.vida, o.vidaTotal, o.superPoints, h.superPoints);
  if (fight_.enemyKO) {
    if (h.currentAnimation == A::Launch && h.transformed() && links_.koFlashAlpha() > 0.5f) {
      links_.achieve("logroSkinTanga");
      c.unlockedLogros["SkinTanga"] = 1;
    }
    fight_.strongComboHero = 1;
    o.launch(away);
  }
  int slot = nextSlot();
  links_.kapow(slot, o.x, fight_.kapowY, fight_.strongPunch);
}

void InGame::heroBlocked() {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  fight_.maxComboRound = std::max(fight_.maxComboRound, fight_.comboHero);
  fight_.comboHero = 0;
  auto* slap = h.characterArt(A::Slap);
  if (h.currentAnimation == A::Slap && slap && slap->currentFrame() >= 1 && slap->currentFrame() <= 9) {
    // A guarded slap freezes for a tenth of a second: body and legs leave the clock, and
    // unPauseSlap is called after the delay. A pending call is cancelled first, so the freeze
    // counts from the latest contact.
    slap->setCurrentFrame(slap->currentFrame() + 1);
    s_.clock().remove(*slap);
    if (auto* legs = h.characterArtLegs(A::Slap)) s_.clock().remove(*legs);
    if (slapStop) s_.clock().cancel(*slapStop);
    slapStop = s_.clock().delayCall(
        0.1, [this] { unPauseSlap(); }, life());
  }
  int slot = nextSlot();
  if (o.currentAnimation == A::WalkBack) o.changecharacterAnim(A::Block, false);
  links_.humo(slot, 6, o.x + 8 * o.scaleX, fight_.kapowY, true, o.scaleX > 0 ? 2 : 1, false);
}

// Moves both fighters by the same amount along the hero's facing, so a knockback of 5 widens the
// gap by 10 and a negative one narrows it. It applies to guarded hits too, but not from 200 units
// apart.
void InGame::pushApart() {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  if (std::abs(h.x - o.x) >= 200) return;
  h.x -= static_cast<float>(fight_.knockback * h.scaleX);
  o.x += static_cast<float>(fight_.knockback * h.scaleX);
}

}  // namespace brodek
