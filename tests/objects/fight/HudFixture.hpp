#pragma once

// The head-up display, the pause menu and the touch controls on a bare stage: real services over a fake platform, a
// stand-in fight screen that records what it is asked, and recorders for the achievements and the controls.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/FakePlatform.hpp"
#include "core/Assets.hpp"
#include "core/GameConfig.hpp"
#include "core/ScreenChange.hpp"
#include "core/Services.hpp"
#include "core/SoundPlayer.hpp"
#include "engine/Framework.hpp"
#include "objects/fight/FightLinks.hpp"
#include "objects/fight/FightState.hpp"
#include "objects/fight/Hud.hpp"
#include "texts/LangTable.hpp"

namespace brodek::testing {

// A PNG header of the given size: enough for pictures that are only measured.
inline std::string pngOfSize(int w, int h) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (int v : {w, h})
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((v >> shift) & 0xFF);
  bytes += std::string(5, '\0');
  return bytes;
}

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

struct HudFixture : ::testing::Test {
  FakePlatform platform;
  TextTables texts;
  GameConfig config{texts};
  engine::Framework framework{platform, 768, 448};
  Assets assets{platform};
  SoundPlayer audio{config, assets, platform.mixer(), framework.dice()};
  Services services{framework, config, assets, audio};
  FightState fight;
  AchievementLog achievements;
  ControlsLog controls;
  std::shared_ptr<engine::Container> root = std::make_shared<engine::Container>();
  std::shared_ptr<ScreenStandIn> screen = std::make_shared<ScreenStandIn>();
  engine::Clip* koBanner = nullptr;
  Hud* hud = nullptr;
  std::vector<ScreenTarget> changes;

  HudFixture() {
    // A main atlas with the frames whose counts and sizes the rules read.
    std::string frames;
    auto frame = [&frames](const std::string& name, int w, int h) {
      if (!frames.empty()) frames += ",";
      frames += "{\"name\": \"" + name + "\", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(w) +
                ", \"h\": " + std::to_string(h) + ", \"ox\": 0, \"oy\": 0, \"cw\": " + std::to_string(w) +
                ", \"ch\": " + std::to_string(h) + "}";
    };
    for (int i = 0; i < 5; ++i) frame("sombra000" + std::to_string(i), 40 - 6 * i, 8);
    for (int i = 0; i < 4; ++i) frame("kapow000" + std::to_string(i), 60, 60);
    for (int i = 0; i < 4; ++i) frame("humo000" + std::to_string(i), 50, 30);
    for (int i = 0; i < 2; ++i) frame("blockapow000" + std::to_string(i), 30, 30);
    for (int i = 0; i < 4; ++i) frame("driftSmoke000" + std::to_string(i), 40, 20);
    for (const char* hint : {"tuto_movimiento", "tuto_punetazo", "tuto_patada", "tuto_super", "tuto_transform"})
      for (int i = 0; i < 2; ++i) frame(std::string(hint) + "000" + std::to_string(i), 100, 60);
    frame("stagemenu0000", 200, 36);
    frame("stagemenu_hover0000", 200, 28);
    frame("barra_vacia0000", 10, 5);
    platform.files.put("atlases/Game.json", "{\"frames\": [" + frames + "]}");
    platform.files.put("atlases/Game.png", pngOfSize(256, 256));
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
  void steps(int n) {
    for (int i = 0; i < n; ++i) framework.step();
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
