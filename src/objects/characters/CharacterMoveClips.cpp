// The hero's attacks as frame charts: the slaps and their automatic uppercut, the kicks, the low kick's slide and the
// uppercut. Each frame's action opens or closes a box, plays a voice or hands the move over.

#include <cmath>

#include "core/Services.hpp"
#include "objects/characters/Character.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

using A = ZoderivAnimation;

// The slap clip holds two slaps, frames 0 to 5 and 6 to 10, and checkNextAction picks up a chained
// one through setSlapAnimation. The charts depend on transformed() and on masteries, read when the
// clips are built, so a change of either shows only after a rebuild.
void Character::decorateMoves() {
  const bool fastSlap = transformed() || mastery(28);
  auto* slap = characterArt(A::Slap);
  std::initializer_list<std::pair<int, double>> slapDurations = {
      {1, 0.025}, {2, 0.03}, {3, 0.025}, {5, 0.12}, {10, 0.12}};
  // The ground legs take the same durations as the body, so both clips stay in step.
  for (auto* clip : {slap, characterArtLegs(A::Slap), characterArt(A::JumpSlap)}) durations(clip, slapDurations);
  auto attackA = [this] { setHitBox(44, -60, 70, 30); };
  auto attackB = [this] { setHitBox(64, -86, 30, 30); };
  auto closeBox = [this] { setHitBox(0, 0, 0, 0); };
  // Frames 0 and 6 begin a slap. If it was chained, stun is still set and only the box and
  // moveStun are cleared. If nothing was buffered, checkNextAction has dropped stun and this
  // returns him to neutral.
  slap->setFrameAction(0, [this] { recoveryStatus(); });
  slap->setFrameAction(1, [this] { setHurtBox(10, 0, 60, 100); });
  slap->setFrameAction(6, [this] { recoveryStatus(); });
  if (!fastSlap) {
    slap->setFrameAction(2, [this, attackA] {
      trySoryukenCombo(52, 115);
      attackA();
    });
    slap->setFrameAction(3, attackB);
    slap->setFrameAction(4, closeBox);
    slap->setFrameAction(5, [this] { checkNextAction(false); });
    slap->setFrameAction(7, [this, attackB] {
      attackB();
      trySoryukenCombo(52, 115);
    });
    slap->setFrameAction(8, attackA);
    slap->setFrameAction(9, closeBox);
    slap->setFrameAction(10, [this] { checkNextAction(false); });
  } else {
    // The fast slap may chain at frames 3 and 8 instead of 5 and 10. The buffered action is read
    // only when no uppercut has started, as it could otherwise replace PreSoryuken straight away.
    auto chain = [this] {
      if (!trySoryukenCombo(53, 110)) checkNextAction(false);
    };
    slap->setFrameAction(2, attackA);
    slap->setFrameAction(3, chain);
    slap->setFrameAction(4, closeBox);
    slap->setFrameAction(7, attackB);
    slap->setFrameAction(8, chain);
    slap->setFrameAction(9, closeBox);
  }

  auto* jumpSlap = characterArt(A::JumpSlap);
  jumpSlap->setFrameAction(0, [this] { recoveryStatus(); });
  jumpSlap->setFrameAction(1, [this] { setHurtBox(0, 0, 60, 100); });
  jumpSlap->setFrameAction(2, [this] { setHitBox(44, -66, 70, 30); });
  jumpSlap->setFrameAction(3, attackB);
  jumpSlap->setFrameAction(6, [this] { recoveryStatus(); });
  jumpSlap->setFrameAction(7, attackB);
  jumpSlap->setFrameAction(8, [this] { setHitBox(44, -66, 70, 30); });
  // When transformed, the air slap hands over one frame sooner, at 4 and 9.
  if (transformed()) {
    jumpSlap->setFrameAction(4, [this] { checkNextAction(false); });
    jumpSlap->setFrameAction(9, [this] { checkNextAction(false); });
  } else {
    jumpSlap->setFrameAction(4, closeBox);
    jumpSlap->setFrameAction(5, [this] { checkNextAction(false); });
    jumpSlap->setFrameAction(9, closeBox);
    jumpSlap->setFrameAction(10, [this] { checkNextAction(false); });
  }

  auto* kick = characterArt(A::JumpKick);
  // Mastery 13 halves the wind-up, from 0.1 to 0.05 seconds.
  durations(kick, {{0, mastery(13) ? 0.05 : 0.1}, {1, 0.07}});
  kick->setFrameAction(1, [this] { setHurtBox(20, 0, 70, 70); });
  kick->setFrameAction(2, [this] { setHurtBox(20, 0, 70, 70); });
  kick->setFrameAction(3, [this] {
    setHitBox(30, -3, 34, 86);
    setHurtBox(0, 0, 60, 100);
  });
  kick->setFrameAction(4, [this] { setHitBox(35, -36, 43, 62); });
  // In the air the box from frame 4 stays open through this frame; on the ground it closes here.
  kick->setFrameAction(5, [this] {
    if (onGround()) setHitBox(0, 0, 0, 0);
  });
  kick->setFrameAction(6, [this] { setHitBox(35, -10, 33, 32); });
  kick->setFrameAction(7, [this] {
    setHitBox(0, 0, 0, 0);
    checkNextAction(true);
  });

  auto* low = characterArt(A::CrouchKick);
  durations(low, {{1, 0.15}, {3, 0.1}, {4, mastery(7) ? 0.2 : 0.1}});
  low->setFrameAction(1, [this] {
    slideCheck();
    setHurtBox(20, 0, 70, 70);
    // The body moves 12 units forward for the kick, and frame 4 takes the same 12 back, so without
    // the slide he ends where he began as long as scaleX stays the same.
    x += static_cast<float>(12 * scaleX);
  });
  low->setFrameAction(2, [this] {
    setHurtBox(30, 0, 120, 40);
    // The time is taken again here, so the wait for the next slide counts from the kick itself.
    crouchKickTime = now();
  });
  low->setFrameAction(3, [this] {
    setHitBox(65, 0, 65, 30);
    setHurtBox(20, 0, 90, 40);
  });
  low->setFrameAction(4, [this] {
    setHitBox(0, 0, 0, 0);
    setHurtBox(20, 0, 80, 60);
    x -= static_cast<float>(12 * scaleX);
  });
  low->setFrameAction(6, [this] { checkNextAction(true); });

  auto* pre = characterArt(A::PreSoryuken);
  durations(pre, {{0, 0.1}});
  pre->setFrameAction(1, [this] {
    setHitBox(20, -46, 30, 30);
    setHurtBox(0, 0, 60, 100);
    s_.audio.playHeroSound(transformed() ? "trans_humildad" : "humildad");
    if (fight_.screen) fight_.screen->startDriftSmoke(1, x - 15 * scaleX, y, scaleX);
  });
  // The leap starts here, and jumpSoryuken switches to the Soryuken clip, so the later frames of
  // this one are not reached in a normal uppercut.
  pre->setFrameAction(2, [this] { jumpSoryuken(); });

  auto* rise = characterArt(A::Soryuken);
  durations(rise, {{2, 0.15}, {3, 0.1}});
  rise->setFrameAction(0, [this] { setHurtBox(0, 0, 50, 60); });
  rise->setFrameAction(1, [this] { setHitBox(30, -76, 30, 75); });
  rise->setFrameAction(5, [this] {
    setHitBox(0, 0, 0, 0);
    checkNextAction(true);
  });
}

