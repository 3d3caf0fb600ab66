#include <gtest/gtest.h>

#include <string>

#include "RealGame.hpp"
#include "StoryFight.hpp"
#include "objects/fight/Tutorial.hpp"
#include "screens/fight/InGameInput.hpp"

namespace {

// The super hint as the real renderer draws it in a fight: the caption under the banner ("MANTÉN APRETADO PARA
// SUPERATAQUE") keeps its last letter clear of the hand and ring that point at the punch button, in both languages.
TEST(TutorialHint, TheSuperCaptionEndsClearOfTheHand) {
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
    const brodek::Tutorial* tutorial = app.game().inGameInput->tutorial;
    ASSERT_TRUE(tutorial->visible && tutorial->state == "super") << language;

    const brodek::testing::Frame caption = brodek::testing::drawnAlone(game, *tutorial->caption2);
    const brodek::testing::Frame hand = brodek::testing::drawnAlone(game, *tutorial->hintSuper);
    int letters = 0, touching = 0;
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
    EXPECT_GT(letters, 100) << language << ": the caption is drawn";
    EXPECT_EQ(touching, 0) << language << ": letter pixels within three pixels of the hint's drawing";
  }
}

}  // namespace
