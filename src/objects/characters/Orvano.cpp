// Orvano: the dove thrower, the overhead punch he also drops from a jump, the lunging low punch and the beam.

#include "objects/characters/OpponentClips.hpp"

namespace brodek {

using namespace clips;

namespace {

// Shared by the clips below and by the table's neutralBody, so a change here alters what can be
// hit in all of them.
const Box kStanding{0, 0, 48, 107};

std::vector<ClipSpec> orvanoClips() {
  std::vector<ClipSpec> c;
  c.push_back({A::Stand,
               "orvano-stand",
               15,
               6,
               {dur(0, 0.2), dur(3, 0.2), act(0, body(kStanding)), act(1, body(kStanding)), act(2, body(kStanding))},
               centre(-5, 3)});
  c.push_back(hit("orvano-hit", kStanding, centre(-7, 26)));
  c.push_back(launch("orvano-launch", {0, 0, 40, 100}, centre(-7, 23)));
  c.push_back(jumpClip("orvano-jump", {0, 0, 60, 100}, centre(30, 40)));
  // Five pictures make the list 0, 1, 0, 1, 2, 3, 4, 3, 4, so he recovers on the last picture at
  // frame 6.
  c.push_back(suelo("orvano-suelo", centre(-7, 30), 1.5, 5));
  // slowEnd has to be false: two pictures have no frames 4 and 5 to slow down.
  c.push_back(walk("orvano-walk", 15, 2, kStanding, false, right(41, 2)));
  c.push_back(walkBack("orvano-walk", 15, 2, kStanding, right(48, 2)));
  c.push_back(crouch("orvano-crouch", false, centre(-7, 26)));
  c.push_back(crouchBlock("orvano-crouchblock", false, centre(-7, 26)));
  c.push_back(block("orvano-block", kStanding, centre(0, 3)));

  // The overhead punch: on the ground frames 3 to 5 hit and frame 8 skips to the end; from a jump it holds
  // frames 7 and 8, box open, until he lands.
  c.push_back({A::Hostia,
               "orvano-hostia",
               20,
               12,
               {insert(7, 7),
                append(12),
                dur(0, 0.1),
                dur(1, 0.1),
                dur(2, 0.05),
                dur(3, 0.05),
                dur(4, 0.05),
                dur(5, 0.05),
                dur(6, 0.2),
                dur(7, 0.05),
                dur(8, 0.2),
                dur(9, 0.05),
                dur(10, 0.1),
                dur(11, 0.05),
                dur(12, 0.1),
                dur(13, 0.05),
                act(1, say("orvanaelgrunt")),
                act(3, all({body(0, 0, 68, 117), attack(-10, -120, 40, 40)})),
                act(4, attack(50, -120, 70, 60)),
                act(5, all({body(20, -10, 68, 90), attack(90, -20, 80, 70)})),
                act(6, all({inAir(attack(117, 2, 50, 50), shut()), body(15, -20, 68, 80)})),
                act(8, inAir(gotoFrame(A::Hostia, 7), all({shut(), gotoFrame(A::Hostia, 11)}))),
                act(13, inAir(gotoFrame(A::Hostia, 8), done()))},
               centre(38, 30)});

  // The lunge: frames 3 and 4 carry him forward, frame 5 raises the dash smoke.
  ClipPlace lunge = centre(38, 33);
  lunge.sizeOf = static_cast<int>(A::Hostia);
  // Ten pictures are frames 0 to 9, and the borrowed first picture of the overhead punch becomes
  // frame 10. That frame carries done(), so without the append the move would lose its end. On
  // frame 0 his body box is empty and he cannot be hit.
  c.push_back({A::HostiaBaja,
               "hostiabaja",
               17,
               10,
               {appendFrom(A::Hostia, 0), dur(6, 0.15), dur(7, 0.1), dur(8, 0.15), act(0, body(0, 0, 0, 0)),
                act(1, all({body(0, 0, 53, 107), say("orvanaelhumpf"), attack(0, -40, 20, 20)})),
                act(4, all({body(20, 0, 48, 107), attack(70, -10, 40, 40)})),
                act(5, all({smoke(75, false), attack(110, -40, 70, 60)})), act(6, all({body(35, 0, 58, 102), shut()})),
                act(10, done())},
               lunge});

  // The dove: a close-range shove on frames 1 and 2, then the bird leaves on frame 3.
  c.push_back({A::PalomaLaunch,
               "orvano-lanzar",
               15,
               3,
               {insert(2, 2), append(0), dur(2, 0.25), dur(3, 0.3),
                act(1, all({body(kStanding), attack(42, -60, 25, 30), say("concepcion")})),
                act(2, attack(42, -60, 45, 30)), act(3, all({shut(), projectile()})), act(4, done())},
               centre(32, 33)});

  // The beam: eight hitting windows, then four that launch.
  std::vector<ClipEdit> beam;
  // The 17 pictures are stretched to 28 frames. These inserts fill frames 11 to 19 from frames 7
  // to 10, which stay in place because every insert lands behind them, and picture 11 moves from
  // frame 11 to frame 20. All frame numbers below count the finished list.
  const int loop[] = {7, 8, 9, 10, 7, 7, 8, 9, 10};
  for (int i = 0; i < 9; ++i) beam.push_back(insert(11 + i, loop[i]));
  beam.push_back(insert(20, 20));  // picture 11 twice: the end of the loop and the start of the fade
  beam.push_back(append(20));
  beam.push_back(dur(0, 0.5));
  beam.push_back(dur(2, 0.8));
  beam.push_back(act(1, all({body(0, 0, 60, 100), say("orvanaelsuper")})));
  beam.push_back(act(3, attack(100, -27, 170, 55)));
  // Together with frame 3, the windows at 5 to 17 make the eight that hit. Frame 19 opens the
  // first launching one and runs into frame 20 without a shut between them; 22, 24 and 26 are the
  // other three.
  for (int f = 5; f <= 19; f += 2) beam.push_back(act(f, attack(200, -27, 370, 55)));
  beam.push_back(act(20, attack(270, -27, 320, 55)));
  beam.push_back(act(22, attack(320, -27, 300, 55)));
  beam.push_back(act(24, attack(370, -27, 270, 55)));
  beam.push_back(act(26, attack(400, -27, 170, 55)));
  for (int f : {4, 6, 8, 10, 12, 14, 16, 18, 21, 23, 25}) beam.push_back(act(f, shut()));
  beam.push_back(act(27, all({shut(), recover(), done()})));
  c.push_back({A::Super, "orvano-super", 20, 17, std::move(beam), leftAt(-46, 4)});
  return c;
}

std::vector<OutcomeRow> orvanoOutcomes() {
  using W = OutcomeRow::Word;
  // The Super's two rows divide it by frame: windows up to 17 fall under the first, those from 19
  // on under the second, whose upper bound is merely larger than any frame number. If frames are
  // added to or taken from the beam, this border has to move with them.
  return {
      outcome(A::HostiaBaja, 10, 10, Guard::Any, true, W::AirOrFarF_ElseU),
      outcome(A::Hostia, 20, 12, Guard::Standing, true, W::LaunchF),
      // The shove of the throw is a light one.
      outcome(A::PalomaLaunch, 3, 2, Guard::Any, false, W::Hit),
      frames(outcome(A::Super, 3, 2.3, Guard::Any, false, W::Hit), 0, 18),
      whenBlocked(frames(outcome(A::Super, 4, 2.3, Guard::Any, false, W::LaunchF), 19, 1 << 20), 3),
  };
}

Behaviour orvanoBehaviour() {
  Behaviour b;
  b.attack1 = A::PalomaLaunch;
  b.attack2 = A::Hostia;
  b.attack3 = A::HostiaBaja;
  // From a jump the punch starts at frame 1 and skips the first frame of the wind-up. The clip's
  // own actions on frames 8 and 13 then keep it going until he lands.
  b.airAttack = A::Hostia;
  b.airStartFrame = 1;
  b.airVoice = "orvanaelgrunt";
  // s.md scales a2, a3 and air but not a1 and a4. With d = 2 and md = 0.5 the values are a1 200,
  // a2 30, a3 30, a4 160 and air 1.
  b.base = [](AiStep& s) {
    s.a1 = 100 * s.d, s.a2 = 30 * s.d * s.md, s.a3 = 30 * s.d * s.md, s.a4 = 80 * s.d, s.air = s.d * s.md;
  };
  // Replaces a1 and a2 alone; the other numbers keep what they held.
  b.heroAbove = [](Opponent&, AiStep& s) { s.a1 = 30 * s.d, s.a2 = 10 * s.d * s.md; };
  // One case at most applies, and a number not named in it is left as it was. The leap at a
  // launched hero needs him on the ground and not stunned, so it neither restarts in the air nor
  // breaks into a move.
  b.heroState = [](Opponent& o, AiStep& s) {
    double d = s.d;
    if (s.heroAnim == A::Launch) {
      s.a1 = 2 * d, s.a2 = 5 * d * s.md, s.a3 = 7 * d * s.md;
      if (o.onGround() && !o.stun) o.specialJumpForward(30);
    } else if (s.heroAnim == A::Hit) {
      s.a1 = 5 * d, s.a2 = s.a3 = s.a4 = (1 + d) * d;
    } else if (s.heroAnim == A::Follado) {
      s.a1 = -1, s.a2 = s.a3 = 5 * d * s.md, s.a4 = 3 * d * d;
    }
  };
  // At d = 2 the three rows give 24, 80, 80 here, then 4, 8, 8 for the slap and 16, 60, 80 for the
  // rest, each with -1 in the last place.
  b.counterJumpKick = counter([](double d) { return std::array<double, 4>{(10 + d) * d, 40 * d, 40 * d, -1}; });
  b.counterSlap = counter([](double d) { return std::array<double, 4>{d * d, 2 * d * d, 2 * d * d, -1}; });
  b.counterOther = counter([](double d) { return std::array<double, 4>{8 * d, 30 * d, 40 * d, -1}; });
  b.idle = standardIdleTable();
  b.travel = [](Opponent& o, const AiStep& s) {
    // The clip's frame counts only while the lunge is the current animation, since a clip can keep
    // its frame after he has left it. With kickForwardSpeed 50 he moves at 200 on frame 3 and 250
    // on frame 4, times the step's dt.
    int frame = o.clipFrame(A::HostiaBaja);
    if (o.currentAnimation == A::HostiaBaja && (frame == 3 || frame == 4))
      o.moveForward((50 + o.kickForwardSpeed * frame) * s.dt);
  };
  return b;
}

}  // namespace

const OpponentTable& orvanoTable() {
  // Built on the first call and shared from then on through a const reference, so nothing that
  // changes during a fight can be kept in it.
  static const OpponentTable table = [] {
    OpponentTable t;
    // OpponentProjectile::build compares the opponent's id with this exact spelling to choose the
    // dove, and forms the atlas name from it.
    t.id = "Orvano";
    t.vidaTotal = 50;
    t.kickForwardSpeed = 50;
    t.neutralBody = kStanding;
    t.clips = orvanoClips();
    t.outcomes = orvanoOutcomes();
    t.projectile = ProjectileRule::Dove;
    t.projectileFlap = true;
    t.behaviour = orvanoBehaviour();
    return t;
  }();
  return table;
}

}  // namespace brodek
