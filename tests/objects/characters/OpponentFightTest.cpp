// Long fights against a scripted hero, on a small fight loop of the test's own (arcs and landings, the super
// freeze, pushes, facing, the hero's blows and the opponent's own), with a fixed seed: each opponent uses every
// one of his moves, never stalls, on the easy level never guards, and comes for a hero who only stands there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "objects/characters/OpponentRig.hpp"

namespace brodek {
namespace {

using A = ZoderivAnimation;

struct Hero {
  double x = 100, y = 210;
  A anim = A::Stand;
  int steps = 0;      // in the current animation
  int length = 60;    // steps it lasts
  double jumpT = -1;  // seconds into an arc, -1 on the ground
  bool airborne() const { return jumpT >= 0; }
  int frame() const { return steps / 3; }
};

struct Report {
  std::set<A> moves;
  int attacksStarted = 0;
  int longestBusy = 0;        // steps in a row busy with a move of his own
  int longestIdleWindow = 0;  // steps in a row without starting an attack
  int guards = 0;
  bool leftArena = false;
  int firstHeroHit = -1;  // step at which the opponent first reached the hero, -1 never
  int heroHits = 0;
};

class MiniFight {
 public:
  MiniFight(std::string_view id, double d, unsigned seed) : rng_(seed) {
    rig.config.dificulty = d;
    rig.config.currentGameMode = GameMode::Training;
    rig.config.entrenamientoAI = true;
    rig.framework.dice().reseed(seed);
    o = rig.make(id);
  }

  Report run(int steps) {
    Report r;
    int busy = 0, sinceAttack = 0;
    for (int i = 0; i < steps; ++i) {
      stepOnce(r);
      if (heroWasHit_ && r.firstHeroHit < 0) r.firstHeroHit = i;
      if (heroWasHit_) ++r.heroHits, heroWasHit_ = false;
      bool ownMove = o->stun && o->currentAnimation != A::Hit && o->currentAnimation != A::Launch &&
                     o->currentAnimation != A::Suelo;
      busy = ownMove ? busy + 1 : 0;
      r.longestBusy = std::max(r.longestBusy, busy);
      sinceAttack = startedNow_ ? 0 : sinceAttack + 1;
      r.longestIdleWindow = std::max(r.longestIdleWindow, sinceAttack);
      if (o->x < -61 || o->x > 411 || std::isnan(o->x)) r.leftArena = true;
    }
    r.guards = o->guardsTaken;
    return r;
  }

  testing::OpponentRig rig;
  std::shared_ptr<Opponent> o;
  bool heroStandsStill = false;  // the hero never moves; he only reels from the blows he takes

 private:
  bool neutralHero() const {
    return hero_.anim == A::Stand || hero_.anim == A::Walk || hero_.anim == A::WalkBack || hero_.anim == A::Crouch ||
           hero_.anim == A::Jump || hero_.anim == A::Block || hero_.anim == A::CrouchBlock;
  }

  void heroTo(A anim, int length, bool jumps = false) {
    hero_.anim = anim;
    hero_.steps = 0;
    hero_.length = length;
    if (jumps && !hero_.airborne()) hero_.jumpT = 0;
  }

  // The hero's next wish once the last is over.
  void heroScript() {
    if (++hero_.steps < hero_.length) return;
    if (hero_.anim == A::Launch) return heroTo(A::Suelo, 40);
    if (heroStandsStill) return heroTo(A::Stand, 60);
    std::uniform_int_distribution<int> pick(0, 11);
    switch (pick(rng_)) {
      case 0:
      case 1:
        return heroTo(A::Walk, 40);
      case 2:
        return heroTo(A::WalkBack, 50);
      case 3:
        return heroTo(A::Crouch, 40);
      case 4:
        return heroTo(A::CrouchKick, 20);
      case 5:
      case 6:
        return heroTo(A::Slap, 30);
      case 7:
        return heroTo(A::JumpKick, 50, true);
      case 8:
        return heroTo(A::Jump, 50, true);
      case 9:
        return heroTo(A::DobleO, 40);
      case 10:
        return heroTo(A::CrouchBlock, 30);
      default:
        return heroTo(A::Stand, 40);
    }
  }

