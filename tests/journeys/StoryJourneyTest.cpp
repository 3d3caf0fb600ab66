// Story runs as a player plays them: the packaged game with every picture, script and sound, driven only by taps
// and keys through the command driver. What the player waits for is read off the screen; every wait has its own
// time-out, in seconds of game time.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Driver.hpp"
#include "Game.hpp"
#include "HeadlessPlatform.hpp"
#include "Startup.hpp"
#include "objects/fight/FightState.hpp"
#include "objects/fight/Tutorial.hpp"
#include "objects/story/Dialogues.hpp"
#include "objects/story/ZevorarMail.hpp"
#include "objects/widgets/Boton.hpp"
#include "screens/fight/InGame.hpp"
#include "screens/fight/InGameInput.hpp"
#include "screens/story/Escena.hpp"

namespace brodek {
namespace {

std::filesystem::path freshSaveFolder(const std::string& name) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  auto folder = std::filesystem::temp_directory_path() / ("brodek-journey-" + name + "-" + std::to_string(stamp));
  std::filesystem::remove_all(folder);
  return folder;
}

struct Journey {
  drive::HeadlessPlatform platform;
  std::unique_ptr<Startup> app;
  std::unique_ptr<drive::Driver> driver;

  Journey(const std::string& name, const std::string& language, std::uint64_t seed)
      : platform(freshSaveFolder(name), language, seed) {
    launch();
  }
  ~Journey() {
    driver.reset();
    app.reset();
    std::filesystem::remove_all(platform.saveFolder());
  }
  // Starts the game again on the same saved record.
  void launch() {
    driver.reset();
    if (app) app->exiting();
    app.reset();
    app = std::make_unique<Startup>(platform);
    app->resize({768, 448}, {768, 448});
    driver = std::make_unique<drive::Driver>(*app);
  }

  GameConfig& config() { return app->config(); }
  Game& game() { return app->game(); }
  void run(const std::string& command) { ASSERT_EQ(driver->run(command), "{}") << command; }
  void tapMiddle() { run("tap 384 224"); }
  void hold(int code, int steps) {
    run("keydown " + std::to_string(code));
    run("wait " + std::to_string(steps));
    run("keyup " + std::to_string(code));
  }
  // Steps (doing `each` every step) until `done`, for at most `seconds` of game time.
  bool until(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      if (each) each();
      driver->step();
    }
    return done();
  }

  Dialogues* talk() {
    auto* t = game().fightState.dialogues.get();
    return t && t->stage() ? t : nullptr;
  }
  // A player taps a talk once its line is typed (the hint shows) and the panel has stopped sliding.
  void tapTalkWhenReady() {
    if (auto* t = talk(); t && t->visible && t->textoBoton->visible && t->botonaco->y == 0) tapMiddle();
  }
  bool fighting() { return game().InGameScreen && game().fightState.AI; }
  bool superHintShown() {
    const InGameInput* controls = game().inGameInput;
    return controls && controls->tutorial && controls->tutorial->visible && controls->tutorial->state == "super";
  }
  // What a player who mashes does: step in, three punches, a kick; and the held punch (the Doble O) whenever the
  // meter has half filled, as the tutorial's hint first shows.
  void mash() {
    if (superHintShown() || game().InGameScreen->hero().superPoints >= 50) return hold(fightkeys::A, 30);
    hold(fightkeys::Right, 8);
    for (int i = 0; i < 3; ++i) {
      hold(fightkeys::A, 3);
      run("wait 4");
    }
    hold(fightkeys::S, 3);
  }
  bool mailOpen() {
    if (!talk()) return false;
    for (const auto& child : talk()->children())
      if (dynamic_cast<ZevorarMail*>(child.get())) return true;
    return false;
  }

