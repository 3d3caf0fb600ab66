/*
 * Plays the fight's talks and the trophy mail one frame at a time on the stage that StoryFixture
 * builds, and checks what they show and where they lead. A talk's lines go into the stage's record
 * first, then open() sets the stage and round score and builds the panel, and from there steps()
 * and tap() move it on. Requests for another screen collect in the shared `changes` list, so a
 * test that looks at several endings empties it between them. The mail tests count frames until
 * such a request arrives.
 */
#include "objects/story/Dialogues.hpp"

#include "objects/story/StoryFixture.hpp"
#include "objects/story/ZevorarMail.hpp"

namespace brodek::testing {
namespace {

// A word that has a blank after it is padded with dots to its full length, so it doesn't change
// width while it is typed. With 2 characters of "Hola mundo" typed, "Hola" still lacks two and
// shows as "Ho..". The next word gives no dots before its own first letter.
TEST(TypedLine, HoldsTheWordBeingTypedOpenWithDotsCountingCharacters) {
  struct Case {
    std::string_view line;
    std::size_t typed;
    std::string_view shown;
  } cases[] = {
      {"Hola mundo", 0, "...."},
      {"Hola mundo", 2, "Ho.."},
      {"Hola mundo", 4, "Hola"},
      {"Hola mundo", 6, "Hola m"},
      {"Hola mundo", 10, "Hola mundo"},
      {"¡Añejo ñu!", 2, "¡A...."},    // one dot per character still to come of the word, not per byte
      {"¡Añejo ñu!", 8, "¡Añejo ñ"},  // the last word has no blank after it: no dots
  };
  for (const auto& c : cases) EXPECT_EQ(typedLine(c.line, c.typed), c.shown) << c.line << " @" << c.typed;
}

// `talk` is a plain pointer to the panel opened last. The screen holds that panel as a child, so
// the pointer must not be used once the panel has been removed; the next open() replaces it.
struct DialoguesTest : StoryFixture {
  Dialogues* talk = nullptr;

  // Stage and round score are written to config before the panel is made, so its constructor
  // already finds them there.
  Dialogues& open(int stage, int wins = 0, int loses = 0) {
    config.stageNum = stage;
    config.roundWins = wins;
    config.roundLoses = loses;
    auto made = std::make_shared<Dialogues>(services, fight);
    screen->addChild(made);
    fight.dialogues = made;
    talk = made.get();
    return *talk;
  }
  // Types the current line to its end and taps once the panel takes taps.
  void tapThrough() {
    // Eighty frames cover both the slide-in and the typing of the short lines used here; a much
    // longer line would need more.
    steps(80);
    // The touch area waits at y 10000 while taps are refused and comes to 0 when they are taken. A
    // failed ASSERT leaves this helper alone: the tap is skipped, but the calling test goes on.
    ASSERT_EQ(talk->botonaco->y, 0) << "the panel takes no taps";
    talk->tap();
  }
};

TEST_F(DialoguesTest, OpeningTalkAlternatesSidesSkipsAnEmptyTurnAndStartsTheFight) {
  // Odd lines belong to the hero's side and even ones to the opponent's, so the empty third line
  // leaves two opponent turns in a row.
  script("tarvil", DialogueScene::Intro, {"Uno dos", "Tres", "", "Cuatro"});
  Dialogues& d = open(0);
  steps(1);
  EXPECT_EQ(d.line(), 1);
  EXPECT_EQ(d.bocadillo->scaleX, 1);
  EXPECT_EQ(d.textoDialogo->x, 20);
  // Three frames in, two letters of "Uno" are typed and one dot holds the place of the third.
  steps(2);
  EXPECT_EQ(d.textoDialogo->text(), "Un.");
  steps(10);
  EXPECT_EQ(d.textoDialogo->text(), "Uno dos");
  EXPECT_TRUE(d.textoBoton->visible);

  d.tap();
  steps(1);
  EXPECT_EQ(d.line(), 2);
  // The opponent's turn mirrors the bubble through a negative scale, which is why its x moves as
  // well and the text gets a start of its own.
  EXPECT_EQ(d.bocadillo->scaleX, -1);
  EXPECT_EQ(d.bocadillo->x, 374);
  EXPECT_EQ(d.textoDialogo->x, 139);

  d.tap();  // line 3 is silent: the opponent speaks again
  EXPECT_EQ(d.line(), 4);
  steps(1);
  EXPECT_EQ(d.bocadillo->scaleX, -1);

  d.tap();  // no line 5: the talk ends instead of showing an empty bubble
  EXPECT_TRUE(d.ended);
  EXPECT_TRUE(d.empezar);
  // The panel slides out: the portraits part, the bubble and texts go, the bottom bar drops away with the overlay.
  const float restY = d.y;
  // Eight frames catch the panel in the middle of its way out; the 52 after them see it finished.
  steps(8);
  EXPECT_FALSE(d.bocadillo->visible);
  EXPECT_FALSE(d.textoDialogo->visible);
  EXPECT_TRUE(d.bottomBar->visible);
  EXPECT_GT(d.y, restY + 10);
  EXPECT_LT(d.imgBrodekOK->x, -100);
  steps(52);
  EXPECT_FALSE(d.visible);
  // An opening talk ends without asking for another screen, because the fight goes on in the one
  // already there.
  EXPECT_TRUE(changes.empty());
}

TEST_F(DialoguesTest, ATapWhileTypingTurnsAtOnceAndTheTalkEndsAtTheTwelfthLine) {
  std::vector<std::string> lines;
  // Thirteen lines are scripted, one more than a talk plays, so the end must come from the limit
  // and not from a missing line.
  for (int i = 1; i <= 13; ++i) lines.push_back("Frase numero " + std::to_string(i));
  script("kedorb", DialogueScene::Win, lines);
  Dialogues& d = open(7, 2, 1);
  steps(60);
  ASSERT_EQ(d.botonaco->y, 0);
  for (int i = 1; i < 12; ++i) {
    steps(1);
    d.tap();
  }
  EXPECT_EQ(d.line(), 12);
  EXPECT_TRUE(changes.empty());
  d.tap();
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Win});
}

