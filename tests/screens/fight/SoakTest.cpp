#include <random>
#include <set>

#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Soak = FightFixture;

// Random presses on every stage in every mode, with random masteries and pauses, against the real opponents: the
// fight never breaks, and the hero stays inside the arena's bounds and on or above the ground.
TEST_F(Soak, RandomPlayKeepsTheHeroInsideTheArena) {
  std::mt19937 rng(7);
  const int keys[] = {key::Left, key::Right, key::Up, key::Down, key::Punch, key::Kick, key::Space};
  config().unlockedTransform = true;
  for (int stage : {0, 1, 2, 3, 4, 6, 7}) {
    for (GameMode mode : {GameMode::Story, GameMode::Training, GameMode::Mastery}) {
      config().maestriasSeleccionadas = {static_cast<int>(rng() % 31), static_cast<int>(rng() % 31), 0};
      startFight(stage, mode);
      std::set<int> held;
      for (int i = 0; i < 60 * 30 && game().InGameScreen; ++i) {
        if (rng() % 6 == 0) {
          int k = keys[rng() % 7];
          if (k == key::Space && rng() % 4 != 0) continue;
          if (held.erase(k)) {
            release(k);
          } else {
            press(k);
            held.insert(k);
          }
        }
        step();
        if (!game().InGameScreen) break;
        const Character& h = hero();
        // The bounds hold the hero within -65 .. 415 on unpaused frames; a pause stops them, while the bodies are
        // still kept apart, so then he may stand up to a body's width past them until the fight goes on.
        const double slack = fight().pause ? 40 : 5;
        ASSERT_TRUE(std::isfinite(h.x) && h.x >= -65 - slack && h.x <= 415 + slack)
            << h.x << " stage " << stage << " paused " << fight().pause;
        ASSERT_LE(h.y, 210) << "stage " << stage;
      }
      for (int k : held) release(k);
      if (game().InGameScreen) leaveFight();
    }
  }
}

}  // namespace
}  // namespace brodek::testing
