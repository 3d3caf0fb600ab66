#pragma once

// The whole game on the real renderer, in an offscreen window of the stage's size, with its saves in a fresh
// folder of its own that goes when the game does.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Startup.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"
#include "platform/SdlPlatform.hpp"

namespace brodek::testing {

class RealGame {
 public:
  explicit RealGame(const std::string& saveFolder) : saves_(std::filesystem::temp_directory_path() / saveFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::filesystem::remove_all(saves_);
    std::filesystem::create_directories(saves_);
    setenv("BRODEK_SAVE_DIR", saves_.c_str(), 1);
  }
  ~RealGame() {
    if (app) app->exiting();
    app.reset();
    services.reset();
    renderer.reset();
    window.reset();
    std::filesystem::remove_all(saves_);
  }
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;

  // Opens the window and starts the game; false, with `error` said, when no window can be had.
  bool open(std::uint64_t seed) {
    window = platform::Window::open("test", {768, 448, true}, error);
    if (!window) return false;
    renderer = std::make_unique<platform::GlRenderer>(assets, Startup::stageWidth, Startup::stageHeight,
                                                      Startup::stageWidth / 2, Startup::stageHeight / 2);
    services = std::make_unique<platform::SdlPlatform>(*renderer,
                                                       platform::SdlPlatform::Options{.audio = false, .seed = seed});
    app = std::make_unique<Startup>(*services);
    app->resize({768, 448}, {768, 448});
    return true;
  }
  // One frame drawn as the window would show it.
  void draw() {
    renderer->beginFrame(768, 448, app->viewport());
    app->draw(*renderer);
    renderer->endFrame();
  }

  std::string error;
  std::unique_ptr<platform::Window> window;
  engine::EmbeddedAssets assets{engine::embeddedFiles()};
  std::unique_ptr<platform::GlRenderer> renderer;
  std::unique_ptr<platform::SdlPlatform> services;
  std::unique_ptr<Startup> app;

 private:
  std::filesystem::path saves_;
};

struct Rgb {
  int r, g, b;
  int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

// A frame as the real renderer drew it, read back; pixels outside it read as its nearest edge.
struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  Rgb at(int x, int y) const {
    const std::uint32_t p = pixels[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width +
                                   static_cast<std::size_t>(std::clamp(x, 0, width - 1))];
    return Rgb{static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
  }
};

inline Frame drawn(RealGame& game) {
  game.draw();
  Frame f;
  f.pixels = game.renderer->readStage(f.width, f.height);
  return f;
}

// The frame with only `object` drawn: everything beside it and beside each of its parents hidden for the while.
inline Frame drawnAlone(RealGame& game, const engine::DisplayObject& object) {
  std::vector<std::pair<engine::DisplayObject*, bool>> hidden;
  for (const engine::DisplayObject* o = &object; o->parent(); o = o->parent()) {
    for (const auto& sibling : o->parent()->children()) {
      if (sibling.get() == o) continue;
      hidden.emplace_back(sibling.get(), sibling->visible);
      sibling->visible = false;
    }
  }
  Frame alone = drawn(game);
  for (auto& [sibling, was] : hidden) sibling->visible = was;
  return alone;
}

}  // namespace brodek::testing