// Allows the slide only when more than 0.6 seconds have passed since the last low kick. now() is
// in milliseconds: a gap of 800 gives 0.8 and a slide, a gap of 300 gives none. The timer restarts
// either way, so quick repeated kicks keep the slide away.
void Character::slideCheck() {
  double e = (now() - crouchKickTime) / 1000;
  crouchKickTime = now();
  if (e > 0.6) {
    if (fight_.screen) fight_.screen->startDriftSmoke(1, x, y, -scaleX);
    s_.audio.playEffect("driftSound");
    // The sign follows the facing: 200 to the right, -200 to the left.
    crouchKickAddedSpeed = (mastery(7) ? 300 : 200) * (scaleX < 0 ? -1 : 1);
  } else {
    crouchKickAddedSpeed = 0;
    // Without a slide the kick skips to frame 2 and saves the 0.15 second hold of frame 1.
    characterArt(A::CrouchKick)->setCurrentFrame(2);
  }
}

// A slap that meets a reeling or airborne opponent at the right distance becomes the uppercut.
bool Character::trySoryukenCombo(double minX, double maxX) {
  auto* enemy = fight_.enemyChar;
  if (!enemy) return false;
  if (enemy->currentAnimation == A::Launch) {
    // A launched opponent must be 7 units farther away, and is refused altogether within 20 units
    // of height 210: at 195 the gap is 15, so no uppercut.
    minX += 7;
    if (std::abs(enemy->y - 210.0) < 20) return false;
  }
  double distance = std::abs(x - enemy->x);
  bool reeling = enemy->currentAnimation == A::Launch || enemy->currentAnimation == A::Hit;
  // Both distance limits are exclusive and start from the opponent's anchura. With 30 and the
  // limits 52 and 115, a hit opponent must be between 82 and 145 away, a launched one between 89
  // and 145. Heights must differ by less than 70.
  if (std::abs(y - enemy->y) < 70 && enemy->anchura + minX < distance && distance < enemy->anchura + maxX && reeling) {
    // The slap's box is closed before the change; true tells the caller that the move has been
    // taken over.
    setHitBox(0, 0, 0, 0);
    changecharacterAnim(A::PreSoryuken, false);
    return true;
  }
  return false;
}

}  // namespace brodek
