/*
 * Checks the head-up display against known fights: the scoring of a fallen fighter, the score and
 * combo texts, the bars and meters, and the sequence from knock-out to change of screen. A test
 * sets config and fight, calls makeHud, then refresh, which feeds setHudValues; a life that rounds
 * below zero settles the round at once, in the shared config and in the HUD's texts. What unfolds
 * over time, such as the flash, the revealed lines and the delayed change of screen, needs steps
 * to run frames. The KO flags stay set in fight, so a test that settles a second round clears them
 * or takes a freshFight.
 */
#include "engine/AssetSource.hpp"
#include "objects/fight/HudFixture.hpp"

namespace brodek::testing {
namespace {

using HudScoring = HudFixture;

TEST_F(HudScoring, AWonStoryRoundScoresLifeTimeAndCombosAndShowsSixLines) {
  struct Case {
    const char* name;
    double heroLife;
    double secondsLeft;
    double dificulty;
    std::string firstLabel;
    int lifePoints;
    int timePoints;
  };
  // Time is paid per second by level: 70 s give 294 at 1.2, which is 4.2 each, and 168 at 3.01,
  // which is 2.4 each. Life is paid as a whole percentage, cut and not rounded, so 149.85 of 150
  // gives 99; a full life gives 140 and its own label.
  const Case cases[] = {
      {"perfect, hard level", 150, 70, 1.2, "¡PERFECT!", 140, 294},
      {"99.9 % of life", 149.85, 10, 1.2, "Vida:", 99, 42},
      {"easy level halves time worth", 75, 70, 3.01, "Vida:", 50, 168},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config.currentGameMode = GameMode::Story;
    config.dificulty = c.dificulty;
    config.roundWins = 1;
    config.roundLoses = 0;
    config.totalPoints = 1000;
    config.stageNum = 2;
    // This replaces the whole FightState, so it has to come before the combo totals, the round
    // clock and makeHud, which stores the new HUD in fight.hud. Called later, it would wipe them.
    freshFight();
    koBanner->visible = false;
    fight.sumaComboRound = 12;
    fight.maxComboRound = 5;
    // The previous case's HUD leaves first, or two would sit on the same screen. hud is a raw
    // pointer and is not read again until makeHud has set it anew.
    if (hud) hud->removeFromParent();
    makeHud();
    secondsLeft(c.secondsLeft);
    refresh(c.heroLife, -1);

    // In the first case 140 + 294 + 12 + 5 = 451, so the run goes from 1000 to 1451 and the score
    // line reads 1.451.000.
    const int round = c.lifePoints + c.timePoints + 12 + 5;
    EXPECT_TRUE(fight.enemyKO);
    EXPECT_FALSE(fight.AI);
    EXPECT_TRUE(koBanner->visible);
    EXPECT_EQ(hud->textStageInfo.value(), "¡VICTORIA!");
    EXPECT_EQ(config.roundWins, 2);
    EXPECT_EQ(config.totalPoints, 1000 + round);
    // The round number is wins plus losses once this round is counted: 2 + 0 here.
    EXPECT_EQ(hud->textStatsLabelsText, c.firstLabel + "\nBono tiempo:\nBono combos:\nMáx. combo:\n\nROUND 2:");
    EXPECT_EQ(hud->textStatsText, "+" + std::to_string(c.lifePoints) + "K\n+" + std::to_string(c.timePoints) +
                                      "K\n+12K\n+5K\n\n" + GameConfig::getPuntuacionParseada(round) + ".000");
    EXPECT_EQ(hud->textScore.value(),
              "PTS: " + GameConfig::getPuntuacionParseada(1000 + 17 + c.lifePoints + c.timePoints) + ".000");
    EXPECT_EQ(hud->textScore.shadow->text(), hud->textScore.value());
  }
}

TEST_F(HudScoring, AKnockOutNeedsTheBarToOverflowByMoreThanHalfAUnit) {
  config.currentGameMode = GameMode::Story;
  config.roundWins = config.roundLoses = 0;
  makeHud();
  refresh(150, -0.1, 50);
  EXPECT_FALSE(fight.enemyKO) << "round(-0.3) is 0";
  // The width measures lost life, so 150 is a bar with nothing left although the opponent still
  // stands.
  EXPECT_EQ(hud->barraEnemyWidth, 150);
  // -0.2 of 50 is -0.6 on the 150-wide bar and rounds to -1, which counts as a fall.
  refresh(-0.5, -0.2, 50);
  EXPECT_TRUE(fight.enemyKO);
  EXPECT_FALSE(fight.heroKO) << "the hero's 150 falls at below -0.5";
  EXPECT_EQ(config.roundWins, 1);
  refresh(-0.2, -5, 50);
  EXPECT_EQ(config.roundWins, 1) << "the result runs once per fighter";
}

TEST_F(HudScoring, ALostStoryRoundCostsUpToFiftySixAndMayLeaveTheRunBelowZero) {
  config.currentGameMode = GameMode::Story;
  config.roundWins = 0;
  config.roundLoses = 1;
  config.totalPoints = 0;
  makeHud();
  refresh(-1, 100);
  EXPECT_TRUE(fight.heroKO);
  EXPECT_EQ(config.roundLoses, 2);
  EXPECT_EQ(config.totalRoundLoses, 1);
  EXPECT_EQ(config.totalPoints, -56);
  EXPECT_EQ(hud->textScore.value(), "PTS: -56.000");
  EXPECT_EQ(hud->textStatsLabelsText, "¡HUMILLANTE!\nROUND 2:");
  EXPECT_EQ(hud->textStatsText, "\n-56.000");
  EXPECT_TRUE(achievements.has("DerrotaAposta"));
  EXPECT_EQ(hud->textStageInfo.value(), "¡DERROTA!");

  // An opponent with half his life left costs 10 + 15.
  config.roundLoses = 0;
  config.totalPoints = 100;
  // A set heroKO marks the hero's result as settled. Without clearing it the next refresh would
  // leave the score at 100.
  fight.heroKO = false;
  hud->removeFromParent();
  makeHud();
  refresh(-1, 50);
  EXPECT_EQ(config.totalPoints, 75);
  EXPECT_EQ(hud->textStatsLabelsText, "\nROUND 1:");
}

TEST_F(HudScoring, MasteryTimeBonusGivesLifeForTheNextFight) {
  struct Case {
    double secondsLeft;
    std::array<int, 3> masteries;
    std::string value;
    int life;  // carried into the next fight, from 100 left
  };
  // The label shows ten times the life gained: "+200 vida" raises 100 to 120. "+600 vida" would
  // reach 160 and is held at 150.
  const Case cases[] = {
      {30, {0, -1, -1}, "+00 vida", 100},   {29, {0, -1, -1}, "0", 100},        {60, {0, -1, -1}, "+200 vida", 120},
      {70, {12, -1, -1}, "+300 vida", 130}, {70, {24, 0, 0}, "+400 vida", 140}, {70, {12, 24, 0}, "+600 vida", 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    config.currentGameMode = GameMode::Mastery;
    config.roundWins = config.roundLoses = 1;
    config.stageMaestriaNum = 2;
    config.maestriasSeleccionadas = c.masteries;
    freshFight();
    if (hud) hud->removeFromParent();
    makeHud();
    secondsLeft(c.secondsLeft);
    refresh(100, -1);
    EXPECT_EQ(hud->textStatsText, c.value);
    EXPECT_EQ(hud->textStatsLabelsText, "Bono tiempo:");
    EXPECT_EQ(config.vidaRestante, c.life) << "never above the hero's maximum";
  }
}

TEST_F(HudScoring, ALostRunScoresItsFightNumberAndQueuesItsEarnings) {
  config.currentGameMode = GameMode::Mastery;
  config.stageMaestriaNum = 1;
  config.transcendence = 125;
  config.recordMaestria = 0;
  config.roundWins = 1;
  config.roundLoses = 0;
  makeHud();
  refresh(-1, 100);
  EXPECT_TRUE(config.popUpList.empty()) << "the first mastery fight starts with no round lost";

  // With one round already lost, this fall is the second and ends the run; only now is a reward
  // queued.
  config.roundLoses = 1;
  fight.heroKO = false;
  hud->removeFromParent();
  makeHud();
  refresh(-1, 100);
  EXPECT_EQ(config.totalPoints, 327);
  EXPECT_EQ(config.recordMaestria, 1);
  // An ASSERT, because back() on an empty list is undefined and the test must stop here if nothing
  // was queued.
  ASSERT_EQ(config.popUpList.size(), 1u);
  EXPECT_EQ(config.popUpList.back().reward, "Dedezuded");
  EXPECT_EQ(config.popUpList.back().textoTitulo, "HAS CONSEGUIDO:");
  EXPECT_EQ(hud->textStatsText, "") << "no statistics outside story";
}

TEST_F(HudScoring, TheStorysFinalWinGrantsItsAchievementsAndPaysTwiceOnce) {
  config.currentGameMode = GameMode::Story;
  config.stageNum = kFinalStage;
  config.roundWins = 1;
  config.roundLoses = 0;
  config.totalRoundLoses = 0;
  config.dificulty = 1.2;
  // Half the hero's life is worth 50 and no time is left, so the 4400 ends at 4450. The
  // achievements are judged on that new total, not on the one before the round.
  config.totalPoints = 4400;
  config.dedezuded = 7;
  makeHud("Kedorb");
  secondsLeft(0);
  refresh(75, -1);
  for (const char* key : {"PutoAmo", "RealPutoAmo", "WinSkinBrodek", "logroSkinFV", "logroSkinAfricano"})
    EXPECT_TRUE(achievements.has(key)) << key;
  EXPECT_FALSE(achievements.has("logroSkinCyborg")) << "4450 is not above 4500";
  EXPECT_EQ(config.unlockedLogros["SkinFV"], 1);
  EXPECT_EQ(config.unlockedLogros["SkinAfricano"], 1);
  EXPECT_EQ(config.totalPoints, 4450);
  // What was held before stays, and twice the run's 450 is added: 7 + 900 = 907.
  EXPECT_EQ(config.dedezuded, 7 + 2 * 450);
  EXPECT_TRUE(config.zovozevadoRecibidos);
  EXPECT_EQ(payRunEarnings(config), 0) << "the return to the menu pays nothing more";
}

TEST_F(HudScoring, MasteryFightsOpenTheSlotsAndCountTheirRounds) {
  config.currentGameMode = GameMode::Mastery;
  config.roundWins = config.roundLoses = 1;
  config.stageMaestriaNum = 7;
  // The win turns the two -1 entries into 0, while the slot that already holds a value keeps its
  // 3.
  config.maestriasSeleccionadas = {3, -1, -1};
  makeHud();
  refresh(150, -1);
  // The whole list is compared, so an extra, repeated or reordered achievement fails as well.
  EXPECT_EQ(achievements.keys, (std::vector<std::string>{"maestriaRound6", "UnlockSlot1", "UnlockSlot2"}));
  EXPECT_EQ(config.maestriasSeleccionadas, (std::array<std::int32_t, 3>{3, 0, 0}));
}

TEST_F(HudScoring, TrainingNeverSettlesTheOpponentButSettlesAFallenHeroAsARun) {
  config.currentGameMode = GameMode::Training;
  config.roundWins = config.roundLoses = 1;
  config.stageMaestriaNum = 3;
  makeHud();
  refresh(150, -40);
  EXPECT_FALSE(fight.enemyKO);
  // Damage is shown times 100 with dots between the thousands: 100 - (-40) = 140 dealt reads
  // 14.000. It goes on counting past the opponent's full life.
  EXPECT_EQ(hud->textScore.value(), "DAÑO EN COMBO: 14.000");
  // The hero can fall in training. It is his second lost round, so it stores fight number 3 as the
  // record and queues a reward, as a lost mastery run does.
  refresh(-1, 96.5);
  EXPECT_TRUE(fight.heroKO);
  EXPECT_EQ(config.recordMaestria, 3);
  EXPECT_EQ(config.popUpList.size(), 1u);
}

TEST_F(HudFixture, ScoreLineByMode) {
  struct Case {
    const char* name;
    GameMode mode;
    int totalPoints, record, fightNumber, recordMaestria;
    double enemyLife;
    std::string line;
  };
  // A total equal to the record already earns the note, while a record of 0 brings none even at
  // 1234567 points. In training 3.5 dealt reads 350, but 0.04 reads 0 and not 4.
  const Case cases[] = {
      {"story, nothing scored yet", GameMode::Story, 0, 500, 1, 0, 100, ""},
      {"story at the record", GameMode::Story, 500, 500, 1, 0, 100, "PTS: 500.000 ¡RECORD!"},
      {"story without a record", GameMode::Story, 1234567, 0, 1, 0, 100, "PTS: 1.234.567.000"},
      {"training, 3.5 dealt", GameMode::Training, 0, 0, 1, 0, 96.5, "DAÑO EN COMBO: 350"},
      {"training, 0.04 dealt", GameMode::Training, 0, 0, 1, 0, 99.96, "DAÑO EN COMBO: 0"},
      {"mastery past its record", GameMode::Mastery, 0, 0, 15, 14, 100, "ROUND 15 ¡RÉCORD!"},
      {"mastery below its record", GameMode::Mastery, 0, 0, 4, 14, 100, "ROUND 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config.currentGameMode = c.mode;
    config.totalPoints = c.totalPoints;
    config.record = c.record;
    config.stageMaestriaNum = c.fightNumber;
    config.recordMaestria = c.recordMaestria;
    if (hud) hud->removeFromParent();
    makeHud();
    refresh(150, c.enemyLife);
    EXPECT_EQ(hud->textScore.value(), c.line);
  }
  config.currentGameMode = GameMode::Mastery;
  config.stageMaestriaNum = 15;
  hud->removeFromParent();
  makeHud();
  // No refresh comes before this check, so the caption has to be in place when makeHud returns.
  EXPECT_EQ(hud->textStageInfo.value(), "¡INFIERNO!");
}

TEST_F(HudFixture, ComboCounterLeavesRoomForItsDigits) {
  makeHud();
  struct Case {
    int hits;
    bool shown;
    std::string caption;
  };
  // The number is a text of its own, so the caption starts with blanks that widen with each digit.
  // The number is updated even at 2 hits, when the caption stays hidden.
  const Case cases[] = {
      {2, false, "     HOSTIAS EN COMBO"},
      {3, true, "     HOSTIAS EN COMBO"},
      {10, true, "        HOSTIAS EN COMBO"},
      {100, true, "            HOSTIAS EN COMBO ¡¡FLIPA!!"},
  };
  for (const Case& c : cases) {
    hud->comboHero(c.hits);
    EXPECT_EQ(hud->textHeroCombo.visible(), c.shown) << c.hits;
    EXPECT_EQ(hud->textHeroComboNum.value(), std::to_string(c.hits));
    if (c.shown) {
      EXPECT_EQ(hud->textHeroCombo.value(), c.caption);
    }
  }
  hud->removeComboHero();
  EXPECT_FALSE(hud->textHeroComboNum.visible());
}

TEST_F(HudFixture, MetersFillInHalvesAndShowTheSuperHintOnce50IsReached) {
  config.showTutorial = true;
  makeHud();
  // After the three life values come the opponent's meter, 120, and then the hero's, 25. Each bar
  // is 28 wide for 50 points, so 25 points fill 14.
  refresh(150, 100, 100, 120, 25);
  EXPECT_FLOAT_EQ(hud->heroSuperBar1->quadWidth(), 14);
  EXPECT_FLOAT_EQ(hud->heroSuperBar1->x, -45);
  EXPECT_FLOAT_EQ(hud->enemySuperBar2->quadWidth(), 28) << "an opponent's meter above 100 counts as 100";
  EXPECT_EQ(config.enemySuperPoints, 100);
  EXPECT_EQ(controls.superTutorials, 0);
  refresh(150, 100, 100, 0, 75.5);
  // Above 50 the first bar is full and the second takes the rest: 75.5 - 50 = 25.5 points, 14.28
  // wide. The figure stored in config drops the fraction.
  EXPECT_FLOAT_EQ(hud->heroSuperBar2->quadWidth(), 25.5f * 28 / 50);
  EXPECT_FLOAT_EQ(hud->heroSuperBar1->alpha(), 1);
  EXPECT_EQ(config.heroSuperPoints, 75);
  EXPECT_EQ(controls.superTutorials, 1);
  refresh(150, 100, 100, 0, 100);
  EXPECT_EQ(controls.superTutorials, 1) << "a full meter is past the hint";
}

TEST_F(HudFixture, LaggingBarsCatchUpAndSnap) {
  makeHud();
  refresh(150, 100);
  steps(1);
  // The lagging width starts at 150 and aims for 0 at full life, so the first frame takes off 15.
  EXPECT_NEAR(hud->barra2EnemyWidth, 135, 1e-9) << "a tenth of the way to an empty bar";
  // At a tenth per frame the width of 150 falls below 1 after 48 frames, so 200 leave ample room
  // for the snap.
  steps(200);
  EXPECT_NEAR(hud->barra2EnemyWidth, 0, 1e-9) << "below 1 above a smaller target it snaps";
  refresh(150, 50);
  steps(200);
  EXPECT_NEAR(hud->barra2EnemyWidth, 75, 0.05) << "within 0.05 it stops";
  // The bar moves left as it widens: at a width of 75 its x is 174 - 75 = 99.
  EXPECT_NEAR(hud->barra2Enemy->x, 174 - 75, 0.05);
}

TEST_F(HudFixture, PerfectMarks) {
  makeHud();
  refresh(150, 100);
  // Each mark's alpha is its fighter's share of life: 120 of 150 is 0.8 and 90 of 100 is 0.9.
  refresh(120, 90);
  EXPECT_FLOAT_EQ(hud->hudPerfectHero->alpha(), 0.8f);
  EXPECT_FLOAT_EQ(hud->hudPerfectEnemy->alpha(), 0.9f);
  steps(6);
  EXPECT_FALSE(hud->hudPerfectEnemy->visible) << "the opponent's mark fades out";
  refresh(149.2, 100);
  EXPECT_TRUE(hud->hudPerfectHero->visible) << "the hero's returns at a life full when rounded up";
  EXPECT_FLOAT_EQ(hud->hudPerfectHero->alpha(), 1);
  EXPECT_FALSE(hud->hudPerfectEnemy->visible) << "the opponent's does not come back by itself";
}

TEST_F(HudFixture, ASuperFaceLeavesTwoAndAHalfSecondsAfterItFirstShowed) {
  makeHud();
  hud->heroFace->visible = true;
  steps(10);
  EXPECT_FLOAT_EQ(hud->heroFace->x, -195);
  steps(60);
  // The count runs on from the first showing: 10 + 60 + 85 = 155 frames, just past the 150 of two
  // and a half seconds. A restart here would keep the face up until frame 220.
  hud->heroFace->visible = true;  // shown again while on screen
  steps(85);
  EXPECT_FALSE(hud->heroFace->visible);
  EXPECT_FLOAT_EQ(hud->heroFace->x, -325) << "a hidden face rests one step further out";
  EXPECT_EQ(hud->cont, 0);
}

using KnockOut = HudFixture;

TEST_F(KnockOut, FlashShakeRevealAndDelayedChangeOfScreen) {
  config.currentGameMode = GameMode::Story;
  config.roundWins = 0;
  config.roundLoses = 0;
  config.sound = false;
  makeHud();
  refresh(150, -1);
  steps(1);
  EXPECT_NEAR(fight.vibrarPantalla, 9.8, 1e-9);
  EXPECT_TRUE(hud->whiteground->visible);
  EXPECT_TRUE(hud->timerDCPending());
  EXPECT_EQ(platform.mix.playing(), 0u) << "no sound with effects off";

  std::vector<int> revealedAt;
  std::string shown;
  // Frame 1 has run above, so the numbers count frames since the knock-out.
  for (int frame = 2; frame <= 100; ++frame) {
    steps(1);
    // A change in the text means a newly revealed line, so the list holds both how many lines came
    // and when the first did.
    if (hud->textStats.value() != shown) revealedAt.push_back(frame);
    shown = hud->textStats.value();
    if (frame == 49) {
      EXPECT_FALSE(hud->textStats.visible());
    }
  }
  EXPECT_EQ(revealedAt.size(), 6u) << "one line at a time";
  EXPECT_GE(revealedAt.front(), 50);
  EXPECT_EQ(shown, hud->textStatsText) << "the round's total comes last";
  EXPECT_EQ(hud->flashAlpha, 0);

  // The loop stopped at frame 100 and 229 more make 329, with no change asked for yet. The next
  // two frames must bring it, about 5.5 seconds after the knock-out.
  steps(330 - 101);
  EXPECT_TRUE(changes.empty());
  steps(2);
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Next}) << "a round that decides nothing";
}

TEST_F(KnockOut, ADecidedStoryMatchAlwaysGoesToItsTalk) {
  config.currentGameMode = GameMode::Story;
  config.roundWins = 0;
  // The fall below makes this two lost rounds, which decides the match.
  config.roundLoses = 1;
  makeHud();
  refresh(-1, 100);
  steps(2);
  // Two frames let the knock-out begin before the HUD is hidden; its countdown has to go on while
  // it is out of sight.
  hud->visible = false;  // as under the pause menu opened by the app going to the background
  // 360 frames go well past the 330 or so that an undecided round waits, so a change of screen
  // would have shown up by the checks below.
  steps(6 * 60);
  EXPECT_EQ(screen->dialogues, 1);
  EXPECT_TRUE(changes.empty()) << "no free restart of a lost match";
  EXPECT_TRUE(fight.pause);
  EXPECT_EQ(fight.pauseBehaviour, PauseBehaviour::None);
}

TEST_F(KnockOut, OutsideStoryAFallenHeroLeadsToTheMenuAfterFourSeconds) {
  config.currentGameMode = GameMode::Mastery;
  config.roundWins = config.roundLoses = 1;
  makeHud();
  refresh(-1, -1);  // both fall in one refresh
  EXPECT_TRUE(fight.enemyKO);
  EXPECT_TRUE(fight.heroKO);
  // When both fall together the defeat is what the caption keeps.
  EXPECT_EQ(hud->textStageInfo.value(), "¡DERROTA!");
  // Four seconds are 240 frames: at 239 nothing may have been asked, and at 242 the menu must have
  // been.
  steps(4 * 60 - 1);
  EXPECT_TRUE(changes.empty());
  steps(3);
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Menu});
}