  void heroMoves() {
    double toward = o->x > hero_.x ? 1 : -1;
    if (hero_.anim == A::Walk) hero_.x += 3 * toward;
    if (hero_.anim == A::WalkBack) hero_.x -= 3 * toward;
    if (hero_.airborne()) {
      hero_.jumpT += engine::Clock::stepSeconds;
      double height = 400 * hero_.jumpT - 425 * hero_.jumpT * hero_.jumpT;
      if (height <= 0) {
        hero_.jumpT = -1;
        hero_.y = 210;
        if (hero_.anim == A::Jump || hero_.anim == A::JumpKick) heroTo(A::Stand, 20);
      } else {
        hero_.y = 210 - height;
      }
    }
    hero_.x = std::clamp(hero_.x, 20.0, 364.0);
  }

  void opponentHitsHero() {
    Box body{0, 0, 40, 100};
    double facing = o->x > hero_.x ? 1 : -1;
    bool touch = touches(o->placedHitBox(), placeBox(body, hero_.x, hero_.y, facing));
    if (!touch || o->hitNumber == lastWindow_) return;
    lastWindow_ = o->hitNumber;
    react(o->calculateConsecuences(hero_.airborne() ? AirState::Up : AirState::Ground, hero_.anim, false, hero_.x));
  }

  void react(HitOutcome word) {
    heroWasHit_ = true;
    if (o->currentAnimation != A::Super) o->superPoints += rig.fight.dmg;
    switch (word) {
      case HitOutcome::Hit:
        return heroTo(A::Hit, 30);
      case HitOutcome::LaunchF:
      case HitOutcome::LaunchU:
      case HitOutcome::LaunchLow:
        return heroTo(A::Launch, 60, true);
      case HitOutcome::Money:
        return heroTo(A::LanzandoMoney, 60);
      case HitOutcome::Follado:
        return heroTo(A::Follado, 60);
      default:
        return;
    }
  }

  // The stage's projectile, in short: each one reaches the hero once in a while.
  void projectiles() {
    FightState& f = rig.fight;
    if (f.fireballHitBox->y == 140) {  // the claw strikes
      react(o->calculateConsecuences(AirState::Ground, hero_.anim, true, hero_.x));
      f.fireballHitBox->y = 1000;
    }
    if (!f.fireballMC->visible) return;
    if (o->id() == "Nefira") {
      if (o->superThrowCount > 0 && ++projectileSteps_ % 40 == 0) {
        o->superThrowCount -= 1;
        react(o->calculateConsecuences(AirState::Ground, hero_.anim, true, hero_.x));
        if (o->superThrowCount == 0) o->superThrowCount = -1;
      }
      return;
    }
    if (++projectileSteps_ >= 30) {
      f.fireballMC->y = 30;
      // Kranzer's gas hangs where he let it go, 80 in front of him, at most 50 wide; the others find the hero.
      bool reaches = o->id() != "Kranzer" || std::abs(o->x + 80 * o->scaleX - hero_.x) < 25 + 20;
      if (reaches) react(o->calculateConsecuences(AirState::Ground, hero_.anim, true, hero_.x));
      f.fireballMC->visible = false;
      f.fireballMC->y = 1000;
      projectileSteps_ = 0;
    }
  }

  void arc() {
    if (!o->airborne()) return;
    double t = (rig.now() - o->timerJump) / 1000;
    o->jumpElapsedTime = t;
    o->posY = o->posicionOrigenJump - 9 - (o->jumpSpeed * t - 425 * t * t);
    o->y = static_cast<float>(std::floor(o->posY + 0.5));
    double v = 175.0 / 60;
    switch (o->stateJumping) {
      case AirState::Left:
        o->x -= static_cast<float>(v);
        break;
      case AirState::Right:
        o->x += static_cast<float>(v);
        break;
      case AirState::SlowLeft:
        o->x -= static_cast<float>(v / 3);
        break;
      case AirState::SlowRight:
        o->x += static_cast<float>(v / 3);
        break;
      default:
        break;
    }
    if (o->posY < 210) return;
    o->y = 210, o->posY = 210, o->posicionOrigenJump = 210;
    o->jumpSpeed = o->jumpForce;
    o->stateJumping = AirState::Ground;
    switch (o->currentAnimation) {
      case A::Launch:
      case A::Hit:
        o->changecharacterAnim(A::Suelo);
        break;
      case A::Jump:
        o->stun = false;
        o->setHitBox(0, 0, 0, 0);
        o->changecharacterAnim(rig.fight.AI ? A::Crouch : A::Stand);
        break;
      case A::HostiaAir:
        o->setHitBox(0, 0, 0, 0);
        o->stun = false;
        if (o->id() == "Nefira") {
          o->changecharacterAnim(A::Suelo);
          o->characterArt(A::Suelo)->setCurrentFrame(3);
        } else {
          o->changecharacterAnim(A::Crouch);
        }
        break;
      case A::Hostia:
        if (o->id() == "Orvano") {
          o->characterArt(A::Hostia)->setCurrentFrame(10);
          o->setHitBox(0, 0, 0, 0);
        } else {
          o->stun = false;
        }
        break;
      default:
        o->stun = false;
        break;
    }
  }

