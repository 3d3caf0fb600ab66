// DanKorvel: a jab that keeps jabbing while the hero reels, an air jab, a lunging uppercut that ends in a leap,
// and the phone and the money rain, which make the hero pay instead of hurting him.

#include "objects/characters/OpponentClips.hpp"

namespace brodek {

using namespace clips;

namespace {

// Opponent::jump also puts this box back as neutralBody, so a change here alters more than the
// clip frames below.
const Box kStanding{0, 0, 45, 110};

// Follado does not count as reeling, so against a hero in that pose jabTest ends the jab at once.
bool reeling(A hero) { return hero == A::Hit || hero == A::Launch; }

// Frames 6 and 9 of the jab: it goes on only while the hero reels, and then ends on a roll of d.
FrameAction jabTest() {
  return [](Opponent& o) {
    // When the hero is not reeling no die is drawn. Otherwise, with d = 3, a draw of 0.1 gives
    // 0.3, which rounds to 0 and ends the jab, while 0.9 gives 2.7 and lets it go on.
    bool ends = !reeling(o.heroAnimNow()) || o.roll(o.services().config.dificulty);
    if (ends) o.checkNextAction(true);
  };
}
FrameAction airJabTest() {
  return [](Opponent& o) {
    double d = o.services().config.dificulty;
    // Unlike the ground jab, an air jab that has not made the hero reel may go on, and is even
    // less likely to stop: with d = 2 a draw of 0.1 gives 0.2 and ends it over a reeling hero, but
    // gives 1 and continues over any other.
    if (o.roll(reeling(o.heroAnimNow()) ? d : 5 * d)) o.checkNextAction(true);
  };
}

std::vector<ClipSpec> danKorvelClips() {
  ClipPlace p = onCanvas();
  std::vector<ClipSpec> c;
  c.push_back({A::Stand,
               "stand",
               15,
               6,
               {dur(0, 0.2), dur(3, 0.2), act(0, body(kStanding)), act(1, body(kStanding)), act(2, body(kStanding))},
               p});
  c.push_back(hit("hit", {-10, 0, 35, 110}, p));
  c.push_back(launch("launch", {0, 0, 40, 100}, p));
  c.push_back(jumpClip("jump", {0, 0, 60, 100}, p));
  c.push_back(suelo("suelo", p));
  // Both walks name the same prefix. buildClip leaves out only the pictures of longer prefixes, so
  // each walk gets the full set.
  c.push_back(walk("walk", 15, 6, kStanding, true, p));
  c.push_back(walkBack("walk", 15, 6, kStanding, p));
  c.push_back(crouch("crouch", true, p));
  c.push_back(crouchBlock("crouchblock", true, p));
  c.push_back(block("block", kStanding, p));
  const Box wide{0, 0, 55, 110};
  // The test on frame 6 stands between the two blows, so ending there drops the one on frame 8. No
  // done() is listed: jabTest is what hands control back.
  c.push_back({A::Hostia,
               "hostia",
               20,
               10,
               {act(1, all({body(wide), shut()})), act(2, all({body(wide), attack(60, -60, 25, 40)})),
                act(3, all({body(wide), shut()})), act(6, jabTest()),
                act(8, all({body(wide), attack(60, -60, 25, 40)})), act(9, all({body(kStanding), shut(), jabTest()}))},
               p});
  const Box air{0, 0, 45, 90};
  c.push_back({A::HostiaAir,
               "air_hostia",
               20,
               10,
               {act(1, all({body(air), shut()})), act(3, all({body(air), attack(50, -30, 25, 30)})),
                act(4, all({body(air), shut()})), act(6, airJabTest()),
                act(8, all({body(air), attack(50, -30, 25, 30)})), act(9, all({body(air), shut(), airJabTest()}))},
               p});
  // The uppercut lunges on frames 0 to 3 (his behaviour moves him), leaps on frame 4 and swings high on frame 6.
  FrameAction leap = [](Opponent& o) {
    // jump() reads this key to choose the forward direction, so it has to be set before the call.
    o.keyPressedForward = true;
    o.jump();
    // jump() has just switched to the Jump clip, so the uppercut must be chosen again. That
    // restarts it at frame 0, hence the move to frame 5, past the leap on frame 4, which would
    // otherwise run again.
    o.changecharacterAnim(A::Uppercut);
    o.characterArt(A::Uppercut)->setCurrentFrame(5);
  };
  // Each insert counts frames as the earlier edits left them. The nine pictures become 0 1 2 3 4 4
  // 5 6 6 6 7 8, and the actions refer to positions in that longer row.
  c.push_back({A::Uppercut,
               "uppercut",
               20,
               9,
               {insert(6, 6), insert(4, 4), insert(7, 7), act(1, all({body(kStanding), shut(), say("ipad")})),
                act(2, all({smoke(15, false), body(kStanding), attack(40, -30, 50, 50)})), act(4, leap),
                act(6, all({body(kStanding), attack(30, -80, 50, 60)})), act(7, all({body(kStanding), shut()})),
                act(8, done())},
               p});
  // The inserts make pictures 6 and 7 alternate three times over frames 6 to 11, while the box is
  // open. append(12) copies frame 12, by then picture 8, as frame 17; without it buildClip would
  // drop the done() placed there.
  c.push_back(
      {A::Movil,
       "movil",
       18,
       13,
       {insert(8, 6), insert(9, 7), insert(10, 6), insert(11, 7), append(12), dur(2, 0.15), dur(11, 0.6),
        act(1, all({body(kStanding), say("iphone")})), act(6, all({body(kStanding), attack(50, -30, 130, 130)})),
        act(11, all({body(kStanding), shut()})), act(17, done())},
       p});
  // Pictures 10 to 12 are shown three times, on frames 10 to 18, which is as long as the wide box
  // stays open. The clip ends up with 22 frames, so done() falls on the last.
  c.push_back({A::Super,
               "super",
               20,
               16,
               {insert(13, 10), insert(14, 11), insert(15, 12), insert(16, 10), insert(17, 11), insert(18, 12),
                dur(7, 1.2), dur(18, 1.3), act(1, all({body(0, 0, 60, 100), say("dankorvelsuper")})),
                act(10, all({body(kStanding), attack(50, -30, 630, 330)})), act(18, shut()), act(21, done())},
               p});
  return c;
}

std::vector<OutcomeRow> danKorvelOutcomes() {
  using W = OutcomeRow::Word;
  // The numbers after the move are push and damage. Guard::Standing lets the air jab through a
  // crouching guard, and Guard::None means that no guard stops the money.
  return {
      outcome(A::Uppercut, 20, 12, Guard::Any, true, W::AirOrFarF_ElseU),
      outcome(A::Hostia, 12, 6, Guard::Any, false, W::AirF_ElseHit),
      outcome(A::HostiaAir, 12, 6, Guard::Standing, false, W::Hit),
      // Money contacts hurt nobody: they sound light.
      money(outcome(A::Movil, 13, 0, Guard::None, false, W::Money), 5),
      money(outcome(A::Super, 13, 0, Guard::None, false, W::Money), 11),
  };
}

Behaviour danKorvelBehaviour() {
  Behaviour b;
  b.attack1 = A::Movil;
  b.attack2 = A::Hostia;
  b.attack3 = A::Uppercut;
  b.airAttack = A::HostiaAir;
  // Larger odds are rarer. With d = 2 the jab has 18 at a distance of 100, where md is 0.3, and
  // 360 at 300, where md is 6. The Super leaves distance out.
  b.base = [](AiStep& s) {
    double d = s.d;
    s.a1 = 70 * d * s.md, s.a2 = 30 * d * s.md, s.a3 = 70 * d * s.md, s.a4 = 10 * d, s.air = d * s.md;
  };
  // The uppercut becomes the answer to a hero in the air: with d = 2 and md = 0.3 its odds drop
  // from 42 to 1.8.
  b.heroAbove = [](Opponent&, AiStep& s) { s.a1 = 10 * s.d, s.a3 = (1 + s.d) * s.d * s.md; };
  b.heroState = [](Opponent& o, AiStep& s) {
    double d = s.d;
    if (s.heroAnim == A::Launch) {
      s.a1 = 2 * d, s.a2 = 5 * d * s.md, s.a3 = 7 * d * s.md, s.a4 = -1;
      // The jump is tried only on the ground and while free, since jump() changes the clip and
      // would cut off a move under way.
      if (o.onGround() && !o.stun) o.specialJumpForward(30);
    } else if (s.heroAnim == A::Hit) {
      s.a1 = 5 * d, s.a2 = s.a3 = s.a4 = (1 + d) * d;
    } else if (s.heroAnim == A::Follado) {
      s.a1 = -1, s.a2 = s.a3 = 5 * d * s.md, s.a4 = 3 * d * d;
    }
  };
  // While he guards, these four values replace the odds set before, in slot order; the -1 keeps
  // the Super out of a counter.
  b.counterJumpKick = counter([](double d) { return std::array<double, 4>{(50 + d) * d, 2 * d, 100 * d, -1}; });
  b.counterSlap = counter([](double d) { return std::array<double, 4>{10 * d * d, 2 * d * d, 10 * d * d, -1}; });
  b.counterOther = counter([](double d) { return std::array<double, 4>{30 * d, 8 * d, 40 * d, -1}; });
  b.idle = standardIdleTable();
  b.travel = [](Opponent& o, const AiStep& s) {
    int frame = o.clipFrame(A::Uppercut);
    // The lunge gains speed with the frame, from 140 units a second on frame 0 to 290 on frame 3.
    // The ground test ends it once the leap has lifted him.
    if (o.currentAnimation == A::Uppercut && frame < 6 && o.onGround())
      o.moveForward((140 + o.kickForwardSpeed * frame) * s.dt);
  };
  return b;
}

}  // namespace

const OpponentTable& danKorvelTable() {
  static const OpponentTable table = [] {
    OpponentTable t;
    // buildClip joins this id to "getAtlas" to find his pictures, so it has to match the atlas
    // name.
    t.id = "DanKorvel";
    t.vidaTotal = 37;
    t.kickForwardSpeed = 50;
    t.neutralBody = kStanding;
    t.clips = danKorvelClips();
    t.outcomes = danKorvelOutcomes();
    t.behaviour = danKorvelBehaviour();
    return t;
  }();
  return table;
}

}  // namespace brodek
