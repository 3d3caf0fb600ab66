// Kranzer: fights on the ground only, with a raised-arm strike, a string of kicks, a gas jab and, when nearly
// beaten, the shot that ends the round against himself.

#include <cmath>

#include "objects/characters/OpponentClips.hpp"

namespace brodek {

using namespace clips;

namespace {

const Box kStanding{0, 0, 38, 100};

// Moves a clip so that its bottom stands at the given height.
FrameAction bottomAt(A animation, double bottom) {
  // The lambda outlives this call inside the clip, so it copies both values. The height is taken
  // from frame 0, whatever frame is showing: for a bottom of 35 and a height of 100.5, y becomes
  // -65. A clip without a first picture counts as having no height.
  return [=](Opponent& o) {
    engine::Clip* clip = o.characterArt(animation);
    if (!clip) return;
    const engine::Texture* first = clip->numFrames() ? clip->frameTexture(0) : nullptr;
    double h = first ? first->height() : 0;
    clip->y = static_cast<float>(std::ceil(bottom - h));
  };
}

// The shot: his life bar empties. In training, where no round ends, he is only winded: he falls, is refilled and
// gets up again.
FrameAction shot() {
  return [](Opponent& o) {
    o.emptyLifeBar();
    // Below zero, so a later refill has to set vida outright, as fallen() does.
    o.vida = -10;
    o.fight().updateHud = true;
    o.effect("bangSound");
  };
}
FrameAction knockedOut() {
  return [](Opponent& o) {
    // Leaves both the AI and the round running in training, so that he can get up after fallen()
    // has refilled him.
    if (o.services().config.currentGameMode == GameMode::Training) return;
    o.fight().AI = false;
    o.fight().enemyKO = true;
    o.fight().updateHud = true;
  };
}
FrameAction fallen() {
  return [](Opponent& o) {
    if (o.services().config.currentGameMode == GameMode::Training) {
      o.vida = o.vidaTotal;
      o.fight().updateHud = true;
    }
    // This leaves the Super clip, so whatever is still to be done to that clip must follow in the
    // same frame action.
    o.changecharacterAnim(A::Suelo);
  };
}

std::vector<ClipSpec> kranzerClips() {
  std::vector<ClipSpec> c;
  // The two inserts give the row 0 1 2 3 1 0 4, so the pause of 0.7 seconds on frame 6 belongs to
  // the last picture.
  c.push_back({A::Stand,
               "kranzer-stand",
               20,
               5,
               {insert(4, 1), insert(5, 0), dur(2, 0.5), dur(6, 0.7), act(0, body(kStanding)), act(1, body(kStanding)),
                act(2, body(kStanding))},
               centre(-5, 3)});
  c.push_back(hit("kranzer-hit", kStanding, centre(-2, 3)));
  c.push_back(launch("kranzer_launch", {0, 0, 40, 100}, centre(-7, 23)));
  // The five appended frames are borrowed from the Launch clip, so the launch entry must stay
  // above this one; built first, this clip would get blank frames instead. Frames 7 to 9 lower the
  // clip step by step as he falls, and frame 11 puts it back at its built height of 3 for the next
  // time.
  c.push_back({A::Super,
               "kranzer-bang",
               10,
               7,
               {appendFrom(A::Launch, 4), appendFrom(A::Launch, 5), appendFrom(A::Launch, 6), appendFrom(A::Launch, 6),
                appendFrom(A::Launch, 6), dur(3, 1.3), act(1, say("kranzersuper")), act(4, shot()),
                act(7, bottomAt(A::Super, 5)), act(8, bottomAt(A::Super, 15)),
                act(9, all({bottomAt(A::Super, 35), knockedOut()})), act(11, all({fallen(), bottomAt(A::Super, 3)}))},
               centre(-7, 3)});
  c.push_back(suelo("kranzer-suelo", centre(-7, 16)));
  // Two strikes: the box is open on frames 1 to 4, shut on 5 and open again on 6. The two copies
  // of picture 0 make frames 7 and 8, where he lowers the arm and is released.
  c.push_back({A::Heil,
               "kranzer-heil",
               15,
               7,
               {append(0), append(0), dur(0, 0.2), dur(5, 0.3), dur(7, 0.2),
                act(1, all({body(kStanding), attack(38, -50, 38, 40), say("heil")})), act(2, attack(42, -70, 45, 50)),
                act(3, attack(42, -70, 35, 45)), act(5, shut()), act(6, attack(42, -50, 35, 40)), act(7, shut()),
                act(8, done())},
               right(68, 3)});
  // One box serves all three kicks, which start on frames 1, 6 and 11.
  FrameAction kick = attack(42, -5, 45, 50);
  // The eight copies take the ten pictures to 18 frames: the third kick replays pictures 2 to 5
  // from frame 11, and the last two frames return to picture 0. done() sits on frame 17, so
  // removing a copy would lose it.
  c.push_back({A::Kicks,
               "kranzer-kicks",
               15,
               10,
               {append(6), append(2), append(3), append(4), append(5), append(1), append(0), append(0), dur(0, 0.2),
                dur(15, 0.1), act(1, all({body(kStanding), kick, say("kranzerkicks")})), act(3, shut()), act(6, kick),
                act(8, shut()), act(11, kick), act(13, shut()), act(17, done())},
               right(68, 3)});
  // Two contacts of different kinds: the jab's own box, judged by the Gas row, and from frame 3
  // the cloud, judged by ProjectileRule::Gas.
  c.push_back({A::Gas,
               "kranzer-gashit",
               15,
               5,
               {append(0), append(0), dur(2, 0.3), dur(3, 0.5), dur(5, 0.1),
                act(1, all({body(0, 0, 38, 50), attack(42, -20, 45, 30), say("nein")})),
                act(3, all({body(20, 0, 80, 50), shut(), projectile(), sound("gasSound")})), act(6, done())},
               centre(22, 3)});
  c.push_back(walk("kranzer-walk", 15, 2, kStanding, false, right(41, 5)));
  c.push_back(walkBack("kranzer-walk", 15, 2, kStanding, right(48, 5)));
  c.push_back(crouch("kranzer-crouch", false, centre(0, 3)));
  c.push_back(crouchBlock("kranzer-crouchblock", false, centre(0, 3)));
  c.push_back(block("kranzer-block", kStanding, centre(0, 3)));
  return c;
}

std::vector<OutcomeRow> kranzerOutcomes() {
  using W = OutcomeRow::Word;
  // Heil is split by frame: a contact on frames 0 to 2 can launch the hero, while later ones, the
  // second strike among them, only hit. The shot has no row, as it opens no box.
  return {
      frames(outcome(A::Heil, 10, 10, Guard::Any, true, W::AirF_ElseU), 0, 2),
      frames(outcome(A::Heil, 10, 10, Guard::Any, true, W::Hit), 3, 1 << 20),
      outcome(A::Kicks, 10, 5, Guard::Any, false, W::AirF_ElseHit),
      outcome(A::Gas, 0.5, 1, Guard::Crouching, false, W::AirF_ElseHit),
  };
}

Behaviour kranzerBehaviour() {
  Behaviour b;
  b.attack1 = A::Kicks;
  b.attack2 = A::Gas;
  b.attack3 = A::Heil;
  b.hasAirAttack = false;
  b.base = [](AiStep& s) {
    double d = s.d;
    s.a1 = s.a2 = s.a3 = 80 * d * s.md;
    // A fixed number, free of d and md: what really holds the shot back is superCondition.
    s.a4 = 50;
  };
  // The strike and the gas become far likelier against a hero in the air, 3 and 2 in place of 80,
  // while the kicks keep their odds.
  b.heroAbove = [](Opponent&, AiStep& s) { s.a3 = 3 * s.d * s.md, s.a2 = 2 * s.d * s.md; };
  b.heroState = [](Opponent&, AiStep& s) {
    double d = s.d;
    if (s.heroAnim == A::Launch) {
      s.a1 = 2 * d * d, s.a2 = 5 * d * d * s.md, s.a3 = 7 * d * s.md;
    } else if (s.heroAnim == A::Hit) {
      s.a1 = 5 * d, s.a2 = s.a3 = s.a4 = (1 + d) * d;
    } else if (s.heroAnim == A::Follado) {
      s.a1 = -1, s.a2 = s.a3 = 5 * d * s.md, s.a4 = 3 * d * d;
    }
  };
  b.counterJumpKick = counter([](double d) { return std::array<double, 4>{(10 + d) * d, 40 * d, 40 * d, -1}; });
  b.counterSlap = counter([](double d) { return std::array<double, 4>{d * d, 2 * d * d, 2 * d * d, -1}; });
  b.counterOther = counter([](double d) { return std::array<double, 4>{8 * d, 30 * d, 40 * d, -1}; });
  // tryAttack also asks for more than 50 super points, so a low life alone does not bring the
  // shot.
  b.superCondition = [](const Opponent& o, const AiStep&) { return o.vida < 12; };
  // With k = 5 and d = 2 this gives 25. The inner lambda copies k, because it is kept in the idle
  // table after this function has returned.
  auto stand = [](double k) { return [k](const AiStep& s) { return 5 + k * s.d * s.d; }; };
  b.idle = {
      {A::Stand, false, {to(stand(5), A::Walk, 1), to(stand(3), A::WalkBack, 2), to(flat(50), A::Crouch, 3)}},
      {A::Crouch,
       false,
       {to(flat(80), A::Walk, 1), to(flat(80), A::WalkBack, 2), to(flat(80), A::Stand, 3),
        to(flat(8), A::CrouchBlock, 4)}},
      crouchBlockRow(flat(120), flat(120), flat(120), flat(120)),
      blockRow(false),
      {A::Walk, false, {to(flat(45), A::Stand, 1), to(flat(5), A::WalkBack, 2), to(flat(100), A::Crouch, 3)}},
      {A::WalkBack, false, {to(flat(100), A::Stand, 1), to(flat(50), A::Walk, 2), to(flat(200), A::Crouch, 3)}},
  };
  // Without this, a step in which he takes a guard would skip runIdle.
  b.idleAfterGuard = true;
  b.travel = [](Opponent& o, const AiStep& s) {
    int frame = o.clipFrame(A::Kicks);
    // The remainder restarts the surge with each kick: 100 units a second on frame 1, 250 on frame
    // 4, 50 on frame 5, then 100 again as the next kick opens on frame 6.
    if (o.currentAnimation == A::Kicks && frame != 0) o.moveForward((50 + o.kickForwardSpeed * (frame % 5)) * s.dt);
  };
  return b;
}

}  // namespace

const OpponentTable& kranzerTable() {
  static const OpponentTable table = [] {
    OpponentTable t;
    t.id = "Kranzer";
    t.vidaTotal = 50;
    t.kickForwardSpeed = 50;
    t.neutralBody = kStanding;
    // checkNextAction then leaves his boxes alone; on a recovery, recoveryStatus sets them itself.
    t.neutralBodyOnCheck = false;
    // jump(), specialAction and specialJumpForward all return at once on this flag, and
    // recoveryStatus never picks the Jump clip.
    t.hasJump = false;
    t.recoveryMirrors = false;
    // recoveryStatus changes him from Suelo to Stand straight away instead of leaving the pose to
    // the next calculateAI step.
    t.standsUpAtOnce = true;
    t.airRecoveryStands = true;
    // An attack box that was open when he was struck would otherwise fly along with him, since
    // changing the clip does not close it.
    t.launchClosesAttack = true;
    t.clips = kranzerClips();
    t.outcomes = kranzerOutcomes();
    t.projectile = ProjectileRule::Gas;
    t.behaviour = kranzerBehaviour();
    return t;
  }();
  return table;
}

}  // namespace brodek
