#pragma once

// The one opponent of the fight. Each of the seven is this class filled with a table of its own (statistics, clips,
// hit outcomes, odds, idle rows and travelling moves) plus the few hooks that really are his alone. The decision
// step below is shared by all of them; their tables only change its numbers.

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Services.hpp"
#include "objects/characters/Zoderiv.hpp"

namespace brodek {

class Opponent;

// ---------------------------------------------------------------------------------------------------------------
// Clips

using FrameAction = std::function<void(Opponent&)>;

// One change made to a clip while it is built, in the order listed.
struct ClipEdit {
  enum class Kind { Duration, Action, AppendCopy, InsertCopy, Reverse, AppendFrom };
  Kind kind = Kind::Duration;
  int frame = 0;    // the frame changed, or the position of an inserted copy
  int picture = 0;  // the frame whose picture is copied (at that moment of the build)
  double seconds = 0;
  FrameAction action;
  ZoderivAnimation from = ZoderivAnimation::Stand;  // AppendFrom: the clip whose frame is copied
};

namespace edit {
inline ClipEdit make(ClipEdit::Kind kind, int frame = 0, int picture = 0) {
  ClipEdit e;
  e.kind = kind, e.frame = frame, e.picture = picture;
  return e;
}
inline ClipEdit dur(int frame, double seconds) {
  ClipEdit e = make(ClipEdit::Kind::Duration, frame);
  e.seconds = seconds;
  return e;
}
inline ClipEdit act(int frame, FrameAction action) {
  ClipEdit e = make(ClipEdit::Kind::Action, frame);
  e.action = std::move(action);
  return e;
}
inline ClipEdit append(int picture) { return make(ClipEdit::Kind::AppendCopy, 0, picture); }
inline ClipEdit insert(int position, int picture) { return make(ClipEdit::Kind::InsertCopy, position, picture); }
inline ClipEdit reverse() { return make(ClipEdit::Kind::Reverse); }
inline ClipEdit appendFrom(ZoderivAnimation clip, int frame) {
  ClipEdit e = make(ClipEdit::Kind::AppendFrom, 0, frame);
  e.from = clip;
  return e;
}
}  // namespace edit

// Where a clip stands on the fighter's feet. Horizontally by its centre, its right edge or its left edge; vertically
// by its bottom or its top. Sizes are the clip's own (its first picture's canvas).
struct ClipPlace {
  enum class X { Centre, Right, Left } x = X::Left;
  double at = -360;
  enum class Y { Bottom, Top } y = Y::Top;
  double atY = -310;
  int sizeOf = -1;  // when set, the animation whose clip's size places this one
};
inline constexpr ClipPlace onCanvas(double top = -310) { return {ClipPlace::X::Left, -360, ClipPlace::Y::Top, top}; }

struct ClipSpec {
  ZoderivAnimation animation;
  std::string prefix;
  double fps;
  int pictures;  // the least number of pictures the build needs; missing art is padded with empty frames
  std::vector<ClipEdit> edits;
  ClipPlace place;
};

// ---------------------------------------------------------------------------------------------------------------
// Hit outcomes

enum class Guard { None, Any, Standing, Crouching };  // none, WBC, WB, C
bool guards(Guard guard, ZoderivAnimation heroAnim);

struct OutcomeRow {
  ZoderivAnimation move;
  int fromFrame = 0;  // the row holds while the move's clip is at a frame in [fromFrame, toFrame]
  int toFrame = 1 << 20;
  double knockback = 0;
  double dmg = 0;
  Guard guard = Guard::Any;
  bool strongPunch = false;
  // The word of an unblocked contact, from whether the hero is in the air and whether he is more than 100 away.
  enum class Word {
    Hit,
    LaunchF,
    LaunchU,
    LaunchLow,
    Money,
    AirF_ElseHit,
    AirF_ElseU,
    AirOrFarF_ElseU
  } word = Word::Hit;
  double knockbackBlocked = -1;  // when not -1, the push of a blocked contact
  double dmgBlocked = -1;        // when not -1, the damage written for a blocked contact
  int moneyThrows = 0;           // Money: throws the hero makes
};

// A row: the move, its push and damage, who guards it, whether it lands strong, and its word.
inline OutcomeRow outcome(ZoderivAnimation move, double knockback, double dmg, Guard guard, bool strongPunch,
                          OutcomeRow::Word word) {
  OutcomeRow r;
  r.move = move, r.knockback = knockback, r.dmg = dmg, r.guard = guard, r.strongPunch = strongPunch, r.word = word;
  return r;
}
inline OutcomeRow frames(OutcomeRow r, int from, int to) {
  r.fromFrame = from, r.toFrame = to;
  return r;
}
inline OutcomeRow whenBlocked(OutcomeRow r, double knockback, double dmg = -1) {
  r.knockbackBlocked = knockback, r.dmgBlocked = dmg;
  return r;
}
inline OutcomeRow money(OutcomeRow r, int throws) {
  r.moneyThrows = throws;
  return r;
}

// What the stage's projectile does on contact with the hero.
enum class ProjectileRule { Dove, Gas, Item, Claw, Nothing };

// ---------------------------------------------------------------------------------------------------------------
// The decision step

// The values of one decision step, handed to the opponent's own rules.
struct AiStep {
  double d = 1.5;   // difficulty, larger is easier
  double md = 0.3;  // distance factor
  double h = 0;     // the hero's height above the ground line
  double r = 0;     // the step's one draw for the idle tests
  double dist = 0;  // |heroX - enemyX|
  double heroX = 0, heroY = 0, enemyX = 0, enemyY = 0, dt = 0;
  ZoderivAnimation heroAnim = ZoderivAnimation::Stand;
  int heroFrame = 0;
  // Chance numbers; -1 is off.
  double a1 = -1, a2 = -1, a3 = -1, a4 = -1, air = -1, standGuard = -1, crouchGuard = -1;
  bool doStandardMovement = true;
  bool throwsPending = false;  // Nefira's crowd still has items to throw
};

// Four chance numbers of a counter row, from the step.
using CounterRow = std::function<std::array<double, 4>(const AiStep&)>;

struct IdleEntry {
  std::function<double(const AiStep&)> k;
  enum class To { Anim, JumpForward, JumpBack, PlainJump } to = To::Anim;
  ZoderivAnimation target = ZoderivAnimation::Stand;
  int n = 1;
};
struct IdleRow {
  ZoderivAnimation own;
  bool onlyWhileHeroNeutral = false;  // skipped while the hero is in one of his five attack poses
  std::vector<IdleEntry> entries;
  bool easyWayOut = false;     // then, when d > 3: 5 to Stand on 2
  bool standNearHero = false;  // first, closer than 30 to the hero: Stand (Nefira's walk)
};

struct Behaviour {
  // Slots: attack 1, 2, 3 and the air attack; the fourth is always the Super.
  ZoderivAnimation attack1, attack2, attack3;
  bool hasAttack3 = true;
  ZoderivAnimation airAttack = ZoderivAnimation::HostiaAir;
  bool hasAirAttack = true;
  int airStartFrame = 0;
  std::string airVoice;
  // Steps 1 to 3: starting chances, the hero above 10, the hero's animation (after the crouch guard is dropped).
  std::function<void(AiStep&)> base;
  std::function<void(Opponent&, AiStep&)> heroAbove;
  std::function<void(Opponent&, AiStep&)> heroState;
  // Step 5: counters from a guard pose (early jump kick, slap on its frames 4 and 9+, anything else), then a hook.
  CounterRow counterJumpKick, counterSlap, counterOther;
  std::function<void(AiStep&)> afterCounters;
  // Step 8: attack order (slot numbers, 4 the Super), extra conditions.
  std::array<int, 4> order{4, 3, 1, 2};
  std::function<bool(const Opponent&, const AiStep&)> superCondition;
  std::string superVoice;
  std::function<bool(const Opponent&, const AiStep&)> airCondition;      // null: always
  std::function<bool(const Opponent&, const AiStep&)> attack2Condition;  // null: always
  // Step 9.
  std::vector<IdleRow> idle;
  bool idleAfterGuard = false;  // Kranzer's idle step runs even after a guard in the same step
  // Step 10: the member's travelling moves (before the walk).
  std::function<void(Opponent&, const AiStep&)> travel;
};

// ---------------------------------------------------------------------------------------------------------------
// The member table

struct OpponentTable {
  std::string id;  // "Orvano"...
  double vidaTotal = 50;
  double kickForwardSpeed = 50;
  Box neutralBody{0, 0, 48, 107};  // set by checkNextAction and jump
  bool neutralBodyOnCheck = true;  // checkNextAction sets it
  bool hasJump = true;
  bool recoveryMirrors = true;     // recoveryStatus asks the fight screen to turn both fighters
  bool standsUpAtOnce = false;     // recoveryStatus from the floor stands up also while the behaviour runs
  bool airRecoveryStands = false;  // recoveryStatus in the air gives Stand (Kranzer)
  bool launchClosesAttack = false;
  bool jumpSetsForward = false;      // Tarvil's jump always leans forward
  bool specialNeedsNeutral = false;  // Kedorb's forward jump: roll needs stun false, jumps only from the ground poses
  std::vector<ClipSpec> clips;       // in build order; Stand first
  std::vector<OutcomeRow> outcomes;
  ProjectileRule projectile = ProjectileRule::Nothing;
  bool projectileFlap = false;  // the dove's flap when it hits
  Behaviour behaviour;
};

const OpponentTable& orvanoTable();
const OpponentTable& tarvilTable();
const OpponentTable& danKorvelTable();
const OpponentTable& kranzerTable();
const OpponentTable& nefiraTable();
const OpponentTable& br0dekTable();
const OpponentTable& kedorbTable();

// ---------------------------------------------------------------------------------------------------------------

class Opponent : public ZoderivOpponent {
 public:
  Opponent(Services& services, FightState& fight, const OpponentTable& table);

