// Every airborne movement follows one arc, measured from the clock: it starts 9 units above its origin, rises at
// jumpSpeed and falls at half of gravity. The landing decides what the fighter does next.

#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

void InGame::jumpParabole(Zoderiv& f, Zoderiv& other, double dt) {
  if (fight_.pause || f.onGround()) return;
  // Moving the take-off later by the time spent paused keeps the arc from jumping ahead on resume.
  if (fight_.pauseTime != 0) f.timerJump += fight_.pauseTime;
  double t = (now() - f.timerJump) / 1000;
  f.jumpElapsedTime = t;
  // Y grows downwards, so height is subtracted. From an origin of 210 with a jumpSpeed of 400,
  // half a second gives 210 - 9 - (200 - 106.25) = 107.25.
  if (t != 0) f.posY = f.posicionOrigenJump - 9 - (f.jumpSpeed * t - 0.5 * gravity * t * t);
  const bool isHero = &f == fight_.hero;
  if (isHero) {
    fight_.keyPressedUp = false;
    hero().keyPressedUp = false;
  }
  if (f.posY > 210) {
    f.y = 210;
    f.posY = f.posicionOrigenJump = 210;
    f.jumpSpeed = f.jumpForce;
    // The direction is kept because a fighter who was hit bounces and needs it back after the
    // state was set to Ground.
    const AirState was = f.stateJumping;
    f.stateJumping = AirState::Ground;
    auto floorLanding = [&](bool withSound) {
      landingDust(f, withSound);
      fight_.vibrarPantalla = 3;
      f.changecharacterAnim(A::Suelo, false);
    };
    switch (f.currentAnimation) {
      // An air move continues as its ground version. These cases return before the stun is lifted
      // below, so the move isn't cut short by landing.
      case A::JumpDobleO:
        f.changecharacterAnim(A::DobleO, true);
        return;
      case A::Transformacion:
      case A::Destransformacion:
        return;
      case A::JumpSlap:
        f.changecharacterAnim(A::Slap, true);
        return;
      case A::JumpKick:
        f.changecharacterAnim(A::JumpKick, false);
        return;
      case A::JumpLanzandoMoney:
        f.changecharacterAnim(A::LanzandoMoney, true);
        return;
      case A::Hit:
      case A::Follado:
      case A::Launch:
        // A knocked fighter bounces once: a new arc starts at once with 300 less speed, already in
        // the lying animation. The next landing then takes the Suelo case, which doesn't restore
        // the air state, so he stays down.
        f.timerJump = now();
        f.jumpSpeed = f.jumpForce - 300;
        f.stateJumping = was;
        floorLanding(true);
        return;
      case A::Suelo:
        floorLanding(false);
        return;
      case A::HostiaAir:
        f.setHitBox(0, 0, 0, 0);
        if (!isHero && fight_.enemyName == "Nefira") {
          floorLanding(true);
          if (auto* floor = f.characterArt(A::Suelo)) floor->setCurrentFrame(3);
        } else {
          f.stun = false;
          f.changecharacterAnim(A::Crouch, false);
        }
        return;
      case A::Hostia:
        if (!isHero && fight_.enemyName == "Orvano") {
          landingDust(f, true);
          fight_.vibrarPantalla = 3;
          if (auto* punch = f.characterArt(A::Hostia)) punch->setCurrentFrame(10);
          f.setHitBox(0, 0, 0, 0);
          return;
        }
        break;
      default:
        break;
    }
    f.stun = false;
    // The hero lands crouching if down is held. The opponent changes only out of a plain jump; his
    // other animations play on.
    if (isHero) {
      f.changecharacterAnim(hero().keyPressedDown ? A::Crouch : A::Stand, false);
    } else if (f.currentAnimation == A::Jump) {
      f.setHitBox(0, 0, 0, 0);
      f.changecharacterAnim(fight_.AI && fight_.enemyName != "Tarvil" ? A::Crouch : A::Stand, false);
    }
    return;
  }
  // Only the drawn position is rounded to whole units; posY keeps its fraction.
  f.y = static_cast<float>(std::floor(f.posY + 0.5));
  const double v = isHero ? fight_.speedMovX : xSpeed;
  auto drift = [&](double speed, int dir) {
    // Drift stops where a step of 5 units would leave the fighters 300 or more apart. Moving left
    // at x = 100 with the other at 390, the sum is 315 and he moves; at x = 94 it is 321 and he
    // doesn't.
    if (std::abs(f.x + 5.0 * dir - other.x) + 20 < 320) f.x += static_cast<float>(dir * speed * dt);
  };
  switch (f.stateJumping) {
    case AirState::Left:
      drift(v, -1);
      break;
    case AirState::Right:
      drift(v, 1);
      break;
    case AirState::SlowLeft:
      drift(v / 3, -1);
      break;
    case AirState::SlowRight:
      drift(v / 3, 1);
      break;
    default:
      break;
  }
}

void InGame::landingDust(Zoderiv& f, bool withSound) {
  int slot = nextSlot();
  links_.humo(slot, 4, f.x, 210, false, withSound ? 1 : 0, withSound);
}

int InGame::nextSlot() {
  // Slots run 1, 2, 3, 1 and so on, shared by dust and hit effects, so a fourth effect reuses the
  // slot of the first.
  kapowCont = kapowCont % 3 + 1;
  lastSlot_ = kapowCont;
  return kapowCont;
}

}  // namespace brodek
