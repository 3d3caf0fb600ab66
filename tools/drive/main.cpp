// The game without a window, played by commands on standard input; see Driver.hpp.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "Driver.hpp"
#include "Startup.hpp"
#include "platform/Decoders.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"
#include "platform/SdlPlatform.hpp"

// Builds the renderer, platform services, game and driver over one window, then answers each
// non-blank input line until input ends. Bad arguments return 2, a failed window or an exception
// 1. The driver's picture callback redraws through the same game and renderer without stepping, so
// both must outlive the driver.
int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::fprintf(stderr, "usage: brodek-drive [--seed N]\n");
      return 2;
    }
  }
  // The final 0 keeps a value the caller has already set. SDL reads it when video starts, so this
  // comes before the window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string why;
  constexpr int width = 768, height = 448;
  auto window = platform::Window::open("brodek-drive", {width, height, true}, why);
  if (!window) {
    std::fprintf(stderr, "brodek-drive: %s\n", why.c_str());
    return 1;
  }
  int status = 0;
  try {
    engine::EmbeddedAssets assets(engine::embeddedFiles());
    platform::GlRenderer renderer(assets, brodek::Startup::stageWidth, brodek::Startup::stageHeight,
                                  brodek::Startup::stageWidth / 2, brodek::Startup::stageHeight / 2);
    // strtoull gives 0 for text without digits, so "--seed 0" and "--seed abc" both run with seed
    // 1.
    platform::SdlPlatform services(renderer, {.audio = false, .seed = seed ? seed : 1});
    brodek::Startup game(services);
    game.resize({width, height}, {width, height});
    drive::Driver driver(
        game,
        [&](const std::string& path) -> std::string {
          renderer.beginFrame(width, height, game.viewport());
          game.draw(renderer);
          renderer.endFrame();
          int w = 0, h = 0;
          auto pixels = renderer.readStage(w, h);
          return platform::writePng(path, w, h, pixels) ? "" : "cannot write " + path;
        },
        &services.mixer());
    for (std::string line; std::getline(std::cin, line);) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      // Flushed because a caller on a pipe may wait for this answer before sending its next
      // command.
      std::cout << driver.run(line) << '\n' << std::flush;
    }
    game.exiting();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brodek-drive: %s\n", e.what());
    status = 1;
  }
  // Leaving the try block has already destroyed the game and renderer, so the window outlasts
  // them.
  window.reset();
  SDL_Quit();
  return status;
}
