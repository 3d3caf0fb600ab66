#include "screens/fight/InGameLinks.hpp"

#include <algorithm>
#include <cmath>

#include "core/ScreenChange.hpp"
#include "screens/fight/InGame.hpp"

namespace brodek {

// Until the display pieces arrive, the ties keep the fight whole on their own: a plain container stands for the
// head-up display, whose refresh settles the round as the display's will, and the pools keep only what the rules
// read back (the sparks' kind and age).

void FightLinks::addHud(InGame& screen, std::string_view /*enemyName*/) {
  hud_ = &screen.add<engine::Container>();
  hud_->setName("hud");
  hud_->setPosition(191, 13);
}

void FightLinks::addShadows(InGame& /*screen*/) {}
void FightLinks::addPools(InGame& /*screen*/) {}
void FightLinks::addMenu(InGame& /*screen*/) {}

void FightLinks::setHudValues(double heroLife, double heroTotal, double enemyLife, double enemyTotal, double enemySuper,
                              double heroSuper) {
  GameConfig& c = s_.config;
  c.heroSuperPoints = static_cast<std::int32_t>(std::clamp(heroSuper, 0.0, 100.0));
  c.enemySuperPoints = static_cast<std::int32_t>(std::clamp(enemySuper, 0.0, 100.0));
  if (c.currentGameMode == GameMode::Mastery) c.vidaRestante = static_cast<std::int32_t>(std::max(heroLife, 0.0));
  if (!fight_.enemyKO && !fight_.heroKO) {
    if (enemyLife < -enemyTotal / 300) fight_.enemyKO = true;
    if (heroLife < -heroTotal / 300) fight_.heroKO = true;
  }
  if ((fight_.enemyKO || fight_.heroKO) && !koHandled_) knockOutStandIn();
}

void FightLinks::knockOutStandIn() {
  koHandled_ = true;
  fight_.AI = false;
  GameConfig& c = s_.config;
  if (fight_.enemyKO) {
    ++c.roundWins;
  } else {
    ++c.roundLoses;
    ++c.totalRoundLoses;
  }
  bool story = c.currentGameMode == GameMode::Story;
  ScreenTarget target = ScreenTarget::Next;
  if (story && c.roundWins > 1 && c.stageNum >= kFinalStage) target = ScreenTarget::Win;
  if (story && c.roundLoses > 1) target = ScreenTarget::Lose;
  if (!story && fight_.heroKO) target = ScreenTarget::Menu;
  FightScreen* screen = fight_.screen;
  s_.clock().delayCall(story ? 5.5 : 4, [screen, target] {
    if (screen) screen->requestScreenChange(target);
  });
}

void FightLinks::showCombo(double /*count*/) {}
void FightLinks::removeComboHero() {}
void FightLinks::setMaestriaText(int /*masteryId*/) {}
void FightLinks::perfectHero(bool /*visible*/, float alpha) { perfectHeroAlpha_ = alpha; }
void FightLinks::perfectEnemy(bool /*visible*/, float /*alpha*/) {}
float FightLinks::perfectHeroAlpha() const { return perfectHeroAlpha_; }
void FightLinks::heroFace(int /*frame*/) {}
void FightLinks::showHud(bool visible) {
  if (hud_) hud_->visible = visible;
}
bool FightLinks::hudVisible() const { return hud_ && hud_->visible; }
void FightLinks::placeHud(float x, float y) {
  if (hud_) hud_->setPosition(x, y);
}
void FightLinks::hideStageInfo() {}
float FightLinks::koFlashAlpha() const { return 0; }

void FightLinks::kapow(int slot, double /*x*/, double /*y*/, bool /*strong*/) {
  sparks_[static_cast<std::size_t>(slot)] = {};
}
void FightLinks::showKapow(int /*slot*/) {}

void FightLinks::humo(int slot, int /*childIndex*/, double /*x*/, double /*y*/, bool block, int direction,
                      bool withSound) {
  if (!block && withSound) s_.audio.playEffect("floorSound");
  sparks_[static_cast<std::size_t>(slot)] = {block, direction, s_.clock().now()};
}

void FightLinks::useUpSpark(int slot) { sparks_[static_cast<std::size_t>(slot)] = {}; }

// A block spark reaches its frame 4 after about 0.27 s and holds it 0.3 s.
int FightLinks::humoFrame(int slot) const {
  const Spark& spark = sparks_[static_cast<std::size_t>(slot)];
  if (spark.startedAt < 0) return 99;
  double age = (s_.clock().now() - spark.startedAt) / 1000;
  if (age < 0.27) return static_cast<int>(age / 0.0675);
  return age < 0.57 ? 4 : 5;
}

bool FightLinks::humoIsBlock(int slot, int direction) const {
  const Spark& spark = sparks_[static_cast<std::size_t>(slot)];
  return spark.startedAt >= 0 && spark.block && spark.direction == direction;
}

void FightLinks::driftSmoke(int /*which*/, double /*x*/, double /*y*/, double /*facing*/) {}
void FightLinks::moveDriftSmokes() {}
void FightLinks::followShadows() {}

void FightLinks::achieve(std::string_view key) {
  GameConfig& c = s_.config;
  if (c.isUnlocked(key)) return;
  c.unlockedLogros[std::string(key)] = c.numUnlockedLogros++;
}

void FightLinks::showControls(bool /*visible*/) {}
bool FightLinks::menuVisible() const { return false; }
void FightLinks::toggleMenu() {
  if (fight_.screen) fight_.screen->unPauseAll();
}
void FightLinks::ringPulse() {}
void FightLinks::chargeRing(bool /*punch*/, double /*heldMs*/, bool /*lit*/) {}
void FightLinks::hideTutorialForDoubleO() {}
void FightLinks::showTransformHint(bool /*firstTime*/) {}
void FightLinks::hideTransformHint() {}

std::shared_ptr<Dialogues> FightLinks::makeDialogues(InGame& screen) {
  // No talk to show yet: the round starts as the talk's end would start it.
  s_.clock().delayCall(
      0.05, [&screen] { screen.startFight(); }, screen.life());
  return nullptr;
}
bool FightLinks::dialoguesVisible() const { return false; }
void FightLinks::forceDialogueStart() {}

}  // namespace brodek
