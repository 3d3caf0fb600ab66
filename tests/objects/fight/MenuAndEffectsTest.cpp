#include <cmath>
#include <numbers>
#include <set>

#include "objects/fight/Effects.hpp"
#include "objects/fight/GameMenu.hpp"
#include "objects/fight/HudFixture.hpp"
#include "objects/fight/Tutorial.hpp"
#include "objects/widgets/BlackPopUp.hpp"

namespace brodek::testing {
namespace {

// The base fixture is built first, so its services, fight and controls exist when the menu takes
// them. The fight holds a bare pointer to the menu; the shared pointer here keeps it alive during
// the test.
struct PauseMenu : HudFixture {
  std::shared_ptr<GameMenu> menu = std::make_shared<GameMenu>(services, fight, &controls);
  PauseMenu() {
    screen->addChild(menu);
    fight.gameMenu = menu.get();
    makeHud();
  }
};

TEST_F(PauseMenu, HighlightsGoOutFromTheTopWhileTheMenuIsOpen) {
  menu->visible = true;
  fight.pause = true;
  // -1 marks a row that has not gone out yet. Only the first frame at alpha 0 is stored, since
  // later frames find the entry already set.
  std::vector<int> outAt(GameMenu::rows, -1);
  for (int frame = 1; frame <= 40; ++frame) {
    steps(1);
    for (int row = 0; row < GameMenu::rows; ++row)
      if (outAt[row] < 0 && menu->menuCellActive[row]->alpha() == 0) outAt[row] = frame;
  }
  // Equal frames still count as sorted, so comparing the first row with the last is what demands a
  // stagger. A row that never went out would keep its -1 and, after a positive first entry, break
  // the order.
  EXPECT_TRUE(std::is_sorted(outAt.begin(), outAt.end()));
  EXPECT_GT(outAt.front(), 0);
  EXPECT_LT(outAt.front(), outAt.back());
  EXPECT_FALSE(hud->visible);
  EXPECT_TRUE(hud->blackground->visible);

  // The pause ends without the menu's continue row being used, which separates what the frame does
  // by itself (close the menu, show the controls) from what the row does.
  fight.pause = false;
  steps(1);
  EXPECT_FALSE(menu->visible);
  EXPECT_EQ(controls.shown, 1);
  EXPECT_FALSE(hud->visible) << "only the menu's continue shows the HUD again";
}

TEST_F(PauseMenu, MusicAndEffectsToggleAndLeavingAsksForTheMenu) {
  if (GameConfig::testeando) GTEST_SKIP() << "with the test switch, rows 3 and 4 win and lose";
  config.music = true;
  // Starting at the music volume makes the drop to 0 a real change, and the second press has to
  // bring the same value back.
  audio.setMusicVolumeTo(SoundPlayer::musicVolume);
  menu->actRow(3);
  EXPECT_FALSE(config.music);
  EXPECT_DOUBLE_EQ(audio.volumenActual, 0);
  EXPECT_EQ(menu->texto1->text(), "NO");
  menu->actRow(3);
  EXPECT_TRUE(config.music);
  EXPECT_DOUBLE_EQ(audio.volumenActual, SoundPlayer::musicVolume);
  EXPECT_EQ(menu->texto1->text(), "SÍ");

  // A single press is expected to give false, so this relies on the effects being on beforehand.
  menu->actRow(4);
  EXPECT_FALSE(config.sound);
  EXPECT_EQ(menu->texto2->text(), "NO");
  EXPECT_EQ(config.roundWins + config.roundLoses, 0) << "in normal play the toggles never end the match";

  menu->actRow(1);
  EXPECT_EQ(controls.toggles, 1);
  menu->actRow(5);
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Menu});
}

TEST_F(PauseMenu, TheMoveListsTipComesFromTheTransformedTipsOnlyOnceLearnt) {
  for (bool learnt : {false, true}) {
    config.unlockedTransform = learnt;
    std::set<int> seen;
    // With 13 equally likely tips, the chance that a given one is missing after 400 draws is
    // (12/13)^400, about 1e-14, so the test does not fail by bad luck.
    for (int i = 0; i < 400; ++i) {
      menu->showHelp();
      seen.insert(menu->lastTip);
      menu->helpPopUp()->removeFromParent();
    }
    // The set is ordered, so its ends are the smallest and largest tip. Smallest 0, largest 12 and
    // 13 different values together mean that no index in between is missing.
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), learnt ? 12 : 8);
    EXPECT_EQ(static_cast<int>(seen.size()), learnt ? 13 : 9);
  }
}

