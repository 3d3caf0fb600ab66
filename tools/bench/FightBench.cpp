// The cost of one fixed 1/60 s step of a story fight, without drawing: the whole game (root, fight screen, HUD,
// both fighters, the opponent deciding) over a platform with neither window nor sound card. The hero walks in and
// throws punches, kicks and jumps on a fixed pattern; a fight that ends is built anew outside the timing.
//   build/release/brodek-bench --benchmark_filter=FightStep
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "HeadlessPlatform.hpp"
#include "StoryFight.hpp"

namespace {

void FightStep(benchmark::State& state) {
  auto saves = std::filesystem::temp_directory_path() / ("brodek-bench-" + std::to_string(::getpid()));
  {
    drive::HeadlessPlatform platform(saves);
    brodek::Startup app(platform);
    drive::StoryFight fight(app);
    const int stage = static_cast<int>(state.range(0));
    fight.start(stage);
    int frame = 0, fights = 1;
    for (auto _ : state) {
      fight.play(frame++);
      app.step();
      if (fight.over()) {
        state.PauseTiming();
        fight.start(stage);
        ++fights;
        state.ResumeTiming();
      }
    }
    state.counters["fights"] = fights;
  }
  std::filesystem::remove_all(saves);
}

// The first stage, one in the middle and the last.
BENCHMARK(FightStep)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMicrosecond)->Iterations(60000);

}  // namespace
