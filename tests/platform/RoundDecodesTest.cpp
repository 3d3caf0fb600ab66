#include <gtest/gtest.h>

#include <string>

#include "RealGame.hpp"
#include "StoryFight.hpp"

namespace {

// Decoding a picture takes tens of milliseconds: a fight makes every picture it can show while it is built, so
// that a round, with its supers, projectiles, transformations and knock-outs, never waits for one.
TEST(Rounds, NoPictureIsDecodedWhileARoundRuns) {
  brodek::testing::RealGame game("brodek-round-decodes");
  ASSERT_TRUE(game.open(7)) << game.error;
  platform::GlRenderer& renderer = *game.renderer;
  brodek::Startup& app = *game.app;
  drive::StoryFight fight(app);
  struct Case {
    brodek::GameMode mode;
    int stage, mastery;
  };
  using brodek::GameMode;
  // Every story stage but the clone's scripted arrival, which is no round; training; three mastery fights.
  for (Case c : {Case{GameMode::Story, 0, 1}, Case{GameMode::Story, 1, 1}, Case{GameMode::Story, 2, 1},
                 Case{GameMode::Story, 3, 1}, Case{GameMode::Story, 4, 1}, Case{GameMode::Story, 6, 1},
                 Case{GameMode::Story, 7, 1}, Case{GameMode::Training, 3, 1}, Case{GameMode::Mastery, 0, 1},
                 Case{GameMode::Mastery, 0, 8}, Case{GameMode::Mastery, 0, 15}}) {
    const std::string what = "mode " + std::to_string(static_cast<int>(c.mode)) + " stage " + std::to_string(c.stage) +
                             " mastery " + std::to_string(c.mastery);
    fight.start(c.stage, c.mode, c.mastery);
    ASSERT_TRUE(fight.running()) << what;
    const int before = renderer.decodes();
    // Forty seconds of play, or to the knock-out.
    for (int step = 0; step < 2400 && !fight.over(); ++step) {
      fight.play(step);
      app.step();
      if (step % 30 == 0) game.draw();
    }
    EXPECT_EQ(renderer.decodes(), before) << what;
  }
}

}  // namespace
