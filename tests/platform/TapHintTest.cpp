#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RealGame.hpp"
#include "StoryFight.hpp"
#include "core/ScreenChange.hpp"
#include "objects/characters/Opponent.hpp"
#include "objects/story/Dialogues.hpp"
#include "screens/menus/MainMenu.hpp"
#include "screens/story/Escena.hpp"

namespace {

using brodek::testing::drawn;
using brodek::testing::Frame;
using brodek::testing::Rgb;

struct Band {
  int letters = 0, pixels = 0, dark = 0;
};

// The band two pixels wide around a field's letters, in the frame as drawn: its letters are where the field alone,
// with everything else on the stage hidden, is drawn bright; the band's pixels count as dark below a luma of 100.
Band outlineOf(brodek::testing::RealGame& game, const engine::TextField& field) {
  const Frame shown = drawn(game);
  const Frame alone = brodek::testing::drawnAlone(game, field);
  const engine::Rect lines = field.textBounds();
  const engine::Point from = field.localToGlobal({lines.x, lines.y});
  const engine::Point to = field.localToGlobal({lines.right(), lines.bottom()});
  auto letter = [&](int x, int y) { return alone.at(x, y).luma() >= 110; };
  Band band;
  for (int y = static_cast<int>(from.y) - 3; y < static_cast<int>(std::ceil(to.y)) + 3; ++y) {
    for (int x = static_cast<int>(from.x) - 3; x < static_cast<int>(std::ceil(to.x)) + 3; ++x) {
      if (letter(x, y)) {
        ++band.letters;
        continue;
      }
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy)
        for (int dx = -2; dx <= 2 && !near; ++dx) near = letter(x + dx, y + dy);
      if (!near) continue;
      ++band.pixels;
      band.dark += shown.at(x, y).luma() < 100;
    }
  }
  return band;
}

// Each page of a story scene turned by a tap once its hint shows, up to `page`, which is left to settle (the paper
// to stop, the picture to fade in).
void turnTo(brodek::Startup& app, brodek::Escena& scene, int page) {
  auto untilHinted = [&] {
    for (int i = 0; i < 900 && !scene.textoBoton->visible; ++i) app.step();
  };
  while (scene.sceneProgress < page) {
    untilHinted();
    app.touch(0, engine::TouchPhase::Began, {384, 224});
    app.step();
    app.touch(0, engine::TouchPhase::Ended, {384, 224});
    app.step();
  }
  for (int i = 0; i < 240; ++i) app.step();
  untilHinted();
}

brodek::Escena* openScene(brodek::Startup& app, brodek::ScreenTarget scene) {
  for (int i = 0; i < 400 && !app.game().mainMenu; ++i) app.step();
  if (!app.game().mainMenu) return nullptr;
  brodek::requestScreenChange(*app.game().mainMenu, scene);
  app.step();
  return app.game().escena;
}

struct Ring {
  int letters = 0, ringed = 0;
};

// Draws the current frame and looks at the hint's lines: its letters are the pale yellow pixels there, and each must
// have a dark pixel within two pixels of it, or it melts into whatever bright picture lies beneath.
Ring measureHint(brodek::testing::RealGame& game, const engine::TextField& hint) {
  const Frame frame = drawn(game);
  auto at = [&](int x, int y) { return frame.at(x, y); };
  const engine::Rect lines = hint.textBounds();
  const engine::Point from = hint.localToGlobal({lines.x, lines.y});
  const engine::Point to = hint.localToGlobal({lines.x + lines.width, lines.y + lines.height});
  EXPECT_GT(to.x - from.x, 40);
  Ring ring;
  for (int y = static_cast<int>(from.y); y < static_cast<int>(std::ceil(to.y)); ++y) {
    for (int x = static_cast<int>(from.x); x < static_cast<int>(std::ceil(to.x)); ++x) {
      const Rgb c = at(x, y);
      if (c.luma() < 170 || std::abs(c.r - c.g) > 20 || c.b > c.g - 50) continue;
      ++ring.letters;
      int darkest = 255;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) darkest = std::min(darkest, at(x + dx, y + dy).luma());
      ring.ringed += darkest < 100;
    }
  }
  return ring;
}

