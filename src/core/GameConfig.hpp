#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "texts/Ids.hpp"
#include "texts/LangTable.hpp"

namespace brodek {

class RecordFile;

enum class GameMode { Story = 0, Training = 1, Mastery = 2 };

// A reward card waiting to be shown by the main menu.
struct RewardPopUpEntry {
  double x = 192;
  double y = 112;
  bool despliegueVertical = true;
  std::string textoTitulo;
  std::string reward;  // an unlock key, or "Dedezuded" for the run's earnings
};

#ifdef BRODEK_TESTEANDO
inline constexpr bool kTesteando = true;
#else
inline constexpr bool kTesteando = false;
#endif

// The whole state of the game. One instance lives as long as the game and is handed down by reference; every
// part of the game reads and writes its fields directly. Whole fields are 32-bit: a fraction stored into one is
// cut toward zero.
struct GameConfig {
  explicit GameConfig(TextTables& texts, RecordFile* saveFile = nullptr);
  GameConfig(const GameConfig&) = delete;
  GameConfig& operator=(const GameConfig&) = delete;

  // Mode and run.
  GameMode currentGameMode = GameMode::Story;
  double dificulty = 1.5;  // larger is calmer
  std::int32_t reintentos = 1;
  bool skipDialogue = false;
  bool zovozevadoRecibidos = false;  // the run's earnings have been paid
  std::int64_t runEarningsPaid = 0;  // how much this run has been paid on "menu" and "lose"
  bool retriedSincePayment = false;  // a retry came after that payment
  bool tarvilEncabronado = false;
  std::string enemyName;
  std::int32_t vidaRestante = 150;
  std::int32_t heroSuperPoints = 0;
  std::int32_t enemySuperPoints = 0;
  bool entrenamientoAI = false;  // saved
  int trainingEnemy = 0;         // saved

  // Stage and rounds.
  int stageNum = 0;
  int maxStageNum = 1;  // saved
  int stageMaestriaNum = 1;
  std::int32_t roundWins = 0;
  std::int32_t roundLoses = 0;
  std::int32_t totalRoundLoses = 0;

  // Points and money.
  std::int32_t totalPoints = 0;  // thousands of points; saved as 0
  std::int32_t lastStageScore = 0;
  std::int64_t dedezuded = 0;  // saved
  static constexpr double maxTime = 70;
  static constexpr double bonusPerfect = 1.4;
  static constexpr double bonusVida = 1;
  static constexpr double bonusTiempo = 4.2;
  static constexpr double bonusTiempoEasy = 2.4;

  // Records, all saved.
  std::int32_t record = 0;
  std::int32_t recordMaestria = 0;
  int comboRecord = 0;

  // Unlocks and masteries, all saved.
  std::map<std::string, int, std::less<>> unlockedLogros = defaultUnlocks();
  int numUnlockedLogros = 1;
  std::array<std::int32_t, 3> maestriasSeleccionadas{0, -1, -1};
  int transcendence = 100;
  int currentSkin = 0;
  bool unlockedTransform = false;
  bool showTutorial = true;
  bool unlockedDifPutoAmo = true;
  bool unlockedDifSupervivencia = true;

  // Options, saved.
  bool sound = true;
  bool music = true;
  bool freeJoystick = true;
  std::string language;  // "LangES" or "LangEN"; empty until the first start settles it

  // Build and test switches.
  static constexpr bool testeando = kTesteando;
  static constexpr bool showStats = false;
  static constexpr std::string_view platform = "ANDROID";
  static constexpr bool censored = true;
  static constexpr bool socialFeatures = true;
  static constexpr bool alternateRetry = true;
  static constexpr bool desbloquearSkins = false;
  bool chetos = false;
  bool viewRects = false;
  bool saltarIntro = true;
  bool tracerVisible = false;
  std::string tracerText = "-";

  static constexpr std::int32_t heroVida = 150;
  static constexpr float gameWidth = 384;
  static constexpr float gameHeight = 224;

  static constexpr const auto& stageList = kStageList;
  static constexpr const auto& enemyIdList = kEnemyIdList;
  static constexpr const auto& skinList = kSkinList;
  // The active language's tables.
  const UnlockablesTable* desbloqueablesList = nullptr;
  const MasteryTable* maestriasList = nullptr;
  const std::vector<std::string>* gameModes = nullptr;

  std::deque<RewardPopUpEntry> popUpList;

  // Resets the run at the start of a story or mastery run.
  void restartGameParameters();
  // A mastery is in effect only in mastery mode, in one of the three slots.
  bool isMaestriaSelected(int idMaestria) const;
  // The run's earnings before they are doubled: ceil(points / 100) x 10.
  std::int64_t getMoneyFromTotalPoints() const;
  static std::string getPuntuacionParseada(std::int64_t punt);
  // Fills the active text table from `language` (Spanish for "LangES", English for anything else).
  void setLanguage();

  // Saves the record now; a failed write is reported on stderr and changes nothing in the game.
  void store();
  // Loads the saved record and settles the language; called once, at start-up.
  void retrieve(std::string_view systemLanguage);

  // Achievements unlocked, out of all of them (the main menu bar and the hall of fame show both).
  int unlockedAchievements() const;
  int totalAchievements() const;

  bool isUnlocked(std::string_view key) const { return unlockedLogros.find(key) != unlockedLogros.end(); }
  std::string_view currentSkinId() const { return skinList[static_cast<std::size_t>(currentSkin)]; }
  std::string_view currentStageKey() const { return stageList[static_cast<std::size_t>(stageNum)]; }

  TextTables& texts;
  Textos& textos() { return texts.textos; }

  static std::map<std::string, int, std::less<>> defaultUnlocks() { return {{"SkinBrodek", 0}, {"maestriaId31", 1}}; }

 private:
  RecordFile* saveFile_;
};

}  // namespace brodek
