#pragma once

// The fight's head-up display: score line, life bars with their lagging bars and "perfect" marks, super meters,
// names, round caption and round-win icons, combo counter, super faces, mastery caption, pause dim, knock-out flash
// and the round-end statistics. Its refresh also notices a knock-out and settles the round (scoring, records,
// achievements), and its frame handler plays the knock-out sequence that ends the round.
//
// Coordinates are fight units relative to the HUD's origin, which the fight loop keeps at the centre of the view,
// 13 units below its top edge: x = -192 and x = 192 are the view's edges.

#include <optional>
#include <string>

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "objects/fight/FightLinks.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

// A text box drawn over a copy of itself in a shadow colour, offset right and down; both always hold one text.
struct ShadowedText {
  engine::TextField* text = nullptr;
  engine::TextField* shadow = nullptr;

  void setText(const std::string& value);
  void setVisible(bool visible);
  void setAlpha(float alpha);
  const std::string& value() const;
  bool visible() const { return text && text->visible; }
};

class Hud : public engine::Container {
 public:
  static constexpr double barWidth = 150;
  static constexpr double meterHalfWidth = 28;
  static constexpr float comboCaptionWidth = 150;
  static constexpr float comboCaptionWidthMastery = 78;  // ends at -99, left of the mastery caption's box
  // The score line's top, before distanciaYHud: a line with accented letters ("DAÑO", "¡RÉCORD!") sits low enough
  // for its marks to stay below the top edge of the screen; one without them higher, clear of the frame's top rim.
  static constexpr float scoreLineY = -12;
  static constexpr float scoreLineYUnmarked = -13.5f;
  static constexpr std::uint32_t nameColor = 0x2E1600;

  // `enemyId` names the opponent ("Tarvil" ... "Kedorb") and so its atlas; `controls` may be null (no touch layer).
  Hud(Services& services, FightState& fight, std::string enemyId, AchievementEngine& achievements,
      FightControls* controls);

  // The refresh: meters, score line, bars, the knock-out test with the round's result, marks and meters.
  void setHudValues(double heroVida, double heroVidaTotal, double enemyVida, double enemyVidaTotal, double enemySuper,
                    double heroSuper);
  void comboHero(int comboNum);
  void removeComboHero();
  void setMaestriaText(const std::string& textoAPoner);

  // The end of the round, when the knock-out's delay has passed; and the plain "next".
  void sendScreenChange();
  void forceScreenChange();
  // The knock-out's delayed change of screen is waiting on the clock.
  bool timerDCPending() const;

  // Elements other parts of the fight drive directly.
  engine::Quad* blackground = nullptr;
  engine::Quad* whiteground = nullptr;
  ShadowedText textScore;
  engine::Image* HudArt = nullptr;
  engine::Image* hudPerfectHero = nullptr;
  engine::Image* hudPerfectEnemy = nullptr;
  engine::Quad* barraEnemy = nullptr;
  engine::Quad* barraHero = nullptr;
  engine::Image* barra2Enemy = nullptr;
  engine::Image* barra2Hero = nullptr;
  ShadowedText textMaestriaInfo;
  ShadowedText textHeroComboNum;
  ShadowedText textHeroCombo;
  ShadowedText heroName;
  ShadowedText enemyName;
  ShadowedText textStageInfo;
  ShadowedText textStatsLabels;
  ShadowedText textStats;
  engine::Quad* statsPlate = nullptr;
  engine::Image* roundWinIco = nullptr;
  engine::Image* roundWinIcoEnemy = nullptr;
  engine::Quad* enemySuperBar1 = nullptr;
  engine::Quad* enemySuperBar2 = nullptr;
  engine::Quad* heroSuperBar1 = nullptr;
  engine::Quad* heroSuperBar2 = nullptr;
  engine::Clip* enemyFace = nullptr;
  engine::Clip* heroFace = nullptr;
  engine::Image* heroENGFace = nullptr;

  std::string enemy;
  int numRound = 1;
  double distanciaYHud = 2;
  double alturaTextoInfoMaestria = 22;
  double cont = 0;
  double contEnemy = 0;
  double anteriorAlpha = 0.5;
  std::string textStatsLabelsText;
  std::string textStatsText;
  bool transfoAcabada = false;
  std::optional<engine::CallId> timerDC;

  // Widths of the bars as the refresh and the frame handler keep them (the drawn rectangles never go negative).
  double barraEnemyWidth = 0;
  double barraHeroWidth = 0;
  double barra2EnemyWidth = barWidth;
  double barra2HeroWidth = barWidth;
  // The flash's and the mastery caption's alpha, counted exactly.
  double flashAlpha = 1;
  double maestriaAlpha = 0;

 private:
  void createHudArt();
  void onEnterFrame(double dt);
  void enemyKnockedOut(double heroVida, double timeFactor, double storyScore);
  void heroKnockedOut(double enemyVida, double enemyVidaTotal);
  void enemyAchievements(int fightNumber);
  void raiseAndHideTutorial();
  void setMeter(engine::Quad* inner, engine::Quad* outer, double meter);
  void stepLaggingBars();
  void stepPause();
  void stepKnockOut();
  void stepFaces(double dt);
  void revealStatsLine();
  void fitStatsPlate();
  void setStatsPlacement(bool mastery);

  // Helpers for the art and the texts.
  engine::Image* addPicture(const engine::Texture* texture, float px, float py);
  ShadowedText addText(float w, float h, float px, float py, float dx, float dy, const engine::TextFormat& format,
                       std::uint32_t shadowColor, const std::string& value);
  const engine::Texture* mainFrame(std::string_view prefix);
  void setLaggingBar(engine::Image* bar, double width);
  // Puts the score line and its shadow at the height its text needs.
  void placeScoreLine();

  Services& s_;
  FightState& fight_;
  AchievementEngine& achievements_;
  FightControls* controls_;
  bool built_ = false;
};

// round(x) of the fight's rules: halves go up, also below zero.
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

}  // namespace brodek
