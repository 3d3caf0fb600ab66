// The cost of one whole frame of a real story fight: one fixed step of the game and its drawing through the real
// renderer into a 768 by 448 window, HUD and touch controls included, the hero playing on a fixed pattern. Sound
// is off, as in the reference scene. Run under a display:
//   DISPLAY=:1 LP_NUM_THREADS=1 build/release/brodek-bench --benchmark_filter=StoryFrame
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "StoryFight.hpp"
#include "WindowedGame.hpp"

namespace {

void StoryFrame(benchmark::State& state) {
  std::unique_ptr<bench::WindowedGame> game;
  try {
    game = std::make_unique<bench::WindowedGame>("brodek-frame");
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  drive::StoryFight fight(game->app());
  const int stage = static_cast<int>(state.range(0));
  fight.start(stage);
  int frame = 0, fights = 1;
  auto play = [&] {
    fight.play(frame++);
    game->frame();
  };
  for (int i = 0; i < 30; ++i) play();
  for (auto _ : state) {
    play();
    if (fight.over()) {
      state.PauseTiming();
      fight.start(stage);
      ++fights;
      state.ResumeTiming();
    }
  }
  state.counters["fights"] = fights;
  state.counters["draw_calls"] = game->renderer().drawCalls();
}

// Every story stage with a round (the clone's scripted arrival, stage 5, has none).
BENCHMARK(StoryFrame)
    ->DenseRange(0, 4)
    ->Arg(6)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(300);

}  // namespace
