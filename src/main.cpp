/*
 * Starts the game: decoding begins first, then the window opens, and the renderer, the services
 * and the game are built on top of each other and run.
 */
#include <cstdio>
#include <memory>

#include "Startup.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"
#include "platform/SdlPlatform.hpp"
#include "platform/StartupDecoding.hpp"

int main() {
  // The sounds and the main menu's atlas decode on other cores while the window opens.
  engine::EmbeddedAssets assets(engine::embeddedFiles());
  platform::StartupDecoding startup(assets, {"atlases/Game.png"});
  std::string error;
  auto window = platform::Window::open("Brodek Vantor Zoderiv", {}, error);
  if (!window) {
    std::fprintf(stderr, "brodek: %s\n", error.c_str());
    return 1;
  }
  // Stays 1 if anything below throws a std::exception.
  int status = 1;
  try {
    platform::GlRenderer renderer(assets, brodek::Startup::stageWidth, brodek::Startup::stageHeight,
                                  brodek::Startup::stageWidth / 2, brodek::Startup::stageHeight / 2);
    renderer.takePicturesFrom(startup);
    platform::SdlPlatform services(renderer, {.startup = &startup});
    // Built last, so destroyed first, while services and renderer still exist.
    auto game = std::make_unique<brodek::Startup>(services);
    status = platform::runWindowed(*game, *window, renderer);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brodek: %s\n", e.what());
  }
  // The window goes before SDL shuts down; the renderer has already gone with the try block.
  window.reset();
  SDL_Quit();
  return status;
}