TEST_F(KnockOut, TheRoundEndsOnceEvenIfTheBannerShowsAgain) {
  config.currentGameMode = GameMode::Mastery;
  config.roundWins = config.roundLoses = 1;
  makeHud();
  refresh(150, -1);
  steps(10);
  // Hiding the banner stops the flash but not the way to the next screen. Showing it again must
  // not ask twice, which the comparison of the whole list would reveal within these 311 frames.
  koBanner->visible = false;
  steps(1);
  EXPECT_FALSE(hud->whiteground->visible) << "no banner, no flash";
  koBanner->visible = true;
  steps(5 * 60);
  EXPECT_EQ(changes, std::vector<ScreenTarget>{ScreenTarget::Next});
}

TEST_F(KnockOut, MusicFadesOnlyAfterAKnockOutThatEndsTheMatch) {
  config.currentGameMode = GameMode::Story;
  config.roundWins = 0;
  config.roundLoses = 0;
  audio.volumenActual = 0.5;
  makeHud();
  refresh(150, -1);
  steps(10);
  EXPECT_DOUBLE_EQ(audio.volumenActual, 0.5) << "one round of three";

  config.roundWins = 1;
  // The win above left enemyKO set, and that would keep the new HUD from settling this one.
  fight.enemyKO = false;
  hud->removeFromParent();
  makeHud();
  refresh(150, -1);
  steps(10);
  // The volume loses 0.002 per frame, so ten frames take it from 0.5 to 0.48.
  EXPECT_NEAR(audio.volumenActual, 0.5 - 10 * 0.002, 1e-9);
}

