// Screen changes leave nothing behind: after a thousand of them, through fights of every stage and costume, every
// menu page and every story scene, the heap holds what it held after the first hundred, give or take.

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

#include "Driver.hpp"
#include "Game.hpp"
#include "HeadlessPlatform.hpp"
#include "Startup.hpp"
#include "core/ScreenChange.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; declared here because its header is not installed everywhere.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brodek::whole {
namespace {

// Bytes the program holds on the heap now.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(ScreenChanges, AThousandLeaveTheHeapFlat) {
  auto folder = std::filesystem::temp_directory_path() / ("brodek-memory-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::size_t atHundred = 0, atThousand = 0;
  {
    drive::HeadlessPlatform platform(folder);
    Startup app(platform);
    drive::Driver driver(app, {}, &platform.mixer());
    Game& game = app.game();
    GameConfig& c = app.config();
    for (std::string_view skin : GameConfig::skinList) c.unlockedLogros[std::string(skin)] = 1;
    driver.step(400);  // past the title sequence

    constexpr std::array<const char*, 7> pages{"playMenu",   "difficultyMenu", "trainingMenu", "maestriaMenu",
                                               "logrosMenu", "optionsMenu",    "hallOfFame"};
    constexpr std::array<ScreenTarget, 3> scenes{ScreenTarget::Intro, ScreenTarget::Win, ScreenTarget::Lose};
    auto current = [&]() -> engine::DisplayObject& {
      if (game.InGameScreen) return *game.InGameScreen;
      if (game.escena) return *game.escena;
      return *game.mainMenu;
    };
    for (int change = 1; change <= 1000; ++change) {
      // Fights of every stage in every costume and mode, each followed by a menu page or a scene.
      const int n = change / 2;
      ScreenTarget target = ScreenTarget::Next;
      if (change % 2 == 0) target = n % 2 ? ScreenTarget::Menu : scenes[static_cast<std::size_t>(n / 2 % 3)];
      if (target == ScreenTarget::Next) {
        c.currentSkin = n % kSkinCount;
        c.stageNum = n % kStageCount;
        c.currentGameMode = static_cast<GameMode>(n % 3);
        c.roundWins = c.roundLoses = c.currentGameMode == GameMode::Story ? 0 : 1;
      }
      requestScreenChange(current(), target);
      if (target == ScreenTarget::Menu) game.mainMenu->cambiarMenuA(pages[static_cast<std::size_t>(n % 7)]);
      driver.step(30);
      if (change == 100) atHundred = heapInUse();
      if (change == 1000) atThousand = heapInUse();
    }
  }
  std::filesystem::remove_all(folder);
  std::printf("heap in use: %zu bytes after 100 screen changes, %zu after 1000\n", atHundred, atThousand);
  // Caches that fill once (pictures, atlases, fonts) are full by the hundredth change; what is left is noise of a
  // few kilobytes. Touches only, as on a phone: no key reaches the stage.
  EXPECT_LT(atThousand, atHundred + (64 << 10));
}

}  // namespace
}  // namespace brodek::whole
