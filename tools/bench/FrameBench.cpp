// The cost of one whole frame of a real story fight: one fixed step of the game and its drawing through the real
// renderer into a 768 by 448 window, HUD and touch controls included, the hero playing on a fixed pattern. Sound
// is off, as in the reference scene. Run under a display:
//   DISPLAY=:1 LP_NUM_THREADS=1 build/release/brodek-bench --benchmark_filter=StoryFrame
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StoryFight.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"
#include "platform/SdlPlatform.hpp"

namespace {

constexpr int width = 768, height = 448;

void StoryFrame(benchmark::State& state) {
  auto saves = std::filesystem::temp_directory_path() / ("brodek-frame-" + std::to_string(::getpid()));
  std::filesystem::create_directories(saves);
  setenv("BRODEK_SAVE_DIR", saves.c_str(), 1);
  {
    std::string error;
    auto window = platform::Window::open("bench", {width, height, false}, error);
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    SDL_GL_SetSwapInterval(0);
    engine::EmbeddedAssets assets(engine::embeddedFiles());
    platform::GlRenderer renderer(assets, brodek::Startup::stageWidth, brodek::Startup::stageHeight,
                                  brodek::Startup::stageWidth / 2, brodek::Startup::stageHeight / 2);
    platform::SdlPlatform services(renderer, {.audio = false, .seed = 1});
    brodek::Startup app(services);
    app.resize({width, height}, {width, height});
    drive::StoryFight fight(app);
    const int stage = static_cast<int>(state.range(0));
    fight.start(stage);

    int frame = 0, fights = 1;
    auto draw = [&] {
      for (SDL_Event e; SDL_PollEvent(&e);) {
      }
      fight.play(frame++);
      app.step();
      renderer.beginFrame(width, height, app.viewport());
      app.draw(renderer);
      renderer.endFrame();
      window->swap();
      glFinish();
    };
    for (int i = 0; i < 30; ++i) draw();
    for (auto _ : state) {
      draw();
      if (fight.over()) {
        state.PauseTiming();
        fight.start(stage);
        ++fights;
        state.ResumeTiming();
      }
    }
    state.counters["fights"] = fights;
    state.counters["draw_calls"] = renderer.drawCalls();
    app.exiting();
  }
  std::filesystem::remove_all(saves);
}

// The first stage (the parade square) and the last (the clone's).
BENCHMARK(StoryFrame)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(300);

}  // namespace