// The HUD's texts measured in the game's own typefaces.
struct HudLettering : HudFixture {
  // Declared before letteredServices, which is built over it: members are destroyed in reverse
  // order, so the services go first.
  std::unique_ptr<Assets> lettered;
  std::unique_ptr<Services> letteredServices;

  // A HUD whose registry holds the packaged typefaces; false when they are not packaged.
  bool makeLetteredHud() {
    const engine::EmbeddedAssets packaged(engine::embeddedFiles());
    // The typefaces are copied into the fake platform's files before Assets is built over it. If
    // one is missing the method returns false and leaves hud as it was, so a caller must skip
    // before using it.
    for (const char* face :
         {"fonts/PressStart2P-Regular.ttf", "fonts/ArchivoBlack-Regular.ttf", "fonts/LiberationSans-Bold.ttf"}) {
      auto bytes = packaged.bytes(face);
      if (!bytes) return false;
      platform.files.files[face].assign(bytes->begin(), bytes->end());
    }
    lettered = std::make_unique<Assets>(platform);
    letteredServices = std::make_unique<Services>(framework, config, *lettered, audio);
    auto made = std::make_shared<Hud>(*letteredServices, fight, "Tarvil", achievements, &controls);
    hud = made.get();
    fight.hud = hud;
    screen->addChild(made);
    return true;
  }
  float lineHeight(const engine::TextField& box) const {
    // A single letter in the box's own format, in a field 1000 wide where it has no reason to
    // wrap, gives the height of one line.
    engine::TextField one(lettered->fonts(), 1000, 100, "X", box.format());
    return one.textBounds().height;
  }
};