  // The hero lands a slap or a kick now and then.
  void heroHitsOpponent() {
    bool swing = (hero_.anim == A::Slap && hero_.steps == 12) || (hero_.anim == A::JumpKick && hero_.steps == 6) ||
                 (hero_.anim == A::CrouchKick && hero_.steps == 6);
    if (!swing || std::abs(hero_.x - o->x) > 70 || o->hurtBox1.closed()) return;
    if (o->currentAnimation == A::WalkBack || o->currentAnimation == A::Block ||
        (o->currentAnimation == A::CrouchBlock && hero_.anim != A::JumpKick)) {
      if (o->currentAnimation == A::WalkBack) o->changecharacterAnim(A::Block);
      return;
    }
    o->setHitBox(0, 0, 0, 0);
    o->vida -= 4;
    o->superPoints += 4 / 1.8;
    if (o->vida <= 0) o->vida = o->vidaTotal;  // training refills
    if (++heroHits_ % 4 == 0 || o->airborne()) {
      if (!o->airborne()) o->y = 200;
      o->launch(hero_.x < o->x ? AirState::Right : AirState::Left);
    } else {
      o->changecharacterAnim(A::Hit);
    }
  }

  void stepOnce(Report& r) {
    FightState& f = rig.fight;
    startedNow_ = false;
    if (f.goPause) {
      f.goPause = false;
      f.pause = true;
      f.AI = false;
      freeze_ = 75;
    }
    if (freeze_ > 0 && --freeze_ == 0) {
      f.pause = false;
      f.AI = !f.enemyKO;
    }
    if (freeze_ == 0) {
      heroScript();
      heroMoves();
      opponentHitsHero();
      projectiles();
      heroHitsOpponent();
    }
    arc();
    if (neutralHero() && o->currentAnimation == A::Block) o->changecharacterAnim(A::WalkBack);
    if (f.AI) {
      bool started = o->calculateAI(hero_.x, hero_.y, hero_.anim, hero_.airborne() ? AirState::Up : AirState::Ground,
                                    o->x, o->y, engine::Clock::stepSeconds, hero_.frame());
      if (started) ++r.attacksStarted, startedNow_ = true;
    }
    if (std::abs(o->x - hero_.x) < o->anchura && !o->airborne() && !hero_.airborne()) {
      double mid = (o->x + hero_.x) / 2;
      double side = o->x >= hero_.x ? 1 : -1;
      o->x = static_cast<float>(mid + 20 * side);
      hero_.x = mid - 20 * side;
    }
    if (o->canMirror()) {
      float facing = hero_.x < o->x ? -1.f : 1.f;
      if (facing != o->scaleX) {
        if (o->currentAnimation == A::Walk) o->changecharacterAnim(A::WalkBack);
        o->scaleX = facing;
      }
    }
    o->x = std::clamp(o->x, -60.f, 410.f);
    o->superPoints += 0.2;
    rig.step();
    r.moves.insert(o->currentAnimation);
  }

