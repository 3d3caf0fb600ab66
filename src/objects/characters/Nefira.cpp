// Nefira: a two-hit slap, an air slap that lasts until she lands, a rising blow, a low sliding kick, and the crowd
// she calls with her Super, which pelts the hero with whatever it has at hand.

#include <cmath>

#include "objects/characters/OpponentClips.hpp"

namespace brodek {

using namespace clips;

namespace {

const Box kStanding{0, 0, 40, 100};

std::vector<ClipSpec> nefiraClips() {
  ClipPlace p = onCanvas();
  std::vector<ClipSpec> c;
  c.push_back({A::Stand,
               "nefira_stand_",
               15,
               3,
               {act(0, body(kStanding)), act(1, body(kStanding)), act(2, body(kStanding))},
               p});
  c.push_back(hit("nefira_hit_", {-10, 0, 35, 110}, p));
  c.push_back(launch("nefira_launch_", {0, 0, 40, 100}, p));
  c.push_back(jumpClip("nefira_jump_", {0, 0, 40, 90}, p));
  c.push_back(suelo("nefira_suelo_", onCanvas(-300)));
  const Box wide{0, 0, 55, 110};
  // The first slap opens on frame 2 and rises on frame 3; frame 6 is held before the second opens
  // on frame 8. append(8) supplies the frame 9 that carries done().
  c.push_back({A::Hostia,
               "nefira_hostia_",
               20,
               9,
               {append(8), dur(6, 0.15), act(1, all({body(wide), shut(), say("dislike")})),
                act(2, all({body(wide), attack(40, -60, 30, 30)})), act(3, all({body(wide), attack(30, -90, 10, 30)})),
                act(5, all({body(wide), shut()})), act(8, all({body(wide), attack(38, -60, 20, 30)})), act(9, done())},
               p});
  // The air slap has no end of its own: frame 3 holds its box open until she lands.
  c.push_back({A::HostiaAir,
               "nefira_hostia_air",
               20,
               4,
               {append(3), dur(3, 2), act(1, all({body(0, 0, 35, 70), shut(), say("nefiraesfuerzo")})),
                act(3, all({body(0, 0, 35, 70), attack(20, -30, 25, 30)}))},
               p});
  // The box opens on frame 1, draws closer on frame 3 and closes on frame 6. The copy of picture 8
  // is the frame on which she is released.
  c.push_back({A::Uppercut,
               "nefira_uppercut",
               14,
               9,
               {append(8), act(1, all({body(kStanding), attack(35, -40, 25, 30), smoke(0, true), say("unfollow")})),
                act(2, body(kStanding)), act(3, attack(25, -40, 25, 30)), act(6, all({body(kStanding), shut()})),
                act(9, done())},
               p});
  // She drops to the low, wide body only on frame 2, when the kick opens. Frame 4 shuts the kick
  // and then holds for half a second, so a missed slide leaves her busy for that long.
  c.push_back({A::Patada,
               "nefira_patada_crouch_",
               15,
               7,
               {append(6), dur(0, 0.1), dur(4, 0.5), act(1, all({body(kStanding), say("nefiragrunt")})),
                act(2, all({body(0, 0, 90, 30), attack(65, 0, 30, 30)})), act(4, all({body(0, 0, 90, 30), shut()})),
                act(7, done())},
               p});
  // The crowd: frame 6 shows the stage's projectile and asks for eight throws.
  FrameAction crowd = [](Opponent& o) {
    o.showProjectile();
    // This count is shared state: beginStep turns it into throwsPending for the idle odds, and
    // superCondition refuses another call until it is below 1.
    o.superThrowCount = 8;
  };
  // No attack box is opened: the hits come from the thrown things and are judged by
  // ProjectileRule::Item. append(10) adds frame 17, a copy of picture 10, for done().
  c.push_back({A::Super,
               "nefira_super_",
               20,
               17,
               {append(10), dur(14, 1), act(1, all({body(0, 0, 60, 100), sound("nefirasuperSound")})), act(6, crowd),
                act(17, done())},
               p});
  c.push_back(walk("nefira_walk_", 18, 6, kStanding, true, onCanvas(-305)));
  c.push_back(walkBack("nefira_walk_", 18, 6, kStanding, onCanvas(-305)));
  c.push_back(crouch("nefira_crouch_", true, p));
  c.push_back(crouchBlock("nefira_crouchblock", true, p));
  c.push_back(block("nefira_block", kStanding, p));
  return c;
}

std::vector<OutcomeRow> nefiraOutcomes() {
  using W = OutcomeRow::Word;
  // The low kick is stopped only by a crouching guard, where its push falls from 20 to 10, and the
  // air slap only by a standing one. The first row launches forward when the hero is airborne or
  // more than 100 away, and upward otherwise.
  return {
      outcome(A::Uppercut, 26, 8, Guard::Any, true, W::AirOrFarF_ElseU),
      outcome(A::Hostia, 12, 7, Guard::Any, false, W::AirF_ElseHit),
      outcome(A::HostiaAir, 12, 8, Guard::Standing, false, W::LaunchF),
      // The low kick sweeps the hero up: strong when it lands, half the push when he guards it low.
      whenBlocked(outcome(A::Patada, 20, 8, Guard::Crouching, true, W::LaunchLow), 10),
  };
}

// A launched hero: the higher he flies, the rarer her kick and slap.
double rising(const AiStep& s, double k) { return k * s.d * s.md * (s.h / 10 + 1); }

Behaviour nefiraBehaviour() {
  Behaviour b;
  b.attack1 = A::Patada;
  b.attack2 = A::Hostia;
  b.attack3 = A::Uppercut;
  b.airAttack = A::HostiaAir;
  b.base = [](AiStep& s) {
    double d = s.d;
    // With d = 2 and md = 0.3 the kick and the slap get 36 and the rising blow 24, so up close the
    // blow comes somewhat more often. The call of the crowd ignores distance.
    s.a1 = 60 * d * s.md, s.a2 = 60 * d * s.md, s.a3 = 40 * d * s.md, s.a4 = 40 * d, s.air = d * s.md;
  };
  // With d = 2 the factor on md falls from 120 to 6, so the slap is twenty times readier against a
  // hero in the air.
  b.heroAbove = [](Opponent&, AiStep& s) { s.a2 = (1 + s.d) * s.d * s.md; };
  b.heroState = [](Opponent& o, AiStep& s) {
    double d = s.d;
    switch (s.heroAnim) {
      case A::Launch:
        if (s.heroFrame < 7) {
          // With d = 1, md = 0.3 and h = 40, the kick gets 75, the slap 15 and the rising blow 12.
          s.a1 = rising(s, 50), s.a2 = rising(s, 10), s.a3 = 40 * d * s.md;
          if (o.onGround() && !o.stun) o.specialJumpForward(30);
        } else {
          // Once the launch is past its seventh frame only the call of the crowd stays open, as it
          // does over a hero lying down.
          s.a1 = s.a2 = s.a3 = -1, s.a4 = 10 * d;
        }
        break;
      case A::Suelo:
        s.a1 = s.a2 = s.a3 = -1, s.a4 = 10 * d;
        break;
      case A::Hit:
        s.a1 = 5 * d, s.a2 = s.a3 = (5 + d) * d, s.a4 = (1 + d) * d;
        break;
      case A::Follado:
        s.a1 = -1, s.a2 = s.a3 = 5 * d * s.md, s.a4 = 3 * d * d;
        break;
      default:
        break;
    }
  };
  // The slap is the least likely answer to a jump kick, at 20 times d, and the low kick the
  // likeliest, at 2 times d.
  b.counterJumpKick = counter([](double d) { return std::array<double, 4>{2 * d, 20 * d, 10 * d, -1}; });
  b.counterSlap = counter([](double d) { return std::array<double, 4>{2 * d * d, 20 * d * d, 2 * d * d, -1}; });
  b.counterOther = counter([](double d) { return std::array<double, 4>{30 * d, 8 * d, 40 * d, -1}; });
  // The crowd is called only once its last throw is over.
  b.superCondition = [](const Opponent& o, const AiStep&) { return o.superThrowCount < 1; };
  b.airCondition = [](const Opponent&, const AiStep& s) { return std::abs(s.h - s.enemyY) < 80; };
  // Some idle odds change while her crowd is still throwing.
  auto pending = [](double whilePending, double otherwise) {
    // The numbers are copied into the lambda, which lives on in the idle table. A smaller one
    // widens the range of draws that fires an entry: leaving Stand for Walk goes from 17 to 10
    // while the crowd throws, and leaving Walk from 75 to 200, so she tends to keep advancing.
    return [=](const AiStep& s) { return (s.throwsPending ? whilePending : otherwise) * s.d; };
  };
  auto pendingFlat = [](double whilePending, double otherwise) {
    return [=](const AiStep& s) { return s.throwsPending ? whilePending : otherwise; };
  };
  // Entries fire on a rounded product equal to their last number, not on 0 as in roll(), so odds
  // here and odds in base are not comparable.
  b.idle = {
      {A::Stand, false, {to(pending(10, 17), A::Walk, 1), to(byD(30), A::WalkBack, 2), to(flat(30), A::Crouch, 3)}},
      {A::Crouch,
       false,
       {to(pending(1, 15), A::Walk, 1), to(byD(20), A::WalkBack, 2), to(byD(20), A::Stand, 3),
        to(flat(8), A::CrouchBlock, 4)}},
      crouchBlockRow(byD(70), byD(70), byD(90), byD(90)),
      blockRow(),
      {A::Walk,
       false,
       {to(pending(200, 75), A::Stand, 1), to(pending(200, 75), A::WalkBack, 2), to(byD(140), A::Crouch, 3),
        jumpForward(byD(50), 4)},
       false,
       true},
      {A::WalkBack,
       false,
       {to(byD(20), A::Stand, 1), to(pendingFlat(5, 15), A::Walk, 2), to(flat(140), A::Crouch, 3),
        jumpBack(byD(40), 4)}},
  };
  b.travel = [](Opponent& o, const AiStep& s) {
    if (o.currentAnimation == A::Uppercut) {
      int frame = o.clipFrame(A::Uppercut);
      if ((frame == 1 || frame == 2) && o.onGround()) o.moveForward(10 + o.kickForwardSpeed / 2 * s.dt);
    } else if (o.currentAnimation == A::Patada && o.clipFrame(A::Patada) < 3) {
      // The slide stops at frame 3, one frame after the kick's box has opened, so the rest of the
      // move is made on the spot.
      o.moveForward(o.kickForwardSpeed / 3 * s.dt);
    }
  };
  return b;
}

}  // namespace

const OpponentTable& nefiraTable() {
  static const OpponentTable table = [] {
    OpponentTable t;
    t.id = "Nefira";
    t.vidaTotal = 50;
    t.kickForwardSpeed = 20;
    t.neutralBody = kStanding;
    t.clips = nefiraClips();
    t.outcomes = nefiraOutcomes();
    // Under this rule each thrown thing that lands costs 4, and the hero's guard is not asked.
    t.projectile = ProjectileRule::Item;
    t.behaviour = nefiraBehaviour();
    return t;
  }();
  return table;
}

}  // namespace brodek