// The combo caption stays on one line in either language, within the hero's half; in mastery mode it keeps clear of
// the mastery caption's box instead.
TEST_F(HudLettering, TheComboCaptionStaysOnOneLineAndClearOfTheMasteryCaption) {
  for (GameMode mode : {GameMode::Story, GameMode::Mastery}) {
    config.currentGameMode = mode;
    for (LangTable* table : {&texts.LangES, &texts.LangEN}) {
      texts.textos.fillFrom(*table);
      freshFight();
      // The old HUD leaves before makeLetteredHud replaces the assets and services it was built
      // on.
      if (hud) hud->removeFromParent();
      if (!makeLetteredHud()) GTEST_SKIP() << "the typefaces are not packaged yet";
      const float oneLine = lineHeight(*hud->textHeroCombo.text);
      // 3 is the smallest count that shows the caption, 9 and 10 lie on either side of the wider
      // gap for a second digit, and 99 is the largest count with two digits.
      for (int hits : {3, 9, 10, 99}) {
        hud->comboHero(hits);
        const engine::Rect shown = hud->textHeroCombo.text->textBounds();
        // The measured bounds are relative to the text's box, so the box's x is added to get the
        // right edge in the HUD's coordinates.
        const float right = hud->textHeroCombo.text->x + shown.x + shown.width;
        if (mode == GameMode::Mastery) {
          EXPECT_LE(right, hud->textMaestriaInfo.text->x) << hits << " hits: " << hud->textHeroCombo.value();
        } else {
          // A limit of one and a half lines tells one line from two without depending on the exact
          // height of the letters.
          EXPECT_LT(shown.height, 1.5f * oneLine) << hits << " hits: " << hud->textHeroCombo.value();
          EXPECT_LE(right, 0) << "it keeps to the hero's half";
        }
      }
    }
  }
}

