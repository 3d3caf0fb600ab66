#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StoryFight.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"
#include "platform/SdlPlatform.hpp"

namespace {

// Decoding a picture takes tens of milliseconds: a fight makes every picture it can show while it is built, so
// that a round, with its supers, projectiles, transformations and knock-outs, never waits for one.
TEST(Rounds, NoPictureIsDecodedWhileARoundRuns) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const auto saves = std::filesystem::temp_directory_path() / "brodek-round-decodes";
  std::filesystem::remove_all(saves);
  std::filesystem::create_directories(saves);
  setenv("BRODEK_SAVE_DIR", saves.c_str(), 1);
  std::string error;
  auto window = platform::Window::open("test", {768, 448, true}, error);
  ASSERT_NE(window, nullptr) << error;
  engine::EmbeddedAssets assets(engine::embeddedFiles());
  platform::GlRenderer renderer(assets, brodek::Startup::stageWidth, brodek::Startup::stageHeight,
                                brodek::Startup::stageWidth / 2, brodek::Startup::stageHeight / 2);
  {
    platform::SdlPlatform services(renderer, {.audio = false, .seed = 7});
    brodek::Startup app(services);
    app.resize({768, 448}, {768, 448});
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
      const std::string what = "mode " + std::to_string(static_cast<int>(c.mode)) + " stage " +
                               std::to_string(c.stage) + " mastery " + std::to_string(c.mastery);
      fight.start(c.stage, c.mode, c.mastery);
      ASSERT_TRUE(fight.running()) << what;
      const int before = renderer.decodes();
      // Forty seconds of play, or to the knock-out.
      for (int step = 0; step < 2400 && !fight.over(); ++step) {
        fight.play(step);
        app.step();
        if (step % 30 == 0) {
          renderer.beginFrame(768, 448, app.viewport());
          app.draw(renderer);
          renderer.endFrame();
        }
      }
      EXPECT_EQ(renderer.decodes(), before) << what;
    }
    app.exiting();
  }
  std::filesystem::remove_all(saves);
}

}  // namespace
