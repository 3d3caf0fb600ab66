// Br0dek: the hero's thruster-driven copy. Every move is a dash: a three-hit slap, the same slaps in the air, a
// rocket uppercut, a low slide and, as his Super, a rocket charge across the arena.

#include <cmath>

#include "objects/characters/OpponentClips.hpp"

namespace brodek {

using namespace clips;

namespace {

// Shared by several clips and by the table's neutral body, so a change here alters them all.
const Box kStanding{0, 0, 60, 110};

std::vector<ClipSpec> br0dekClips() {
  ClipPlace p = onCanvas();
  std::vector<ClipSpec> c;
  c.push_back({A::Stand,
               "brodek_stand_",
               15,
               5,
               {dur(0, 0.2), dur(3, 0.2), act(0, body(kStanding)), act(1, body(kStanding)), act(2, body(kStanding))},
               p});
  c.push_back(hit("brodek_hit_", {-10, 0, 35, 110}, p));
  c.push_back(launch("brodek_launch_", {0, 0, 40, 100}, p));
  c.push_back(jumpClip("brodek_jump_", {0, 0, 60, 100}, p));
  c.push_back(suelo("brodek_suelo_", p));
  const Box wide{0, 0, 55, 110};
  const Box narrow{0, 0, 45, 90};
  // One box serves all three hits of the ground slap.
  FrameAction slap = attack(50, -60, 70, 60);
  // The hit box opens on frames 2, 8 and 13 and is shut on the frame after each, which makes three
  // separate hits. The sheet's 11 frames plus seven appended ones run from 0 to 17, and done()
  // sits on 17; adding or dropping a frame means moving it.
  c.push_back(
      {A::Hostia,
       "brodek_slap_",
       23,
       11,
       {append(0), append(1), append(2), append(3), append(4), append(5), append(5), dur(0, 0.05), dur(9, 0.1),
        act(1, all({body(wide), shut(), smoke(0, true), say("propulsor")})), act(2, all({body(wide), slap})),
        act(3, all({body(wide), shut()})), act(8, all({body(wide), slap})), act(9, all({body(0, 0, 60, 110), shut()})),
        act(13, all({body(narrow), slap})), act(14, all({body(narrow), shut()})), act(17, done())},
       p});
  // Frame 1 gives him a fresh upward thrust from where he is.
  FrameAction thrust = [](Opponent& o) {
    o.effect("propulsorSound");
    // Origin, timer and speed are set together, so the new rise counts from this height and this
    // moment, not from the first take-off.
    o.posicionOrigenJump = o.y;
    o.timerJump = o.now();
    o.jumpSpeed = 100;
  };
  FrameAction airSlap = attack(60, -30, 70, 90);
  // Reuses the ground slap's sheet in another order, with a narrow body throughout and hits
  // opening on frames 3, 8 and 13.
  c.push_back(
      {A::HostiaAir,
       "brodek_slap_",
       20,
       11,
       {append(9), append(0), append(1), append(2), append(3), append(4), append(5), append(5), dur(0, 0.05),
        dur(9, 0.15), act(1, all({body(narrow), shut(), thrust})), act(3, all({body(narrow), airSlap})),
        act(4, all({body(narrow), shut()})), act(8, all({body(narrow), airSlap})), act(9, all({body(narrow), shut()})),
        act(13, all({body(narrow), airSlap})), act(14, all({body(narrow), shut()})), act(17, done())},
       p});
  // The take-off: a forward jump, the uppercut shown again from frame 4 with its high box open.
  FrameAction takeOff = [](Opponent& o) {
    o.keyPressedForward = true;
    o.jump();
    // The clip is set after jump(), and the box and frame after the clip, so that these values are
    // the ones that stand.
    o.changecharacterAnim(A::Uppercut);
    o.setHitBox(35, -90, 20, 60);
    // Going on at 4 steps past frame 3, to which this action is itself attached.
    o.characterArt(A::Uppercut)->setCurrentFrame(4);
    o.stun = true;
  };
  // The hit box climbs with the fist: its second value goes from -50 to -76, then to -90 in
  // takeOff.
  c.push_back({A::Uppercut,
               "brodek_soryuken_",
               20,
               6,
               {insert(4, 3), append(5), dur(4, 0.1),
                act(1, all({body(kStanding), attack(40, -50, 20, 30), sound("propulsorSound"), say("br0dekesfuerzo")})),
                act(2, all({body(kStanding), attack(40, -76, 20, 50)})), act(3, takeOff),
                act(6, all({body(kStanding), shut()})), act(7, done())},
               p});
  // The body turns low and long, 90 by 40, while the slide can hit, then is 80 by 60 once the box
  // is shut.
  c.push_back({A::Patada,
               "brodek_patada_crouch_",
               15,
               6,
               {append(5), act(1, all({body(kStanding), smoke(0, true), sound("propulsorSound")})),
                act(2, all({body(20, 0, 90, 40), attack(65, 0, 80, 30)})), act(4, all({body(20, 0, 80, 60), shut()})),
                act(6, done())},
               p});
  // Frame 5 is held for 1.05 as the wind-up; the hit box opens only on the next frame.
  c.push_back({A::Super,
               "super_",
               20,
               11,
               {append(10), dur(5, 1.05), dur(10, 0.3), act(1, body(0, 0, 60, 100)),
                act(6, all({body(narrow), attack(30, -30, 100, 90), smoke(0, true), sound("propulsorSound")})),
                act(11, done())},
               p});
  c.push_back(walk("brodek_walk_", 18, 6, kStanding, true, p));
  // Walking back uses the same sheet and frame numbers as walking forward.
  c.push_back(walkBack("brodek_walk_", 18, 6, kStanding, p));
  c.push_back(crouch("brodek_crouch_", true, p));
  c.push_back(crouchBlock("brodek_crouchblock", true, p));
  c.push_back(block("brodek_block", kStanding, p));
  return c;
}

// In each row the first number is the push and the second the damage. The slide is guarded
// crouching and the air slap standing; the others give way to any guard.
std::vector<OutcomeRow> br0dekOutcomes() {
  using W = OutcomeRow::Word;
  return {
      outcome(A::Uppercut, 26, 8, Guard::Any, true, W::AirOrFarF_ElseU),
      outcome(A::Hostia, 12, 5.5, Guard::Any, false, W::AirF_ElseHit),
      outcome(A::HostiaAir, 12, 5.5, Guard::Standing, false, W::LaunchF),
      // The slide sweeps the hero up: strong when it lands, half the push when he guards it low.
      whenBlocked(outcome(A::Patada, 20, 8, Guard::Crouching, true, W::LaunchLow), 10),
      // A guarded charge still shoves and scrapes: half its push, a quarter of its damage.
      whenBlocked(outcome(A::Super, 28, 28, Guard::Any, true, W::LaunchF), 14, 7),
  };
}

Behaviour br0dekBehaviour() {
  Behaviour b;
  b.attack1 = A::Patada;
  b.attack2 = A::Hostia;
  b.attack3 = A::Uppercut;
  b.airAttack = A::HostiaAir;
  b.superVoice = "br0deksuper";
  // With d = 2 and md = 1.5, a1 to a3 become 180, a4 becomes 100 and air 3. The comma only joins
  // two assignments.
  b.base = [](AiStep& s) {
    double d = s.d;
    s.a1 = s.a2 = s.a3 = 60 * d * s.md;
    s.a4 = 50 * d, s.air = d * s.md;
  };
  b.heroAbove = [](Opponent&, AiStep& s) { s.a3 = (1 + s.d) * s.d * s.md; };
  b.heroState = [](Opponent& o, AiStep& s) {
    double d = s.d;
    switch (s.heroAnim) {
      case A::Launch:
        // Before frame 7 the height factor grows quickly: at h = 50 it is 6. From frame 7 on all
        // four values are -1, the same as for Suelo.
        if (s.heroFrame < 7) {
          s.a1 = s.a2 = 60 * d * s.md * (s.h / 10 + 1), s.a3 = 7 * d * s.md;
          s.a4 = s.h < 50 ? d : -1;
          // Besides filling s, this callback can start a jump at once, but only from the ground
          // and when he is not stunned.
          if (o.onGround() && !o.stun) o.specialJumpForward(30);
        } else {
          s.a1 = s.a2 = s.a3 = s.a4 = -1;
        }
        break;
      case A::Suelo:
        s.a1 = s.a2 = s.a3 = s.a4 = -1;
        break;
      case A::Hit:
        s.a1 = 5 * d, s.a2 = s.a3 = (5 + d) * d;
        // At 80 or more apart, a4 keeps the value it already had.
        if (std::abs(s.h - s.enemyY) < 80) s.a4 = d;
        break;
      case A::Follado:
        s.a1 = -1, s.a2 = s.a3 = 5 * d * s.md, s.a4 = 3 * d * d;
        break;
      // Other hero animations leave s untouched.
      default:
        break;
    }
  };
  // With d = 2 this gives 104, 4, 200 and 6.
  b.counterJumpKick = counter([](double d) { return std::array<double, 4>{(50 + d) * d, 2 * d, 100 * d, 3 * d}; });
  b.counterSlap = counter([](double d) { return std::array<double, 4>{10 * d * d, 2 * d * d, 10 * d * d, -1}; });
  b.counterOther = counter([](double d) { return std::array<double, 4>{30 * d, 8 * d, 40 * d, -1}; });
  // From further away he answers a jump kick, and a slap, with the charge.
  b.afterCounters = [](AiStep& s) {
    // At md of exactly 1.5 the jump kick is answered this way and the slap is not; nearer than
    // that, a4 is left alone.
    if (s.heroAnim == A::JumpKick && s.md >= 1.5) s.a4 = 4 * s.d;
    if (s.heroAnim == A::Slap && s.md > 1.5) s.a4 = 8 * s.d;
  };
  b.airCondition = [](const Opponent&, const AiStep& s) { return std::abs(s.h - s.enemyY) < 80; };
  // Of the rows written out here, only Crouch leads to CrouchBlock, and only the two walks lead to
  // jumps, each in its own direction.
  b.idle = {
      {A::Stand, false, {to(byD(15), A::Walk, 1), to(byD(7), A::WalkBack, 2), to(byD(30), A::Crouch, 3)}},
      {A::Crouch,
       false,
       {to(byD(20), A::Walk, 1), to(byD(20), A::WalkBack, 2), to(byD(20), A::Stand, 3), to(byD(8), A::CrouchBlock, 4)}},
      crouchBlockRow(byD(80), flat(80), flat(120), flat(120)),
      blockRow(),
      {A::Walk,
       false,
       {to(byD(45), A::Stand, 1), to(byD(15), A::WalkBack, 2), to(byD(140), A::Crouch, 3), jumpForward(byD(50), 4)}},
      {A::WalkBack,
       false,
       {to(byD(80), A::Stand, 1), to(byD(25), A::Walk, 2), to(byD(140), A::Crouch, 3), jumpBack(byD(40), 4)}},
  };
  // Pushes him forward during his attacks. Each speed is multiplied by dt, so the distance covered
  // does not hang on the frame rate.
  b.travel = [](Opponent& o, const AiStep& s) {
    double k = o.kickForwardSpeed;
    int frame = o.clipFrame(o.currentAnimation);
    switch (o.currentAnimation) {
      case A::Uppercut:
        // The push ends once takeOff has lifted him, and the jump carries him on. With k = 50 it
        // is 240 at frame 0 and 340 at frame 2.
        if (frame < 6 && o.onGround()) o.moveForward((240 + k * frame) * s.dt);
        break;
      case A::Hostia:
        o.moveForward((140 + k) * s.dt);
        break;
      case A::Super:
        // The charge slows as it goes: with k = 50, from 940 at frame 0 to 440 at frame 10.
        o.moveForward((440 + k * (10 - frame)) * s.dt);
        break;
      case A::HostiaAir:
        o.moveForward((40 + k) * s.dt);
        // The air state follows his facing, so the jump drifts the same way as the slap.
        o.stateJumping = o.scaleX == 1 ? AirState::Right : AirState::Left;
        break;
      case A::Patada:
        // The slide speeds up instead: with k = 50, from 70 at frame 0 to 170 at frame 4.
        o.moveForward((70 + k / 2 * frame) * s.dt);
        break;
      default:
        break;
    }
  };
  return b;
}

}  // namespace

const OpponentTable& br0dekTable() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const OpponentTable table = [] {
    OpponentTable t;
    t.id = "Br0dek";
    t.vidaTotal = 70;
    t.kickForwardSpeed = 50;
    t.neutralBody = kStanding;
    t.clips = br0dekClips();
    t.outcomes = br0dekOutcomes();
    t.behaviour = br0dekBehaviour();
    return t;
  }();
  return table;
}

}  // namespace brodek
