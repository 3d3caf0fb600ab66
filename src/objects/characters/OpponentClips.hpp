/*
 * Builds the pieces an opponent's table is made of: frame actions, clip specs and rows of odds.
 * Nothing here acts on an opponent when it is called. The action helpers return closures that
 * receive the Opponent when their frame runs, and the odds helpers return functions that read an
 * AiStep later. The clip builders join such actions with edits to the picture list, and each
 * character file supplies its own prefixes, boxes and placements. Edits are written in order, with
 * inserts and appends first, because the frame numbers in dur and act count the lengthened list.
 */
#pragma once

// The words the opponents' tables are written in: frame actions, the clips every member shares with its own values,
// and the shorthand of the odds.

#include "objects/characters/Opponent.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek::clips {

using A = ZoderivAnimation;
using namespace brodek::edit;

// --- frame actions

inline FrameAction body(double x, double y, double w, double h) {
  // The body box is where he can be hit, the attack box where he hits. The numbers are captured by
  // value, since the closure outlives this call.
  return [=](Opponent& o) { o.setHurtBox(x, y, w, h); };
}
inline FrameAction body(const Box& b) { return body(b.x, b.y, b.w, b.h); }
inline FrameAction attack(double x, double y, double w, double h) {
  return [=](Opponent& o) { o.setHitBox(x, y, w, h); };
}
// An attack box of no size ends a hitting window. The clips open a window on one frame and close
// it with this on a later one.
inline FrameAction shut() {
  return [](Opponent& o) { o.setHitBox(0, 0, 0, 0); };
}
inline FrameAction say(std::string key) {
  return [key = std::move(key)](Opponent& o) { o.voice(key); };
}
inline FrameAction sound(std::string key) {
  return [key = std::move(key)](Opponent& o) { o.effect(key); };
}
inline FrameAction recover() {
  return [](Opponent& o) { o.recoveryStatus(); };
}
inline FrameAction done() {
  return [](Opponent& o) { o.checkNextAction(true); };
}
inline FrameAction projectile() {
  return [](Opponent& o) { o.showProjectile(); };
}
// The dust puff: dx ahead of the feet, facing with the fighter or trailing behind.
inline FrameAction smoke(double dx, bool behind) {
  return [=](Opponent& o) { o.dashSmoke(dx, behind); };
}
// A knocked-out opponent stays down on this frame.
inline FrameAction stayDownIfOut() {
  // Off the clock the clip no longer advances, so suelo's frame 6, which would make him recover,
  // is not reached and he stays lying on this picture.
  return [](Opponent& o) {
    if (!o.fight().enemyKO) return;
    if (auto* clip = o.characterArt(A::Suelo)) o.services().clock().remove(*clip);
  };
}
inline FrameAction gotoFrame(A clip, int frame) {
  return [=](Opponent& o) {
    if (auto* c = o.characterArt(clip)) c->setCurrentFrame(frame);
  };
}
// Several actions on one frame, in order.
inline FrameAction all(std::vector<FrameAction> actions) {
  return [actions = std::move(actions)](Opponent& o) {
    for (const auto& a : actions) a(o);
  };
}
// The choice is made each time the frame runs, not when the table is built, so one clip can serve
// both a ground move and a jump attack.
inline FrameAction inAir(FrameAction air, FrameAction ground) {
  return [=](Opponent& o) { o.airborne() ? air(o) : ground(o); };
}

// --- the shared clips with a member's values

inline ClipSpec hit(std::string prefix, Box hitBody, ClipPlace place) {
  // Three pictures are frames 0 to 2, and append(1) repeats frame 1 as frame 3, where he recovers.
  // Frame 1 also shuts the attack box, so a blow that was under way stops hurting once he is hit.
  return {A::Hit,
          std::move(prefix),
          20,
          3,
          {append(1), dur(0, 0.1), dur(1, 0.25), dur(2, 0.15), act(1, all({body(hitBody), shut()})), act(3, recover())},
          place};
}

