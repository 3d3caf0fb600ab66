#pragma once

// The talks, the letter and the story scenes on a bare stage: real services over a fake platform, a stand-in fight
// screen, and a record of every screen change that bubbles up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/fight/HudFixture.hpp"

namespace brodek::testing {

struct StoryFixture : ::testing::Test {
  FakePlatform platform;
  // The typing blip is packaged before the registry reads the sounds.
  bool blipPackaged = (platform.files.put("sounds/piribipSound.ogg"), true);
  TextTables texts;
  GameConfig config{texts};
  engine::Framework framework{platform, 768, 448};
  Assets assets{platform};
  SoundPlayer audio{config, assets, platform.mixer(), framework.dice()};
  Services services{framework, config, assets, audio};
  FightState fight;
  std::shared_ptr<engine::Container> root = std::make_shared<engine::Container>();
  std::shared_ptr<ScreenStandIn> screen = std::make_shared<ScreenStandIn>();
  std::vector<ScreenTarget> changes;
  int fightsStarted = 0;

  StoryFixture() {
    std::string frames;
    auto frame = [&frames](const std::string& name, int w, int h) {
      if (!frames.empty()) frames += ",";
      frames += "{\"name\": \"" + name + "\", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(w) +
                ", \"h\": " + std::to_string(h) + ", \"ox\": 0, \"oy\": 0, \"cw\": " + std::to_string(w) +
                ", \"ch\": " + std::to_string(h) + "}";
    };
    frame("bocadillo0000", 250, 70);
    frame("text-vs0000", 370, 120);
    frame("firma0000", 80, 30);
    frame("skinTransform_cara_ok0000", 110, 130);
    platform.files.put("atlases/Game.json", "{\"frames\": [" + frames + "]}");
    platform.files.put("atlases/Game.png", pngOfSize(512, 512));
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
    fight.enemyName = "Tarvil";
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) framework.step();
  }
  // Puts a talk of the given lines into a stage's record, as its only numbered set.
  void script(std::string_view stageKey, DialogueScene scene, const std::vector<std::string>& lines) {
    DialogueRecord& r = texts.textos.textos(stageKey);
    for (int i = 1; i <= 13; ++i) r.lines.erase(DialogueRecord::lineKey(scene, "1", i));
    for (std::size_t i = 0; i < lines.size(); ++i)
      r.lines[DialogueRecord::lineKey(scene, "1", static_cast<int>(i) + 1)] = lines[i];
    (scene == DialogueScene::Intro ? r.numIntros : scene == DialogueScene::Win ? r.numWins : r.numLoses) = 1;
  }
};

}  // namespace brodek::testing
