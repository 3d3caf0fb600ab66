// Player journeys through the menus, played by real touches through the command driver on the whole game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Driver.hpp"
#include "Game.hpp"
#include "Startup.hpp"
#include "app/FakePlatform.hpp"
#include "core/ScreenChange.hpp"
#include "screens/menus/HorizontalMenu.hpp"
#include "screens/menus/MaestriaMenu.hpp"
#include "screens/menus/PlayMenu.hpp"

namespace brodek {
namespace {

struct Journeys : ::testing::Test {
  testing::FakePlatform platform;
  std::unique_ptr<Startup> app;
  std::unique_ptr<drive::Driver> driver;
  std::vector<ScreenTarget> changes;

  Journeys() { launch(); }

  void launch() {
    driver.reset();
    app = std::make_unique<Startup>(platform);
    driver = std::make_unique<drive::Driver>(*app);
  }
  // Closes the game as a player would and starts it again on the same saved record.
  void restart() {
    app->exiting();
    launch();
  }
  GameConfig& config() { return app->config(); }
  Game& game() { return app->game(); }
  MainMenu& menu() { return *game().mainMenu; }

  void run(const std::string& command) { ASSERT_EQ(driver->run(command), "{}") << command; }
  void wait(int steps) { run("wait " + std::to_string(steps)); }
  void tap(const std::string& name) { run("tap " + name); }
  // From start-up to the main screen with its bar settled: the title sequence, the reveal and the slide.
  void toMainScreen() { wait(320); }
  template <class T>
  T* sub() {
    return dynamic_cast<T*>(menu().subScreen());
  }
};

TEST_F(Journeys, BuyAndWearACostume) {
  config().showTutorial = false;
  config().dedezuded = 750;  // exactly Quenzo's price
  toMainScreen();
  tap("barCell0");
  auto* play = sub<PlayMenu>();
  ASSERT_NE(play, nullptr);
  tap("skinCell1");
  EXPECT_EQ(config().currentSkin, 0) << "a locked costume is shown, not worn";
  EXPECT_TRUE(play->botonCompra->visible);
  EXPECT_FALSE(play->startWorks());
  const int number = config().numUnlockedLogros;
  tap("botonCompra");
  EXPECT_EQ(config().dedezuded, 0);
  EXPECT_EQ(config().currentSkin, 1);
  EXPECT_EQ(config().unlockedLogros.at("SkinQuenzo"), number);
  EXPECT_EQ(config().numUnlockedLogros, number + 1);
  EXPECT_TRUE(play->startWorks());
  EXPECT_FALSE(play->botonCompra->visible);
  // Kept: the saved record already wears it.
  restart();
  EXPECT_EQ(config().currentSkin, 1);
  EXPECT_TRUE(config().isUnlocked("SkinQuenzo"));
  EXPECT_EQ(config().dedezuded, 0);
}

TEST_F(Journeys, APriceOneShortDoesNothing) {
  config().showTutorial = false;
  config().dedezuded = 749;
  toMainScreen();
  tap("barCell0");
  tap("skinCell1");
  tap("botonCompra");
  EXPECT_EQ(config().dedezuded, 749);
  EXPECT_FALSE(config().isUnlocked("SkinQuenzo"));
  EXPECT_EQ(config().currentSkin, 0);
}

TEST_F(Journeys, StartEachOfTheThreeModes) {
  config().showTutorial = false;
  config().unlockedLogros["DerrotaAposta"] = 5;
  config().unlockedLogros["PutoAmo"] = 6;
  toMainScreen();

  // Story: the play menu's start, the boss level, the intro scene.
  tap("barCell0");
  tap("empezarOn");
  tap("difficulty2");
  EXPECT_EQ(game().currentScreen(), "escena");
  EXPECT_DOUBLE_EQ(config().dificulty, 1.2);
  EXPECT_EQ(config().stageNum, -1);

  // Training: right of the selector's middle steps from story to training.
  requestScreenChange(*game().escena, ScreenTarget::Menu);
  wait(40);
  tap("barCell0");
  auto* play = sub<PlayMenu>();
  ASSERT_NE(play, nullptr);
  const auto& selector = *play->modeButton;
  const auto right = selector.bounds(nullptr);
  run("tap " + std::to_string(right.right() - 10) + " " + std::to_string(right.y + 20));
  EXPECT_EQ(config().currentGameMode, GameMode::Training);
  tap("empezarOn");
  tap("startButton");
  EXPECT_EQ(game().currentScreen(), "InGameScreen");
  EXPECT_DOUBLE_EQ(config().dificulty, 5) << "passive by default";
  EXPECT_EQ(config().stageNum, 0);

  // Mastery: the run starts with both counters at 1, so a first-fight loss is scored and paid.
  requestScreenChange(*game().InGameScreen, ScreenTarget::Menu);
  wait(40);
  tap("barCell0");
  play = sub<PlayMenu>();
  const auto box = play->modeButton->bounds(nullptr);
  run("tap " + std::to_string(box.right() - 10) + " " + std::to_string(box.y + 20));
  EXPECT_EQ(config().currentGameMode, GameMode::Mastery);
  tap("empezarOn");
  ASSERT_NE(sub<MaestriaMenu>(), nullptr);
  tap("startButton");
  EXPECT_EQ(game().currentScreen(), "InGameScreen");
  EXPECT_EQ(config().roundWins, 1);
  EXPECT_EQ(config().roundLoses, 1);
  EXPECT_DOUBLE_EQ(config().dificulty, 1.2);
}

TEST_F(Journeys, ALockedModeShowsHowToOpenItAndDoesNotStart) {
  config().showTutorial = false;
  toMainScreen();
  tap("barCell0");
  auto* play = sub<PlayMenu>();
  const auto box = play->modeButton->bounds(nullptr);
  run("tap " + std::to_string(box.right() - 10) + " " + std::to_string(box.y + 20));
  ASSERT_EQ(config().currentGameMode, GameMode::Training);
  EXPECT_FALSE(play->startWorks());
  tap("empezarOn");  // lands on the shade
  EXPECT_EQ(sub<PlayMenu>(), play) << "no start";
  ASSERT_NE(play->popUpInfo, nullptr);
  EXPECT_TRUE(play->popUpInfo->activo);
}

TEST_F(Journeys, SwitchTheLanguageAndFindItKeptAfterARestart) {
  ASSERT_EQ(config().language, "LangES");
  toMainScreen();
  tap("barCell2");
  tap("langButton");
  EXPECT_EQ(config().language, "LangEN");
  EXPECT_EQ(config().textos().MENU_JUGAR, "PLAY");
  tap("backButton");
  restart();
  EXPECT_EQ(config().language, "LangEN");
  EXPECT_EQ(config().textos().MENU_JUGAR, "PLAY");
}

TEST_F(Journeys, CloseAQueueOfRewardPopUps) {
  // Two achievements won in a run and its earnings, waiting for the return to the menus.
  config().showTutorial = false;
  toMainScreen();
  // The fight grants through the same engine as the menus.
  ASSERT_EQ(game().fightState.achievements, game().logroSnackbar);
  game().fightState.achievements->achieveLogro("UltraCombo");
  game().logroSnackbar->achieveLogro("PutoAmo");
  config().totalPoints = 950;
  config().popUpList.push_back(
      RewardPopUpEntry{.textoTitulo = config().textos().HAS_CONSEGUIDO, .reward = "Dedezuded"});
  requestScreenChange(menu(), ScreenTarget::Menu);
  wait(2);
  for (int entry = 0; entry < 3; ++entry) {
    ASSERT_NE(menu().rewardPopUp, nullptr);
    wait(16);  // the window has grown to its full width
    tap("botonOk");
    wait(8);  // it shrinks and fades away
    EXPECT_EQ(config().popUpList.size(), static_cast<std::size_t>(2 - entry));
  }
  EXPECT_EQ(config().totalPoints, 0);
  EXPECT_TRUE(menu().rewardPopUp->ended());
  // The bar under it takes touches again.
  tap("barCell1");
  EXPECT_NE(menu().subScreen(), nullptr);
}

TEST_F(Journeys, ChangingTheCostumePreviewKeepsTheAchievementNoticeOnItsClock) {
  config().showTutorial = false;
  toMainScreen();
  tap("barCell0");
  game().logroSnackbar->achieveLogro("UltraCombo");
  wait(40);
  ASSERT_EQ(game().logroSnackbar->logroEstadoBox, "activo");
  tap("skinCell3");  // the preview switch takes only the menu's own clips off the clock
  tap("skinCell0");
  wait(160);
  EXPECT_NE(game().logroSnackbar->logroEstadoBox, "activo") << "the hold still ends the notice";
}

}  // namespace
}  // namespace brodek