  const OpponentTable& table() const { return table_; }
  const std::string& id() const { return table_.id; }

  double xSpeed = 175;
  double kickForwardSpeed = 50;
  bool levantandose = false;
  bool attackAnimIsDone = false;
  int moneyThrowNum = 0;  // the throws of the last money contact
  int guardsTaken = 0;    // guards the decision step has taken this fight

  // Builds the boxes and clips and takes the carried meter; runs once, when the opponent joins the stage.
  virtual void createcharacterArts();
  bool built() const { return built_; }

  void changecharacterAnim(ZoderivAnimation animation, bool legsAnim = false) override;
  void checkNextAction(bool recovery) override;
  bool canMirror() const override;
  void recoveryStatus() override;
  void jump() override;
  void launch(AirState state) override;
  void pauseChar() override;
  void unPauseChar() override;
  bool specialAction(ZoderivAnimation action, double posibility) override;
  // The forward jump of the behaviour ("jumpFw").
  bool specialJumpForward(double posibility);

  HitOutcome calculateConsecuences(AirState heroStateJumping, ZoderivAnimation heroAnim, bool fireballHit,
                                   double heroX) override;
  bool calculateAI(double heroX, double heroY, ZoderivAnimation heroAnim, AirState heroJumpState, double enemyX,
                   double enemyY, double frame, int heroAnimationFrame) override;

