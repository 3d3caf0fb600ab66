// The cost of one fixed 1/60 s step of a story fight, without drawing: the whole game (root, fight screen, HUD,
// both fighters, the opponent deciding) over a platform with neither window nor sound card. The hero walks in and
// throws punches, kicks and jumps on a fixed pattern; a fight that ends is built anew outside the timing.
//   build/release/brodek-bench --benchmark_filter=FightStep
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "Game.hpp"
#include "HeadlessPlatform.hpp"
#include "Startup.hpp"
#include "core/ScreenChange.hpp"
#include "screens/fight/InGame.hpp"

namespace {

namespace key = brodek::fightkeys;

class StoryFight {
 public:
  explicit StoryFight(const std::filesystem::path& saves) : platform_(saves), app_(platform_) {}

  // A later round of the given stage: no talk, straight into the count-in, then past it.
  void start(int stageNum) {
    auto& game = app_.game();
    auto& config = app_.config();
    if (game.InGameScreen) {
      brodek::requestScreenChange(*game.InGameScreen, brodek::ScreenTarget::Menu);
      app_.step();
    }
    if (game.escena) {
      brodek::requestScreenChange(*game.escena, brodek::ScreenTarget::Menu);
      app_.step();
    }
    config.currentGameMode = brodek::GameMode::Story;
    config.stageNum = stageNum;
    config.roundWins = 1;
    config.roundLoses = 0;
    config.showTutorial = false;
    config.heroSuperPoints = config.enemySuperPoints = 0;
    brodek::requestScreenChange(*game.mainMenu, brodek::ScreenTarget::Next);
    app_.step();
    for (int i = 0; i < 600 && !app_.game().fightState.AI; ++i) app_.step();
  }

  bool over() {
    auto& fight = app_.game().fightState;
    return !app_.game().InGameScreen || fight.heroKO || fight.enemyKO;
  }

  // The hero's hands on a 48-step pattern: walk in, punch, kick, jump, crouch, with releases between.
  void play(int frame) {
    struct Beat {
      int at;
      int code;
      bool down;
    };
    static constexpr std::array<Beat, 14> pattern{{{0, key::Right, true},
                                                   {12, key::Right, false},
                                                   {14, key::Punch, true},
                                                   {16, key::Punch, false},
                                                   {20, key::Punch, true},
                                                   {22, key::Punch, false},
                                                   {26, key::Kick, true},
                                                   {28, key::Kick, false},
                                                   {32, key::Up, true},
                                                   {34, key::Up, false},
                                                   {38, key::Down, true},
                                                   {42, key::Kick, true},
                                                   {44, key::Kick, false},
                                                   {46, key::Down, false}}};
    int beat = frame % 48;
    for (const Beat& b : pattern) {
      if (b.at != beat) continue;
      if (b.down) {
        app_.keyDown(b.code);
      } else {
        app_.keyUp(b.code);
      }
    }
  }

  void step() { app_.step(); }

 private:
  drive::HeadlessPlatform platform_;
  brodek::Startup app_;
};

void FightStep(benchmark::State& state) {
  auto saves = std::filesystem::temp_directory_path() / ("brodek-bench-" + std::to_string(::getpid()));
  {
    StoryFight fight(saves);
    const int stage = static_cast<int>(state.range(0));
    fight.start(stage);
    int frame = 0, fights = 1;
    for (auto _ : state) {
      fight.play(frame++);
      fight.step();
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
