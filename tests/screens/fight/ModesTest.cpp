#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Modes = FightFixture;

// Training refills the hero 0.2 a frame up to his maximum and holds the opponent stunned while it is passive.
TEST_F(Modes, TrainingRefillsTheHeroAndHoldsAPassiveOpponent) {
  config().entrenamientoAI = false;
  startFight(3, GameMode::Training);
  stepUntil([&] { return fight().AI; }, 5);
  hero().vida = hero().vidaTotal - 0.1;
  step();
  EXPECT_NEAR(hero().vida, hero().vidaTotal + 0.1, 1e-9);
  step();
  EXPECT_EQ(hero().vida, hero().vidaTotal);
  seconds(2);
  EXPECT_TRUE(enemy().stun);
  EXPECT_EQ(enemy().currentAnimation, A::Stand);
}

// In training a finished combo refills the opponent's bar when its counter times out; a running one waits 2.1 s.
TEST_F(Modes, TrainingRefillsTheOpponentOnlyAfterTheCombo) {
  config().entrenamientoAI = false;
  startFight(3, GameMode::Training);
  stepUntil([&] { return fight().AI; }, 5);
  enemy().vida = 20;
  fight().comboHero = 3;
  screen().comboTime = now();
  seconds(2.1);
  EXPECT_EQ(enemy().vida, 20);
  EXPECT_GT(*screen().comboTime, now());
  fight().comboHero = 0;
  seconds(2.2);
  EXPECT_EQ(enemy().vida, enemy().vidaTotal);
}

// From mastery fight 15 on every round second costs 0.3 + (N - 13) / 6 of the hero's life.
TEST_F(Modes, LateMasteryFightsDrainTheHeroEachSecond) {
  config().stageMaestriaNum = 20;
  config().maestriasSeleccionadas = {0, 0, 0};
  startQuietFight(3, GameMode::Mastery);
  const double life = hero().vida = 100;
  const double second = fight().segundosAnteriorTiempo;
  stepUntil([&] { return fight().segundosAnteriorTiempo != second; }, 2);
  EXPECT_NEAR(life - hero().vida, 0.3 + 7 / 6.0, 1e-9);
}

}  // namespace
}  // namespace brodek::testing
