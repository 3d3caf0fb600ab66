// The fighters on the ground: the hero's walking and guard, the opponent's release of its guard, the bodies kept
// apart, facing, draw order and the hero's special-move motion.

#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

// Poses that pose no threat, for both fighters' guards. An animation not listed counts as an
// attack, so a new harmless one has to be added here.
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

void InGame::walking(double dt) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  if (h.stun || h.airborne() || h.moveStun || fight_.pause) return;
  // Looks 5 units ahead in the walking direction. With a width of 40 and the hero 42 away from a
  // lying opponent, a step towards him sees 37 and is refused, a step away sees 47 and passes.
  auto lyingAt = [&](double lookAhead) {
    return std::abs(h.x + lookAhead - o.x) <= o.anchura && h.y == o.y && o.currentAnimation == A::Suelo;
  };
  // Read once before the loop, so that with both keys held one is still forward and the other
  // back, even after the first has moved him.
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
      // Backing off stops short of 320 between the fighters: at 314 the look ahead gives 319 and
      // he moves, at 316 it gives 321 and he only plays the walk.
      if (std::abs(h.x + lookAhead - o.x) < 320 && !lyingAt(lookAhead)) h.x += static_cast<float>(step * dir);
    }
  }
}

void InGame::blocking() {
  Character& h = hero();
  if (h.stun || h.airborne() || h.moveStun || fight_.pause) return;
  bool backHeld = h.scaleX > 0 ? fight_.keyPressedLeft : fight_.keyPressedRight;
  if (!backHeld) return;
  // Against an attack only the crouching guard is raised here; against a neutral pose either guard
  // is dropped.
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

void InGame::separation(double dt) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  if (h.currentAnimation == A::Suelo || o.currentAnimation == A::Suelo) return;
  if (!(std::abs(h.x - o.x) < o.anchura && std::abs(h.y - o.y) < 40)) return;
  // With equal x the opponent counts as the left one, so the two are still pushed to different
  // sides.
  Zoderiv& left = h.x < o.x ? static_cast<Zoderiv&>(h) : o;
  Zoderiv& right = &left == &h ? static_cast<Zoderiv&>(o) : h;
  if (h.currentAnimation != A::Launch && o.currentAnimation != A::Launch) {
    // Standing fighters snap to 40 apart around their middle: 200 and 210 become 185 and 225. If
    // one is being launched, they drift apart with dt instead.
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
  // The hero counts as left until he is 5 past the opponent: at 204 against 200 both still face as
  // before.
  const bool heroLeft = h.x < o.x + 5;
  if (h.canMirror()) h.scaleX = heroLeft ? 1 : -1;
  if (o.canMirror()) {
    float facing = heroLeft ? -1 : 1;
    // Turning round makes a forward walk a backward one, so the animation is changed before the
    // new facing is stored.
    if (o.currentAnimation == A::Walk && o.scaleX != facing) o.changecharacterAnim(A::WalkBack, false);
    o.scaleX = facing;
  }
}

void InGame::setHeroAbove(bool above) {
  if (!fight_.hero || !fight_.enemyChar) return;
  int heroAt = childIndex(fight_.hero);
  int enemyAt = childIndex(fight_.enemyChar);
  // The lower fighter takes the upper one's index: hero 3 and opponent 5 put the hero at 5.
  if (above && heroAt < enemyAt) setChildIndex(fight_.hero, enemyAt);
  if (!above && heroAt > enemyAt) setChildIndex(fight_.enemyChar, heroAt);
}

void InGame::specialMoveMotion(double dt) {
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  double screenX = h.x + fight_.pantallaX / 2;
  if (!(h.x > -70 && h.x < 420 && screenX > 0 && screenX < 384)) return;
  double f = h.currentFrame();
  double dir = h.scaleX;
  // Only the JumpKick reads k. Mastery 13 overrides the other two cases: on frame 0 the speed is
  // 335 with k at 0 and 815 with 360.
  double k = h.transformed() ? 100 : mastery(4) ? 135 : 0;
  if (mastery(13)) k = 360;
  const bool grounded = h.y == 210;
  double dx = 0;
  switch (h.currentAnimation) {
    case A::CrouchKick:
      if (grounded && f < 6) {
        // Used without dir, so this speed must already carry its sign.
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
      // The lower bound also keeps the divisor from zero: frame 9 recoils at 285, frame 10 at 160.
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
