#include <gtest/gtest.h>

#include <string>

#include "RealGame.hpp"
#include "StoryFight.hpp"
#include "objects/fight/Tutorial.hpp"
#include "screens/fight/InGameInput.hpp"

namespace {

// The hints as the real renderer draws them in a fight: the caption on the lower banner ("MANTÉN APRETADO PARA
// SUPERATAQUE", and the transformation's "MANTÉN APRETADO PARA DETONAR TU SUPERHUMILDAD") keeps its letters clear of
// the hand and ring that point at the punch or the kick button, in both languages.
TEST(TutorialHint, TheCaptionsEndClearOfTheHand) {
  for (const char* language : {"LangES", "LangEN"}) {
    brodek::testing::RealGame game("brodek-tutorial-hint");
    ASSERT_TRUE(game.open(7)) << game.error;
    brodek::Startup& app = *game.app;
    app.config().language = language;
    app.config().setLanguage();
    drive::StoryFight fight(app);
    fight.start(1);
    ASSERT_TRUE(fight.running());
    app.config().showTutorial = true;
    app.game().fightState.hero->superPoints = 60;
    app.game().fightState.updateHud = true;
    for (int i = 0; i < 5; ++i) app.step();
    brodek::Tutorial* tutorial = app.game().inGameInput->tutorial;
    ASSERT_TRUE(tutorial->visible && tutorial->state == "super") << language;

    // The transformation's two arrangements come up in the clone's scenes; they are the same wherever they are set.
    for (const std::string hint : {"super", "transform1", "transform2"}) {
      tutorial->setTutorial(hint);
      engine::Clip& drawing = hint == "super" ? *tutorial->hintSuper : *tutorial->hintTransform;
      const brodek::testing::Frame caption = brodek::testing::drawnAlone(game, *tutorial->caption2);
      int letters = 0, touching = 0;
      // The hand presses and the ring sweeps round the button: every picture of the hint is looked at.
      const int shown = drawing.currentFrame();
      for (int picture = 0; picture < drawing.numFrames(); ++picture) {
        drawing.setCurrentFrame(picture);
        const brodek::testing::Frame hand = brodek::testing::drawnAlone(game, drawing);
        letters = touching = 0;
        for (int y = 0; y < caption.height; ++y) {
          for (int x = 0; x < caption.width; ++x) {
            if (caption.at(x, y).luma() < 60) continue;
            ++letters;
            bool near = false;
            for (int dy = -3; dy <= 3 && !near; ++dy)
              for (int dx = -3; dx <= 3 && !near; ++dx) near = hand.at(x + dx, y + dy).luma() >= 60;
            touching += near;
          }
        }
        if (touching) break;
      }
      drawing.setCurrentFrame(shown);
      EXPECT_GT(letters, 100) << language << ' ' << hint << ": the caption is drawn";
      EXPECT_EQ(touching, 0) << language << ' ' << hint << ": letter pixels within three pixels of the hint's drawing";
    }
  }
}

}  // namespace
