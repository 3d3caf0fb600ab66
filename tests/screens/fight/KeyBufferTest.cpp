#include <cmath>

#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using KeyBuffer = FightFixture;

// A press on a busy hero stays in the buffer as attack letter, then up or down, then forward or back.
TEST_F(KeyBuffer, CodesAreRelativeToTheFacingAndUpAndForwardWin) {
  struct Case {
    std::vector<int> held;
    bool facingRight;
    int attack;
    std::string code;
  };
  const Case cases[] = {
      {{}, true, key::Punch, "p"},
      {{key::Left}, true, key::A, "pb"},
      {{key::Left}, false, key::Punch, "pf"},
      {{key::Up, key::Down}, true, key::Kick, "ku"},
      {{key::Left, key::Right}, true, key::S, "kf"},
      {{key::Up, key::Left, key::Right}, true, key::Punch, "puf"},
      {{key::Down, key::Right}, false, key::Punch, "pdb"},
  };
  for (const Case& c : cases) {
    startQuietFight();
    place(c.facingRight ? 100 : 250, c.facingRight ? 250 : 100);
    hero().stun = true;
    for (int k : c.held) press(k);
    press(c.attack);
    step();
    EXPECT_EQ(hero().keyBuffer, c.code) << c.code;
    for (int k : c.held) release(k);
    release(c.attack);
    step();
  }
}

// A buffered code lives until the first frame more than 200 ms after its stamp, and the stamp keeps whole
// milliseconds: a press on a frame whose time has a fraction is gone one frame sooner than one on a whole millisecond.
TEST_F(KeyBuffer, ABufferedPressDecaysToTheHeldDirectionsOnceItsWholeMillisecondStampIs200MsOld) {
  startQuietFight();
  place(100, 250);
  bool sawFraction = false;
  for (int extra : {0, 1, 2}) {
    steps(extra);
    hero().stun = true;
    press(key::Punch);
    step();  // the press is handled in this step, at this time
    const double stamp = std::trunc(now());
    sawFraction |= stamp != now();
    release(key::Punch);
    press(key::Left);
    ASSERT_EQ(hero().keyBuffer, "p");
    ASSERT_TRUE(stepUntil([&] { return hero().keyBuffer != "p"; }, 1));
    EXPECT_EQ(hero().keyBuffer, "0b");
    EXPECT_GT(now() - stamp, 200) << extra;
    EXPECT_LE(now() - 1000.0 / 60 - stamp, 200) << extra;
    release(key::Left);
    step();
  }
  EXPECT_TRUE(sawFraction);
}

TEST_F(KeyBuffer, PunchRepeatsCountOnlyWithin300MsOfTheLastCountedPress) {
  startQuietFight();
  hero().stun = true;
  press(key::Punch);
  step();
  double first = fight().keyPressedP;
  seconds(0.25);
  press(key::Punch);  // a repeat within 300 ms restamps
  step();
  double second = fight().keyPressedP;
  EXPECT_GT(second, first);
  seconds(0.4);
  press(key::Punch);  // too old: ignored
  step();
  EXPECT_EQ(fight().keyPressedP, second);
}

}  // namespace
}  // namespace brodek::testing