  // Round half up, also below zero: the rounding of every roll and of the walking steps.
  static double roundHalf(double value) { return std::floor(value + 0.5); }
  // A roll on P: round(random x P) is 0; -1 never.
  bool roll(double p);
  // The frame the clip of an animation stands on (0 when the opponent has none).
  int clipFrame(ZoderivAnimation animation) const;
  void moveForward(double units) { x += static_cast<float>(units * scaleX); }

  // Helpers of the frame actions.
  void voice(std::string_view key);
  void effect(std::string_view sound);
  void showProjectile();
  void dashSmoke(double dx, bool behind);
  double now() const;
  // The hero's animation at this moment (while no hero is on stage, the one the last decision step saw).
  ZoderivAnimation heroAnimNow() const;
  // The HUD's opponent super face slides in.
  void showSuperFace();
  // The self-shot: the HUD's life bar of the opponent empties and its perfect mark goes.
  void emptyLifeBar();
  FightState& fight() { return fight_; }
  Services& services() { return s_; }
  engine::Dice& dice();

 protected:
  void setStage(engine::Stage* stage) override;
  // The decision step's pieces, in order, for the members that run their own step.
  AiStep beginStep(double heroX, double heroY, ZoderivAnimation heroAnim, double enemyX, double enemyY, double dt,
                   int heroFrame);
  void runIdle(AiStep& step);
  void walk(const AiStep& step);
  // The Super's start, the same for every member: the meter spent, the freeze, the super face and the power-up.
  void startSuper();
  // The six animations from which a move may start.
  static bool groundPose(ZoderivAnimation anim);
  // The attack of a slot (1 to 3) or the Super (4).
  bool tryAttack(int slot, AiStep& step);

  const OpponentTable& table_;

 private:
  void buildClip(const ClipSpec& spec);
  HitOutcome projectileOutcome(AirState heroStateJumping, ZoderivAnimation heroAnim, bool& decided);
  bool built_ = false;
  ZoderivAnimation lastHeroAnim_ = ZoderivAnimation::Stand;
};

// The guard and counter values every member shares.
void neutralGuards(AiStep& step);

}  // namespace brodek
