/*
 * Checks the rules the configuration applies to a run and to lasting progress: score text,
 * earnings, active masteries, restart, language switch, the record and the achievement totals.
 * Each test writes the public fields, calls one operation and reads the fields back. The
 * configuration refers to the language tables it was built with, so the tables have to outlive it.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.hpp"

namespace brodek {
namespace {

struct GameConfigTest : ::testing::Test {
  // Declared before the configuration, which is built from it and points into its tables.
  TextTables texts;
  GameConfig config{texts};
};

TEST(Score, DotsBetweenGroupsOfDigits) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  // The last two rows fix the edges: there are at most two dots, so ten digits keep four in front,
  // and a negative number gets none.
  for (Case c : {Case{0, "0"},
                 {999, "999"},
                 {1000, "1.000"},
                 {123456, "123.456"},
                 {1000000, "1.000.000"},
                 {123456789, "123.456.789"},
                 {1234567890, "1234.567.890"},
                 {-5000, "-5000"}}) {
    EXPECT_EQ(GameConfig::getPuntuacionParseada(c.n), c.text) << c.n;
  }
}

TEST_F(GameConfigTest, EarningsAreTheHundredsRoundedUpTimesTen) {
  // A hundred that has been started counts in full: 101 points make two hundreds and pay 20, while
  // 950 make ten and pay 100.
  for (auto [points, money] : {std::pair{0, 0}, {1, 10}, {100, 10}, {101, 20}, {950, 100}}) {
    config.totalPoints = points;
    EXPECT_EQ(config.getMoneyFromTotalPoints(), money) << points;
  }
}

TEST_F(GameConfigTest, MasteriesActOnlyInMasteryMode) {
  config.maestriasSeleccionadas = {7, 0, -1};
  for (GameMode mode : {GameMode::Story, GameMode::Training}) {
    config.currentGameMode = mode;
    EXPECT_FALSE(config.isMaestriaSelected(7));
  }
  config.currentGameMode = GameMode::Mastery;
  EXPECT_TRUE(config.isMaestriaSelected(7));
  EXPECT_TRUE(config.isMaestriaSelected(0)) << "an empty slot answers for id 0";
  EXPECT_FALSE(config.isMaestriaSelected(8));
}

TEST_F(GameConfigTest, RestartResetsTheRunAndKeepsProgress) {
  // Fields that a restart resets get values it would not give them, so that a forgotten one shows.
  config.roundWins = config.roundLoses = 1;
  config.totalPoints = config.lastStageScore = 500;
  config.stageNum = 4;
  config.stageMaestriaNum = 9;
  config.heroSuperPoints = config.enemySuperPoints = 80;
  config.reintentos = 0;
  config.zovozevadoRecibidos = config.tarvilEncabronado = true;
  config.totalRoundLoses = 3;
  config.dedezuded = 777;
  config.transcendence = 125;
  config.restartGameParameters();
  EXPECT_EQ(config.roundWins + config.roundLoses + config.totalPoints + config.lastStageScore + config.stageNum, 0);
  // The mastery stage restarts at 1, while the story stage restarts at 0.
  EXPECT_EQ(config.stageMaestriaNum, 1);
  EXPECT_EQ(config.heroSuperPoints + config.enemySuperPoints, 0);
  // The starting life is one and a half times the transcendence, cut to a whole number: 125 gives
  // 187.5 and so 187, and 150 gives exactly 225.
  EXPECT_EQ(config.vidaRestante, 187) << "the half point is cut";
  EXPECT_EQ(config.reintentos, 1);
  EXPECT_FALSE(config.zovozevadoRecibidos || config.tarvilEncabronado);
  EXPECT_EQ(config.totalRoundLoses, 3);
  EXPECT_EQ(config.dedezuded, 777);
  config.transcendence = 150;
  config.restartGameParameters();
  EXPECT_EQ(config.vidaRestante, 225);
}

TEST_F(GameConfigTest, LanguageSwitchFillsTheTablesAndKeepsProgress) {
  // Set before the switches so that the end of the test can show they left progress alone.
  config.unlockedLogros["PutoAmo"] = 1;
  config.dedezuded = 42;
  // A language without a table, such as "LangFR", gets the English one instead of an error.
  for (const char* other : {"", "LangFR", "LangEN"}) {
    config.language = other;
    config.setLanguage();
    EXPECT_EQ(config.textos().MENU_JUGAR, "PLAY") << other;
    // The lists are pointers into the shared tables, not copies, so a switch has to move each of
    // them.
    EXPECT_EQ(config.desbloqueablesList, &texts.LangEN.desbloqueablesList);
    EXPECT_EQ(config.gameModes, &texts.LangEN.gameModes);
  }
  config.language = "LangES";
  config.setLanguage();
  EXPECT_EQ(config.textos().MENU_JUGAR, "JUGAR");
  EXPECT_EQ(config.maestriasList, &texts.LangES.maestriasList);
  EXPECT_EQ(config.unlockedLogros.at("PutoAmo"), 1);
  EXPECT_EQ(config.dedezuded, 42);
}

TEST_F(GameConfigTest, StoreRaisesTheRecordOnlyInStoryAndLiftsANegativeScore) {
  config.totalPoints = 900;
  config.record = 500;
  // The score of 900 beats the record of 500, so the mode alone keeps the record from rising here.
  config.currentGameMode = GameMode::Mastery;
  config.store();
  EXPECT_EQ(config.record, 500);
  config.currentGameMode = GameMode::Story;
  config.store();
  EXPECT_EQ(config.record, 900);
  // A negative score is lifted to 1 when stored, and the record of 900 is not lowered by it.
  config.totalPoints = -30;
  config.store();
  EXPECT_EQ(config.totalPoints, 1);
  EXPECT_EQ(config.record, 900);
}

}  // namespace
}  // namespace brodek

namespace brodek {
namespace {

TEST(Achievements, TotalsReadTheSameInBothLanguages) {
  TextTables texts;
  GameConfig config(texts);
  for (const char* language : {"LangES", "LangEN"}) {
    config.language = language;
    config.setLanguage();
    // Starts each language afresh, since the previous round left every achievement unlocked.
    config.unlockedLogros = GameConfig::defaultUnlocks();
    config.unlockedLogros["SkinChef"] = 2;  // an owned costume is no achievement
    EXPECT_EQ(config.unlockedAchievements(), 0) << language;
    EXPECT_EQ(config.totalAchievements(), 45) << language;
    // Writing 0 for each key takes the count from 0 to 45, so 0 marks an achievement as unlocked,
    // not as missing.
    for (const auto& [key, row] : *config.desbloqueablesList) config.unlockedLogros[key] = 0;
    EXPECT_EQ(config.unlockedAchievements(), 45) << language;
  }
}

}  // namespace
}  // namespace brodek