  // From the title to the story's intro scene, through the bar's play cell and the difficulty.
  void startStory(const char* difficulty) {
    ASSERT_TRUE(until([&] { return driver->find("barCell0") != nullptr; }, 15)) << "the title leads to the menu";
    run("tap barCell0");
    ASSERT_TRUE(until([&] { return driver->find(difficulty) || driver->find("empezarOn"); }, 5));
    if (driver->find("empezarOn")) run("tap empezarOn");
    ASSERT_TRUE(until([&] { return driver->find(difficulty) != nullptr; }, 5));
    run(std::string("tap ") + difficulty);
    ASSERT_EQ(game().currentScreen(), "escena");
  }
  // The intro scene's pages, turned as each hint shows, then the letter, up to the first stage's fight.
  void throughTheIntro() {
    ASSERT_TRUE(until([&] { return game().InGameScreen != nullptr; }, 60,
                      [&] {
                        if (game().escena && game().escena->textoBoton->visible) tapMiddle();
                      }))
        << "the intro and its letter lead to the first stage";
    EXPECT_EQ(config().stageNum, 0);
  }
  // The money the run's earnings brought since `before` was taken: the change in money less what the achievements
  // granted meanwhile gave of their own.
  std::int64_t earningsPaidSince(std::int64_t moneyBefore,
                                 const std::map<std::string, int, std::less<>>& unlocksBefore) {
    std::int64_t fromAchievements = 0;
    for (const auto& [key, number] : config().unlockedLogros) {
      if (unlocksBefore.count(key) != 0 || !config().desbloqueablesList) continue;
      if (const UnlockableRow* row = config().desbloqueablesList->find(key)) fromAchievements += row->zovozevado;
    }
    return config().dedezuded - moneyBefore - fromAchievements;
  }
  // Back in the menus: closes every reward card in turn and returns what the run's earnings card showed (the card
  // on screen while the pop-up's queue has the earnings at its head).
  std::string earningsCard() {
    std::string shown;
    until([&] { return game().mainMenu && !shown.empty() && !driver->find("botonOk"); }, 30,
          [&] {
            const auto& queue = config().popUpList;
            if (auto* text = dynamic_cast<engine::TextField*>(driver->find("rewardText"));
                text && !queue.empty() && queue.front().reward == "Dedezuded")
              shown = text->text();
            if (driver->find("botonOk") && driver->frame() % 30 == 0) run("tap botonOk");
          });
    return shown;
  }
};

TEST(StoryJourney, FromAFirstStartThroughTheTutorialEveryStageAndTheEndingBackToTheMenu) {
  Journey j("whole", "en", 7);
  ASSERT_TRUE(j.config().showTutorial);
  const auto unlocksAtStart = j.config().unlockedLogros;
  const auto moneyAtStart = j.config().dedezuded;
  j.startStory("difficulty1");
  j.throughTheIntro();

  for (std::size_t stage = 0; stage < GameConfig::stageList.size(); ++stage) {
    const std::string_view key = GameConfig::stageList[stage];
    bool sawTalk = false, sawMail = false, sawArrival = false;
    const bool last = stage + 1 == GameConfig::stageList.size();
    ASSERT_TRUE(j.until([&] { return last ? j.game().escena != nullptr : j.config().stageNum == int(stage) + 1; }, 900,
                        [&] {
                          if (j.talk() && j.talk()->visible && j.talk()->escena) sawTalk = true;
                          sawMail = sawMail || j.mailOpen();
                          if (j.game().fightState.goScene == SceneKey::Br0dekIntroTransformacion2) {
                            sawArrival = true;
                            j.hold(fightkeys::S, 90);  // the hint asks for the held kick
                          }
                          j.tapTalkWhenReady();
                          if (j.fighting()) j.mash();
                        }))
        << key << ": " << j.driver->run("state");
    EXPECT_TRUE(sawTalk) << key << " has its talks";
    // The first four won stages close with the letter; the clone's arrival is the scripted scene with its talk.
    if (stage < 4) {
      EXPECT_TRUE(sawMail) << key;
    }
    if (key == "br0dek_intro") {
      EXPECT_TRUE(sawArrival);
    }
    if (stage == 0) {
      EXPECT_FALSE(j.config().showTutorial) << "the tutorial ends with the first Doble O";
    }
  }

  ASSERT_EQ(j.game().escena->kind(), SceneKind::Win);
  EXPECT_TRUE(j.config().isUnlocked("PutoAmo"));
  EXPECT_TRUE(j.config().isUnlocked("WinSkinBrodek"));
  const auto record = j.config().record;
  EXPECT_GT(record, 0);
  EXPECT_EQ(record, j.config().totalPoints);
  const auto moneyAtTheEnding = j.config().dedezuded;

  ASSERT_TRUE(j.until([&] { return j.game().currentScreen() == "mainMenu"; }, 90,
                      [&] {
                        if (j.game().escena && j.game().escena->textoBoton->visible) j.tapMiddle();
                      }))
      << "the ending's pages lead back to the menu";
  // The final knock-out paid the run; the card in the menu shows that same sum.
  const std::string card = j.earningsCard();
  EXPECT_EQ(card, std::to_string(j.earningsPaidSince(moneyAtStart, unlocksAtStart)) + " ZOVOZEVADO");
  EXPECT_EQ(j.config().dedezuded, moneyAtTheEnding) << "the menu pays nothing more";

  // Closed and started again: the record, the achievements and the money were saved.
  const auto money = j.config().dedezuded;
  const auto achievements = j.config().unlockedAchievements();
  j.launch();
  EXPECT_EQ(j.config().record, record);
  EXPECT_EQ(j.config().dedezuded, money);
  EXPECT_EQ(j.config().unlockedAchievements(), achievements);
  EXPECT_TRUE(j.config().isUnlocked("PutoAmo"));
  EXPECT_FALSE(j.config().showTutorial);
  EXPECT_EQ(j.config().maxStageNum, 7);
}