// The talk's tap hint over the bright noon sky of the river palace, as the real renderer draws it after the match
// is won (the win talk shows no top bar behind the hint): the sky is blue, the clouds white, the flags' tips deep gold.
TEST(TalkHint, ReadsOverTheBrightSkyOfTheRiverPalace) {
  brodek::testing::RealGame game("brodek-talk-hint");
  ASSERT_TRUE(game.open(7)) << game.error;
  brodek::Startup& app = *game.app;
  drive::StoryFight fight(app);
  fight.start(2);  // the second round, the first already won
  ASSERT_TRUE(fight.running());
  app.game().fightState.enemyChar->vida = -1;  // the match's last blow
  auto hintShown = [&] {
    const brodek::Dialogues* talk = app.game().fightState.dialogues.get();
    return talk && talk->stage() && talk->escena == brodek::DialogueScene::Win && talk->textoBoton->visible &&
           talk->botonaco->y == 0;
  };
  for (int i = 0; i < 1800 && !hintShown(); ++i) app.step();
  ASSERT_TRUE(hintShown()) << "the win talk shows its hint";

  const Ring ring = measureHint(game, *app.game().fightState.dialogues->textoBoton);
  ASSERT_GT(ring.letters, 100) << "the hint's letters are drawn";
  EXPECT_GE(ring.ringed, ring.letters * 95 / 100)
      << ring.ringed << " of " << ring.letters << " letter pixels have a dark ring";
}

// The story scenes' tap hint, where it lies on the pictures: the intro's cream trophy board with its red pins, the
// ending's newspaper photo as the paper rises, and the sunburst behind the podium. A solid dark outline keeps each
// letter's shape on the palest of them.
TEST(SceneHint, ReadsOverTheTrophyBoardAndTheEndingsPictures) {
  struct Case {
    brodek::ScreenTarget scene;
    int page;
    const char* where;
  } cases[] = {
      {brodek::ScreenTarget::Intro, 2, "the intro's trophy board"},
      {brodek::ScreenTarget::Intro, 5, "the intro's trophy board, a later line"},
      {brodek::ScreenTarget::Win, 1, "the ending's newspaper photo"},
      {brodek::ScreenTarget::Win, 2, "the ending's sunburst"},
      {brodek::ScreenTarget::Win, 4, "the ending's last page"},
  };
  for (const Case& c : cases) {
    brodek::testing::RealGame game("brodek-scene-hint");
    ASSERT_TRUE(game.open(7)) << game.error;
    brodek::Escena* scene = openScene(*game.app, c.scene);
    ASSERT_NE(scene, nullptr);
    turnTo(*game.app, *scene, c.page);
    ASSERT_TRUE(scene->textoBoton->visible) << c.where;
    const Band band = outlineOf(game, *scene->textoBoton);
    EXPECT_GT(band.letters, 100) << c.where << ": the hint's letters are drawn";
    EXPECT_GE(band.dark, band.pixels * 90 / 100)
        << c.where << ": " << band.dark << " of the " << band.pixels << " pixels around the letters are dark";
  }
}

// The retry offer's question crosses the pale centre of the starburst behind it ("ÚLTIMO" in Spanish): its white
// letters keep a dark outline there, in both languages.
TEST(RetryOffer, TheQuestionReadsOverTheStarburst) {
  for (const char* language : {"LangES", "LangEN"}) {
    brodek::testing::RealGame game("brodek-retry-offer");
    ASSERT_TRUE(game.open(7)) << game.error;
    brodek::Startup& app = *game.app;
    app.config().language = language;
    app.config().setLanguage();
    brodek::Escena* scene = openScene(app, brodek::ScreenTarget::Lose);
    ASSERT_NE(scene, nullptr);
    app.config().reintentos = 1;
    turnTo(app, *scene, 2);
    ASSERT_NE(scene->retryOffer, nullptr) << language;
    const engine::TextField* question = nullptr;
    for (const auto& child : scene->retryOffer->children()) {
      auto* field = dynamic_cast<const engine::TextField*>(child.get());
      if (field && field->text() == app.config().texts.textos.QUIERES_REINTENTAR) question = field;
    }
    ASSERT_NE(question, nullptr) << language;
    const Band band = outlineOf(game, *question);
    EXPECT_GT(band.letters, 100) << language << ": the question's letters are drawn";
    EXPECT_GE(band.dark, band.pixels * 90 / 100)
        << language << ": " << band.dark << " of the " << band.pixels << " pixels around the letters are dark";
  }
}

}  // namespace
