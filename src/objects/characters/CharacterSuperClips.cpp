// The hero's super moves and reactions as frame charts: the Doble O beam, the transformation and its burst, the way
// back out of it, the launch (an explosion when transformed) and the floor.

#include <cmath>

#include "core/Services.hpp"
#include "objects/characters/Character.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

using A = ZoderivAnimation;

void Character::decorateSupers() {
  const bool m17 = mastery(17);
  // The last pulse frame of the body clip, which follows from the frame list in buildClips: 13 +
  // 16 - 1 = 28, or 36 with 24 pulses.
  const int lastPulse = m17 ? 36 : 28;
  for (A super : {A::DobleO, A::JumpDobleO}) {
    auto* clip = characterArt(super);
    // Eight frames of 0.08 and one of 0.6 make 1.24 seconds, exactly the hold on the first legs
    // frame below. The legs therefore reach frame 1 as the body reaches frame 9; changing one time
    // means changing the other.
    for (int f = 0; f <= 7; ++f) clip->setFrameDuration(f, 0.08);
    clip->setFrameDuration(8, 0.6);
    clip->setFrameAction(1, [this] {
      setHurtBox(0, 0, 60, 100);
      s_.audio.playHeroSound("doble_o");
    });
    clip->setFrameAction(10, [this] { s_.audio.playEffect("dobleoSound"); });
    auto beam = [this] { setHitBox(240, -27, 370, 70); };
    clip->setFrameAction(11, beam);
    for (int f = 12; f <= lastPulse; ++f) {
      // The beam opens at 11, is closed at 12 and 13, then opens on even frames and closes on odd
      // ones. That makes nine openings up to frame 28, or thirteen up to 36.
      bool open = f >= 14 && f % 2 == 0;
      if (open) {
        clip->setFrameAction(f, beam);
      } else {
        clip->setFrameAction(f, [this] { setHitBox(0, 0, 0, 0); });
      }
    }
    // lastPulse is even, so the beam is still open when this frame closes it. stun keeps him in
    // the move for one more frame, until checkNextAction frees him.
    clip->setFrameAction(lastPulse + 1, [this] { recoveryStatus(); });
    clip->setFrameAction(lastPulse + 2, [this] { checkNextAction(true); });
    if (auto* legsClip = characterArtLegs(super)) legsClip->setFrameDuration(0, 1.24);
  }

  auto* trans = characterArt(A::Transformacion);
  auto bodyOpen = [this] { setHurtBox(0, 0, 60, 100); };
  if (!transformed()) {
    trans->setFrameDuration(5, 1.1);
    trans->setFrameAction(0, [this, bodyOpen] {
      bodyOpen();
      setHitBox(0, 0, 0, 0);
    });
    trans->setFrameAction(1, [this, bodyOpen] {
      bodyOpen();
      setHitBox(0, 0, 0, 0);
      s_.audio.playHeroSound("transformacion");
    });
    trans->setFrameAction(2, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 0, 0);
    });
    // The charge ends by rebuilding the clips and starting this same animation again, now with the
    // burst chart below.
    trans->setFrameAction(6, [this] { transformNow(); });
  } else {
    // One box per frame; the empty ones close the attack between blasts, so it opens at 80, 130,
    // 150 and 150 units.
    const std::array<Box, 7> bursts{
        Box{0, 0, 80, 80}, {0, 0, 130, 130}, {}, {0, 0, 150, 150}, {}, {0, 0, 150, 150}, {}};
    for (int f = 0; f <= 6; ++f) {
      Box b = bursts[static_cast<std::size_t>(f)];
      trans->setFrameAction(f, [this, f, b, bodyOpen] {
        bodyOpen();
        if (f == 1) s_.audio.playEffect("exploSound");
        setHitBox(b.x, b.y, b.w, b.h);
        if (f == 1) burstArc();
        if (f == 6) checkNextAction(true);
      });
    }
  }

  if (auto* back = characterArt(A::Destransformacion); back && !transformed()) {
    back->setFrameDuration(0, 0.1);
    for (int f : {0, 1}) {
      back->setFrameAction(f, [this] {
        setHurtBox(0, 0, 60, 100);
        setHitBox(0, 0, 0, 0);
      });
    }
    // The costume is restored before the beam clip is chosen and started. It skips the wind-up:
    // frame 9 on the ground, or frame 11 in the air, where the beam opens at once. The legs go to
    // frame 1, past their long hold.
    back->setFrameAction(4, [this] {
      subAtlasName = skinName;
      createOrChangeCharacterArts();
      A super = onGround() ? A::DobleO : A::JumpDobleO;
      changecharacterAnim(super, true);
      characterArt(super)->setCurrentFrame(onGround() ? 9 : 11);
      if (auto* legsClip = characterArtLegs(super)) legsClip->setCurrentFrame(1);
    });
  }
}

