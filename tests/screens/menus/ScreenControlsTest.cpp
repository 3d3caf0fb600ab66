// The menus' small controls, played through real touches on the whole game: back buttons a thumb can hit, the
// only pages the game ever opens, and what takes a touch while a locked mode's shade is up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Driver.hpp"
#include "Game.hpp"
#include "Startup.hpp"
#include "app/FakePlatform.hpp"
#include "core/RecordFile.hpp"
#include "core/SavedRecord.hpp"
#include "screens/menus/HallOfFame.hpp"
#include "screens/menus/MaestriaMenu.hpp"
#include "screens/menus/MainMenu.hpp"
#include "screens/menus/OptionsMenu.hpp"
#include "screens/menus/PlayMenu.hpp"

namespace brodek {
namespace {

// The fake platform, keeping every address the game asks the system's browser to open.
class BrowsingPlatform final : public engine::Platform {
 public:
  testing::FakePlatform fake;
  std::vector<std::string> opened;

  const engine::AssetSource& assets() const override { return fake.assets(); }
  engine::TextureFactory& textures() override { return fake.textures(); }
  std::shared_ptr<const engine::Sound> loadSound(std::string_view path) override { return fake.loadSound(path); }
  engine::Mixer& mixer() override { return fake.mixer(); }
  std::filesystem::path saveFolder() const override { return fake.saveFolder(); }
  std::string language() const override { return fake.language(); }
  void openUrl(std::string_view url) override { opened.emplace_back(url); }
  std::uint64_t seed() const override { return 1; }
  void trace(std::string_view line) override { fake.trace(line); }
};

struct ScreenControls : ::testing::Test {
  BrowsingPlatform platform;
  std::unique_ptr<Startup> app = std::make_unique<Startup>(platform);
  drive::Driver driver{*app};