// The body box turns from upright to lying, 50 by 90 down to 100 by 60, as he flies. No frame here
// calls done or recover: the long duration on frame 7 holds the last pose, and leaving it is up to
// other code.
inline ClipSpec launch(std::string prefix, Box frame1, ClipPlace place) {
  return {A::Launch,
          std::move(prefix),
          8,
          7,
          {append(6), dur(1, 0.2), dur(3, 0.1), dur(6, 0.2), dur(7, 9), act(0, body(0, 0, 31, 100)),
           act(1, body(frame1)), act(2, body(0, 0, 50, 90)), act(3, body(0, 0, 50, 90)), act(4, body(0, -10, 70, 80)),
           act(5, body(0, -20, 100, 60)), act(7, body(0, 0, 100, 60))},
          place};
}

// Lying down: invulnerable from frame 1, knocked out stays on frame 2, gets up at frame 6.
inline ClipSpec suelo(std::string prefix, ClipPlace place, double frame6 = 1.5, int pictures = 4) {
  // With four pictures the edits give 0, 1, 0, 1, 2, 3, 3, 3: two inserts replay the fall as a
  // bounce, then append repeats frames 5 and 6 of the list as it stands by then, not pictures 5
  // and 6. The inserts must therefore come before the appends.
  return {A::Suelo,
          std::move(prefix),
          15,
          pictures,
          {insert(2, 0), insert(3, 1), append(5), append(6), dur(1, 0.1), dur(2, 0.5), dur(6, frame6),
           act(0, body(0, 0, 100, 60)), act(1, body(0, 0, 0, 0)), act(2, stayDownIfOut()), act(6, recover())},
          place};
}

// Four pictures become 0, 1, 2, 3, 2, 1, 0, so the way down mirrors the way up. Frame 6 has a
// duration of 10 to hold the falling pose until something else ends the jump.
inline ClipSpec jumpClip(std::string prefix, Box rise, ClipPlace place, int pictures = 4) {
  return {A::Jump,
          std::move(prefix),
          10,
          pictures,
          {insert(4, 2), insert(5, 1), insert(6, 0), dur(0, 0.16), dur(1, 0.08), dur(2, 0.08), dur(3, 0.3), dur(6, 10),
           act(0, body(rise)), act(1, body(rise))},
          place};
}

// The duration of 90 on frame 1 keeps him down for as long as he crouches. With shutsAttack, frame
// 0 also closes an attack box left open by the move before.
inline ClipSpec crouch(std::string prefix, bool shutsAttack, ClipPlace place) {
  FrameAction low = body(0, 0, 38, 60);
  return {
      A::Crouch, std::move(prefix), 10, 2, {dur(1, 90), act(0, shutsAttack ? all({low, shut()}) : low), act(1, low)},
      place};
}

// One picture is doubled into two frames. Without onBothFrames the low body box comes only on
// frame 1, which at 20 frames a second is 0.05 seconds after the guard begins.
inline ClipSpec crouchBlock(std::string prefix, bool onBothFrames, ClipPlace place) {
  std::vector<ClipEdit> edits{append(0), act(1, body(0, 0, 38, 60))};
  if (onBothFrames) edits.push_back(act(0, body(0, 0, 38, 60)));
  return {A::CrouchBlock, std::move(prefix), 20, 1, std::move(edits), place};
}

inline ClipSpec block(std::string prefix, Box standing, ClipPlace place) {
  return {A::Block, std::move(prefix), 20, 1, {append(0), act(1, body(standing))}, place};
}

// slowEnd sets durations on frames 4 and 5, so it needs a walk of at least six pictures.
inline ClipSpec walk(std::string prefix, double fps, int pictures, Box standing, bool slowEnd, ClipPlace place) {
  std::vector<ClipEdit> edits{act(1, body(standing))};
  if (slowEnd) edits.insert(edits.begin(), {dur(4, 0.1), dur(5, 0.1)});
  return {A::Walk, std::move(prefix), fps, pictures, std::move(edits), place};
}

// The walk played backwards; the body box stays with the picture it was set on.
inline ClipSpec walkBack(std::string prefix, double fps, int pictures, Box standing, ClipPlace place) {
  return {A::WalkBack, std::move(prefix), fps, pictures, {act(1, body(standing)), reverse()}, place};
}

// --- placement

