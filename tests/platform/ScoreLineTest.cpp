#include <gtest/gtest.h>

#include <string>

#include "RealGame.hpp"
#include "StoryFight.hpp"
#include "objects/fight/Hud.hpp"

namespace {

// The head-up display's story score as the real renderer draws it over the frame, in both languages: "PTS: 14.000",
// with and without its record mark, keeps its letters and their shadow clear of the frame's top rim, and its top row
// on the screen.
TEST(ScoreLine, TheStoryScoreStandsClearOfTheFramesRim) {
  brodek::testing::RealGame game("brodek-score-line");
  ASSERT_TRUE(game.open(7)) << game.error;
  brodek::Startup& app = *game.app;
  for (int i = 0; i < 400 && !app.game().mainMenu; ++i) app.step();
  for (const int record : {1000, 10}) {  // above the score, and below it (the record mark shows)
    for (const char* language : {"LangES", "LangEN"}) {
      app.config().language = language;
      app.config().setLanguage();
      app.config().totalPoints = 14;
      app.config().record = record;
      drive::StoryFight fight(app);
      fight.start(1);
      ASSERT_TRUE(fight.running());
      app.game().fightState.updateHud = true;
      for (int i = 0; i < 3; ++i) app.step();
      const brodek::Hud& hud = *app.game().fightState.hud;
      const std::string line = hud.textScore.value();
      ASSERT_FALSE(line.empty()) << language;

      // The line and its shadow alone, the frame alone: where each draws anything.
      hud.textScore.shadow->visible = false;
      const brodek::testing::Frame letters = brodek::testing::drawnAlone(game, *hud.textScore.text);
      hud.textScore.shadow->visible = true;
      const brodek::testing::Frame shadow = brodek::testing::drawnAlone(game, *hud.textScore.shadow);
      const brodek::testing::Frame frame = brodek::testing::drawnAlone(game, *hud.HudArt);
      int drawn = 0, onTheFrame = 0, onTheTopRow = 0;
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < letters.width / 2; ++x) {
          const bool letter = letters.at(x, y).luma() >= 60;
          const bool shade = shadow.at(x, y).luma() >= 10;
          if (!letter && !shade) continue;
          drawn += letter;
          onTheFrame += frame.at(x, y).luma() >= 10;
          onTheTopRow += letter && y == 0;
        }
      }
      EXPECT_GT(drawn, 100) << language << " " << line;
      EXPECT_EQ(onTheFrame, 0) << language << " " << line << ": pixels on the frame";
      EXPECT_EQ(onTheTopRow, 0) << language << " " << line << ": cut by the screen's edge";
    }
  }
}

}  // namespace