TEST(StoryJourney, LoseRetryLoseAgainAndTheGameOverCardShowsWhatWasPaid) {
  Journey j("lose", "es", 3);
  j.config().showTutorial = false;
  const auto unlocksAtStart = j.config().unlockedLogros;
  const auto moneyAtStart = j.config().dedezuded;
  j.startStory("difficulty2");  // the boss level: the opponent does not wait
  j.throughTheIntro();
  int pokes = 0;
  auto loseTheStage = [&] {
    // A player who walks up, gives the old man a poke now and then, and otherwise stands there taking it.
    return j.until([&] { return j.game().escena && j.game().escena->kind() == SceneKind::Lose; }, 900,
                   [&] {
                     j.tapTalkWhenReady();
                     if (j.fighting() && j.driver->frame() % 240 == 0) {
                       j.hold(fightkeys::Right, 20);
                       j.hold(fightkeys::A, 3);
                       ++pokes;
                     }
                   });
  };
  ASSERT_TRUE(loseTheStage()) << j.driver->run("state");
  Escena* lose = j.game().escena;
  j.tapMiddle();
  j.tapMiddle();
  ASSERT_NE(lose->retryOffer, nullptr) << "the run's one retry is offered";
  {
    // "REINTENTAR" stays on its button's face: clear of the play icon, and far enough from the bead that begins 12
    // units in from the right end that the bead does not read as a full stop.
    auto& button = dynamic_cast<Boton&>(*lose->retryButton);
    const engine::TextField& label = *button.textoBoton;
    EXPECT_EQ(label.text(), "REINTENTAR");
    const float left = label.x + label.textBounds().x;
    EXPECT_GE(left, button.icon()->x + button.icon()->width());
    EXPECT_LE(left + label.textBounds().width, button.anchura - 12 - 7 + 0.01f);
  }
  j.run("tap reintentar");
  ASSERT_TRUE(j.until([&] { return j.fighting(); }, 10)) << "the retry goes straight into the round, without its talk";
  EXPECT_EQ(j.config().reintentos, 0);
  EXPECT_EQ(j.config().stageNum, 0);

  ASSERT_TRUE(loseTheStage());
  lose = j.game().escena;
  j.tapMiddle();
  j.tapMiddle();
  EXPECT_EQ(lose->retryOffer, nullptr) << "no retry left";
  EXPECT_EQ(lose->menuText1->text(), "\nGAME OVER");
  EXPECT_EQ(lose->textoDialogo->text(), scoreLine(j.config()));
  j.tapMiddle();
  ASSERT_TRUE(j.until([&] { return j.game().currentScreen() == "mainMenu"; }, 5));

  // What both losses paid together is what the earnings card shows.
  const std::string card = j.earningsCard();
  ASSERT_FALSE(card.empty()) << "the earnings card is shown";
  EXPECT_EQ(card, std::to_string(j.earningsPaidSince(moneyAtStart, unlocksAtStart)) + " ZOVOZEVADO")
      << pokes << " pokes";
}

TEST(StoryJourney, ARetriedStageFightsOnThroughTheHerosSupers) {
  // The retried fight has no talk of its own; the lost match's talk, gone with its screen, must not hold the
  // opponent still once the hero's first super has frozen him.
  Journey j("retry-super", "en", 5);
  j.config().showTutorial = false;
  j.startStory("difficulty2");
  j.throughTheIntro();
  ASSERT_TRUE(j.until([&] { return j.game().escena && j.game().escena->kind() == SceneKind::Lose; }, 900,
                      [&] {
                        j.tapTalkWhenReady();
                        if (j.fighting() && j.driver->frame() % 240 == 0) {
                          j.hold(fightkeys::Right, 20);
                          j.hold(fightkeys::A, 3);
                        }
                      }))
      << "a player who only pokes now and then loses";
  j.tapMiddle();
  j.tapMiddle();
  j.run("tap reintentar");
  bool supered = false;
  ASSERT_TRUE(j.until([&] { return supered && j.config().roundWins + j.config().roundLoses > 0; }, 300,
                      [&] {
                        if (!j.fighting()) return;
                        supered = supered || j.game().InGameScreen->hero().superPoints >= 50;
                        j.mash();
                      }))
      << j.driver->run("state");
}

}  // namespace
}  // namespace brodek