TEST_F(DialoguesTest, NoTapIsTakenWhileTheWinPanelSlidesIn) {
  script("tarvil", DialogueScene::Win, {"Gané", "Perdí"});
  Dialogues& d = open(0, 2, 0);
  // Two frames in, the panel is still below its resting height of 20 and the touch area is still
  // parked.
  steps(2);
  EXPECT_GT(d.y, 20);
  EXPECT_EQ(d.botonaco->y, 10000);
  steps(60);
  EXPECT_EQ(d.y, 20);
  EXPECT_EQ(d.botonaco->y, 0);
}

TEST_F(DialoguesTest, EachEndLeadsWhereItsStageGoesOn) {
  struct Case {
    int stage;
    int wins, loses;
    std::vector<ScreenTarget> sent;
    bool mail;
  } cases[] = {
      {0, 2, 0, {}, true},                     // a historical stage: the trophy mail
      {4, 2, 1, {ScreenTarget::Next}, false},  // the clone arrives straight after
      {7, 2, 0, {ScreenTarget::Win}, false},   // the final boss: the ending
      {2, 0, 2, {ScreenTarget::Lose}, false},
      {3, 2, 2, {}, true},  // both fell in the last round: the win talk alone
  };
  for (const auto& c : cases) {
    // The list is shared by all the cases, so an earlier case's request would otherwise count as
    // this one's.
    changes.clear();
    const std::string_view key = GameConfig::stageList[static_cast<std::size_t>(c.stage)];
    // The lose talk needs two lost rounds and fewer than two won. At 2 to 2 the win talk is
    // scripted, which is the one the panel must pick.
    script(key, c.loses > 1 && c.wins < 2 ? DialogueScene::Lose : DialogueScene::Win, {"Una", "Otra"});
    Dialogues& d = open(c.stage, c.wins, c.loses);
    // Each talk has two lines: the first tap turns to the second line and the second tap ends the
    // talk.
    tapThrough();
    tapThrough();
    EXPECT_EQ(changes, c.sent) << key;
    bool hasMail = false;
    // The mail opens as a child of the panel itself, so the search goes through the panel's
    // children and not the screen's.
    for (const auto& child : d.children()) hasMail |= dynamic_cast<ZevorarMail*>(child.get()) != nullptr;
    EXPECT_EQ(hasMail, c.mail) << key;
    if (c.wins == 2) {
      EXPECT_EQ(d.escena, DialogueScene::Win) << key;
    }
    // Without this the finished panel would stay on the screen and keep running through the
    // following cases.
    d.removeFromParent();
  }
}

TEST_F(DialoguesTest, TheClonesStageOpensWithTheTransformedHeroAndStartsHisFightTransformed) {
  script("br0dek", DialogueScene::Intro, {"Tú otra vez", "Yo otra vez"});
  fight.enemyName = "Br0dek";
  Dialogues& d = open(6);
  EXPECT_EQ(d.txtNombre1->text(), "BRODE\u221E");
  EXPECT_GT(d.imgBrodekOK->width(), 0);  // the transformed portrait of the main atlas
  tapThrough();
  tapThrough();
  EXPECT_EQ(fight.goScene, SceneKey::Br0dekTransformacionDespues);
}

TEST_F(DialoguesTest, TheArrivalTalkSlidesInBeforeItTakesTapsAndEndsWithNext) {
  script("br0dek_intro", DialogueScene::Intro, {"¿Quién eres?", "Tu copia buena"});
  fight.enemyName = "Br0dek";
  Dialogues& d = open(5);
  // Called before the first frame, so that the panel starts its slide from outside.
  d.prepareForcedStart();
  steps(1);
  EXPECT_EQ(d.botonaco->y, 10000);
  tapThrough();
  tapThrough();
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Next});
}

