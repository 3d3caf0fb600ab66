/*
 * Builds the story scene in its intro, win and lose kinds, turns its pages by calling turnPage
 * directly, and compares what each page shows with the texts and the config. The scenes of a test
 * share one config, one root and one list of screen changes, so tests that loop remove each scene,
 * and clear or set again what they count, before building the next. Text is typed and page
 * elements settle over steps, which is why many checks run steps between a page turn and its
 * expectations. The plate and hint tests load packaged typefaces first, because they compare
 * measured line boxes.
 */
#include "screens/story/Escena.hpp"

#include "engine/AssetSource.hpp"
#include "engine/Utf8.hpp"
#include "objects/story/StoryFixture.hpp"
#include "objects/story/ZevorarMail.hpp"

namespace brodek::testing {
namespace {

struct EscenaTest : StoryFixture {
  // Does not own the scene: the tree under root does. After removeFromParent it must not be used
  // until the next show sets it again.
  Escena* scene = nullptr;

  // The local shared pointer ends with this call, so the reference held by root is what keeps the
  // returned scene alive.
  Escena& show(SceneKind kind) {
    auto made = std::make_shared<Escena>(services, kind);
    root->addChild(made);
    scene = made.get();
    steps(1);
    return *scene;
  }
  // Looks only at the scene's direct children, and needs a scene shown beforehand because the
  // pointer starts out null.
  bool hasMail() const {
    for (const auto& child : scene->children())
      if (dynamic_cast<ZevorarMail*>(child.get())) return true;
    return false;
  }
  // Counts entries in the shared config, not in the scene, so cards queued by an earlier scene
  // still count until popUpList is cleared.
  int earningsCards() const {
    return static_cast<int>(std::count_if(config.popUpList.begin(), config.popUpList.end(),
                                          [](const RewardPopUpEntry& e) { return e.reward == "Dedezuded"; }));
  }
};

TEST(ScoreLine, GroupsThousandsAndMarksASetOrTiedRecord) {
  TextTables texts;
  GameConfig config{texts};
  const Textos& t = texts.textos;
  // The points are shown in thousands with dots between groups: 1234 becomes 1.234.000, and 0
  // becomes 0.000. The record line appears when points and record are equal, even at 0 against 0.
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
    // The number of the tap that opens the letter. With 7, taps 1 to 6 must leave the scene
    // without it and the seventh must bring it.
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
    // No step runs between the tap and this check, so the letter has to be attached within the
    // page turn itself.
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
  // Allows one step for each character and two to spare, so a line of 40 characters must be
  // complete, with its hint showing, after 42 steps.
  steps(static_cast<int>(engine::utf8::length(line)) + 2);
  EXPECT_EQ(s.textoDialogo->text(), line);
  EXPECT_TRUE(s.textoBoton->visible);
}

TEST_F(EscenaTest, ADefeatOffersTheRetryWhichReplaysTheStageWithItsStartingScore) {
  config.reintentos = 1;
  config.totalPoints = 900;
  // Differs from the 900 total so that the retry's reset is visible: the total has to fall back to
  // 400.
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
  // A retry carries the run on, so no earnings card may be queued yet.
  EXPECT_EQ(earningsCards(), 0);
}

TEST_F(EscenaTest, TheDefeatsNarrationLiesOnAPlateFittedToItsLinesUntilItEmpties) {
  // Measured in the game's own typeface.
  const engine::EmbeddedAssets packaged(engine::embeddedFiles());
  const auto face = packaged.bytes("fonts/PressStart2P-Regular.ttf");
  if (!face) GTEST_SKIP() << "the typeface is not packaged";
  // The typeface has to be among the platform's files before Assets is built and the scene lays
  // out its text.
  platform.files.files["fonts/PressStart2P-Regular.ttf"].assign(face->begin(), face->end());
  Assets lettered(platform);
  Services letteredServices(framework, config, lettered, audio);
  config.reintentos = 1;
  auto made = std::make_shared<Escena>(letteredServices, SceneKind::Lose);
  root->addChild(made);
  steps(1);
  Escena& s = *made;
  const engine::Rect lines = s.menuText1->textBounds();
  // An empty box would fit inside almost any plate, so the comparisons below mean something only
  // once the text has a width.
  ASSERT_GT(lines.width, 0);
  const engine::Quad& plate = *s.narrationPlate;
  EXPECT_TRUE(plate.visible);
  // The bounds are relative to the text field, so its position is added before comparing with the
  // plate. The four checks together require the plate to enclose the whole box.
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

// Where a field's lines lie, in the scene's units.
engine::Rect linesOf(const engine::TextField& field) {
  // A field at 10, 20 whose bounds are 2, 3, 50, 8 gives 12, 23, 50, 8: only the position shifts,
  // the size stays.
  const engine::Rect b = field.textBounds();
  return {field.x + b.x, field.y + b.y, b.width, b.height};
}

// A scene whose texts are laid out in the game's own typefaces, so that their lines are measured as they show.
struct LetteredEscenaTest : EscenaTest {
  // Declared before the services built on it, so it is destroyed after them.
  std::unique_ptr<Assets> lettered;
  std::unique_ptr<Services> letteredServices;

  // A skip here returns before the two pointers are set. GoogleTest then does not run the test
  // body, so showLettered never dereferences a null pointer.
  void SetUp() override {
    const engine::EmbeddedAssets packaged(engine::embeddedFiles());
    for (const char* file : {"fonts/PressStart2P-Regular.ttf", "fonts/brodekfont.json", "fonts/brodekfont.png"}) {
      const auto bytes = packaged.bytes(file);
      if (!bytes) GTEST_SKIP() << file << " is not packaged";
      platform.files.files[file].assign(bytes->begin(), bytes->end());
    }
    lettered = std::make_unique<Assets>(platform);
    letteredServices = std::make_unique<Services>(framework, config, *lettered, audio);
  }
  Escena& showLettered(SceneKind kind) {
    auto made = std::make_shared<Escena>(*letteredServices, kind);
    root->addChild(made);
    scene = made.get();
    steps(1);
    return *scene;
  }
};

TEST_F(LetteredEscenaTest, TheScorePagesPlateLiesBehindEveryLineOfThePageTheScoreIncluded) {
  struct Case {
    SceneKind kind;
    int taps;  // to the page with the score
  } cases[] = {{SceneKind::Win, 4}, {SceneKind::Lose, 2}};
  // Each page runs in both languages, since the length of the lines, and with it the box to cover,
  // depends on the texts.
  for (const auto& [c, language] : {std::pair{cases[0], "LangES"}, std::pair{cases[0], "LangEN"},
                                    std::pair{cases[1], "LangES"}, std::pair{cases[1], "LangEN"}}) {
    SCOPED_TRACE(language);
    config.language = language;
    config.setLanguage();
    config.reintentos = 0;  // the defeat goes straight to the game over
    // Equal values bring out the record line, so the plate has to cover a score text of two lines.
    config.totalPoints = config.record = 3873;
    Escena& s = showLettered(c.kind);
    for (int tap = 0; tap < c.taps; ++tap) {
      s.turnPage();
      steps(30);
    }
    ASSERT_EQ(s.textoDialogo->text(), scoreLine(config));
    ASSERT_NE(s.textoDialogo->text().find('\n'), std::string::npos) << "the new record's line is shown";
    const engine::Quad& plate = *s.narrationPlate;
    ASSERT_TRUE(plate.visible);
    for (const engine::TextField* field : {s.menuText1, s.textoDialogo}) {
      const engine::Rect lines = linesOf(*field);
      ASSERT_GT(lines.height, 0);
      EXPECT_LE(plate.x, lines.x) << field->text();
      EXPECT_LE(plate.y, lines.y) << field->text();
      EXPECT_GE(plate.x + plate.quadWidth(), lines.x + lines.width) << field->text();
      EXPECT_GE(plate.y + plate.quadHeight(), lines.y + lines.height) << field->text();
      EXPECT_LT(s.childIndex(&plate), s.childIndex(field)) << "the plate lies behind " << field->text();
    }
    s.removeFromParent();
  }
}

TEST_F(LetteredEscenaTest, TheEndingsFirstHintWaitsOnTheDarkBandUnderTheNarrationClearOfTheNewspaper) {
  for (const char* language : {"LangES", "LangEN"}) {
    SCOPED_TRACE(language);
    config.language = language;
    config.setLanguage();
    Escena& s = showLettered(SceneKind::Win);
    // Stops at the first step on which the hint shows and gives up after 300, leaving the
    // assertion below to report it.
    for (int i = 0; i < 300 && !s.textoBoton->visible; ++i) steps(1);
    ASSERT_TRUE(s.textoBoton->visible);
    const engine::Rect hint = linesOf(*s.textoBoton), narration = linesOf(*s.menuText1);
    ASSERT_GT(hint.height, 0);
    // The band covers the paper from its top down: the headline, high on the paper, stays above it.
    EXPECT_GE(hint.y, s.background->y) << "on the band";
    EXPECT_LE(hint.y + hint.height, 224) << "on the screen";
    EXPECT_GT(hint.y, narration.y + narration.height) << "under the narration's last line";
    EXPECT_GT(s.childIndex(s.textoBoton), s.childIndex(s.background));
    s.turnPage();
    EXPECT_EQ(s.textoBoton->y, 10) << "from the second page on, back at the top";
    s.removeFromParent();
  }
}

TEST_F(EscenaTest, ACancelledRetryOrNoneLeftEndsAtTheGameOverWithTheEarningsCard) {
  for (bool offered : {true, false}) {
    changes.clear();
    config.popUpList.clear();
    // With one retry the offer appears and is cancelled; with none the second tap reaches the game
    // over directly. Both ways must end with 0 retries and the same page.
    config.reintentos = offered ? 1 : 0;
    config.totalPoints = 2500;
    // Higher than the 2500 points, so the expected score text has no record line.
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
    // After the wait the hint must be empty in the pass that had an offer and filled in the other,
    // hence the comparison with the flag.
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
  // The card is already queued on the congratulations page, before the tap that leaves.
  EXPECT_EQ(earningsCards(), 1);
  EXPECT_EQ(s.menuText1->text(), "\n" + texts.textos.CONGRATULATIONS);
  ASSERT_NE(s.shareText, nullptr);
  EXPECT_TRUE(changes.empty());
  s.turnPage();
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Menu});
  // Counted again because leaving for the menu must not queue a second card.
  EXPECT_EQ(earningsCards(), 1);
}

}  // namespace
}  // namespace brodek::testing
