// Story runs played by a scripted player: only taps and keys, through the command driver, on the whole game. Every
// wait has its own time-out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Driver.hpp"
#include "Game.hpp"
#include "Startup.hpp"
#include "app/FakePlatform.hpp"
#include "objects/fight/FightState.hpp"
#include "objects/story/Dialogues.hpp"
#include "objects/story/ZevorarMail.hpp"
#include "screens/fight/InGame.hpp"
#include "screens/story/Escena.hpp"

namespace brodek {
namespace {

struct StoryRun : ::testing::Test {
  testing::FakePlatform platform;
  std::unique_ptr<Startup> app = std::make_unique<Startup>(platform);
  drive::Driver driver{*app};

  GameConfig& config() { return app->config(); }
  Game& game() { return app->game(); }
  void run(const std::string& command) { ASSERT_EQ(driver.run(command), "{}") << command; }
  void tapMiddle() { run("tap 384 224"); }
  void key(int code, int held = 3) {
    run("keydown " + std::to_string(code));
    run("wait " + std::to_string(held));
    run("keyup " + std::to_string(code));
  }
  // Steps (running `each` every step) until `done`, for at most `seconds` of game time.
  bool until(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      if (each) each();
      driver.step();
    }
    return done();
  }
  Dialogues* talk() {
    auto* talk = game().fightState.dialogues.get();
    return talk && talk->stage() ? talk : nullptr;
  }
  // A tap on the talk whenever its line has been typed and the panel takes taps.
  void tapTalkWhenReady() {
    if (auto* t = talk(); t && t->textoBoton->visible && t->botonaco->y == 0) tapMiddle();
  }
  bool fighting() { return game().InGameScreen && game().fightState.AI; }
  // What a player who only mashes does: step in, punch, punch, kick.
  void mash() {
    key(fightkeys::Right, 8);
    for (int i = 0; i < 4; ++i) {
      key(fightkeys::A);
      run("wait 5");
    }
    key(fightkeys::S);
  }