TEST_F(HudLettering, TheStatisticsSitOnAPlateThatGrowsWithTheirLines) {
  config.currentGameMode = GameMode::Story;
  config.roundWins = 0;
  config.roundLoses = 0;
  config.sound = false;
  if (!makeLetteredHud()) GTEST_SKIP() << "the typefaces are not packaged yet";
  refresh(150, -1);
  float lastHeight = 0;
  for (int frame = 1; frame <= 100; ++frame) {
    steps(1);
    const engine::Quad& plate = *hud->statsPlate;
    // Before the first line is revealed there is nothing to back, so those frames only check that
    // the plate is hidden.
    if (hud->textStats.value().empty()) {
      EXPECT_FALSE(plate.visible) << frame;
      continue;
    }
    ASSERT_TRUE(plate.visible) << frame;
    // Labels and figures are separate boxes, and the plate has to enclose the measured text of
    // both on all four sides.
    for (const engine::TextField* box : {hud->textStatsLabels.text, hud->textStats.text}) {
      const engine::Rect r = box->textBounds();
      EXPECT_LE(plate.x, box->x + r.x) << frame;
      EXPECT_LE(plate.y, box->y + r.y) << frame;
      EXPECT_GE(plate.x + plate.quadWidth(), box->x + r.x + r.width) << frame;
      EXPECT_GE(plate.y + plate.quadHeight(), box->y + r.y + r.height) << frame;
    }
    // Lines are only ever added during the reveal, so the plate may keep or gain height from one
    // frame to the next but not lose it.
    EXPECT_GE(plate.quadHeight(), lastHeight);
    lastHeight = plate.quadHeight();
  }
  // Shows that the reveal ran to its end. Without this a text that stayed empty would pass, since
  // each frame would leave the loop body at the continue.
  EXPECT_EQ(hud->textStats.value(), hud->textStatsText);
}

}  // namespace
}  // namespace brodek::testing
