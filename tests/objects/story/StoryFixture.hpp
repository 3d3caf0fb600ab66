#pragma once

// The talks, the letter and the story scenes on a bare stage: real services over a fake platform, a stand-in fight
// screen, and a record of every screen change that bubbles up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/fight/HudFixture.hpp"

namespace brodek::testing {

struct StoryFixture : ::testing::Test, FightScreenRig {
  int fightsStarted = 0;

  // The typing blip is packaged before the registry reads the sounds.
  StoryFixture() : FightScreenRig({"sounds/piribipSound.ogg"}) {
    packageGameAtlas({{"bocadillo0000", 250, 70},
                      {"text-vs0000", 370, 120},
                      {"firma0000", 80, 30},
                      {"skinTransform_cara_ok0000", 110, 130}},
                     512);
    startWithScreen();
    fight.enemyName = "Tarvil";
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
