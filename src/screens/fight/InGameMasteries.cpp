// The masteries' effects on hits. Each one acts only in mastery mode with its id equipped. The effects of a landed
// hero hit are one table, in the order in which they meet on a hit; the hooks on other steps (walking speed,
// clips, kick lunge, drains, supers, the time bonus) sit where they act and name the id.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

bool uppercut(A a) { return a == A::PreSoryuken || a == A::Soryuken; }
bool slap(A a) { return a == A::Slap || a == A::JumpSlap; }

}  // namespace

namespace {

Character& heroOf(InGame& g) { return g.hero(); }

// A heal capped at the hero's maximum.
void healHero(InGame& g, double amount) {
  Character& h = heroOf(g);
  h.vida = std::min(h.vida + amount, h.vidaTotal);
}

}  // namespace

void InGame::heal(double amount) {
  healHero(*this, amount);
  fight_.updateHud = true;
}

void InGame::koSound() { s_.audio.playEffect("koSound"); }

void InGame::strongHit(double shake) {
  fight_.strongPunch = true;
  fight_.vibrarPantalla = shake;
}

void InGame::heroHitMasteries() {
  Character& h = hero();
  double& dmg = fight_.dmg;
  const double combo = fight_.comboHero;
  // The round's first landed hit, by either fighter.
  if (fight_.firstHit) {
    if (mastery(1)) {
      heal(15 * t());
      links_.setMaestriaText(1);
    }
    if (mastery(21)) {
      heal(15 * t());
      h.superPoints = 100;
      links_.setMaestriaText(21);
    }
    if (mastery(29)) {
      heal(15 * t());
      h.superPoints = 100;
      dmg = dmg * 1.6 + 4;
      links_.setMaestriaText(29);
      strongHit(roundHalfUp(dmg / 1.5));
    }
  }
  fight_.firstHit = false;

  struct Effect {
    int id;
    std::function<bool()> applies;  // tested at its place in the order, after the effects before it
    std::function<void()> run;
  };
  const A anim = h.currentAnimation;
  auto always = [] { return true; };
  const std::array<Effect, 12> table{{
      {20, always,
       [&] {
         dmg *= 1.3;
         if (std::fmod(combo, 10) == 0) {
           dmg *= 1.4;
           links_.setMaestriaText(20);
           strongHit(roundHalfUp(dmg / 1.5));
         }
       }},
      {26, always,
       [&] {
         dmg *= 1.4;
         if (std::fmod(combo, 5) == 0) {
           dmg *= 1.4;
           links_.setMaestriaText(26);
           strongHit(roundHalfUp(dmg / 1.5));
         }
       }},
      {23, [&] { return h.transformed(); }, [&] { heal(dmg * (1 - h.vida / h.vidaTotal) * t()); }},
      {25, [&] { return uppercut(anim) && combo >= 10; },
       [&] {
         dmg *= 2.5;
         strongHit(5);
         koSound();
         heal(dmg * (1 - h.vida / h.vidaTotal) * t());
         links_.setMaestriaText(25);
       }},
      {3, [&] { return anim == A::Slap && counterSlapReady(); },
       [&] {
         dmg *= 9;
         strongHit(5);
         links_.useUpSpark(lastSlot_);
         links_.setMaestriaText(3);
         enemy().launch(h.scaleX > 0 ? AirState::Right : AirState::Left);
         koSound();
       }},
      {22, always, [&] { heal(std::min(dmg / 4, 10.0) * t()); }},
      {16, [&] { return uppercut(anim) && h.firstUppercut; },
       [&] {
         dmg *= 3.2;
         strongHit(5);
         koSound();
       }},
      {11, [&] { return slap(anim) && h.vida < h.vidaTotal / 2; },
       [&] {
         h.vida += 1.8 * (h.vidaTotal - h.vida) / 100;
         fight_.updateHud = true;
         links_.setMaestriaText(11);
       }},
      {9, [&] { return anim == A::JumpKick && h.firstKick; },
       [&] {
         dmg *= 3.5;
         strongHit(5);
         koSound();
         h.firstKick = false;
       }},
      {10, [&] { return uppercut(anim) && h.vida < h.vidaTotal / 1.5; },
       [&] {
         links_.setMaestriaText(10);
         dmg *= 1 + (0.7 - h.vida / h.vidaTotal) * 3;
         fight_.vibrarPantalla = roundHalfUp(dmg / 1.5);
         if (h.vida < h.vidaTotal / 2.5) {
           strongHit(5);
           koSound();
         }
       }},
      {6, [&] { return h.vida == h.vidaTotal; },
       [&] {
         dmg *= 1.5;
         links_.setMaestriaText(6);
       }},
      {19, [&] { return combo == 25; },
       [&] {
         dmg += 18;
         links_.setMaestriaText(19);
         strongHit(roundHalfUp(dmg / 1.5));
         koSound();
       }},
  }};
  for (const Effect& e : table) {
    if (mastery(e.id) && e.applies()) e.run();
  }
}

