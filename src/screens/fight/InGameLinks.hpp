#pragma once

// The fight loop's ties to the pieces it shows but does not own the rules of: the head-up display, the splash,
// spark, dust and shadow pools, the touch controls, the pause menu and the dialogue overlay. Each tie is one call
// here, so that the loop reads as rules and the pieces can change behind it.

#include <array>
#include <memory>
#include <string_view>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "objects/fight/Effects.hpp"
#include "objects/fight/FightLinks.hpp"
#include "objects/fight/FightState.hpp"
#include "objects/fight/GameMenu.hpp"
#include "objects/fight/Hud.hpp"

namespace brodek {

class InGame;
class InGameInput;

class FightLinks : public AchievementEngine {
 public:
  FightLinks(Services& services, FightState& fight) : s_(services), fight_(fight) {}

  // Build: the display, the pools and the menu, in the screen's draw order.
  void addHud(InGame& screen, std::string_view enemyName);
  void addShadows(InGame& screen);
  void addPools(InGame& screen);
  void addMenu(InGame& screen);
  Hud* hud() const { return hud_; }

  // The head-up display.
  void setHudValues(double heroLife, double heroTotal, double enemyLife, double enemyTotal, double enemySuper,
                    double heroSuper);
  void showCombo(double count);
  void removeComboHero();
  void setMaestriaText(int masteryId);
  void perfectHero(bool visible, float alpha);
  void perfectEnemy(bool visible, float alpha);
  float perfectHeroAlpha() const;
  void heroFace(int frame);
  void showHud(bool visible);
  bool hudVisible() const;
  void placeHud(float x, float y);
  void hideStageInfo();
  float koFlashAlpha() const;

  // Pools. Slots are 1 to 3.
  void kapow(int slot, double x, double y, bool strong);
  void showKapow(int slot);
  void humo(int slot, int childIndex, double x, double y, bool block, int direction, bool withSound);
  void useUpSpark(int slot);
  int humoFrame(int slot) const;
  bool humoIsBlock(int slot, int direction) const;
  void driftSmoke(int which, double x, double y, double facing);
  void moveDriftSmokes();
  void followShadows();
  void sizeShadows();

  // Grants an achievement once.
  void achieve(std::string_view key) { achieveLogro(key); }
  void achieveLogro(std::string_view logroId) override;

  // Touch controls (their rings pulse and show a held button's charge), the pause menu and the talk.
  void showControls(bool visible);
  bool menuVisible() const;
  void toggleMenu();
  void ringPulse();
  void hideTutorialForDoubleO();
  void showTransformHint(bool firstTime);
  void hideTransformHint();
  std::shared_ptr<Dialogues> makeDialogues(InGame& screen);
  bool dialoguesVisible() const;
  void forceDialogueStart();
  void placeDialogues();

 private:
  InGameInput* input() const;

  Services& s_;
  FightState& fight_;
  Hud* hud_ = nullptr;
  std::array<Kapow*, 4> kapows_{};
  std::array<Humo*, 4> humos_{};
  std::array<DriftSmoke*, 3> drifts_{};
  std::array<Shadow*, 3> shadows_{};
  struct Spark {
    bool block = false;
    int direction = 0;
    double startedAt = -1;
  };
  std::array<Spark, 4> sparks_{};
};

}  // namespace brodek
