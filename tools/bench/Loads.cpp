// What the game costs to start and to change screens, and how much memory it holds, in a real window through the
// real renderer (sound off, as in the reference scene):
//   brodek-loads first    start to the first frame drawn; prints the process's time and peak memory, and the
//                         monotonic clock at that moment (tools/bench/startup.py compares it with a reference)
//   brodek-loads fight    the first story fight, 600 frames; prints the peak memory
//   brodek-loads all      every menu, the eight story fights, training, mastery fights 1, 8 and 15 and the three
//                         scenes, each change timed from its request to its first frame on screen; prints each
//                         change, the slowest, and the peak memory with everything loaded
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Driver.hpp"
#include "StoryFight.hpp"
#include "WindowedGame.hpp"
#include "screens/story/Escena.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double cpuMs() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

// Runs a change and its first frame, and prints how long they took.
class Changes {
 public:
  explicit Changes(bench::WindowedGame& game) : game_(game) {}
  void frames(int n) { game_.frames(n); }
  void timed(std::string_view what, const std::function<void()>& change) {
    const auto start = Clock::now();
    change();
    game_.frame();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("change %-28.*s %8.1f ms\n", static_cast<int>(what.size()), what.data(), ms);
    if (ms > slowest_) slowest_ = ms, slowestName_ = what;
  }
  void report() const { std::printf("slowest change %s %.1f ms\n", slowestName_.c_str(), slowest_); }

 private:
  bench::WindowedGame& game_;
  double slowest_ = 0;
  std::string slowestName_;
};

// The root's current screen, to send a change from.
engine::DisplayObject& current(brodek::Game& game) {
  if (game.InGameScreen) return *game.InGameScreen;
  if (game.escena) return *game.escena;
  return *game.mainMenu;
}

void everything(Changes& s, brodek::Startup& app) {
  auto& game = app.game();
  auto& config = app.config();
  config.showTutorial = false;
  s.frames(120);
  // Every costume's preview shown once: each decodes its sheet at its first showing.
  s.timed("playMenu", [&] { game.mainMenu->cambiarMenuA("playMenu"); });
  drive::Driver driver(app);
  for (int cell = 0; cell < 20; ++cell) {
    s.timed("costume " + std::to_string(cell), [&] { driver.run("tap skinCell" + std::to_string(cell)); });
    s.frames(20);
  }
  s.timed("mainMenu", [&] { game.mainMenu->cambiarMenuA("mainMenu"); });
  for (const char* menu : {"playMenu", "maestriaMenu", "logrosMenu", "hallOfFame", "optionsMenu", "difficultyMenu",
                           "trainingMenu", "playMenu"}) {
    s.timed(menu, [&] { game.mainMenu->cambiarMenuA(menu); });
    s.frames(60);
    s.timed("mainMenu", [&] { game.mainMenu->cambiarMenuA("mainMenu"); });
  }
  auto fight = [&](brodek::GameMode mode, int stage, int mastery, const std::string& name) {
    config.currentGameMode = mode;
    config.stageNum = stage;
    config.stageMaestriaNum = mastery;
    config.roundWins = 1;
    config.roundLoses = 0;
    s.timed(name, [&] { brodek::requestScreenChange(current(game), brodek::ScreenTarget::Next); });
    s.frames(300);
    s.timed("menu", [&] { brodek::requestScreenChange(current(game), brodek::ScreenTarget::Menu); });
  };
  for (int stage = 0; stage < 8; ++stage) fight(brodek::GameMode::Story, stage, 1, "story " + std::to_string(stage));
  fight(brodek::GameMode::Training, 0, 1, "training");
  for (int mastery : {1, 8, 15}) fight(brodek::GameMode::Mastery, 0, mastery, "mastery " + std::to_string(mastery));
  for (auto [target, name] :
       {std::pair{brodek::ScreenTarget::Intro, "intro"}, std::pair{brodek::ScreenTarget::Win, "ending"},
        std::pair{brodek::ScreenTarget::Lose, "game over"}}) {
    config.currentGameMode = brodek::GameMode::Story;
    config.stageNum = 7;
    s.timed(name, [&] { brodek::requestScreenChange(current(game), target); });
    s.frames(120);
    s.timed("menu", [&] { brodek::requestScreenChange(current(game), brodek::ScreenTarget::Menu); });
  }
  s.report();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "first";
  if (mode != "first" && mode != "fight" && mode != "all") {
    std::fprintf(stderr, "usage: brodek-loads [first|fight|all]\n");
    return 2;
  }
  bench::WindowedGame game("brodek-loads");
  game.frame();
  if (mode == "first") {
    // The moment on the monotonic clock, for a caller that noted when it started the process.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first_frame_cpu_ms %.1f peak_mib %.1f first_frame_at_ms %.1f\n", cpuMs(), peakMiB(),
                now.tv_sec * 1000.0 + now.tv_nsec / 1e6);
    std::fflush(stdout);
    std::filesystem::remove_all(game.saves());
    std::_Exit(0);  // the time to the first frame is what is asked; tearing down is not part of it
  }
  if (mode == "fight") {
    drive::StoryFight fight(game.app());
    fight.start(0);
    for (int i = 0; i < 600; ++i) {
      fight.play(i);
      game.frame();
    }
  } else {
    Changes changes(game);
    everything(changes, game.app());
  }
  std::printf("peak_mib %.1f\n", peakMiB());
  return 0;
}
