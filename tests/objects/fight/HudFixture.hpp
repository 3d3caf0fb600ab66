#pragma once

// The head-up display, the pause menu and the touch controls on a bare stage: real services over a fake platform, a
// stand-in fight screen that records what it is asked, and recorders for the achievements and the controls.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ServicesRig.hpp"
#include "core/ScreenChange.hpp"
#include "objects/fight/FightLinks.hpp"
#include "objects/fight/FightState.hpp"
#include "objects/fight/Hud.hpp"

namespace brodek::testing {

// The fight screen as the HUD and the controls see it.
class ScreenStandIn : public engine::Container, public FightScreen {
 public:
  std::vector<std::pair<bool, int>> keys;  // (pressed, code)
  int dialogues = 0;
  int unpauses = 0;
  std::vector<ScreenTarget> changes;
  int countIn = 8;
  FightState* fight = nullptr;

  void handleInputStart(int code) override {
    keys.emplace_back(true, code);
    if (code == fightkeys::Left) fight->keyPressedLeft = true;
    if (code == fightkeys::Right) fight->keyPressedRight = true;
    if (code == fightkeys::Up) fight->keyPressedUp = true;
  }
  void handleInputStop(int code) override {
    keys.emplace_back(false, code);
    if (code == fightkeys::Left) fight->keyPressedLeft = false;
    if (code == fightkeys::Right) fight->keyPressedRight = false;
    if (code == fightkeys::Up) fight->keyPressedUp = false;
  }
  void checkEspejadoImagen() override {}
  void setHeroAbove(bool) override {}
  void unPauseAll() override {
    ++unpauses;
    fight->pause = false;
  }
  void startFight() override {}
  void startDialogue() override { ++dialogues; }
  bool countInVisible() const override { return false; }
  int countInFrame() const override { return countIn; }
  std::string_view stageKey() const override { return "tarvil"; }
  void requestScreenChange(ScreenTarget target) override { changes.push_back(target); }
  engine::Container& view() override { return *this; }
  void setMaestriaText(int) override {}
  void flashPerfectEnemy() override {}
  void startDriftSmoke(int, double, double, double) override {}
};

struct AchievementLog : AchievementEngine {
  std::vector<std::string> keys;
  void achieveLogro(std::string_view id) override { keys.emplace_back(id); }
  bool has(std::string_view id) const { return std::find(keys.begin(), keys.end(), id) != keys.end(); }
};

struct ControlsLog : FightControls {
  int shown = 0, toggles = 0, superTutorials = 0, knockOutHides = 0;
  void showControls() override { ++shown; }
  void toggleMenu() override { ++toggles; }
  void showSuperTutorial() override { ++superTutorials; }
  void hideTutorialForKnockOut() override { ++knockOutHides; }
};

// The services with the stand-in fight screen under the root, and a record of every screen change that bubbles up.
struct FightScreenRig : ServicesRig {
  using ServicesRig::ServicesRig;

  FightState fight;
  std::shared_ptr<engine::Container> root = std::make_shared<engine::Container>();
  std::shared_ptr<ScreenStandIn> screen = std::make_shared<ScreenStandIn>();
  std::vector<ScreenTarget> changes;

  // Starts in Spanish with the screen on the stage at the view's scale; the atlas is packaged by then.
  void startWithScreen() {
    config.language = "LangES";
    texts.textos.fillFrom(texts.LangES);
    framework.setRoot(root);
    framework.start();
    screen->fight = &fight;
    screen->setScale(2);
    root->addChild(screen);
    root->addEventListener(SCREEN_CHANGE, [this](engine::Event& e) {
      if (auto* data = e.dataAs<ScreenChangeData>()) changes.push_back(data->target);
    });
    fight.screen = screen.get();
  }
};

struct HudFixture : ::testing::Test, FightScreenRig {
  AchievementLog achievements;
  ControlsLog controls;
  engine::Clip* koBanner = nullptr;
  Hud* hud = nullptr;

  HudFixture() {
    // A main atlas with the frames whose counts and sizes the rules read.
    std::vector<AtlasFrame> frames;
    auto series = [&frames](const std::string& prefix, int count, int w, int h, int narrowing = 0) {
      for (int i = 0; i < count; ++i) frames.push_back({prefix + "000" + std::to_string(i), w - narrowing * i, h});
    };
    series("sombra", 5, 40, 8, 6);
    series("kapow", 4, 60, 60);
    series("humo", 4, 50, 30);
    series("blockapow", 2, 30, 30);
    series("driftSmoke", 4, 40, 20);
    for (const char* hint : {"tuto_movimiento", "tuto_punetazo", "tuto_patada", "tuto_super", "tuto_transform"})
      series(hint, 2, 100, 60);
    frames.push_back({"stagemenu0000", 200, 36});
    frames.push_back({"stagemenu_hover0000", 200, 28});
    frames.push_back({"barra_vacia0000", 10, 5});
    packageGameAtlas(frames, 256);
    startWithScreen();
    // The fight loop serves a pause request at its next frame, before the HUD's frame runs.
    screen->addEventListener(engine::events::EnterFrame, [this](engine::Event&) {
      if (!fight.goPause) return;
      fight.goPause = false;
      fight.pause = true;
    });
    koBanner = &screen->add<engine::Clip>(std::vector<const engine::Texture*>{}, 12);
    koBanner->visible = false;
    fight.textKO = koBanner;
  }

  // A new round's state, for the stand-in screen and its banner.
  void freshFight() {
    fight = FightState{};
    fight.screen = screen.get();
    fight.textKO = koBanner;
  }
  // A HUD for the mode and the counters set so far.
  Hud& makeHud(std::string enemyId = "Tarvil", FightControls* touchLayer = nullptr) {
    auto made =
        std::make_shared<Hud>(services, fight, std::move(enemyId), achievements, touchLayer ? touchLayer : &controls);
    hud = made.get();
    fight.hud = hud;
    screen->addChild(made);
    return *hud;
  }
  double now() { return framework.clock().now(); }
  // The round clock shows `secondsLeft` at a knock-out now.
  void secondsLeft(double s) { fight.tiempoInicioRound = now() - (GameConfig::maxTime - s) * 1000; }
  // A refresh with the hero at `heroLife` of 150 and the opponent at `enemyLife` of `enemyTotal`.
  void refresh(double heroLife, double enemyLife, double enemyTotal = 100, double enemySuper = 0,
               double heroSuper = 0) {
    hud->setHudValues(heroLife, 150, enemyLife, enemyTotal, enemySuper, heroSuper);
  }
};

}  // namespace brodek::testing
