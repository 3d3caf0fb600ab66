#include "screens/story/Escena.hpp"

#include "engine/AssetSource.hpp"
#include "engine/Utf8.hpp"
#include "objects/story/StoryFixture.hpp"
#include "objects/story/ZevorarMail.hpp"

namespace brodek::testing {
namespace {

struct EscenaTest : StoryFixture {
  Escena* scene = nullptr;

  Escena& show(SceneKind kind) {
    auto made = std::make_shared<Escena>(services, kind);
    root->addChild(made);
    scene = made.get();
    steps(1);
    return *scene;
  }
  bool hasMail() const {
    for (const auto& child : scene->children())
      if (dynamic_cast<ZevorarMail*>(child.get())) return true;
    return false;
  }
  int earningsCards() const {
    return static_cast<int>(std::count_if(config.popUpList.begin(), config.popUpList.end(),
                                          [](const RewardPopUpEntry& e) { return e.reward == "Dedezuded"; }));
  }
};

TEST(ScoreLine, GroupsThousandsAndMarksASetOrTiedRecord) {
  TextTables texts;
  GameConfig config{texts};
  const Textos& t = texts.textos;
  struct Case {
    int points, record;
    std::string shown;
  } cases[] = {
      {999, 5000, t.PUNTUACION + ": 999.000"},
      {1234, 5000, t.PUNTUACION + ": 1.234.000"},
      {1234, 1234, t.PUNTUACION + ": 1.234.000\n" + t.NUEVO_RECORD},
      {0, 0, t.PUNTUACION + ": 0.000\n" + t.NUEVO_RECORD},
  };
  for (const auto& c : cases) {
    config.totalPoints = c.points;
    config.record = c.record;
    EXPECT_EQ(scoreLine(config), c.shown);
  }
}

TEST_F(EscenaTest, TheIntroOpensTheLetterAfterTheHerosLinesAndTheCostumesOwn) {
  struct Case {
    int skin;
    int tapsToMail;
  } cases[] = {{0, 7}, {1, 8}};  // the plain costume has no line of its own; the second one has
  for (const auto& c : cases) {
    config.currentSkin = c.skin;
    Escena& s = show(SceneKind::Intro);
    for (int tap = 1; tap < c.tapsToMail; ++tap) {
      s.turnPage();  // a tap turns at once, typed or not
      steps(2);
      EXPECT_FALSE(hasMail()) << "tap " << tap;
    }
    s.turnPage();
    EXPECT_TRUE(hasMail());
    EXPECT_FALSE(s.sceneImg1->visible);
    s.removeFromParent();
  }
}

TEST_F(EscenaTest, TheIntroTypesTheHerosLinesCharacterByCharacter) {
  Escena& s = show(SceneKind::Intro);
  s.turnPage();
  s.turnPage();
  const std::string& line = texts.textos.textosIntro->fraseIntro1;
  steps(static_cast<int>(engine::utf8::length(line)) + 2);
  EXPECT_EQ(s.textoDialogo->text(), line);
  EXPECT_TRUE(s.textoBoton->visible);
}

TEST_F(EscenaTest, ADefeatOffersTheRetryWhichReplaysTheStageWithItsStartingScore) {
  config.reintentos = 1;
  config.totalPoints = 900;
  config.lastStageScore = 400;
  Escena& s = show(SceneKind::Lose);
  s.turnPage();
  s.turnPage();
  ASSERT_NE(s.retryOffer, nullptr);
  EXPECT_FALSE(s.cuadradacoNegro->touchable);
  s.turnPage();  // the curtain waits for an answer
  EXPECT_TRUE(changes.empty());
  s.retry();
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Retry});
  EXPECT_EQ(config.reintentos, 0);
  EXPECT_EQ(config.totalPoints, 400);
  EXPECT_EQ(earningsCards(), 0);
}

TEST_F(EscenaTest, TheDefeatsNarrationLiesOnAPlateFittedToItsLinesUntilItEmpties) {
  // Measured in the game's own typeface.
  const engine::EmbeddedAssets packaged(engine::embeddedFiles());
  const auto face = packaged.bytes("fonts/PressStart2P-Regular.ttf");
  if (!face) GTEST_SKIP() << "the typeface is not packaged";
  platform.files.files["fonts/PressStart2P-Regular.ttf"].assign(face->begin(), face->end());
  Assets lettered(platform);
  Services letteredServices(framework, config, lettered, audio);
  config.reintentos = 1;
  auto made = std::make_shared<Escena>(letteredServices, SceneKind::Lose);
  root->addChild(made);
  steps(1);
  Escena& s = *made;
  const engine::Rect lines = s.menuText1->textBounds();
  ASSERT_GT(lines.width, 0);
  const engine::Quad& plate = *s.narrationPlate;
  EXPECT_TRUE(plate.visible);
  EXPECT_LE(plate.x, s.menuText1->x + lines.x);
  EXPECT_LE(plate.y, s.menuText1->y + lines.y);
  EXPECT_GE(plate.x + plate.quadWidth(), s.menuText1->x + lines.x + lines.width);
  EXPECT_GE(plate.y + plate.quadHeight(), s.menuText1->y + lines.y + lines.height);
  s.turnPage();
  s.turnPage();  // the retry offer empties the narration
  ASSERT_NE(s.retryOffer, nullptr);
  steps(1);
  EXPECT_FALSE(plate.visible);
}

TEST_F(EscenaTest, ACancelledRetryOrNoneLeftEndsAtTheGameOverWithTheEarningsCard) {
  for (bool offered : {true, false}) {
    changes.clear();
    config.popUpList.clear();
    config.reintentos = offered ? 1 : 0;
    config.totalPoints = 2500;
    config.record = 3000;
    Escena& s = show(SceneKind::Lose);
    s.turnPage();
    s.turnPage();
    if (offered) s.cancelRetry();
    EXPECT_EQ(config.reintentos, 0);
    EXPECT_EQ(s.retryOffer, nullptr);
    EXPECT_EQ(s.menuText1->text(), "\nGAME OVER");
    EXPECT_EQ(s.textoDialogo->text(), scoreLine(config));
    EXPECT_EQ(earningsCards(), 1);
    steps(400);
    EXPECT_EQ(s.textoBoton->text().empty(), offered) << "the offer empties the hint for good";
    EXPECT_TRUE(changes.empty());
    s.turnPage();
    EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Menu});
    s.removeFromParent();
  }
}

TEST_F(EscenaTest, TheEndingQueuesTheEarningsOnceAndLeavesForTheMenuAtTheFifthTap) {
  config.language = "LangEN";
  Escena& s = show(SceneKind::Win);
  for (int tap = 0; tap < 4; ++tap) {
    s.turnPage();
    steps(30);
  }
  EXPECT_EQ(earningsCards(), 1);
  EXPECT_EQ(s.menuText1->text(), "\n" + texts.textos.CONGRATULATIONS);
  ASSERT_NE(s.shareText, nullptr);
  EXPECT_TRUE(changes.empty());
  s.turnPage();
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Menu});
  EXPECT_EQ(earningsCards(), 1);
}

}  // namespace
}  // namespace brodek::testing