  std::mt19937 rng_;
  Hero hero_;
  double lastWindow_ = -1;
  int freeze_ = 0;
  int heroHits_ = 0;
  int projectileSteps_ = 0;
  bool startedNow_ = false;
  bool heroWasHit_ = false;
};

struct Cast {
  const char* id;
  std::set<A> moves;
};

const Cast kCast[] = {
    {"Orvano", {A::PalomaLaunch, A::Hostia, A::HostiaBaja, A::Super}},
    {"Tarvil", {A::Hostia, A::Latigazo, A::Super}},
    {"DanKorvel", {A::Movil, A::Hostia, A::HostiaAir, A::Uppercut, A::Super}},
    {"Kranzer", {A::Heil, A::Kicks, A::Gas, A::Super}},
    {"Nefira", {A::Hostia, A::HostiaAir, A::Uppercut, A::Patada, A::Super}},
    {"Br0dek", {A::Hostia, A::HostiaAir, A::Uppercut, A::Patada, A::Super}},
    {"Kedorb", {A::Hostia, A::HostiaAir, A::Uppercut, A::Patada, A::Super}},
};

constexpr int kMinutes = 60 * 60;

void expectALivelyFight(const Cast& c, const Report& r, int minutes) {
  for (A move : c.moves) EXPECT_TRUE(r.moves.count(move)) << c.id << " never used " << animationName(move);
  EXPECT_LT(r.longestBusy, 6 * 60) << c.id << " stuck in a move";
  EXPECT_LT(r.longestIdleWindow, 40 * 60) << c.id << " stopped attacking";
  EXPECT_GT(r.attacksStarted, 10 * minutes) << c.id;
  EXPECT_FALSE(r.leftArena) << c.id;
}

TEST(OpponentFight, OnTheHardLevelEveryOpponentUsesEveryMoveAndNeverStalls) {
  for (const Cast& c : kCast) {
    MiniFight fight(c.id, 1.2, 2027);
    Report r = fight.run(10 * kMinutes);
    expectALivelyFight(c, r, 10);
    if (std::string_view(c.id) != "Tarvil") {
      EXPECT_GT(r.guards, 0) << c.id << " guards on the hard level";
    }
  }
}

TEST(OpponentFight, OnTheEasyLevelNobodyEverGuards) {
  for (const Cast& c : kCast) {
    MiniFight fight(c.id, 3.01, 41);
    Report r = fight.run(10 * kMinutes);
    expectALivelyFight(c, r, 10);
    EXPECT_EQ(r.guards, 0) << c.id;
  }
}

// A hero who never moves is still fought, on both levels. Kranzer on the easy level walks back far more than he
// walks on (a walk lasts about 4 steps and most often turns into a walk back, which lasts about 30), so he waits at
// 310 from the hero and comes in only with his travelling kicks, mostly from a crouch guard's counter: a minute or
// two on average and now and then several, which is his easy level and no stall. Calm, unhurt Tarvil never attacks
// (his own tests) and is left out.
TEST(OpponentFight, AHeroWhoStandsStillIsReachedByEveryOpponentThatFights) {
  for (const Cast& c : kCast) {
    const std::string_view id = c.id;
    if (id == "Tarvil") continue;
    for (double d : {3.01, 1.2}) {
      double total = 0;
      for (unsigned seed = 1; seed <= 8; ++seed) {
        MiniFight fight(c.id, d, seed);
        fight.heroStandsStill = true;
        Report r = fight.run(15 * kMinutes);
        ASSERT_GE(r.firstHeroHit, 0) << c.id << " at " << d << " never reached the hero, seed " << seed;
        if (id != "Kranzer") {
          EXPECT_LT(r.firstHeroHit, 30 * 60) << c.id << " at " << d << ", seed " << seed;
        }
        EXPECT_GT(r.heroHits, 20) << c.id << " at " << d << " gave up after reaching him, seed " << seed;
        EXPECT_FALSE(r.leftArena) << c.id;
        total += r.firstHeroHit;
      }
      if (id == "Kranzer" && d > 3) {
        EXPECT_GT(total / 8, 30 * 60) << "the easy Kranzer takes his time";
      }
    }
  }
}

TEST(OpponentFight, APassiveTrainingOpponentOnlyGetsUp) {
  testing::OpponentRig rig;
  rig.config.dificulty = 5;
  auto o = rig.make("Br0dek");
  o->changecharacterAnim(A::Suelo);
  double x = o->x;
  bool stood = false;
  for (int i = 0; i < 20 * 60; ++i) {
    o->stun = true;  // the fight holds a passive opponent busy before each step
    EXPECT_FALSE(o->calculateAI(100, 210, A::Slap, AirState::Ground, o->x, o->y, 1.0 / 60, 4));
    rig.step();
    stood = stood || o->currentAnimation == A::Stand;
  }
  EXPECT_TRUE(stood) << "the wake-up still lifts him";
  EXPECT_EQ(o->currentAnimation, A::Stand);
  EXPECT_EQ(o->x, x);
  EXPECT_EQ(o->guardsTaken, 0);
}

}  // namespace
}  // namespace brodek