// The art name is set and the clips rebuilt before Transformacion restarts, so the restart plays
// the burst and not the charge again. The rise starts from his present height.
void Character::transformNow() {
  subAtlasName = std::string(kTransformArt);
  createOrChangeCharacterArts();
  posicionOrigenJump = y;
  timerJump = now();
  stateJumping = AirState::Up;
  jumpSpeed = 300;
  changecharacterAnim(A::Transformacion, false);
}

// The burst's spring: up from where he is, drifting by the held key's screen direction (left wins).
void Character::burstArc() {
  posicionOrigenJump = y;
  timerJump = now();
  // If no key is held, an air direction he already has is kept; only a hero on the ground is given
  // a straight rise.
  if (stateJumping == AirState::Ground) stateJumping = AirState::Up;
  if (fight_.keyPressedRight) stateJumping = AirState::Right;
  if (fight_.keyPressedLeft) stateJumping = AirState::Left;
  jumpSpeed = 300;
}

void Character::decorateReactions() {
  auto* fall = characterArt(A::Launch);
  durations(fall, {{6, 0.2}, {7, 9}});
  if (!transformed()) {
    durations(fall, {{1, 0.2}, {3, 0.1}});
    const std::array<Box, 8> bodies{Box{0, 0, 31, 100},
                                    {0, 0, 40, 100},
                                    {0, 0, 50, 90},
                                    {0, 0, 50, 90},
                                    {0, -10, 70, 80},
                                    {0, -20, 100, 60},
                                    {},
                                    {}};
    // Frame 6 has no action, so the body box of frame 5 stays until frame 7 closes it.
    for (int f : {0, 1, 2, 3, 4, 5, 7}) {
      Box b = bodies[static_cast<std::size_t>(f)];
      fall->setFrameAction(f, [this, f, b] {
        setHurtBox(b.x, b.y, b.w, b.h);
        if (f <= 3) setHitBox(0, 0, 0, 0);
      });
    }
  } else {
    fall->setFrameAction(0, [this] {
      setHurtBox(0, 0, 31, 100);
      setHitBox(0, 0, 0, 0);
    });
    // A transformed hero explodes as he is launched: the attack opens here and on frame 3, and his
    // body box is empty from this frame on. The speed of 200 replaces the jumpForce set by
    // launch().
    fall->setFrameAction(1, [this] {
      s_.audio.playEffect("exploSound");
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 130, 130);
      posicionOrigenJump = y;
      timerJump = now();
      if (stateJumping == AirState::Ground) stateJumping = AirState::Up;
      jumpSpeed = 200;
    });
    fall->setFrameAction(2, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 0, 0);
    });
    fall->setFrameAction(3, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 150, 150);
    });
    fall->setFrameAction(4, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 0, 0);
    });
  }

  auto* floor = characterArt(A::Suelo);
  durations(floor, {{1, 0.1}, {2, 0.5}});
  floor->setFrameAction(0, [this] {
    setHurtBox(0, 0, 0, 0);
    setHitBox(0, 0, 0, 0);
  });
  floor->setFrameAction(1, [this] { setHurtBox(0, 0, 0, 0); });
  floor->setFrameAction(2, [this] {
    // A knocked-out hero stays down.
    if (fight_.heroKO) s_.clock().remove(*characterArt(A::Suelo));
  });
  floor->setFrameAction(4, [this] {
    if (transformed()) s_.audio.playEffect("destransformacionSound");
  });
  // The costume is restored before checkNextAction, so the move or pose that follows starts from
  // the rebuilt clips.
  floor->setFrameAction(6, [this] {
    if (transformed()) {
      subAtlasName = skinName;
      createOrChangeCharacterArts();
    }
    checkNextAction(true);
  });
}

}  // namespace brodek