// Mastery 7: a low kick that slid far hits harder.
void InGame::lowKickBonus() {
  if (!mastery(7)) return;
  Character& h = hero();
  double d = std::abs(h.crouchKickStartX - h.x);
  if (d <= 70) return;
  fight_.dmg += (d - 70) / 9.5;
  links_.setMaestriaText(7);
  fight_.vibrarPantalla = fight_.dmg / 2;
  if (fight_.dmg > 7.5) koSound();
}

// Mastery 3 answers the hero's own block: the spark of the slot taken last must be his block spark, facing his way,
// and not yet past its frame 4.
bool InGame::counterSlapReady() const {
  if (lastSlot_ == 0) return false;
  int direction = fight_.hero->scaleX > 0 ? 2 : 1;
  return links_.humoIsBlock(lastSlot_, direction) && links_.humoFrame(lastSlot_) <= 4;
}

// The round's first landed hit taken: mastery 5 softens it, mastery 18 turns it into a guard.
void InGame::firstHitTakenMasteries(HitOutcome& word, bool& landed) {
  if (mastery(5)) {
    fight_.dmg = 0;
    if (word == HitOutcome::Hit) word = HitOutcome::MicroHit;
    links_.setMaestriaText(5);
  }
  if (mastery(18)) {
    fight_.dmg = 0;
    if (word != HitOutcome::Follado && word != HitOutcome::Money) landed = false;
    links_.setMaestriaText(18);
  }
}

// Masteries 15 and 27 turn a hit taken into the transformation, before the meter's gain.
void InGame::hitTakenTransformMasteries(HitOutcome word) {
  Character& h = hero();
  auto transform = [&] {
    h.subAtlasName = std::string(Character::kTransformArt);
    h.createOrChangeCharacterArts();
    h.superPoints -= 15;
    fight_.updateHud = true;
  };
  if (mastery(15) && h.currentAnimation == A::Launch && !h.transformed() && h.superPoints > 5) {
    transform();
    h.setHurtBox(0, 0, 0, 0);
  }
  if (mastery(27) && !h.transformed() && h.superPoints > 5 && word != HitOutcome::Money) {
    h.setHurtBox(0, 0, 0, 0);
    fight_.knockback = 0;
    h.launch(AirState::Up);
    h.jumpSpeed = 1;
    transform();
  }
}

// Masteries 20 and 26: part of a blocked hit goes through the guard.
void InGame::chipDamage(int slot) {
  Character& h = hero();
  for (auto [id, divisor] : {std::pair{20, 4.0}, std::pair{26, 2.5}}) {
    if (!mastery(id)) continue;
    h.vida -= fight_.dmg / divisor;
    links_.kapow(slot, h.x, fight_.kapowY, false);
    fight_.updateHud = true;
    if (h.vida < 0) h.launch(AirState::Up);
  }
}

}  // namespace brodek