inline ClipPlace centre(double x, double bottom) { return {ClipPlace::X::Centre, x, ClipPlace::Y::Bottom, bottom}; }
inline ClipPlace right(double x, double bottom) { return {ClipPlace::X::Right, x, ClipPlace::Y::Bottom, bottom}; }
inline ClipPlace leftAt(double x, double bottom) { return {ClipPlace::X::Left, x, ClipPlace::Y::Bottom, bottom}; }

// --- odds

inline std::function<double(const AiStep&)> byD(double k) {
  // The weight grows with the step's d: byD(20) gives 20 at d = 1 and 60 at d = 3, while flat(20)
  // stays 20.
  return [k](const AiStep& s) { return k * s.d; };
}
inline std::function<double(const AiStep&)> flat(double k) {
  return [k](const AiStep&) { return k; };
}
inline IdleEntry to(std::function<double(const AiStep&)> k, A target, int n) {
  return {std::move(k), IdleEntry::To::Anim, target, n};
}
inline IdleEntry jumpForward(std::function<double(const AiStep&)> k, int n) {
  return {std::move(k), IdleEntry::To::JumpForward, A::Jump, n};
}
inline IdleEntry jumpBack(std::function<double(const AiStep&)> k, int n) {
  return {std::move(k), IdleEntry::To::JumpBack, A::Jump, n};
}
inline IdleEntry plainJump(std::function<double(const AiStep&)> k, int n) {
  return {std::move(k), IdleEntry::To::PlainJump, A::Jump, n};
}

// The guard rows every member's idle table ends with (Kranzer's Block row alone ignores the hero).
inline IdleRow crouchBlockRow(std::function<double(const AiStep&)> walkK, std::function<double(const AiStep&)> backK,
                              std::function<double(const AiStep&)> standK,
                              std::function<double(const AiStep&)> crouchK) {
  // The functions arrive by value and are moved into the entries, so a caller can pass
  // temporaries. Members differ here in their four weights alone; the targets and their order are
  // the same for everyone.
  return {A::CrouchBlock,
          true,
          {to(std::move(walkK), A::Walk, 1), to(std::move(backK), A::WalkBack, 2), to(std::move(standK), A::Stand, 3),
           to(std::move(crouchK), A::Crouch, 4)},
          true};
}
inline IdleRow blockRow(bool onlyWhileHeroNeutral = true) {
  return {A::Block, onlyWhileHeroNeutral, {to(flat(60), A::CrouchBlock, 1)}, true};
}

// The idle table of the decision step as it stands, Orvano's; DanKorvel takes it unchanged.
inline std::vector<IdleRow> standardIdleTable() {
  // Each call returns a fresh table, so a member can change its own copy without touching
  // another's. Leaving the guard is mostly flat, which means that apart from the step to Walk
  // those weights do not move with d.
  return {
      {A::Stand, false, {to(byD(7), A::Walk, 1), to(byD(15), A::WalkBack, 2), to(byD(30), A::Crouch, 3)}},
      {A::Crouch,
       false,
       {to(byD(20), A::Walk, 1), to(byD(20), A::WalkBack, 2), to(byD(20), A::Stand, 3), to(byD(8), A::CrouchBlock, 4)}},
      crouchBlockRow(byD(80), flat(80), flat(120), flat(120)),
      blockRow(),
      {A::Walk,
       false,
       {to(byD(45), A::Stand, 1), to(byD(25), A::WalkBack, 2), to(byD(140), A::Crouch, 3), jumpForward(byD(50), 4)}},
      {A::WalkBack,
       false,
       {to(byD(80), A::Stand, 1), to(byD(25), A::Walk, 2), to(byD(140), A::Crouch, 3), jumpBack(byD(40), 4)}},
  };
}

// The wrapped function sees only d, so a counter row cannot depend on where the hero is or what he
// is doing.
inline CounterRow counter(std::function<std::array<double, 4>(double d)> f) {
  return [f = std::move(f)](const AiStep& s) { return f(s.d); };
}

// The cases of the hero's animation that every member has, on the step's chance numbers.
inline bool heroIs(const AiStep& s, A anim) { return s.heroAnim == anim; }

}  // namespace brodek::clips
