#pragma once

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Startup.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"
#include "platform/SdlPlatform.hpp"
#include "platform/StartupDecoding.hpp"

namespace bench {

// The whole game in a 768 by 448 window, started as the executable starts it (the sounds and the main atlas
// decoding while the window opens), with the sound off, as in the reference scene, and a record folder of its own
// that goes with it. Each frame is one fixed step and its drawing, finished before the next.
class WindowedGame {
 public:
  static constexpr int width = 768, height = 448;

  explicit WindowedGame(const std::string& name)
      : saves_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
        assets_(engine::embeddedFiles()),
        startup_(assets_, {"atlases/Game.png"}) {
    std::filesystem::create_directories(saves_);
    setenv("BRODEK_SAVE_DIR", saves_.c_str(), 1);
    std::string error;
    window_ = platform::Window::open(name.c_str(), {width, height, false}, error);
    if (!window_) throw std::runtime_error(error);
    SDL_GL_SetSwapInterval(0);
    renderer_ =
        std::make_unique<platform::GlRenderer>(assets_, brodek::Startup::stageWidth, brodek::Startup::stageHeight,
                                               brodek::Startup::stageWidth / 2, brodek::Startup::stageHeight / 2);
    renderer_->takePicturesFrom(startup_);
    services_ = std::make_unique<platform::SdlPlatform>(
        *renderer_, platform::SdlPlatform::Options{.audio = false, .seed = 1, .startup = &startup_});
    app_ = std::make_unique<brodek::Startup>(*services_);
    app_->resize({width, height}, {width, height});
  }
  ~WindowedGame() {
    app_->exiting();
    app_.reset();
    services_.reset();
    renderer_.reset();
    window_.reset();
    std::filesystem::remove_all(saves_);
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  brodek::Startup& app() { return *app_; }
  platform::GlRenderer& renderer() { return *renderer_; }
  const std::filesystem::path& saves() const { return saves_; }

  void frame() {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    app_->step();
    renderer_->beginFrame(width, height, app_->viewport());
    app_->draw(*renderer_);
    renderer_->endFrame();
    window_->swap();
    glFinish();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

 private:
  std::filesystem::path saves_;
  engine::EmbeddedAssets assets_;
  platform::StartupDecoding startup_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::GlRenderer> renderer_;
  std::unique_ptr<platform::SdlPlatform> services_;
  std::unique_ptr<brodek::Startup> app_;
};

}  // namespace bench
