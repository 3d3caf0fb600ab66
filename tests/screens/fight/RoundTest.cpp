#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Rounds = FightFixture;

// A story round won by a punch: the opponent falls, the round counts and, 5.5 s on, the next round is built.
TEST_F(Rounds, APunchThatEmptiesTheBarWinsTheRoundAndTheNextOneFollows) {
  startQuietFight(3);
  place(100, 160);
  enemy().vida = 0.2;
  const int points = config().totalPoints;
  tap(key::Punch);
  ASSERT_TRUE(stepUntil([&] { return fight().enemyKO; }, 1));
  EXPECT_FALSE(fight().AI);
  EXPECT_EQ(config().roundWins, 2);
  EXPECT_GT(config().totalPoints, points);
  InGame* first = &screen();
  ASSERT_TRUE(stepUntil(
      [&] {
        turnTalk();
        return game().InGameScreen != first && game().InGameScreen;
      },
      30));
}

// A round lost: the opponent's hit empties the hero's bar, he is launched away and stays down.
TEST_F(Rounds, AHitThatEmptiesTheHerosBarLosesTheRound) {
  startQuietFight(3);
  place(100, 130);
  hero().vida = 0.5;
  enemy().changecharacterAnim(A::Hit, false);  // a plain "Hit" word
  hero().setHurtBox(0, 0, 60, 100);
  enemy().setHitBox(20, -50, 60, 60);
  step();
  EXPECT_EQ(hero().currentAnimation, A::Launch);
  EXPECT_TRUE(fight().heroKO);
  EXPECT_EQ(config().roundLoses, 1);
  ASSERT_TRUE(stepUntil([&] { return hero().currentAnimation == A::Suelo; }, 3));
  seconds(2);
  EXPECT_EQ(hero().currentAnimation, A::Suelo);
}

}  // namespace
}  // namespace brodek::testing
