// The mastery screen and its board, played by touches: buy a level, equip, be refused a similar one, transcend.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Driver.hpp"
#include "Game.hpp"
#include "Startup.hpp"
#include "app/FakePlatform.hpp"
#include "engine/AssetSource.hpp"
#include "screens/menus/MaestriaMenu.hpp"

namespace brodek {
namespace {

// The main atlas as packaged, only measured, so that pictures have the sizes they are drawn at.
struct PackagedAtlas {
  explicit PackagedAtlas(testing::FakePlatform& platform) {
    const engine::EmbeddedAssets packaged(engine::embeddedFiles());
    for (const char* file : {"atlases/Game.json", "atlases/Game.png"}) {
      if (auto bytes = packaged.bytes(file)) platform.files.files[file].assign(bytes->begin(), bytes->end());
    }
  }
};

struct MasteryBoard : ::testing::Test {
  testing::FakePlatform platform;
  PackagedAtlas atlas{platform};
  std::unique_ptr<Startup> app = std::make_unique<Startup>(platform);
  drive::Driver driver{*app};

  MasteryBoard() {
    GameConfig& c = config();
    c.showTutorial = false;
    c.unlockedLogros["PutoAmo"] = 2;
    c.currentGameMode = GameMode::Mastery;
    run("wait 320");
    run("tap barCell0");
    run("tap empezarOn");
  }
  GameConfig& config() { return app->config(); }
  MaestriaMenu& screen() {
    auto* m = dynamic_cast<MaestriaMenu*>(app->game().mainMenu->subScreen());
    EXPECT_NE(m, nullptr);
    return *m;
  }
  void run(const std::string& command) { ASSERT_EQ(driver.run(command), "{}") << command; }
  void openSlot(int n) {
    run("tap maestria" + std::to_string(n));
    run("wait 10");
  }
  void closeBoard() {
    run("tap 371 13");  // the frame's own back button
    run("wait 10");
  }
  void tapHexagon(int id) {
    MaestriaMenu& m = screen();
    run("tap " + std::to_string(m.getCentroGlobalXDeHexagono(id)) + " " +
        std::to_string(m.getCentroGlobalYDeHexagono(id)));
  }
  bool bought(int id) { return config().isUnlocked("maestriaId" + std::to_string(id)); }
};

TEST_F(MasteryBoard, BuyALevelEquipBeRefusedASimilarOneAndTranscend) {
  GameConfig& c = config();
  c.dedezuded = 3700;  // level 1 costs 500 + 500 + 600 + 600 + 750 + 750
  openSlot(1);
  ASSERT_TRUE(screen().boardOpen());
  EXPECT_EQ(screen().maestriaSeleccionada, 1) << "an empty slot opens on mastery 1";
  EXPECT_EQ(screen().ultimoNivelDesbloqueado, 1);
  for (int id = 1; id <= 6; ++id) {
    tapHexagon(id);
    ASSERT_EQ(screen().maestriaSeleccionada, id);
    run("tap botonComprar");
    EXPECT_TRUE(bought(id)) << id;
  }
  EXPECT_EQ(c.dedezuded, 0);
  EXPECT_EQ(screen().ultimoNivelDesbloqueado, 2) << "a bought level opens the next";

  // Equip 2 into slot 1: the board closes and the card shows it.
  tapHexagon(2);
  run("tap botonEquipar");
  EXPECT_EQ(c.maestriasSeleccionadas[0], 2);
  run("wait 10");
  EXPECT_FALSE(screen().boardOpen());
  EXPECT_EQ(screen().slots[0]->id, 2);

  // Slot 2, once open, refuses 8, which is similar to 2; 8 can still be bought.
  c.maestriasSeleccionadas[1] = 0;
  c.dedezuded = 800;
  openSlot(2);
  tapHexagon(8);
  run("tap botonComprar");
  EXPECT_TRUE(bought(8));
  EXPECT_TRUE(screen().isMaestriaAvailable(8));
  EXPECT_TRUE(screen().maestriaSimilarText->visible);
  EXPECT_FALSE(screen().botonEquipar->touchable);
  run("tap botonEquipar");
  EXPECT_EQ(c.maestriasSeleccionadas[1], 0) << "refused";
  tapHexagon(2);
  EXPECT_TRUE(screen().maestriaSimilarText->visible) << "2 itself is in slot 1";
  closeBoard();

  // With every mastery bought the transcendence opens; confirming forgets them all.
  for (int id = 1; id <= 30; ++id) c.unlockedLogros["maestriaId" + std::to_string(id)] = 50 + id;
  openSlot(1);
  ASSERT_EQ(screen().ultimoNivelDesbloqueado, 6);
  screen().scroll->y = 224 - (643 + 64);  // dragged to the honeycomb's end, where its spring holds it
  tapHexagon(31);
  ASSERT_EQ(screen().maestriaSeleccionada, 31);
  EXPECT_EQ(screen().botonEquipar->textoBoton->text(), c.textos().TRANSCENDER);
  run("tap botonEquipar");
  run("wait 10");
  ASSERT_TRUE(screen().confirmationOpen());
  run("tap botonTranscender");
  EXPECT_EQ(c.transcendence, 125);
  EXPECT_EQ(c.maestriasSeleccionadas, (std::array<std::int32_t, 3>{0, 0, 0}));
  for (int id = 1; id <= 30; ++id) EXPECT_FALSE(bought(id)) << id;
  EXPECT_TRUE(bought(31));
  EXPECT_EQ(screen().textoTranscendence1->text(), "125%");
  // A second release of the same confirmation finds nothing left to transcend.
  run("tap botonTranscender");
  EXPECT_EQ(c.transcendence, 125);
}

// While the board is open the money counter lies in the gap its art leaves, in menu units: right of the left
// panel's frame (which ends at 210), above the right panel's frame (from 20 down) and left of the back button; once
// the board is closed it is back in its place on the screen.
TEST_F(MasteryBoard, TheMoneyCounterKeepsOffTheBoardsFrame) {
  auto inMenu = [](const engine::DisplayObject& o) {
    const engine::Rect r = o.bounds(nullptr);
    return engine::Rect{r.x / 2, r.y / 2, r.width / 2, r.height / 2};
  };
  const float onScreen = inMenu(*screen().hudMoney).x;
  openSlot(1);
  run("wait 30");
  const engine::Rect money = inMenu(*screen().hudMoney);
  ASSERT_GT(money.width, 80) << "the counter's picture is drawn";
  EXPECT_GE(money.x, 210);
  EXPECT_LE(money.bottom(), 20);
  EXPECT_LE(money.right(), inMenu(*screen().popUpSelectMaestria->backButton).x);
  screen().popUpSelectMaestria->activo = false;  // as its back button does
  run("wait 30");
  EXPECT_FLOAT_EQ(inMenu(*screen().hudMoney).x, onScreen);
}

// Each hexagon's border, a little larger than its icon, lies centred on it: the same rim on every side.
TEST_F(MasteryBoard, EachBorderIsCentredOnItsIcon) {
  openSlot(1);
  for (int id = 1; id <= 31; ++id) {
    const engine::Rect icon = screen().hexagonosArray.at("maestriaId" + std::to_string(id))->bounds(nullptr);
    const engine::Rect border = screen().hexagonosArray.at("bordeId" + std::to_string(id))->bounds(nullptr);
    ASSERT_GT(border.width, icon.width) << id;
    EXPECT_FLOAT_EQ(border.x + border.width / 2, icon.x + icon.width / 2) << id;
    EXPECT_FLOAT_EQ(border.y + border.height / 2, icon.y + icon.height / 2) << id;
  }
}

TEST_F(MasteryBoard, ATapPicksTheHexagonDrawnUnderItWithinFiftyUnitsOfItsMiddle) {
  openSlot(1);
  auto drawn = [&](int id) { return screen().hexagonosArray.at("maestriaId" + std::to_string(id))->bounds(nullptr); };
  ASSERT_FLOAT_EQ(drawn(1).width, 80) << "the icons are 40 menu units wide";
  // Each tap starts from another selection, in stage units from the middle of the drawn icon.
  struct Case {
    int from, id;
    float dx, dy;
    int picked;
  };
  const Case cases[] = {
      {2, 3, -28, 0, 3},    // the left of hexagon 3, which lies inside hexagon 1's old square
      {2, 1, -16, -30, 1},  // the upper left of hexagon 1
      {2, 1, -49, 0, 1},   {2, 1, 0, -49, 1}, {2, 1, 49, 0, 1},  // the reach
      {2, 1, -51, 0, 2},   {2, 1, 0, -51, 2},                    // beyond it nothing is picked
  };
  for (const Case& c : cases) {
    tapHexagon(c.from);
    ASSERT_EQ(screen().maestriaSeleccionada, c.from);
    const engine::Point middle = drawn(c.id).center();
    run("tap " + std::to_string(middle.x + c.dx) + " " + std::to_string(middle.y + c.dy));
    EXPECT_EQ(screen().maestriaSeleccionada, c.picked) << c.id << " " << c.dx << " " << c.dy;
  }
}

TEST_F(MasteryBoard, ASecondFingerCannotEquipAnUnboughtMasteryOrPayTwice) {
  GameConfig& c = config();
  c.unlockedLogros["maestriaId1"] = 9;
  c.dedezuded = 500;
  openSlot(1);
  // Finger 1 holds the equip button of the bought mastery 1; finger 2 selects the unbought 2.
  auto equip = screen().botonEquipar->bounds(nullptr).center();
  run("press 1 " + std::to_string(equip.x) + " " + std::to_string(equip.y));
  tapHexagon(2);
  ASSERT_EQ(screen().maestriaSeleccionada, 2);
  run("release 1");
  EXPECT_EQ(c.maestriasSeleccionadas[0], 0) << "nothing unbought is equipped";
  // Finger 1 holds the price of 2; finger 2 buys it; finger 1 lets go.
  auto price = screen().botonComprar->bounds(nullptr).center();
  run("press 1 " + std::to_string(price.x) + " " + std::to_string(price.y));
  run("tap botonComprar");
  EXPECT_TRUE(bought(2));
  run("release 1");
  EXPECT_EQ(c.dedezuded, 0) << "paid once";
}

}  // namespace
}  // namespace brodek
