#pragma once

#include <array>

#include "Game.hpp"
#include "Startup.hpp"
#include "core/ScreenChange.hpp"
#include "screens/fight/InGame.hpp"

namespace drive {

// A fight of the whole game, built through the root's own screen change and played by the hero's keys on a fixed
// pattern, over whatever platform the caller hands in; for benchmarks and for tests that need a round running.
class StoryFight {
 public:
  explicit StoryFight(brodek::Startup& app) : app_(app) {}

  // A later round of the given stage (or mastery fight) in the given mode: no talk, straight into the count-in,
  // then past it.
  void start(int stageNum, brodek::GameMode mode = brodek::GameMode::Story, int masteryFight = 1) {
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
    config.currentGameMode = mode;
    config.stageNum = stageNum;
    config.stageMaestriaNum = masteryFight;
    config.roundWins = 1;
    config.roundLoses = 0;
    config.showTutorial = false;
    config.heroSuperPoints = config.enemySuperPoints = 0;
    brodek::requestScreenChange(*game.mainMenu, brodek::ScreenTarget::Next);
    app_.step();
    // A talk that opens the round is tapped through, as a player would.
    for (int i = 0; i < 1200 && !app_.game().fightState.AI; ++i) {
      const bool talking = app_.game().InGameScreen && app_.game().InGameScreen->status().dialogueVisible;
      if (talking && i % 20 == 0) app_.touch(0, engine::TouchPhase::Began, {384, 224});
      if (talking && i % 20 == 1) app_.touch(0, engine::TouchPhase::Ended, {384, 224});
      app_.step();
    }
  }

  bool running() const { return app_.game().InGameScreen && app_.game().fightState.AI; }

  bool over() const {
    auto& fight = app_.game().fightState;
    return !app_.game().InGameScreen || fight.heroKO || fight.enemyKO;
  }

  // The hero's hands on a 48-step pattern: walk in, punch, kick, jump, crouch, with releases between.
  void play(int frame) {
    namespace key = brodek::fightkeys;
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
    const int beat = frame % 48;
    for (const Beat& b : pattern) {
      if (b.at != beat) continue;
      if (b.down) {
        app_.keyDown(b.code);
      } else {
        app_.keyUp(b.code);
      }
    }
  }

 private:
  brodek::Startup& app_;
};

}  // namespace drive
