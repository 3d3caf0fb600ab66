#pragma once

// The fight screen: one per round. It builds the arena of its stage, opens the round (talk, count-in or scene) and
// from then on runs the fight loop, whose steps live in the InGame*.cpp files of their subjects.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Lifecycle.hpp"
#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "objects/characters/Character.hpp"
#include "objects/characters/OpponentProjectile.hpp"
#include "objects/fight/FightState.hpp"
#include "screens/fight/InGameInput.hpp"
#include "screens/fight/InGameLinks.hpp"

namespace brodek {

class InGame : public engine::Container, public FightScreen {
 public:
  InGame(Services& services, FightState& fight, std::string stageKey);
  ~InGame() override;

  // What leaving the app needs to know.
  FightStatus status() const;
  // The fight as tools see it: pauses, knock-outs, the combo, the scene and both fighters.
  void describe(nlohmann::json& out) const;
  bool& pause;  // the fight's pause flag, for the app's deactivation

  // FightScreen.
  void handleInputStart(int keyCode) override;
  void handleInputStop(int keyCode) override;
  void checkEspejadoImagen() override;
  void setHeroAbove(bool above) override;
  void unPauseAll() override;
  void startFight() override;
  void startDialogue() override;
  bool countInVisible() const override;
  int countInFrame() const override;
  std::string_view stageKey() const override { return stageKey_; }
  void requestScreenChange(ScreenTarget target) override;
  engine::Container& view() override { return *this; }
  void setMaestriaText(int masteryId) override;
  void flashPerfectEnemy() override;
  void startDriftSmoke(int which, double x, double y, double facing) override;

  // Pauses.
  void pauseAllExcept(PauseBehaviour target);
  void unPauseSlap();
  void forceScreenChange();
  // The round runs: its count-in has freed the fighters, nobody is down and no talk shows.
  bool roundRunning() const;
  bool sceneHoldsOpponent() const;

  // The fighters of this fight.
  Character& hero() { return *fight_.hero; }
  ZoderivOpponent& enemy() { return *fight_.enemyChar; }

  // The screen's own fields.
  static constexpr double xSpeed = 175;
  static constexpr double gravity = 850;
  static constexpr double alturaFase = 20;
  static constexpr int bufferTime = 200;
  static constexpr double comboDmgReduction = 5;
  std::int32_t keyBufferAtTime = 999999999;  // whole ms: a stamp drops its fraction
  std::optional<double> comboTime;
  double previousHeroHit = 0;
  double previousEnemyHit = 0;
  int kapowCont = 0;
  engine::Quad* blackScreen = nullptr;
  engine::Image* lvlstage = nullptr;
  engine::Image* lvlstageExtra = nullptr;
  engine::Image* lvlstageTraining = nullptr;
  std::optional<engine::CallId> timerUnPause;
  std::optional<engine::CallId> slapStop;

  FightLinks& links() { return links_; }

 private:
  // Build.
  void drawGame();
  void buildStage();
  void buildCountIn();
  void startInGame();
  void onRemoved();

  // The loop.
  void onEnterFrame(double dt);
  void unpausedSteps(double dt);
  void perSecondDrains();
  void trainingMarks();
  void comboTimeout();
  void walking(double dt);
  void blocking();
  void enemyGuardRelease();
  void enemyDecision(double dt);
  void separation(double dt);
  void boundsAndScroll(double dt);
  void tilt();
  void shakeAndEase();
  void keepArenaInView();
  void specialMoveMotion(double dt);
  void blackFade();

  // Arcs.
  void jumpParabole(Zoderiv& fighter, Zoderiv& other, double dt);
  void landingDust(Zoderiv& fighter, bool withSound);

  // Keys.
  bool sceneTakesKey(int code) const;
  void saveKeyBuffer(char attack);
  void saveHeldBuffer(std::string_view code);
  void clearKeyBuffer();
  void expireKeyBuffer();

  // Hits.
  void heroHit();
  void enemyHit();
  bool heroAttackTable(bool& blocked);
  void heroLanded();
  void heroBlocked();
  void enemyLanded(HitOutcome word);
  void enemyBlocked();
  void pushApart();
  int nextSlot();

  // Super meter.
  void punchHold();
  void kickHold();
  void transformationDrain(double dt);

  // Masteries.
  bool mastery(int id) const { return s_.config.isMaestriaSelected(id); }
  void heroHitMasteries();
  void lowKickBonus();
  void firstHitTakenMasteries(HitOutcome& word, bool& landed);
  void hitTakenTransformMasteries(HitOutcome word);
  void chipDamage(int slot);
  bool counterSlapReady() const;
  void strongHit(double shake);
  void heal(double amount);
  void koSound();
  double t() const { return s_.config.transcendence / 100.0; }

  // Scenes.
  void playScene(SceneKey scene);
  void transformScreenFade();

  double now() const { return s_.clock().now(); }
  bool inMode(GameMode mode) const { return s_.config.currentGameMode == mode; }
  bool stageIs(std::string_view key) const { return stageKey_ == key; }

  Services& s_;
  FightState& fight_;
  std::string stageKey_;
  std::shared_ptr<ZoderivOpponent> enemyHolder_;
  std::unique_ptr<OpponentProjectile> projectile_;
  FightLinks links_;
  bool built_ = false;
  bool removed_ = false;  // off the stage: its key handlers on the stage may outlive it by a step
  bool roundStarted_ = false;
  int lastSlot_ = 0;  // the effect slot taken last, 0 before any
};

// The music track of a stage's fights.
std::string_view stageTrack(std::string_view stageKey);

}  // namespace brodek