  ScreenControls() {
    app->config().showTutorial = false;
    wait(320);  // the title sequence, the reveal and the bar's slide
  }
  void run(const std::string& command) { ASSERT_EQ(driver.run(command), "{}") << command; }
  void wait(int steps) { run("wait " + std::to_string(steps)); }
  void tap(const std::string& name) { run("tap " + name); }
  // A tap at a point of the menus' 384 by 224 view.
  void tapAt(float x, float y) { run("tap " + std::to_string(2 * x) + " " + std::to_string(2 * y)); }
  MainMenu& menu() { return *app->game().mainMenu; }
  template <class T>
  T* sub() {
    return dynamic_cast<T*>(menu().subScreen());
  }
};

// Inside the corner's touch area but left of the 27-unit picture, where a thumb aimed at the corner lands.
constexpr float kThumbX = 348;
constexpr float kThumbY = 22;

TEST_F(ScreenControls, EveryBackButtonTakesAThumbBesideItsPicture) {
  for (const char* cell : {"barCell1", "barCell2", "barCell3", "barCell0"}) {
    tap(cell);
    ASSERT_NE(menu().subScreen(), nullptr) << cell;
    MainMenu* before = &menu();
    tapAt(kThumbX, kThumbY);
    EXPECT_NE(app->game().mainMenu, before) << cell << ": back to a new main menu";
    wait(40);
  }
  // A pop-up's own back button: the how-to-unlock card of an achievement's costume.
  tap("barCell0");
  tapAt(352, 26);  // the top right costume's corner, just under the back button's area
  ASSERT_NE(sub<PlayMenu>(), nullptr);
  EXPECT_EQ(sub<PlayMenu>()->selectedSkin, 4);
  tap("skinCell3");
  tap("botonLogro");
  auto* play = sub<PlayMenu>();
  ASSERT_NE(play->popUpInfo, nullptr);
  tapAt(kThumbX, kThumbY);
  EXPECT_FALSE(play->popUpInfo->activo);
  EXPECT_EQ(sub<PlayMenu>(), play) << "only the pop-up closes";
}

TEST_F(ScreenControls, TheCreditsAndTheShareButtonOpenOnlyTheirFixedPages) {
  tap("barCell2");
  tap("creditsButton");
  wait(40);  // the page rises into view
  for (const char* link : {"link0", "link1", "link2"}) tap(link);
  const std::vector<std::string> credits(OptionsMenu::links.begin(), OptionsMenu::links.end());
  EXPECT_EQ(platform.opened, credits);
  // A drag that starts on a link scrolls the page and opens nothing.
  const auto box = sub<OptionsMenu>()->linkAreas[0]->bounds(nullptr);
  run("press 1 " + std::to_string(box.center().x) + " " + std::to_string(box.center().y));
  run("move 1 " + std::to_string(box.center().x) + " " + std::to_string(box.center().y + 80));
  run("release 1");
  EXPECT_EQ(platform.opened.size(), 3u);

  tapAt(kThumbX, kThumbY);
  wait(40);
  tap("barCell3");
  tap("shareButton");
  ASSERT_EQ(platform.opened.size(), 4u);
  EXPECT_EQ(platform.opened.back(), HallOfFame::hashtagSearch);
  for (const auto& url : platform.opened) EXPECT_TRUE(url.starts_with("https://")) << url;
}

TEST_F(ScreenControls, ALockedModesShadeTakesEveryTouchButTheSelectorBackAndMoney) {
  tap("barCell0");
  auto* play = sub<PlayMenu>();
  const auto selector = play->modeButton->bounds(nullptr);
  run("tap " + std::to_string(selector.right() - 10) + " " + std::to_string(selector.y + 20));
  ASSERT_TRUE(play->modeLocked());
  const auto money = play->hudMoney->bounds(nullptr);
  run("tap " + std::to_string(money.center().x) + " " + std::to_string(money.center().y));
  EXPECT_EQ(play->popUpInfo, nullptr) << "a touch on the money does nothing";
  tap("skinCell1");
  ASSERT_NE(play->popUpInfo, nullptr) << "the grid lies under the shade";
  EXPECT_EQ(app->config().currentSkin, 0);
}

TEST_F(ScreenControls, ASecondFingerCannotBuyACostumeNoLongerShownOrPayTwice) {
  GameConfig& c = app->config();
  c.dedezuded = 750;
  tap("barCell0");
  auto* play = sub<PlayMenu>();
  tap("skinCell1");
  // Finger 1 holds the price; finger 2 shows the worn costume instead; finger 1 lets go.
  auto price = play->botonCompra->bounds(nullptr).center();
  run("press 1 " + std::to_string(price.x) + " " + std::to_string(price.y));
  tap("skinCell0");
  run("release 1");
  EXPECT_EQ(c.dedezuded, 750);
  EXPECT_FALSE(c.isUnlocked("SkinQuenzo"));
  // Finger 1 holds the price again; finger 2 buys; finger 1 lets go.
  tap("skinCell1");
  run("press 1 " + std::to_string(price.x) + " " + std::to_string(price.y));
  tap("botonCompra");
  run("release 1");
  EXPECT_TRUE(c.isUnlocked("SkinQuenzo"));
  EXPECT_EQ(c.dedezuded, 0) << "paid once";
}

TEST_F(ScreenControls, AnyTouchOnTheDifficultyChoiceClearsTheRunsPoints) {
  tap("barCell0");
  tap("empezarOn");
  app->config().totalPoints = 950;
  app->config().lastStageScore = 400;
  tapAt(20, 200);  // empty space beside the buttons
  EXPECT_EQ(app->config().totalPoints, 0);
  EXPECT_EQ(app->config().lastStageScore, 0);
}

// A finger resting on a button when the game goes to the background is cut off, not lifted: no button acts on it,
// neither while the game is away nor when the finger lifts after it came back. The music stays down while away.
TEST_F(ScreenControls, AButtonUnderARestingFingerDoesNotActThroughTheBackground) {
  struct Case {
    std::vector<std::string> way;  // the taps that lead to the button
    std::string button;
  };
  const std::vector<Case> cases{
      {{"barCell0", "skinCell1"}, "botonCompra"},  // buys and saves
      {{"barCell0"}, "empezarOn"},                 // opens the difficulty choice
      {{"barCell0", "empezarOn"}, "difficulty1"},  // starts the story (last: its back button leads elsewhere)
  };
  GameConfig& c = app->config();
  for (const Case& one : cases) {
    c.dedezuded = 5000;
    for (const std::string& name : one.way) tap(name);
    engine::DisplayObject* button = driver.find(one.button);
    ASSERT_NE(button, nullptr) << one.button;
    const engine::Point at = button->bounds(nullptr).center();
    const engine::DisplayObject* page = menu().subScreen();
    const std::string record = recordToJson(c).dump();
    run("press 1 " + std::to_string(at.x) + " " + std::to_string(at.y));
    wait(3);
    run("deactivate");
    EXPECT_EQ(app->audio().volumenActual, 0) << one.button;
    run("activate");
    run("release 1");
    wait(3);
    ASSERT_NE(app->game().mainMenu, nullptr) << one.button;
    EXPECT_EQ(menu().subScreen(), page) << one.button;
    EXPECT_EQ(recordToJson(c).dump(), record) << one.button;
    EXPECT_EQ(c.dedezuded, 5000) << one.button;
    const RecordFile stored(platform.saveFolder() / (std::string(kRecordStore) + ".json"));
    EXPECT_EQ(nlohmann::json::parse(stored.read().text)["BrodekObj"].value("dedezuded", 0), 5000) << one.button;
    tapAt(kThumbX, kThumbY);  // back to the bar for the next case
    wait(40);
  }
}

// A mastery slot pressed when the game goes to the background opens no board, and the pressed card fades back in.
TEST_F(ScreenControls, AMasterySlotUnderARestingFingerOpensNoBoardThroughTheBackground) {
  app->config().unlockedLogros["PutoAmo"] = 2;
  app->config().currentGameMode = GameMode::Mastery;
  tap("barCell0");
  tap("empezarOn");
  auto* mastery = sub<MaestriaMenu>();
  ASSERT_NE(mastery, nullptr);
  const engine::Point at = mastery->slots[0]->bounds(nullptr).center();
  run("press 1 " + std::to_string(at.x) + " " + std::to_string(at.y));
  wait(3);
  ASSERT_LT(mastery->slots[0]->alpha(), 1) << "the pressed look";
  run("deactivate");
  run("activate");
  run("release 1");
  wait(30);
  EXPECT_FALSE(mastery->boardOpen());
  EXPECT_FLOAT_EQ(mastery->slots[0]->alpha(), 1) << "the card fades back in";
}

}  // namespace
}  // namespace brodek