TEST_F(DialoguesTest, TheArrivalTalksTapHintStaysUpWhileItsLineTypes) {
  script("br0dek_intro", DialogueScene::Intro, {"Soy tu copia mejorada, con todo lo que piensas y nunca dices", "Ya"});
  fight.enemyName = "Br0dek";
  Dialogues& d = open(5);
  d.prepareForcedStart();
  steps(14);  // the panel is in place and the line has begun
  ASSERT_EQ(d.y, 20);
  EXPECT_GT(d.numLetra, 0u);
  // Fewer bytes are out than the first 21 letters take, so the line is certainly still being typed
  // when the hint is checked.
  EXPECT_LT(d.txt.size(), std::string_view("Soy tu copia mejorada").size());
  EXPECT_TRUE(d.textoBoton->visible);
}

TEST_F(DialoguesTest, TheTypingBlipsAtWordEndsNeverOnTwoFramesInARowAndOnlyWithSound) {
  script("tarvil", DialogueScene::Intro, {"Hola buenos dias a todos", "Bah"});
  for (bool sound : {true, false}) {
    config.sound = sound;
    const std::size_t before = platform.mixer().playing();
    open(0);
    std::vector<int> blipFrames;
    for (int frame = 0; frame < 30; ++frame) {
      // A blip is noticed as a rise in the number of sounds playing across a single frame.
      const std::size_t playing = platform.mixer().playing();
      steps(1);
      if (platform.mixer().playing() > playing) blipFrames.push_back(frame);
    }
    // With sound off, the count after 30 frames must equal the one from before the panel opened.
    if (!sound) {
      EXPECT_EQ(platform.mixer().playing(), before);
      continue;
    }
    EXPECT_GE(blipFrames.size(), 4u) << "the first letter and the word ends";
    for (std::size_t i = 1; i < blipFrames.size(); ++i) EXPECT_GT(blipFrames[i] - blipFrames[i - 1], 1);
    talk->removeFromParent();
  }
}

TEST(TrophyMail, PictureByLanguageAndCut) {
  // In Spanish, either the cut flag or iOS is enough for the censored picture. The English case
  // gets its own picture even with both.
  EXPECT_EQ(ZevorarMail::pictureName("LangES", "ANDROID", true), "ZevorarMailCensored");
  EXPECT_EQ(ZevorarMail::pictureName("LangES", "IOS", false), "ZevorarMailCensored");
  EXPECT_EQ(ZevorarMail::pictureName("LangES", "ANDROID", false), "ZevorarMail");
  EXPECT_EQ(ZevorarMail::pictureName("LangEN", "IOS", true), "ZevorarENG");
}

struct TrophyMailTest : StoryFixture {
  ZevorarMail& mail(int stageNum) {
    config.stageNum = stageNum;
    return screen->add<ZevorarMail>(services);
  }
  // Counts frames from the call, starting at 1, until a screen change is recorded, and gives -1
  // after 400 without one. Frames stepped earlier are not included, and `changes` has to be empty
  // beforehand.
  int framesToNext() {
    for (int i = 1; i <= 400; ++i) {
      steps(1);
      if (!changes.empty()) return i;
    }
    return -1;
  }
};

TEST_F(TrophyMailTest, AfterTheIntroItRunsTheHeadAndOpensTheFirstStage) {
  audio.volumenActual = 0.3;
  // Stage -1 stands for the time before the first fight; the mail raises it to 0 on the way.
  mail(-1);
  const int frames = framesToNext();
  EXPECT_NEAR(frames, 212, 6);
  EXPECT_EQ(config.stageNum, 0);
  // The music fades out along with the mail and must end close to silence without going below
  // zero.
  EXPECT_GE(audio.volumenActual, 0);
  EXPECT_LT(audio.volumenActual, 0.01);
}

TEST_F(TrophyMailTest, AWonStageStampsTheSignatureOnItsEntry) {
  ZevorarMail& m = mail(2);
  // Stage 2 is the third entry, so the target is 210 + 157 * 3 = 681.
  EXPECT_EQ(m.objetivoY, 210 + 157 * 3);
  EXPECT_TRUE(m.firma->visible);
  steps(12);
  EXPECT_FLOAT_EQ(m.firma->alpha(), 1);
  // The whole mail lasts about 192 frames, and 12 of them went by while the signature was stamped.
  EXPECT_NEAR(framesToNext(), 192 - 12, 6);
  // Unlike the mail after the intro, a won stage's mail leaves the stage number as it was.
  EXPECT_EQ(config.stageNum, 2);
}

TEST_F(TrophyMailTest, TheClonesStagesGoOnAtOnce) {
  for (int stage : {5, 6}) {
    // A request left from the first pass would make framesToNext() return 1 whatever the second
    // mail did.
    changes.clear();
    ZevorarMail& m = mail(stage);
    EXPECT_EQ(framesToNext(), 1);
    m.removeFromParent();
  }
}

}  // namespace
}  // namespace brodek::testing