  void startStory(const char* difficulty = "difficulty1") {
    run("wait 320");
    run("tap barCell0");
    if (driver.find("empezarOn")) run("tap empezarOn");  // a first start goes straight to the difficulty
    run(std::string("tap ") + difficulty);
    ASSERT_EQ(game().currentScreen(), "escena");
  }
  // The intro scene's pages, then the letter, up to the first stage's fight.
  void throughTheIntro() {
    ASSERT_TRUE(until([&] { return game().InGameScreen != nullptr; }, 30,
                      [&] {
                        if (game().escena && driver.frame() % 20 == 0) tapMiddle();
                      }))
        << "the intro and its letter lead to the first stage";
    EXPECT_EQ(config().stageNum, 0);
  }
};

TEST_F(StoryRun, AFirstStartThroughTheIntroTalksAndTheFirstStageWonByMashing) {
  startStory();
  throughTheIntro();
  ASSERT_TRUE(until([&] { return fighting(); }, 60, [&] { tapTalkWhenReady(); }))
      << "the opening talk starts the fight";
  EXPECT_FALSE(talk() && talk()->visible);

  // Two rounds won by mashing; the win talk, then the letter, then the next stage.
  ASSERT_TRUE(until([&] { return config().roundWins >= 2; }, 300,
                    [&] {
                      if (fighting()) mash();
                      tapTalkWhenReady();
                    }))
      << "wins " << config().roundWins << " losses " << config().roundLoses;
  ASSERT_TRUE(until([&] { return talk() && talk()->escena == DialogueScene::Win; }, 10));
  ASSERT_TRUE(until(
      [&] {
        for (const auto& child : talk()->children())
          if (dynamic_cast<ZevorarMail*>(child.get())) return true;
        return false;
      },
      60, [&] { tapTalkWhenReady(); }))
      << "the won talk ends in the letter";
  ASSERT_TRUE(until([&] { return game().InGameScreen && game().InGameScreen->stageKey() == "kranzer" && fighting(); },
                    60, [&] { tapTalkWhenReady(); }))
      << "the letter leads to the second stage; " << driver.run("state");
  EXPECT_EQ(config().roundWins + config().roundLoses, 0);
}

TEST_F(StoryRun, TheWholeStoryByMashingToTheEndingAndBackToTheMenu) {
  startStory();
  throughTheIntro();
  for (std::size_t stage = 0; stage < GameConfig::stageList.size(); ++stage) {
    const std::string_view key = GameConfig::stageList[stage];
    // Mash through every fight, turn every line, and hold the kick when the clone's arrival asks for it.
    ASSERT_TRUE(until(
        [&] {
          return (stage + 1 < GameConfig::stageList.size() && config().stageNum == static_cast<int>(stage) + 1) ||
                 game().escena;
        },
        900,
        [&] {
          tapTalkWhenReady();
          if (game().fightState.goScene == SceneKey::Br0dekIntroTransformacion2) {
            // The hint asks for the held kick.
            run("keydown " + std::to_string(fightkeys::S));
            run("wait 90");
            run("keyup " + std::to_string(fightkeys::S));
          }
          if (!fighting()) return;
          mash();
        }))
        << key << ": " << driver.run("state");
  }
  ASSERT_NE(game().escena, nullptr);
  ASSERT_EQ(game().escena->kind(), SceneKind::Win);
  EXPECT_TRUE(config().isUnlocked("PutoAmo"));
  const auto record = config().record;
  EXPECT_EQ(record, config().totalPoints);
  ASSERT_TRUE(until([&] { return game().currentScreen() == "mainMenu"; }, 60,
                    [&] {
                      if (driver.frame() % 30 == 0) tapMiddle();
                    }))
      << "the ending's pages lead back to the menu";
  EXPECT_GT(config().dedezuded, 0) << "the run's earnings are paid";

  // Closed and started again: the record, the achievements and the money were saved.
  const auto money = config().dedezuded;
  const auto achievements = config().unlockedAchievements();
  app->exiting();
  Startup again(platform);
  EXPECT_EQ(again.config().record, record);
  EXPECT_EQ(again.config().dedezuded, money);
  EXPECT_EQ(again.config().unlockedAchievements(), achievements);
  EXPECT_TRUE(again.config().isUnlocked("PutoAmo"));
  EXPECT_EQ(again.config().maxStageNum, 7);
}

TEST_F(StoryRun, LoseRetryLoseAgainAndEndAtTheGameOverWithTheEarnings) {
  config().showTutorial = false;
  startStory("difficulty2");  // the boss level: the opponent does not wait
  throughTheIntro();
  auto loseTheStage = [&] {
    // A player who walks up, gives the old man a poke now and then, and otherwise stands there taking it.
    return until([&] { return game().escena && game().escena->kind() == SceneKind::Lose; }, 900,
                 [&] {
                   tapTalkWhenReady();
                   if (fighting() && driver.frame() % 600 == 0) {
                     key(fightkeys::Right, 30);
                     key(fightkeys::A);
                   }
                 });
  };
  ASSERT_TRUE(loseTheStage()) << driver.run("state");
  Escena* lose = game().escena;
  tapMiddle();
  tapMiddle();
  ASSERT_NE(lose->retryOffer, nullptr) << "the run's one retry is offered";
  run("tap reintentar");
  ASSERT_TRUE(until([&] { return fighting(); }, 10)) << "the retry goes straight into the round, without its talk";
  EXPECT_EQ(config().reintentos, 0);

  ASSERT_TRUE(loseTheStage());
  lose = game().escena;
  tapMiddle();
  tapMiddle();
  EXPECT_EQ(lose->retryOffer, nullptr) << "no retry left";
  EXPECT_EQ(lose->menuText1->text(), "\nGAME OVER");
  EXPECT_EQ(lose->textoDialogo->text(), scoreLine(config()));
  const auto money = config().dedezuded;
  ASSERT_FALSE(config().popUpList.empty());
  EXPECT_EQ(config().popUpList.back().reward, "Dedezuded");
  tapMiddle();
  ASSERT_TRUE(until([&] { return game().currentScreen() == "mainMenu"; }, 5));
  EXPECT_GE(config().dedezuded, money) << "the run's earnings are paid once";
}

}  // namespace
}  // namespace brodek