TEST_F(PauseMenu, TheMoveListLeavesOutTheTransformationWhileItIsLocked) {
  float heights[2] = {};
  for (bool learnt : {false, true}) {
    config.unlockedTransform = learnt;
    menu->showHelp();
    ASSERT_NE(menu->moveNames, nullptr);
    EXPECT_EQ(menu->moveNames->text(), texts.textos.LISTA_DE_ATAQUES_LABELS);
    // The bool serves as index 0 or 1, so the difference below is the unlocked height minus the
    // locked one.
    heights[learnt] = menu->moveNames->boxHeight();
    menu->helpPopUp()->removeFromParent();
  }
  EXPECT_FLOAT_EQ(heights[1] - heights[0], 18) << "one entry, a name and its input, shorter";
}

TEST_F(PauseMenu, TheMoveListOpensAndClosesWhileTheFightIsPaused) {
  fight.pause = true;
  menu->visible = true;
  menu->showHelp();
  BlackPopUp* popUp = menu->helpPopUp();
  ASSERT_NE(popUp, nullptr);
  steps(30);
  EXPECT_NEAR(popUp->windowArt->scaleY, 1, 1e-3);
  // The last child is drawn on top. Only the ten letters of the prefix are compared, so the name
  // may carry a suffix.
  EXPECT_EQ(popUp->childAt(popUp->numChildren() - 1)->name().substr(0, 10), "backButton") << "above the list";
  popUp->activo = false;  // as its back button does
  steps(30);
  EXPECT_EQ(menu->childByName("helpPopUp"), nullptr);
  EXPECT_EQ(menu->helpPopUp(), nullptr) << "the menu no longer points at the list its back button closed";
  EXPECT_TRUE(menu->visible) << "the menu stays open beneath";
}

