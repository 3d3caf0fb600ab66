/*
 * Checks the game as a whole over a fake platform: where the stage sits on the display, when a
 * fight counts as being in play, which screens replace each other, and what leaving and
 * re-entering the app does. The first two are plain tables of cases. The others build the app
 * through Startup, send screen requests from display objects as the game would, step a frame, and
 * then look at the root's children, the configuration, the audio state and the saved file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Game.hpp"
#include "Startup.hpp"
#include "app/FakePlatform.hpp"
#include "core/ScreenChange.hpp"

namespace brodek {
namespace {

TEST(Viewport, StageKeepsAtMostTwiceItsHeightCentredAndFlushWithTheTop) {
  struct Case {
    engine::ScreenSize full, usable;
    engine::Rect viewport;
  };
  // The width is capped at twice the height and the rest is split evenly within the usable width:
  // 760 by 360 gives 720 wide at x = (760 - 720) / 2 = 20. With 721 a single unit is left over, so
  // x is 0.5. At 640 by 344 twice the height is 688, so the full 640 is kept.
  for (const Case& c :
       {Case{{800, 360}, {800, 360}, {40, 0, 720, 360}}, Case{{800, 360}, {760, 360}, {20, 0, 720, 360}},
        Case{{721, 360}, {721, 360}, {0.5f, 0, 720, 360}}, Case{{640, 360}, {640, 344}, {0, 0, 640, 344}},
        Case{{640, 400}, {640, 400}, {0, 0, 640, 400}}}) {
    engine::Rect got = viewportFor(c.full, c.usable);
    // Exact comparison works here because whole numbers and 0.5 are held in a float without
    // rounding.
    EXPECT_EQ(std::tuple(got.x, got.y, got.width, got.height),
              std::tuple(c.viewport.x, c.viewport.y, c.viewport.width, c.viewport.height))
        << c.full.width << "x" << c.full.height;
  }
}

TEST(Lifecycle, AFightIsPausedOnlyWhileTheFightersHaveControl) {
  struct Case {
    const char* name;
    FightStatus fight;
    bool inPlay;
  };
  // A row names just the fields that matter, and the others keep their defaults. The start depends
  // on the talk: once one was opened, play begins at count-in frame 3, otherwise at frame 4. The
  // knock-out banner also differs: it ends play in the row without a talk but not in the one with
  // it.
  const Case cases[] = {
      {"pre-fight talk showing", {.dialogueOpened = true, .dialogueVisible = true, .countInFrame = 0}, false},
      {"count-in's first frames", {.dialogueOpened = true, .countInVisible = true, .countInFrame = 2}, false},
      {"round starts, with a talk", {.dialogueOpened = true, .countInVisible = true, .countInFrame = 3}, true},
      {"opponent knocked out", {.dialogueOpened = true, .enemyKO = true, .countInFrame = 8}, false},
      {"hero knocked out, with a talk", {.dialogueOpened = true, .countInFrame = 8, .koBannerVisible = true}, true},
      {"round starts, without a talk", {.countInVisible = true, .countInFrame = 3}, false},
      {"past the start, without a talk", {.countInVisible = true, .countInFrame = 4}, true},
      {"ordinary play, without a talk", {.countInFrame = 8}, true},
      {"knock-out banner, without a talk", {.countInFrame = 8, .koBannerVisible = true}, false},
      {"the clone's arrival, after its talk", {.scripted = true, .dialogueOpened = true, .countInFrame = 8}, false},
      {"the clone's arrival, before its talk", {.scripted = true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(fightInPlay(c.fight), c.inPlay) << c.name;
}

// The platform is declared first because Startup is built from it, and members are destroyed in
// reverse, so the app is gone before the platform removes its folder.
struct GameTest : ::testing::Test {
  testing::FakePlatform platform;
  std::unique_ptr<Startup> app = std::make_unique<Startup>(platform);

  Game& game() { return app->game(); }
  GameConfig& config() { return app->config(); }

  // Lists the root's children in stacking order, so that one comparison checks both which screens
  // exist and what lies over what.
  std::vector<std::string> childNames() {
    std::vector<std::string> names;
    for (const auto& child : game().children()) names.push_back(child->name());
    return names;
  }
  // One frame has passed when this returns, so the checks after it see values that have already
  // moved by a step.
  void send(engine::DisplayObject& from, ScreenTarget target) {
    requestScreenChange(from, target);
    app->step();  // releases what the change removed
  }
  // A file that was never written reads as an empty string, so a search in it fails the check
  // instead of throwing.
  std::string savedText() {
    std::ifstream in(platform.folder / "BRODEK_VANTOR_ZODERIV_V1.json");
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

using Names = std::vector<std::string>;

TEST_F(GameTest, SetUpLoadsTheRecordAndLaysTheOverlaysOverTheMenu) {
  EXPECT_EQ(config().language, "LangES");
  EXPECT_EQ(config().textos().MENU_JUGAR, "JUGAR");
  EXPECT_EQ(childNames(), (Names{"mainMenu", "pixelTrama", "logroSnackbar", "pixelTrama2", "tracer"}));
  EXPECT_FALSE(game().tracer->visible);
  EXPECT_EQ(app->audio().musicPlaying, "Menu");
  EXPECT_TRUE(app->running());
  // The first menu fades its music in from silence, one step a frame, up to the normal volume.
  EXPECT_DOUBLE_EQ(app->audio().volumenActual, 0);
  // After 600 frames the fade has to be within 0.001 of its goal, and the last check rejects
  // overshooting it.
  for (int i = 0; i < 600; ++i) app->step();
  EXPECT_NEAR(app->audio().volumenActual, 0.5, 0.001);
  EXPECT_LE(app->audio().volumenActual, 0.5);
}

TEST_F(GameTest, ARunGoesThroughEveryScreenAndEachRequestIsHandledOnce) {
  // Sent from deep inside the menu, it bubbles up to the root once.
  engine::DisplayObject* entry = game().mainMenu;
  // Follows the last child down to a leaf or an empty container, so the request has to climb
  // through the parents in between.
  while (auto* box = dynamic_cast<engine::Container*>(entry)) {
    if (box->numChildren() == 0) break;
    entry = box->childAt(box->numChildren() - 1);
  }
  ASSERT_NE(entry, game().mainMenu) << "the menu has something inside it to send from";
  config().restartGameParameters();
  send(*entry, ScreenTarget::Intro);
  EXPECT_EQ(childNames(), (Names{"escena", "logroSnackbar", "pixelTrama", "pixelTrama2", "tracer"}));
  EXPECT_EQ(game().mainMenu, nullptr);
  EXPECT_EQ(config().stageNum, -1);
  EXPECT_EQ(app->audio().musicPlaying, "Intro");

  // The intro left the stage number at -1, so the test sets the first stage itself before asking
  // for the fight.
  config().stageNum = 0;
  send(*game().escena, ScreenTarget::Next);
  EXPECT_EQ(childNames(),
            (Names{"InGameScreen", "inGameInput", "logroSnackbar", "pixelTrama", "pixelTrama2", "tracer"}));
  ASSERT_NE(game().InGameScreen, nullptr);
  EXPECT_EQ(game().InGameScreen->stageKey(), "tarvil");
  EXPECT_EQ(app->audio().musicPlaying, "Tarvil");
  // Kept for an address comparison: by name alone, reused controls could not be told from newly
  // made ones.
  InGameInput* controls = game().inGameInput;

  config().roundWins = 2;
  config().totalPoints = 950;
  send(*game().InGameScreen, ScreenTarget::Next);
  EXPECT_EQ(game().InGameScreen->stageKey(), "kranzer");
  EXPECT_EQ(game().inGameInput, controls) << "the second fight reuses the touch controls";
  EXPECT_EQ(config().lastStageScore, 950);

  config().roundLoses = 2;
  send(*game().InGameScreen, ScreenTarget::Lose);
  EXPECT_EQ(game().InGameScreen, nullptr);
  // The controls outlast the fight they served and stay beneath the new scene.
  EXPECT_EQ(childNames(), (Names{"inGameInput", "escena", "logroSnackbar", "pixelTrama", "pixelTrama2", "tracer"}));
  EXPECT_EQ(app->audio().musicPlaying, "Derrota");
  EXPECT_EQ(config().dedezuded, 200);
  EXPECT_NE(savedText().find("\"dedezuded\": 200"), std::string::npos) << "paid money is saved at once";

  send(*game().escena, ScreenTarget::Menu);
  EXPECT_EQ(config().dedezuded, 200) << "the run was paid already";
  Names names = childNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "mainMenu"), 1);
  // The band runs from 0.679 to 0.721, which leaves room for the one frame that send() steps.
  EXPECT_NEAR(game().mainMenu->power->alpha(), 0.7f, 0.021f) << "flashed, then one frame of its fall";
  EXPECT_EQ(app->audio().musicPlaying, "Menu");
}

TEST_F(GameTest, LeavingTheAppMutesSavesAndPausesOnlyAFightInPlay) {
  config().dedezuded = 33;
  // The menu's music starts from 0, so without a raised volume the mute check below would pass by
  // itself.
  app->audio().setMusicVolumeTo(0.5);
  app->onDeactivate();
  EXPECT_FALSE(app->running());
  EXPECT_DOUBLE_EQ(app->audio().volumenActual, 0);
  EXPECT_NE(savedText().find("\"dedezuded\": 33"), std::string::npos);
  // The step count is compared before and after, since a suspended step() changes nothing that
  // could be seen otherwise.
  auto steps = app->framework().clock().steps();
  app->step();
  EXPECT_EQ(app->framework().clock().steps(), steps) << "no frames while suspended";
  app->onActivate();
  EXPECT_TRUE(app->running());
  EXPECT_DOUBLE_EQ(app->audio().volumenActual, 0.5);

  config().stageNum = 0;
  config().skipDialogue = true;  // straight into the round: a fight showing its talk is not in play
  send(*game().mainMenu, ScreenTarget::Next);
  ASSERT_NE(game().InGameScreen, nullptr);
  // The bound of 200 frames keeps a count-in that never ends from hanging the test.
  for (int i = 0; i < 200 && game().InGameScreen->countInVisible(); ++i) app->step();  // past the count-in
  // 0.3 differs from the normal 0.5, so the check after reactivation tells a restored volume from
  // a reset one.
  app->audio().setMusicVolumeTo(0.3);                                                  // a match-end fade
  app->onDeactivate();
  EXPECT_TRUE(game().InGameScreen->pause);
  EXPECT_EQ(game().inGameInput->pauseRequests, 1);
  app->onActivate();
  EXPECT_DOUBLE_EQ(app->audio().volumenActual, 0.3) << "the fade goes on from where it was";
}

TEST_F(GameTest, ActivationWithoutADeactivationLeavesTheVolume) {
  // A volume of 0.25 is neither silence nor the normal level, so a restore from a value that was
  // never stored would show.
  app->audio().setMusicVolumeTo(0.25);
  app->onActivate();
  EXPECT_DOUBLE_EQ(app->audio().volumenActual, 0.25);
}

TEST_F(GameTest, RetryPlaysTheLostStageWithoutItsTalk) {
  config().stageNum = 3;
  // Two lost rounds are what a beaten player brings along. The last check of the test wants both
  // round counters back at zero.
  config().roundLoses = 2;
  send(*game().mainMenu, ScreenTarget::Retry);
  ASSERT_NE(game().InGameScreen, nullptr);
  EXPECT_EQ(game().InGameScreen->stageKey(), "orvano");
  // The fight took the mark: no talk opened, the count-in runs at once, and the mark is spent.
  EXPECT_EQ(game().fightState.dialogues, nullptr);
  ASSERT_NE(game().fightState.textNumberCount, nullptr);
  EXPECT_TRUE(game().fightState.textNumberCount->visible);
  EXPECT_FALSE(config().skipDialogue);
  EXPECT_EQ(config().roundLoses + config().roundWins, 0);
}

}  // namespace
}  // namespace brodek
