// Kedorb, the last of them: a claw he summons onto the hero from afar, a jumping kick, the same kick from the
// ground, a low kick, and an area blast in four growing pulses after which he drops from above.

#include <cmath>

#include "objects/characters/OpponentClips.hpp"

namespace brodek {

using namespace clips;

namespace {

const Box kStanding{0, 0, 42, 110};

// The claw comes down: its box is lowered onto the hero's height.
FrameAction clawStrike() {
  return [](Opponent& o) {
    // Only the height changes; the box keeps the x it already had.
    if (o.fight().fireballHitBox) o.fight().fireballHitBox->y = 140;
  };
}

// The end of the blast: he is dropped from 110 units above the floor, still busy, so that he cannot kick on the way
// down; the landing frees him.
FrameAction drop() {
  return [](Opponent& o) {
    // The blast emptied his body box on frame 5, so it has to be given back before he falls.
    o.setHurtBox(0, 0, 45, 100);
    // The last pulse has no shut() of its own; this line is what closes it.
    o.setHitBox(0, 0, 0, 0);
    o.timerJump = o.now();
    o.y = 100;
    o.posicionOrigenJump = 100;
    o.stateJumping = AirState::Up;
    // With no speed of his own and the state Up, he falls from rest and without drifting sideways.
    o.jumpSpeed = 0;
    o.changecharacterAnim(A::Jump);
    // changecharacterAnim starts the clip at frame 0, so the falling pose must be chosen after it.
    // The clip is used without a null test, so kedorbClips has to keep a Jump entry.
    o.characterArt(A::Jump)->setCurrentFrame(10);
  };
}

std::vector<ClipSpec> kedorbClips() {
  ClipPlace p = onCanvas();
  std::vector<ClipSpec> c;
  c.push_back({A::Stand,
               "brodek_stand_",
               15,
               3,
               {act(0, body(kStanding)), act(1, body(kStanding)), act(2, body(kStanding))},
               p});
  c.push_back(hit("brodek_hit_", {-10, 0, 35, 110}, p));
  c.push_back(launch("brodek_launch_", kStanding, p));
  // Eight jump pictures give the drop of the blast its falling pose at frame 10.
  c.push_back(jumpClip("brodek_jump_", {0, 0, 40, 90}, p, 8));
  c.push_back(suelo("brodek_suelo_", onCanvas(-305)));
  const Box wide{0, 0, 55, 110};
  // No frame opens an attack box: the harm comes from the projectile's box, which clawStrike
  // lowers twice, on frames 4 and 9. append(14) copies the frame that append(0) has just added,
  // giving the frame 15 that done() needs.
  c.push_back(
      {A::Hostia,
       "brodek_slap_",
       20,
       13,
       {append(1), append(0), append(14), dur(0, 0.12), dur(1, 0.12), act(0, all({body(wide), shut(), projectile()})),
        act(1, all({body(wide), shut(), projectile(), sound("energySound"), say("zarpazo1")})), act(2, body(wide)),
        act(3, all({body(wide), shut()})), act(4, clawStrike()), act(8, all({body(wide), say("zarpazo2")})),
        act(9, clawStrike()), act(15, done())},
       p});
  const Box kick{0, 0, 35, 100};
  // The eight pictures end at frame 7; append(7) adds the frame 8 on which done() sits. From frame
  // 3 the box moves further out, with the leg.
  c.push_back({A::HostiaAir,
               "brodek_patada_jump_",
               15,
               8,
               {append(7), act(1, all({body(kick), attack(25, 0, 30, 30), say("kedorb_patada")})),
                act(3, all({body(kick), attack(40, -50, 30, 30)})), act(5, all({body(kick), shut()})),
                act(7, all({body(kick), shut()})), act(8, done())},
               p});
  // It shares its prefix, and so its pictures, with the air kick. Only the timings, the body box
  // and the outcome row set the two apart.
  c.push_back({A::Uppercut,
               "brodek_patada_jump_",
               16,
               8,
               {append(7), dur(2, 0.08), dur(6, 0.08), dur(7, 0.1),
                act(1, all({body(kStanding), attack(25, 0, 30, 30), say("kedorb_patada")})), act(2, body(kStanding)),
                act(3, attack(40, -50, 30, 30)), act(5, all({body(kStanding), shut()})), act(8, done())},
               p});
  const Box low{0, 0, 90, 30};
  // The body becomes wide and low from frame 1, while the attack box moves from 25 to 65 on frame
  // 2 to follow the leg.
  c.push_back({A::Patada,
               "brodek_patada_crouch_",
               15,
               6,
               {append(5), act(1, all({body(low), attack(25, 0, 30, 30)})),
                act(2, all({body(low), attack(65, 0, 30, 30)})), act(4, all({body(low), shut()})), act(6, done())},
               p});
  // Frame 4 holds for 1.05 seconds as a warning. The pulses open on frames 5, 7, 9 and 11, 160,
  // 200, 250 and 300 wide, with the box shut between them. His own body is empty from frame 5
  // until drop(), which also takes him out of this clip, so no done() is listed.
  c.push_back({A::Super,
               "brodek_doble_l_",
               14,
               14,
               {append(13), dur(4, 1.05), act(1, body(0, 0, 60, 100)),
                act(5, all({body(0, 0, 0, 0), attack(0, 0, 160, 300), say("kedorb_super_efecto")})), act(6, shut()),
                act(7, attack(0, 0, 200, 300)), act(8, shut()), act(9, attack(0, 0, 250, 350)), act(10, shut()),
                act(11, attack(0, 0, 300, 350)), act(12, drop())},
               p});
  c.push_back(walk("brodek_walk_", 20, 6, kStanding, true, onCanvas(-314)));
  c.push_back(walkBack("brodek_walk_", 20, 6, kStanding, onCanvas(-314)));
  c.push_back(crouch("brodek_crouch_", true, p));
  c.push_back(crouchBlock("brodek_crouchblock", true, p));
  c.push_back(block("brodek_block", kStanding, p));
  return c;
}

std::vector<OutcomeRow> kedorbOutcomes() {
  using W = OutcomeRow::Word;
  // The two Super rows split the blast by frame: pulses on 5, 7 and 9 throw the hero up, the one
  // on 11 throws him away. 1 << 20 merely stands for no upper end. The claw needs no row, because
  // ProjectileRule::Claw judges its contact.
  return {
      outcome(A::Uppercut, 26, 10, Guard::Any, true, W::AirOrFarF_ElseU),
      outcome(A::HostiaAir, 9, 10, Guard::Standing, true, W::LaunchF),
      // The low kick is a trip, not a blow; the blast always lands hard.
      outcome(A::Patada, 15, 7, Guard::Crouching, false, W::Hit),
      frames(outcome(A::Super, 6, 4, Guard::Any, true, W::LaunchU), 0, 9),
      frames(outcome(A::Super, 6, 4, Guard::Any, true, W::LaunchF), 10, 1 << 20),
  };
}

Behaviour kedorbBehaviour() {
  Behaviour b;
  b.attack1 = A::Patada;
  b.attack2 = A::Hostia;
  b.attack3 = A::Uppercut;
  b.airAttack = A::HostiaAir;
  // startSuper speaks this line at once, so the Super clip itself only voices the blast.
  b.superVoice = "kedorbsuper";
  b.base = [](AiStep& s) {
    double d = s.d;
    // The claw's odds leave distance out, which favours it from afar: with d = 2 and md = 6 it has
    // 20, against 360 for the low kick.
    s.a1 = 30 * d * s.md, s.a2 = 5 * d * d, s.a3 = 30 * d * s.md, s.a4 = 70 * d * s.md, s.air = 15 * d * s.md;
  };
  b.heroAbove = [](Opponent& o, AiStep& s) {
    // Squaring md ties the blast closely to distance: with d = 2 the odds are 3.6 when md is 0.3,
    // but 1440 when it is 6.
    s.a4 = 20 * s.d * s.md * s.md;
    // No test for a busy or airborne opponent is needed here, because specialNeedsNeutral makes
    // specialJumpForward check both.
    o.specialJumpForward(30);
  };
  b.heroState = [](Opponent& o, AiStep& s) {
    double d = s.d;
    switch (s.heroAnim) {
      case A::Launch:
        // In the first seven frames of the launch, height makes a hit rarer: with d = 1, md = 0.3
        // and h = 50 the odds are 15 times 6, or 90. After that all four slots are shut and he
        // lets the hero fall.
        if (s.heroFrame < 7) {
          s.a1 = s.a2 = 50 * d * s.md * (s.h / 10 + 1), s.a3 = 7 * d * s.md;
          if (o.onGround() && !o.stun) o.specialJumpForward(30);
        } else {
          s.a1 = s.a2 = s.a3 = s.a4 = -1;
        }
        break;
      case A::Suelo:
        s.a1 = s.a2 = s.a3 = s.a4 = -1;
        break;
      case A::Crouch:
        s.a2 = -1;
        if (o.onGround() && !o.stun) o.specialJumpForward(30);
        break;
      case A::Hit:
        s.a1 = 5 * d, s.a3 = (5 + d) * d, s.a4 = (1 + d) * d * s.md;
        break;
      case A::Follado:
        s.a1 = -1, s.a2 = s.a3 = 5 * d * s.md, s.a4 = 3 * d * d;
        break;
      default:
        break;
    }
    // Close over a crouching hero his jumping kick comes far more readily.
    double gap = std::abs(s.h - s.enemyY);
    // Within 100 units md is 0.3, so the base odds were 4.5 times d; this overwrites them with d
    // alone.
    if (gap < 120 && s.dist < 100 && s.heroAnim == A::Crouch) s.air = d;
  };
  // The -1 in the second place keeps the claw out of the counters made from a guard.
  b.counterJumpKick = counter([](double d) { return std::array<double, 4>{5 * d, -1, 5 * d, 2 * d}; });
  b.counterSlap = counter([](double d) { return std::array<double, 4>{2 * d * d, -1, 2 * d * d, 2 * d}; });
  b.counterOther = counter([](double d) { return std::array<double, 4>{30 * d, -1, 40 * d, -1}; });
  // The claw only reaches a hero who stands off.
  b.attack2Condition = [](const Opponent&, const AiStep& s) { return s.dist > 110; };
  b.airCondition = [](const Opponent&, const AiStep& s) { return std::abs(s.h - s.enemyY) < 180; };
  b.idle = {
      {A::Stand,
       false,
       {to(byD(20), A::Walk, 1), to(byD(10), A::WalkBack, 2), to(byD(30), A::Crouch, 3), plainJump(byD(40), 4)}},
      {A::Crouch,
       false,
       {to(byD(20), A::Walk, 1), to(byD(10), A::WalkBack, 2), to(flat(20), A::Stand, 3),
        to(byD(8), A::CrouchBlock, 4)}},
      crouchBlockRow(byD(80), flat(80), flat(120), flat(120)),
      blockRow(),
      {A::Walk,
       false,
       {to(byD(20), A::Stand, 1), to(byD(10), A::WalkBack, 2), to(byD(100), A::Crouch, 3), jumpForward(byD(30), 4)}},
      {A::WalkBack,
       false,
       {to(byD(40), A::Stand, 1), to(byD(35), A::Walk, 2), to(byD(140), A::Crouch, 3), jumpBack(byD(40), 4)}},
  };
  b.travel = [](Opponent& o, const AiStep& s) {
    double k = o.kickForwardSpeed;
    if (o.currentAnimation == A::Uppercut) {
      if (o.clipFrame(A::Uppercut) < 3 && o.onGround()) o.moveForward(10 + k / 2 * s.dt);
    } else if (o.currentAnimation == A::Patada) {
      int frame = o.clipFrame(A::Patada);
      // The slide starts fast and slows: with k = 20 it runs at about 107 units a second on frame
      // 0 and about 23 on frame 5.
      if (frame < 6) o.moveForward((k / 3 + 5 * k / (frame + 1)) * s.dt);
    }
  };
  return b;
}

}  // namespace

const OpponentTable& kedorbTable() {
  static const OpponentTable table = [] {
    OpponentTable t;
    t.id = "Kedorb";
    t.vidaTotal = 60;
    t.kickForwardSpeed = 20;
    t.neutralBody = kStanding;
    // Makes specialJumpForward refuse while he is stunned and jump only from a ground pose.
    t.specialNeedsNeutral = true;
    t.clips = kedorbClips();
    t.outcomes = kedorbOutcomes();
    t.projectile = ProjectileRule::Claw;
    t.behaviour = kedorbBehaviour();
    return t;
  }();
  return table;
}

}  // namespace brodek