TEST_F(HudFixture, TutorialArrangements) {
  auto tutorial = std::make_shared<Tutorial>(services);
  root->addChild(tutorial);
  struct Case {
    std::string state;
    // Member pointer to the hint expected to show; null stands for the move hint, as neither of
    // the other two then matches.
    engine::Clip* Tutorial::*shown;
    int transformFrame;
    std::string first, second, third;
    bool firstVisible, explanation;
  };
  const Case cases[] = {
      {"super", &Tutorial::hintSuper, 1, texts.textos.HAS_CONSEGUIDO_SUPER, texts.textos.MANTEN_PUÑETAZO, "", true,
       false},
      {"transform1", &Tutorial::hintTransform, 0, "", texts.textos.MANTEN_PATADA,
       texts.textos.SUPERTRANSFORMACION_APRENDIDA, true, true},
      {"transform2", &Tutorial::hintTransform, 1, "", texts.textos.MANTEN_PATADA, "", false, false},
      {"basic", nullptr, 1, texts.textos.MOVIMIENTO, texts.textos.PATADA, texts.textos.PUNETAZO, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // One tutorial goes through the cases in order, so leftovers would show: "transform1" fills
    // the third caption and shows the explanation, and "transform2" must empty the one and hide
    // the other.
    tutorial->setTutorial(c.state);
    EXPECT_EQ(tutorial->state, c.state);
    for (auto hint : {&Tutorial::hintSuper, &Tutorial::hintTransform})
      EXPECT_EQ((tutorial.get()->*hint)->visible, hint == c.shown);
    EXPECT_EQ(tutorial->hintMove->visible, c.shown == nullptr);
    EXPECT_EQ(tutorial->hintTransform->currentFrame(), c.transformFrame);
    EXPECT_EQ(tutorial->caption1->text(), c.first);
    EXPECT_EQ(tutorial->caption2->text(), c.second);
    EXPECT_EQ(tutorial->caption3->text(), c.third);
    EXPECT_EQ(tutorial->caption1->visible, c.firstVisible);
    EXPECT_EQ(tutorial->explanation->visible, c.explanation);
  }
}

using Effects = HudFixture;

TEST_F(Effects, AShadowPicksOneFramePer18UnitsAndKeepsItBeyond) {
  auto shadow = std::make_shared<Shadow>(services);
  root->addChild(shadow);
  struct Case {
    double height;
    int frame;
  };
  // The order matters because one shadow takes all the heights. 89 / 18 is 4.9, still frame 4; 100
  // / 18 is 5.6, past the last frame, and leaves 4. After 40 has chosen frame 2, -3 leaves that 2
  // instead of going back to 0.
  for (const Case& c : {Case{17, 0}, Case{18, 1}, Case{72, 4}, Case{89, 4}, Case{100, 4}, Case{40, 2}, Case{-3, 2}}) {
    shadow->setWidth(c.height);
    EXPECT_EQ(shadow->sombraArt->currentFrame(), c.frame) << c.height;
  }
}

TEST_F(Effects, ASplashTurnsByQuarterTurnsAndMirrorsEachWayHalfTheTime) {
  auto kapow = std::make_shared<Kapow>(services);
  root->addChild(kapow);
  std::map<int, int> turns;
  int flippedX = 0;
  const int n = 600;
  for (int i = 0; i < n; ++i) {
    kapow->createKapowAt(100, 150, false);
    const double quarter = kapow->rotation / (std::numbers::pi / 2);
    ASSERT_NEAR(quarter, std::round(quarter), 1e-6);
    ++turns[static_cast<int>(std::lround(quarter))];
    flippedX += kapow->scaleX < 0;
    ASSERT_EQ(std::abs(kapow->scaleY), 1);
  }
  EXPECT_EQ(turns.size(), 4u) << "0, 1, 2 and 3 quarter turns, the last read back as -1";
  // These shares are what rounding a uniform draw between 0 and 3 gives: 0 comes only from the
  // half unit below 0.5, so 1/6, while 1 comes from 0.5 to 1.5, so 1/3. The tolerances are a
  // little over three standard deviations for 600 draws.
  EXPECT_NEAR(turns[0] / double(n), 1.0 / 6, 0.05);
  EXPECT_NEAR(turns[1] / double(n), 1.0 / 3, 0.06);
  EXPECT_NEAR(flippedX / double(n), 0.5, 0.07);
  steps(20);
  EXPECT_FALSE(kapow->visible) << "its copied last frame hides it";
  EXPECT_FALSE(framework.clock().contains(*kapow->kapowArt));
}

TEST_F(Effects, DustAfterASparkInTheSameSlotClearsTheSparkAndItsTurn) {
  auto humo = std::make_shared<Humo>(services);
  root->addChild(humo);
  humo->createHumoAt(50, 200, true, 1);
  EXPECT_TRUE(humo->blockArt->visible);
  EXPECT_NEAR(humo->rotation, -std::numbers::pi / 2, 1e-6) << "270 degrees, held within -pi..pi";
  humo->createHumoAt(50, 200, true, 2);
  EXPECT_NEAR(humo->rotation, std::numbers::pi / 2, 1e-6);
  // The same object now serves as dust, so the spark's art and its quarter turn must both be
  // undone.
  humo->createHumoAt(60, 210, false, 0);
  EXPECT_FALSE(humo->blockArt->visible);
  EXPECT_EQ(humo->rotation, 0);
  EXPECT_FLOAT_EQ(humo->x, 60);
  steps(17);  // frames 0-3 at 1/15 s
  EXPECT_FALSE(humo->humoArt->visible) << "the dust hides at its frame 4";
  EXPECT_TRUE(framework.clock().contains(*humo->humoArt)) << "and stays on the clock 0.3 s more";
  // Frame 4 starts after 4/15 s, about 0.27 s, and lasts 0.3 s, so the clip is over at about 0.57
  // s, which these further steps pass.
  steps(20);
  EXPECT_FALSE(framework.clock().contains(*humo->humoArt));
}

TEST_F(Effects, APuffShowsAtItsHeightWhateverItIsGiven) {
  auto puff = std::make_shared<DriftSmoke>(services);
  root->addChild(puff);
  // The height of 80 is ignored in favour of 195, while the -1 is used and comes back as a
  // mirrored scaleX.
  puff->createDriftSmokeAt(120, 80, -1);
  EXPECT_FLOAT_EQ(puff->y, 195);
  EXPECT_FLOAT_EQ(puff->scaleX, -1);
  EXPECT_TRUE(puff->visible);
}

}  // namespace
}  // namespace brodek::testing
