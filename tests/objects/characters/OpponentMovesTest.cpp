// Every opponent's moves: what each does to a hero standing, guarding in each way, in the air and far away; and
// when each move opens and shuts its attack windows and when it ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/characters/OpponentRig.hpp"

namespace brodek {
namespace {

using A = ZoderivAnimation;

// One letter per outcome word: H Hit, F LaunchF, U LaunchU, L LaunchLow, M Money, B Blocked.
char letter(HitOutcome o) {
  switch (o) {
    case HitOutcome::Hit:
      return 'H';
    case HitOutcome::LaunchF:
      return 'F';
    case HitOutcome::LaunchU:
      return 'U';
    case HitOutcome::LaunchLow:
      return 'L';
    case HitOutcome::Money:
      return 'M';
    case HitOutcome::Blocked:
      return 'B';
    // A word outside the six becomes a question mark, which none of the rows contains, so it shows
    // up as a mismatch in the compared string.
    default:
      return '?';
  }
}

// A row holds the six outcomes as one string and two pairs of numbers, one for blocked contacts
// and one for everything else. Br0dek's Super at frame 6 reads FBBBFF, 28, 28, true, 7, 14: heroes
// 0, 4 and 5 get LaunchF with 28 damage and 28 knockback, heroes 1 to 3 block and take 7 and 14.
struct MoveRow {
  const char* opponent;
  A move;
  int frame;  // the move's clip stands at this frame when it touches
  // The hero standing 60 away, walking back, blocking, crouch-blocking, standing in the air, standing 150 away.
  const char* words;
  double dmg, knockback;
  bool strong;  // for an unblocked contact
  double dmgBlocked, knockbackBlocked;
};

// The guard table of the whole cast.
const MoveRow kMoves[] = {
    {"Orvano", A::HostiaBaja, 4, "UBBBFF", 10, 10, true, 10, 10},
    {"Orvano", A::Hostia, 4, "FBBFFF", 12, 20, true, 12, 20},
    {"Orvano", A::PalomaLaunch, 1, "HBBBHH", 2, 3, false, 2, 3},
    {"Orvano", A::Super, 5, "HBBBHH", 2.3, 3, false, 2.3, 3},
    {"Orvano", A::Super, 19, "FBBBFF", 2.3, 4, false, 2.3, 3},
    {"Tarvil", A::Hostia, 2, "HBBBFH", 3, 6, false, 3, 6},
    {"Tarvil", A::Latigazo, 5, "FBBBFF", 10, 20, true, 10, 20},
    {"DanKorvel", A::Uppercut, 2, "UBBBFF", 12, 20, true, 12, 20},
    {"DanKorvel", A::Hostia, 2, "HBBBFH", 6, 12, false, 6, 12},
    {"DanKorvel", A::HostiaAir, 3, "HBBHHH", 6, 12, false, 6, 12},
    {"DanKorvel", A::Movil, 6, "MMMMMM", 0, 13, false, 0, 13},
    {"DanKorvel", A::Super, 10, "MMMMMM", 0, 13, false, 0, 13},
    {"Kranzer", A::Heil, 1, "UBBBFU", 10, 10, true, 10, 10},
    {"Kranzer", A::Heil, 3, "HBBBHH", 10, 10, true, 10, 10},
    {"Kranzer", A::Kicks, 1, "HBBBFH", 5, 10, false, 5, 10},
    {"Kranzer", A::Gas, 1, "HHHBFH", 1, 0.5, false, 1, 0.5},
    {"Nefira", A::Uppercut, 1, "UBBBFF", 8, 26, true, 8, 26},
    {"Nefira", A::Hostia, 2, "HBBBFH", 7, 12, false, 7, 12},
    {"Nefira", A::HostiaAir, 3, "FBBFFF", 8, 12, false, 8, 12},
    {"Nefira", A::Patada, 2, "LLLBLL", 8, 20, true, 8, 10},
    {"Br0dek", A::Uppercut, 1, "UBBBFF", 8, 26, true, 8, 26},
    {"Br0dek", A::Hostia, 2, "HBBBFH", 5.5, 12, false, 5.5, 12},
    {"Br0dek", A::HostiaAir, 3, "FBBFFF", 5.5, 12, false, 5.5, 12},
    {"Br0dek", A::Patada, 2, "LLLBLL", 8, 20, true, 8, 10},
    {"Br0dek", A::Super, 6, "FBBBFF", 28, 28, true, 7, 14},
    {"Kedorb", A::Uppercut, 1, "UBBBFF", 10, 26, true, 10, 26},
    {"Kedorb", A::HostiaAir, 1, "FBBFFF", 10, 9, true, 10, 9},
    {"Kedorb", A::Patada, 2, "HHHBHH", 7, 15, false, 7, 15},
    {"Kedorb", A::Super, 9, "UBBBUU", 4, 6, true, 4, 6},
    {"Kedorb", A::Super, 11, "FBBBFF", 4, 6, true, 4, 6},
};

TEST(OpponentMoves, EveryMoveAgainstEveryGuardGivesItsWordDamageAndPush) {
  for (const MoveRow& row : kMoves) {
    testing::OpponentRig rig;
    auto o = rig.make(row.opponent);
    o->changecharacterAnim(row.move);
    // The frame is set after the change of animation, since a change restarts the clip at frame 0.
    // The outcome depends on it: Orvano's Super gives H to a standing hero at frame 5 and F at
    // frame 19.
    o->characterArt(row.move)->setCurrentFrame(row.frame);
    struct Hero {
      A anim;
      AirState air;
      double x;
    };
    // The order must match the letters of words. The rig puts the opponent at 284, so 224 is 60
    // away and 134 is 150 away.
    const Hero heroes[] = {{A::Stand, AirState::Ground, 224}, {A::WalkBack, AirState::Ground, 224},
                           {A::Block, AirState::Ground, 224}, {A::CrouchBlock, AirState::Ground, 224},
                           {A::Jump, AirState::Right, 224},   {A::Stand, AirState::Ground, 134}};
    std::string words;
    for (int i = 0; i < 6; ++i) {
      // Loading the opposite of the expected value makes the check below fail unless the call
      // itself writes the flag; otherwise a move that left it alone could pass on an earlier
      // hero's value.
      rig.fight.strongPunch = !row.strong;  // whatever the last exchange left
      HitOutcome word = o->calculateConsecuences(heroes[i].air, heroes[i].anim, false, heroes[i].x);
      words += letter(word);
      std::string where = std::string(row.opponent) + " " + std::string(animationName(row.move)) + " frame " +
                          std::to_string(row.frame) + " against hero " + std::to_string(i);
      if (word == HitOutcome::Blocked) {
        EXPECT_DOUBLE_EQ(rig.fight.dmg, row.dmgBlocked) << where;
        EXPECT_DOUBLE_EQ(rig.fight.knockback, row.knockbackBlocked) << where;
      } else {
        EXPECT_DOUBLE_EQ(rig.fight.dmg, row.dmg) << where;
        EXPECT_DOUBLE_EQ(rig.fight.knockback, row.knockback) << where;
        EXPECT_EQ(rig.fight.strongPunch, row.strong) << where << ": fixed, never the last exchange's";
      }
    }
    EXPECT_EQ(words, row.words) << row.opponent << " " << animationName(row.move) << " frame " << row.frame;
  }
}

TEST(OpponentMoves, UppercutsLaunchUpToAHundredUnitsAndAwayBeyond) {
  // Distance is measured from 284: 184 is exactly 100 away and still gives LaunchU, 183 is 101
  // away and gives LaunchF. Kranzer's Heil is not in this list, as its row at frame 1 still reads
  // U at 150.
  for (const char* id : {"Orvano", "DanKorvel", "Nefira", "Br0dek", "Kedorb"}) {
    testing::OpponentRig rig;
    auto o = rig.make(id);
    // Orvano launches with HostiaBaja. The string_view makes the comparison go by text; two plain
    // char pointers would be compared by address.
    A move = std::string_view(id) == "Orvano" ? A::HostiaBaja : A::Uppercut;
    o->changecharacterAnim(move);
    EXPECT_EQ(o->calculateConsecuences(AirState::Ground, A::Stand, false, 184), HitOutcome::LaunchU) << id;
    EXPECT_EQ(o->calculateConsecuences(AirState::Ground, A::Stand, false, 183), HitOutcome::LaunchF) << id;
  }
}

TEST(OpponentMoves, MoneyContactsSetTheThrowsTheHeroMakes) {
  testing::OpponentRig rig;
  auto o = rig.make("DanKorvel");
  o->changecharacterAnim(A::Movil);
  EXPECT_EQ(o->calculateConsecuences(AirState::Ground, A::CrouchBlock, false, 224), HitOutcome::Money);
  EXPECT_EQ(o->moneyThrowNum, 5);
  o->changecharacterAnim(A::Super);
  o->calculateConsecuences(AirState::Ground, A::Block, false, 224);
  EXPECT_EQ(o->moneyThrowNum, 11);
}

TEST(OpponentMoves, ATouchOutsideEveryMoveIsALightHitOfItsOwn) {
  testing::OpponentRig rig;
  auto o = rig.make("Nefira");
  // These differ from the expected 2, 3 and false, so leftovers of an earlier exchange cannot pass
  // for the result.
  rig.fight.dmg = 40, rig.fight.knockback = 40, rig.fight.strongPunch = true;
  EXPECT_EQ(o->calculateConsecuences(AirState::Ground, A::Block, false, 224), HitOutcome::Hit);
  EXPECT_DOUBLE_EQ(rig.fight.dmg, 2);
  EXPECT_DOUBLE_EQ(rig.fight.knockback, 3);
  EXPECT_FALSE(rig.fight.strongPunch);
}

TEST(OpponentMoves, ProjectilesAnswerByTheirOwnRules) {
  struct Case {
    const char* opponent;
    A hero;
    AirState air;
    HitOutcome word;
    double dmg;
    double windowsOpened;  // hitNumber grows
  };
  // Guards split the three: Kranzer's and Nefira's projectiles hit through Block, while Kedorb's
  // is stopped by CrouchBlock, though it costs the same 6 damage as an unblocked hit.
  const Case cases[] = {
      {"Kranzer", A::Block, AirState::Ground, HitOutcome::Hit, 0.8, 0},
      {"Kranzer", A::Jump, AirState::Up, HitOutcome::LaunchF, 0.8, 0},
      {"Nefira", A::Block, AirState::Ground, HitOutcome::Hit, 4, 1},
      {"Kedorb", A::CrouchBlock, AirState::Ground, HitOutcome::Blocked, 6, 1},
      {"Kedorb", A::Stand, AirState::Ground, HitOutcome::Hit, 6, 1},
  };
  for (const Case& c : cases) {
    testing::OpponentRig rig;
    auto o = rig.make(c.opponent);
    // Building already raises hitNumber, so the growth is measured from here and not from zero.
    double before = o->hitNumber;
    EXPECT_EQ(o->calculateConsecuences(c.air, c.hero, true, 224), c.word) << c.opponent;
    EXPECT_DOUBLE_EQ(rig.fight.dmg, c.dmg) << c.opponent;
    EXPECT_DOUBLE_EQ(rig.fight.knockback, 0) << c.opponent;
    EXPECT_DOUBLE_EQ(o->hitNumber - before, c.windowsOpened) << c.opponent;
  }
}

TEST(OpponentMoves, TheDovePecksOnceAndThenOnlyStings) {
  testing::OpponentRig rig;
  auto o = rig.make("Orvano");
  // The rig parks clip and box at 1000, the very value expected after the peck. Without these two
  // lines the parking checks would pass with nothing moved.
  rig.projectileClip->y = 30;  // flying
  rig.projectileBox->y = 60;
  EXPECT_EQ(o->calculateConsecuences(AirState::Ground, A::Block, true, 224), HitOutcome::Follado);
  EXPECT_DOUBLE_EQ(rig.fight.dmg, 5);
  EXPECT_FLOAT_EQ(rig.projectileClip->y, 1000) << "the dove parks";
  EXPECT_FLOAT_EQ(rig.projectileBox->y, 1000);
  // Now the hero is in Follado and the dove is parked. The word is None, yet the damage is still
  // rewritten, from 5 to 2.
  EXPECT_EQ(o->calculateConsecuences(AirState::Ground, A::Follado, true, 224), HitOutcome::None);
  EXPECT_DOUBLE_EQ(rig.fight.dmg, 2);
}

// ---------------------------------------------------------------------------------------------------------------
// Timings

struct Window {
  double open, shut;
};
// An empty window list is a claim too: Kranzer's Super, for one, must run its 2.3 seconds without
// opening the attack box.
struct Timing {
  const char* opponent;
  A move;
  std::vector<Window> windows;
  double end;  // the move frees him or gives way to another animation
};

const Timing kTimings[] = {
    {"Orvano", A::Hostia, {{0.25, 0.40}}, 0.80},
    {"Orvano", A::HostiaBaja, {{1.0 / 17, 6.0 / 17}}, 0.8118},
    {"Orvano", A::PalomaLaunch, {{1.0 / 15, 0.3833}}, 0.6833},
    {"Orvano",
     A::Super,
     {{1.35, 1.40},
      {1.45, 1.50},
      {1.55, 1.60},
      {1.65, 1.70},
      {1.75, 1.80},
      {1.85, 1.90},
      {1.95, 2.00},
      {2.05, 2.10},
      {2.15, 2.25},
      {2.30, 2.35},
      {2.40, 2.45},
      {2.50, 2.55}},
     2.55},
    {"Tarvil",
     A::Hostia,
     {{0.25, 0.25 + 1.0 / 18},
      {0.25 + 2.0 / 18, 0.25 + 3.0 / 18},
      {0.25 + 4.0 / 18, 0.25 + 5.0 / 18},
      {0.25 + 6.0 / 18, 0.25 + 7.0 / 18}},
     0.25 + 8.0 / 18 + 0.15},
    {"Tarvil", A::Latigazo, {{4.0 / 15, 7.0 / 15}}, 11.0 / 15},
    {"Tarvil", A::Super, {}, 6 / 5.5},
    {"DanKorvel", A::Hostia, {{0.10, 0.15}}, 0.30},
    {"DanKorvel", A::Uppercut, {{0.10, 0.20}, {0.25, 0.30}}, 0.35},
    {"DanKorvel", A::Movil, {{5.0 / 18 + 0.15, 10.0 / 18 + 0.15}}, 1.5833},
    {"DanKorvel", A::Super, {{1.65, 2.05}}, 3.45},
    {"Kranzer", A::Heil, {{0.2, 7.0 / 15}, {23.0 / 30, 5.0 / 6}}, 31.0 / 30},
    {"Kranzer", A::Kicks, {{0.2, 1.0 / 3}, {8.0 / 15, 2.0 / 3}, {13.0 / 15, 1.0}}, 1.3},
    {"Kranzer", A::Gas, {{1.0 / 15, 13.0 / 30}}, 1.1},
    {"Kranzer", A::Super, {}, 2.3},
    {"Nefira", A::Hostia, {{0.10, 0.25}, {0.50, 0.55}}, 0.55},
    {"Nefira", A::Uppercut, {{1.0 / 14, 3.0 / 7}}, 9.0 / 14},
    {"Nefira", A::Patada, {{1.0 / 6, 0.3}}, 14.0 / 15},
    {"Nefira", A::Super, {}, 1.8},
    {"Br0dek",
     A::Hostia,
     {{0.05 + 1.0 / 23, 0.05 + 2.0 / 23}, {0.05 + 7.0 / 23, 0.05 + 8.0 / 23}, {0.15 + 11.0 / 23, 0.15 + 12.0 / 23}},
     0.15 + 15.0 / 23},
    {"Br0dek", A::HostiaAir, {{0.15, 0.20}, {0.40, 0.45}, {0.75, 0.80}}, 0.95},
    {"Br0dek", A::Uppercut, {{0.05, 0.15}, {0.15, 0.30}}, 0.35},
    {"Br0dek", A::Patada, {{2.0 / 15, 4.0 / 15}}, 0.4},
    {"Br0dek", A::Super, {{1.30, 1.80}}, 1.8},
    {"Kedorb", A::Hostia, {}, 0.89},
    {"Kedorb", A::HostiaAir, {{1.0 / 15, 5.0 / 15}}, 8.0 / 15},
    {"Kedorb", A::Uppercut, {{1.0 / 16, 0.33}}, 0.5725},
    {"Kedorb", A::Patada, {{1.0 / 15, 4.0 / 15}}, 0.4},
    {"Kedorb",
     A::Super,
     {{4.0 / 14 + 1.05, 5.0 / 14 + 1.05},
      {6.0 / 14 + 1.05, 7.0 / 14 + 1.05},
      {8.0 / 14 + 1.05, 9.0 / 14 + 1.05},
      {10.0 / 14 + 1.05, 11.0 / 14 + 1.05}},
     11.0 / 14 + 1.05},
};

// The clock runs in whole steps: a frame entered at t shows from the first step at or after t.
void expectAtStep(double measured, double expected, const std::string& what) {
  // A window due at 0.25 + 1/18, about 0.3056, falls between steps 18 and 19 and is seen at step
  // 19, 0.3167, inside the allowed 0.3056 to 0.3222. The 1e-6 on both sides absorbs rounding in
  // the fractions.
  EXPECT_GE(measured, expected - 1e-6) << what;
  EXPECT_LE(measured, expected + engine::Clock::stepSeconds + 1e-6) << what;
}

TEST(OpponentMoves, EveryMoveOpensItsWindowsAndEndsOnTime) {
  for (const Timing& t : kTimings) {
    testing::OpponentRig rig;
    rig.fight.AI = true;
    auto o = rig.make(t.opponent);
    // Set before the move starts because the loop takes a cleared stun as the end; left unset, the
    // first step would already count as the end.
    o->stun = true;
    o->changecharacterAnim(t.move);
    std::vector<Window> seen;
    double lastNumber = o->hitNumber;
    bool open = false;
    // Minus one stands for not ended. A move that outlasts the 360 steps keeps it and fails the
    // lower bound of its end check.
    double end = -1;
    for (int stepNo = 1; stepNo <= 6 * 60 && end < 0; ++stepNo) {
      rig.step();
      double time = stepNo * engine::Clock::stepSeconds;
      // A shut window is recognised by a new hitNumber, not by a closed box, and is looked for
      // before an open one. Br0dek's Uppercut needs that order: its first window shuts at 0.15 and
      // its second opens at 0.15, so one step must finish one entry and start another.
      if (o->hitNumber != lastNumber && open) {
        seen.back().shut = time;
        open = false;
      }
      lastNumber = o->hitNumber;
      if (!open && !o->hitBox.closed()) {
        // The shut time starts at -1, so a window whose number does not change again fails its
        // shut check.
        seen.push_back({time, -1});
        open = true;
      }
      // This comes last so that a window shutting in the step that ends the move is still
      // recorded, as in Orvano's Super, where both fall at 2.55.
      if (!o->stun || o->currentAnimation != t.move) end = time;
    }
    std::string name = std::string(t.opponent) + " " + std::string(animationName(t.move));
    // The ASSERT leaves the test on a mismatch, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(seen.size(), t.windows.size()) << name;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      expectAtStep(seen[i].open, t.windows[i].open, name + " window " + std::to_string(i) + " opens");
      expectAtStep(seen[i].shut, t.windows[i].shut, name + " window " + std::to_string(i) + " shuts");
    }
    expectAtStep(end, t.end, name + " ends");
  }
}

}  // namespace
}  // namespace brodek
