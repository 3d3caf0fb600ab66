#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RealGame.hpp"
#include "StoryFight.hpp"
#include "objects/characters/Opponent.hpp"
#include "objects/story/Dialogues.hpp"

namespace {

struct Rgb {
  int r, g, b;
  int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

// The talk's tap hint over the bright noon sky of the river palace, as the real renderer draws it after the match
// is won (the win talk shows no top bar behind the hint): each of its pale letters must be ringed by dark pixels, or
// it melts into the clouds and the sky.
TEST(TalkHint, ReadsOverTheBrightSkyOfTheRiverPalace) {
  brodek::testing::RealGame game("brodek-talk-hint");
  ASSERT_TRUE(game.open(7)) << game.error;
  platform::GlRenderer& renderer = *game.renderer;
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

  game.draw();
  int width = 0, height = 0;
  const auto pixels = renderer.readStage(width, height);
  auto at = [&](int x, int y) {
    const std::uint32_t p = pixels[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width +
                                   static_cast<std::size_t>(std::clamp(x, 0, width - 1))];
    return Rgb{static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
  };

  const engine::TextField& hint = *app.game().fightState.dialogues->textoBoton;
  const engine::Rect lines = hint.textBounds();
  const engine::Point from = hint.localToGlobal({lines.x, lines.y});
  const engine::Point to = hint.localToGlobal({lines.x + lines.width, lines.y + lines.height});
  ASSERT_GT(to.x - from.x, 40);
  // The letters: pale yellow pixels (the sky is blue, the clouds white, the flags' tips deep gold). Each must have
  // a dark pixel within two pixels of it.
  int letters = 0, ringed = 0;
  for (int y = static_cast<int>(from.y); y < static_cast<int>(std::ceil(to.y)); ++y) {
    for (int x = static_cast<int>(from.x); x < static_cast<int>(std::ceil(to.x)); ++x) {
      const Rgb c = at(x, y);
      if (c.luma() < 170 || std::abs(c.r - c.g) > 20 || c.b > c.g - 50) continue;
      ++letters;
      int darkest = 255;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) darkest = std::min(darkest, at(x + dx, y + dy).luma());
      ringed += darkest < 100;
    }
  }
  ASSERT_GT(letters, 100) << "the hint's letters are drawn";
  EXPECT_GE(ringed, letters * 95 / 100) << ringed << " of " << letters << " letter pixels have a dark ring";
}

}  // namespace
