/*
 * Draws a fight's head-up display and carries each round to its end. Entering the stage builds the
 * pictures and texts and starts the frame handler; until then the calls that refresh values,
 * combos or the mastery caption return at once. A refresh turns life and meters into bar widths
 * and, when a bar passes its full width, records the knock-out and its score in the shared
 * FightState and game config. From then on the frame handler reacts to that state: while the
 * knock-out banner shows, it fades the flash, reveals the statistics and starts the delayed call
 * that changes the screen.
 */
#include "objects/fight/Hud.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/ScreenChange.hpp"
#include "engine/Utf8.hpp"
#include "objects/characters/Character.hpp"
#include "objects/fight/GameMenu.hpp"

namespace brodek {

namespace {

using engine::HAlign;
using engine::TextFormat;
using engine::VAlign;

// A whole count as the texts show it.
std::string num(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which the bytes of accented UTF-8 letters become where char is signed.
std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Scores are counted in thousands, so the last three digits are always the literal ".000"; callers
// pass the score without them.
std::string pts(std::int64_t score) { return "PTS: " + GameConfig::getPuntuacionParseada(score) + ".000"; }

TextFormat format(std::string font, float size, std::uint32_t color, HAlign h, VAlign v, float leading = 0) {
  return TextFormat{
      .font = std::move(font), .size = size, .color = color, .hAlign = h, .vAlign = v, .leading = leading};
}

}  // namespace

// Either half may be null: the mastery caption, for one, is created only in mastery mode. Each
// setter of the pair therefore tests both pointers.
void ShadowedText::setText(const std::string& value) {
  if (text) text->setText(value);
  if (shadow) shadow->setText(value);
}

void ShadowedText::setVisible(bool on) {
  if (text) text->visible = on;
  if (shadow) shadow->visible = on;
}

void ShadowedText::setAlpha(float a) {
  if (text) text->setAlpha(a);
  if (shadow) shadow->setAlpha(a);
}

// Returns a reference, so the empty result has to be a static string that outlives the call.
const std::string& ShadowedText::value() const {
  static const std::string empty;
  return text ? text->text() : empty;
}

Hud::Hud(Services& services, FightState& fight, std::string enemyId, AchievementEngine& achievements,
         FightControls* controls)
    : enemy(std::move(enemyId)), s_(services), fight_(fight), achievements_(achievements), controls_(controls) {
  setName("hud");
  touchable = false;
  addEventListener(
      engine::events::AddedToStage,
      [this](engine::Event&) {
        if (built_) return;
        // Set before the art is built, so that a further AddedToStage event cannot build a second
        // set of children over the first.
        built_ = true;
        createHudArt();
        // Registered only after createHudArt, because the frame handler uses the pictures and bars
        // without testing their pointers.
        addEventListener(
            engine::events::EnterFrame, [this](engine::Event& e) { onEnterFrame(e.passedTime); }, life());
      },
      life());
  addEventListener(
      engine::events::RemovedFromStage,
      [this](engine::Event&) {
        // Gone with its fight: no more frames, and whatever still calls it finds nothing to change.
        removeEventListeners();
        // With this off, setHudValues, comboHero, removeComboHero and setMaestriaText leave at
        // their first test.
        built_ = false;
      },
      life());
}

// Null when no texture matches the prefix. The picture is still created then, so code that
// measures or scales it has to test its texture first.
const engine::Texture* Hud::mainFrame(std::string_view prefix) {
  auto frames = s_.assets.getAtlas().textures(prefix);
  return frames.empty() ? nullptr : frames.front();
}

engine::Image* Hud::addPicture(const engine::Texture* texture, float px, float py) {
  auto& picture = add<engine::Image>(texture);
  picture.setPosition(px, py);
  picture.touchable = false;
  return &picture;
}

ShadowedText Hud::addText(float w, float h, float px, float py, float dx, float dy, const TextFormat& look,
                          std::uint32_t shadowColor, const std::string& value) {
  TextFormat shadowLook = look;
  shadowLook.color = shadowColor;
  ShadowedText pair;
  // The shadow is added before the text, since later children are drawn over earlier ones. Both
  // share box and value, and only the colour and the offset (dx, dy) differ.
  pair.shadow = &add<engine::TextField>(s_.assets.fonts(), w, h, value, shadowLook);
  pair.shadow->setPosition(px + dx, py + dy);
  pair.shadow->touchable = false;
  pair.text = &add<engine::TextField>(s_.assets.fonts(), w, h, value, look);
  pair.text->setPosition(px, py);
  pair.text->touchable = false;
  return pair;
}

void Hud::setLaggingBar(engine::Image* bar, double width) {
  if (!bar) return;
  const engine::Texture* t = bar->texture();
  // Width is set through the scale: on a texture 50 wide, a width of 75 gives a scaleX of 1.5.
  // Negative widths count as 0, which keeps the picture from flipping over.
  if (t && t->width() > 0) bar->scaleX = static_cast<float>(std::max(0.0, width) / t->width());
}

void Hud::placeScoreLine() {
  // Any letter beyond plain ASCII but the opening marks "¡" and "¿" carries a mark above its capital.
  bool marked = false;
  for (char32_t c : engine::utf8::decode(textScore.value())) marked |= c > 0x7F && c != U'\u00A1' && c != U'\u00BF';
  // A line with marked capitals needs more headroom and takes scoreLineY; plain text takes
  // scoreLineYUnmarked. This has to run again after each change of the text, as setHudValues does.
  const float y = (marked ? scoreLineY : scoreLineYUnmarked) + static_cast<float>(distanciaYHud);
  textScore.text->y = y;
  textScore.shadow->y = y + 1;
}

// The order of the add calls is the drawing order: the two full-screen quads lie at the bottom,
// then the frame, the bars, the texts and the faces. Moving a block changes what covers what.
void Hud::createHudArt() {
  GameConfig& c = s_.config;
  const Textos& tx = s_.textos();
  const GameMode mode = c.currentGameMode;
  const bool spanish = c.language == "LangES";
  // Rounds already decided plus one: at one win and one loss this is round 3. It is fixed here, so
  // the statistics still name the round just fought after the counters go up.
  numRound = c.roundLoses + c.roundWins + 1;
  const float d = static_cast<float>(distanciaYHud);

  blackground = &add<engine::Quad>(400, 600, 0x000000);
  blackground->setPosition(-200, -200);
  blackground->setAlpha(0.6f);
  blackground->visible = false;
  whiteground = &add<engine::Quad>(400, 600, 0xFFAA22);
  whiteground->setPosition(-200, -200);
  whiteground->visible = false;

  HudArt = addPicture(mainFrame(spanish ? "hud" : "hud_eng"), 0, 0);
  if (HudArt->texture()) {
    // Centres the frame on the origin at a whole coordinate: a texture 351 wide gives -175.5,
    // rounded up to -175.
    HudArt->x = std::ceil(-HudArt->texture()->width() / 2);
    HudArt->y = std::ceil(-HudArt->texture()->height() / 2) + d;
  }
  // Drawn over the frame; its height follows its text (placeScoreLine).
  textScore = addText(150, 130, -175, scoreLineY + d, 1.5f, 1,
                      format("fontPressStart", 5, 0xF5F5F5, HAlign::Left, VAlign::Top, -2), 0x222222, "");
  hudPerfectHero = addPicture(mainFrame("barra_perfect"), -174, -6 + d);
  hudPerfectEnemy = addPicture(mainFrame("barra_perfect"), 174, -6 + d);
  // Mirrored about its own x, so the one texture serves both sides and stretches inwards from 174.
  hudPerfectEnemy->scaleX = -1;

  // The red quads show lost life, so they start with no width. The hero's grows rightwards from
  // -174; the opponent's keeps its right end at 174, because setHudValues moves its x as it
  // widens.
  barraEnemy = &add<engine::Quad>(0, 5, 0x992200);
  barraEnemy->setPosition(174, -6 + d);
  barraHero = &add<engine::Quad>(0, 5, 0x992200);
  barraHero->setPosition(-174, -6 + d);
  // The lagging bars start at full width, 150: the opponent's runs from 24 to 174, the hero's from
  // -174 to -24. stepLaggingBars then eases them towards the red quads.
  barra2Enemy = addPicture(mainFrame("barra_vacia"), 24, -6 + d);
  barra2Hero = addPicture(mainFrame("barra_vacia"), -174, -6 + d);
  for (engine::Image* bar : {barra2Enemy, barra2Hero}) {
    // Brings the texture to the 5 units of height that the red quads have, whatever its own
    // height.
    if (bar->texture() && bar->texture()->height() > 0) bar->scaleY = 5.0f / bar->texture()->height();
    setLaggingBar(bar, barWidth);
  }

  // In the other modes the pair keeps null pointers, which is how setMaestriaText and the frame
  // handler know there is no caption to touch.
  if (mode == GameMode::Mastery) {
    textMaestriaInfo = addText(180, 50, -90, 22, 1, 1,
                               format("fontPressStart", 8, 0xFFFF88, HAlign::Center, VAlign::Top), 0x440000, "");
    textMaestriaInfo.setAlpha(0);
  }

  // The number sits at the caption's x, 7 units higher; the caption's leading spaces make room for its digits. The
  // caption's box is wide enough for the longer language's caption after two digits, so that it stays on one line;
  // in mastery mode it keeps left of the mastery caption's box, and a long caption wraps there instead.
  const float comboWidth = mode == GameMode::Mastery ? comboCaptionWidthMastery : comboCaptionWidth;
  auto numberLook = format("fontArial", 14, 0xFFFF88, HAlign::Left, VAlign::Top);
  auto captionLook = format("fontArialBold", 10, 0xFFFFEE, HAlign::Left, VAlign::Top, -2);
  // The "4" only fills the field until comboHero writes a count; the whole group is hidden at the
  // end of this method. Both shadows go in before both texts, so neither shadow darkens the other
  // text.
  textHeroComboNum.shadow = &add<engine::TextField>(s_.assets.fonts(), 75, 100, "4",
                                                    format("fontArial", 14, 0x440000, HAlign::Left, VAlign::Top));
  textHeroComboNum.shadow->setPosition(-176, 23);
  textHeroCombo.shadow = &add<engine::TextField>(s_.assets.fonts(), comboWidth, 100, "     " + tx.HOSTIAS_EN_COMBO,
                                                 format("fontArialBold", 10, 0x000000, HAlign::Left, VAlign::Top, -2));
  textHeroCombo.shadow->setPosition(-176, 30);
  textHeroComboNum.text = &add<engine::TextField>(s_.assets.fonts(), 78, 100, "4", numberLook);
  textHeroComboNum.text->setPosition(-177, 22);
  textHeroCombo.text =
      &add<engine::TextField>(s_.assets.fonts(), comboWidth, 100, "     " + tx.HOSTIAS_EN_COMBO, captionLook);
  textHeroCombo.text->setPosition(-177, 29);
  for (auto* t : {textHeroComboNum.shadow, textHeroCombo.shadow, textHeroComboNum.text, textHeroCombo.text})
    t->touchable = false;

  // The names are centred on the plates under the life bars, clear of the bars' lower frame, and the opponent's
  // (with its shadow) ends clear of the socket at the right end of its plate. They are pressed into the orange
  // plate: a dark brown that reads at a glance over a light edge (black at half strength came out a pale grey).
  auto nameLook = format("fontArial", 8, nameColor, HAlign::Left, VAlign::Center);
  const float namesY = -2 + d;
  heroName = addText(75, 15, -175, namesY, 1, 1, nameLook, 0xFFFFFF, "BRODEK");
  nameLook.hAlign = HAlign::Right;
  const DialogueRecord& names = tx.textos(c.currentStageKey());
  enemyName = addText(75, 15, 98, namesY, 1, 1, nameLook, 0xFFFFFF,
                      GameConfig::platform == "IOS" ? names.nombreHUDCens : names.nombreHUD);
  for (ShadowedText* name : {&heroName, &enemyName}) name->shadow->setAlpha(0.8f);

  // Later tests override earlier ones: story keeps "ROUND n", training has its own word, and
  // mastery shows its stage number except at 15. The same field later carries the victory or
  // defeat word.
  std::string caption = "ROUND " + std::to_string(numRound);
  if (mode == GameMode::Training) caption = "ENTRENAMIENTO";
  if (mode == GameMode::Mastery)
    caption = c.stageMaestriaNum == 15 ? tx.INFIERNO : tx.ROUND + " " + std::to_string(c.stageMaestriaNum);
  textStageInfo = addText(175, 130, -87, 112, 1.5f, 1.5f,
                          format("fontPressStart", 11, 0xFFFFFF, HAlign::Center, VAlign::Top, -2), 0x000000, caption);

  // The table's rows get a little air, so that one row's descenders stay off the next row's capitals.
  constexpr float statsLeading = 1.5f;
  auto labelsLook = format("fontPressStart", 7.5f, 0xFFF78F, HAlign::Left, VAlign::Top, statsLeading);
  auto valuesLook = format("fontPressStart", 7.5f, 0xFFFFFF, HAlign::Right, VAlign::Top, statsLeading);
  valuesLook.kerning = false;
  auto labelsShadowLook = labelsLook;
  labelsShadowLook.color = 0x000000;
  auto valuesShadowLook = valuesLook;
  valuesShadowLook.color = 0x000000;
  // A dark plate under the statistics keeps them readable over the fighters and the arena; it grows with the lines.
  statsPlate = &add<engine::Quad>(0, 0, 0x1A0E24);
  // The plate is added before the statistics texts so that it lies beneath them. It has no size
  // until fitStatsPlate measures the revealed lines.
  statsPlate->setAlpha(0.6f);
  statsPlate->visible = false;
  statsPlate->touchable = false;
  textStatsLabels.shadow = &add<engine::TextField>(s_.assets.fonts(), 280, 100, "", labelsShadowLook);
  textStats.shadow = &add<engine::TextField>(s_.assets.fonts(), 150, 100, "", valuesShadowLook);
  textStatsLabels.text = &add<engine::TextField>(s_.assets.fonts(), 280, 100, "", labelsLook);
  textStats.text = &add<engine::TextField>(s_.assets.fonts(), 150, 100, "", valuesLook);
  setStatsPlacement(mode == GameMode::Mastery);
  textStatsLabels.setVisible(false);
  textStats.setVisible(false);

  // The counters still hold the earlier rounds of the match, so a mark appears from the second
  // round on: the hero's win beside his own bar, his loss beside the opponent's.
  if (mode == GameMode::Story && c.roundWins > 0) roundWinIco = addPicture(mainFrame("roundwin"), -187, -6 + d);
  if (mode == GameMode::Story && c.roundLoses > 0) roundWinIcoEnemy = addPicture(mainFrame("roundwin"), 173, -6 + d);

  // Makes one half of a super meter, empty at first. The inner halves start 31 units from the
  // centre and the outer ones 62; setMeter fills the inner one first.
  auto meterHalf = [this](float px) {
    auto& bar = add<engine::Quad>(0, 2, 0xFF3333);
    bar.setPosition(px, 5);
    bar.setAlpha(0.45f);
    bar.touchable = false;
    return &bar;
  };
  enemySuperBar1 = meterHalf(31);
  enemySuperBar2 = meterHalf(62);
  heroSuperBar1 = meterHalf(-31);
  heroSuperBar2 = meterHalf(-62);

  // The atlas is found by name, "getAtlas" followed by the opponent's id, so that id has to match
  // an atlas name exactly.
  auto enemyFaces = s_.assets.getAtlasByName("getAtlas" + enemy).textures("super_face");
  enemyFace = &add<engine::Clip>(enemyFaces, 12);
  // The frames are language variants here, not an animation: frame 0 for Spanish, frame 1 for any
  // other language.
  enemyFace->setCurrentFrame(spanish ? 0 : 1);
  enemyFace->setPosition(135, 10);
  enemyFace->visible = false;
  enemyFace->touchable = false;

  std::string skinId(c.currentSkinId());
  std::string facePrefix = skinId;
  // Texture names start with a small letter where skin ids have a capital: "SkinTransform" looks
  // for "skinTransform_super_face".
  facePrefix[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(facePrefix[0])));
  const SkinRecord& skin = c.texts.skins.skinNamed(skinId);
  heroFace = &add<engine::Clip>(s_.assets.getAtlasByName(skin.atlas).textures(facePrefix + "_super_face"), 12);
  heroFace->setPosition(-295, 10);
  heroFace->visible = false;
  heroFace->touchable = false;
  // Outside Spanish this picture is laid over the hero's face, whichever skin he wears. It is
  // added after the clip so that it covers it, and stepFaces keeps the two together.
  if (!spanish) {
    heroENGFace = addPicture(mainFrame("skinBrodek_super_face1"), -295, 10);
    heroENGFace->visible = false;
  }

  textHeroComboNum.setVisible(false);
  textHeroCombo.setVisible(false);
}

// Mastery pushes the columns 15 units apart each way, for its longer value text. The values' box
// is 150 wide and right-aligned, so its right edge goes from 70 to 85 while the labels' left edge
// goes from -75 to -90.
void Hud::setStatsPlacement(bool mastery) {
  const float shift = mastery ? 15 : 0;
  textStatsLabels.text->setPosition(-75 - shift, 130);
  textStatsLabels.shadow->setPosition(-74 - shift, 131);
  textStats.text->setPosition(-80 + shift, 130);
  textStats.shadow->setPosition(-79 + shift, 131);
}

// ---- Refresh -------------------------------------------------------------------------------------------------

void Hud::setHudValues(double heroVida, double heroVidaTotal, double enemyVida, double enemyVidaTotal,
                       double enemySuper, double heroSuper) {
  // The numbered steps depend on their order. Widths come before the knock-out tests that read
  // them, and the knock-outs may rewrite the score line, so its shadow and height are settled
  // after them.
  if (!built_) return;
  GameConfig& c = s_.config;
  const Textos& tx = s_.textos();
  const GameMode mode = c.currentGameMode;
  const double timeFactor = c.dificulty > 1.5 ? GameConfig::bonusTiempoEasy : GameConfig::bonusTiempo;
  Zoderiv* hero = fight_.hero;
  // The hero's own total, when he exists, wins over the argument, so a total that changed during
  // the fight is the one the bar is measured against.
  const double heroTotal = hero ? hero->vidaTotal : heroVidaTotal;

  // 1. Meters.
  heroSuper = std::min(std::max(heroSuper, 0.0), 100.0);
  enemySuper = std::min(enemySuper, 100.0);

  // 2. Score line.
  const double storyScore = c.totalPoints + fight_.sumaComboRound + fight_.maxComboRound;
  // The score shown includes this round's combo points, although totalPoints receives them only if
  // the round is won.
  if (mode == GameMode::Story) {
    const bool bannerShown = fight_.textKO && fight_.textKO->visible;
    // While the banner is up, the line written by the knock-out has to stay. After a win
    // totalPoints already contains the combo points, and writing storyScore again would count them
    // twice.
    if (!bannerShown) {
      std::string line = pts(static_cast<std::int64_t>(storyScore));
      if (c.record != 0 && storyScore >= c.record) line += " ¡RECORD!";
      textScore.text->setText(line);
    }
    if (storyScore == 0) textScore.text->setText("");
  } else if (mode == GameMode::Training) {
    // Damage is shown at 100 a life point, in steps of 10: 2.75 points lost give 27.5, rounded to
    // 28 and shown as 280.
    const double dealt = roundHalfUp((enemyVidaTotal - enemyVida) * 10) * 10;
    textScore.text->setText(tx.DANYO_EN_COMBO + " " +
                            GameConfig::getPuntuacionParseada(static_cast<std::int64_t>(dealt)));
  } else {
    std::string line = tx.ROUND + " " + std::to_string(c.stageMaestriaNum);
    if (c.stageMaestriaNum > c.recordMaestria) line += " " + tx.RECORD;
    textScore.text->setText(line);
  }

  // 3. Lost-life widths; beyond 150 a fighter is knocked out.
  barraEnemyWidth = barWidth - roundHalfUp(enemyVida / enemyVidaTotal * barWidth);
  // Half the life left gives a lost width of 75. Exactly zero life gives 150, which is not yet
  // beyond the limit, so a fighter falls only when life drops far enough below zero to round past
  // it: -1 of 100 does.
  barraHeroWidth = barWidth - roundHalfUp(heroVida / heroTotal * barWidth);

  // 4. The opponent's knock-out (never in training, where the opponent is refilled instead).
  if (barraEnemyWidth > barWidth) {
    barraEnemyWidth = barWidth;
    // The enemyKO flag, set inside the call, makes the win count once although refreshes go on
    // with the life still below zero.
    if (!fight_.enemyKO && mode != GameMode::Training) enemyKnockedOut(heroVida, timeFactor, storyScore);
  }
  // 5. The hero's, in every mode.
  if (barraHeroWidth > barWidth) {
    barraHeroWidth = barWidth;
    // Tested after the opponent, so both can fall in one refresh. In story the defeat then
    // replaces the statistics and the score line that the victory has just written.
    if (!fight_.heroKO) {
      ZoderivOpponent* foe = fight_.enemyChar;
      // Prefers the opponent's present life over the argument, since the penalty is worked out
      // from it.
      heroKnockedOut(foe ? foe->vida : enemyVida, foe ? foe->vidaTotal : enemyVidaTotal);
    }
  }

  // 6. Shadow, marks, meters, positions.
  textScore.shadow->setText(textScore.text->text());
  // Has to follow the final text of the line, whichever branch or knock-out wrote it.
  placeScoreLine();

  const double heroLife = hero ? hero->vida : heroVida;
  // Both sides are rounded up, so 99.2 of 100 still counts as untouched. Below that the mark loses
  // 0.2 of alpha a refresh, on top of the fade in the frame handler.
  if (std::ceil(heroLife) >= std::ceil(heroTotal)) {
    hudPerfectHero->setAlpha(1);
    hudPerfectHero->visible = true;
  } else {
    hudPerfectHero->setAlpha(std::max(0.0f, hudPerfectHero->alpha() - 0.2f));
  }
  if (enemyVida == enemyVidaTotal) {
    hudPerfectEnemy->setAlpha(1);
  } else if (hudPerfectEnemy->alpha() == 1) {
    // One step below 1 is enough: the frame handler skips marks at full alpha and fades any other
    // until it is hidden.
    hudPerfectEnemy->setAlpha(0.9f);
  }

  setMeter(enemySuperBar1, enemySuperBar2, enemySuper);
  setMeter(heroSuperBar1, heroSuperBar2, heroSuper);
  // The hint belongs to a half-filled meter, from 50 up to but not including 100, and is not asked
  // for once a fighter has fallen.
  if (heroSuper >= 50 && heroSuper < 100 && c.showTutorial && !fight_.enemyKO && !fight_.heroKO && controls_)
    controls_->showSuperTutorial();

  // A quad grows to the right, so the hero's halves are moved left by their new width to grow
  // outwards: a width of 10 puts the inner one at -41. This needs the sizes that setMeter has just
  // set.
  heroSuperBar1->x = static_cast<float>(-31 - heroSuperBar1->quadWidth());
  heroSuperBar2->x = static_cast<float>(-62 - heroSuperBar2->quadWidth());
  barraEnemy->setSize(static_cast<float>(std::max(0.0, barraEnemyWidth)), 5);
  barraHero->setSize(static_cast<float>(std::max(0.0, barraHeroWidth)), 5);
  // Keeps the right end at 174: a lost width of 75 puts the left edge at 99. stepLaggingBars
  // follows this x.
  barraEnemy->x = static_cast<float>(174 - barraEnemyWidth);

  // 7. The next round's fighters start from these meters.
  c.enemySuperPoints = static_cast<std::int32_t>(enemySuper);
  c.heroSuperPoints = static_cast<std::int32_t>(heroSuper);
}

// Maps 0 to 100 onto two halves: 25 half-fills the inner one, 75 leaves the inner full and
// half-fills the outer, 100 fills both. A half turns opaque only once it is full.
void Hud::setMeter(engine::Quad* inner, engine::Quad* outer, double m) {
  if (m < 50) {
    inner->setSize(static_cast<float>(m * meterHalfWidth / 50), 2);
    inner->setAlpha(0.45f);
    outer->setSize(0, 2);
  } else if (m < 100) {
    inner->setSize(meterHalfWidth, 2);
    inner->setAlpha(1);
    outer->setSize(static_cast<float>((m - 50) * meterHalfWidth / 50), 2);
    outer->setAlpha(0.45f);
  } else {
    inner->setSize(meterHalfWidth, 2);
    outer->setSize(meterHalfWidth, 2);
    inner->setAlpha(1);
    outer->setAlpha(1);
  }
}

void Hud::raiseAndHideTutorial() {
  // As the last child of its parent the display is drawn over its siblings, which brings the
  // result texts to the front.
  if (Container* screen = parent()) screen->setChildIndex(this, screen->numChildren() - 1);
  if (controls_) controls_->hideTutorialForKnockOut();
}

void Hud::enemyKnockedOut(double heroVida, double timeFactor, double storyScore) {
  GameConfig& c = s_.config;
  const Textos& tx = s_.textos();
  const GameMode mode = c.currentGameMode;
  Zoderiv* hero = fight_.hero;
  const int fightNumber = c.stageMaestriaNum;

  // Kept as a whole number. In mastery the time bonus is added to it at the end of this method.
  c.vidaRestante = static_cast<std::int32_t>(heroVida);
  const double elapsed = std::ceil((s_.clock().now() - fight_.tiempoInicioRound) / 1000);
  // The clock runs in milliseconds, and a started second counts as spent: 12.2 seconds take 13 off
  // maxTime. The clamp keeps a very long round at 0.
  fight_.tiempoRound = std::clamp(GameConfig::maxTime - elapsed, 0.0, GameConfig::maxTime);
  raiseAndHideTutorial();
  if (fight_.textKO) fight_.textKO->visible = true;
  textStageInfo.setVisible(true);
  textStageInfo.setText(tx.VICTORIA);
  // Raised before enemyAchievements, which takes more than one win on the final stage as the game
  // won.
  c.roundWins += 1;
  enemyAchievements(fightNumber);
  fight_.enemyKO = true;
  s_.audio.playEnemySound(lowerCase(c.enemyName) + "muerte");
  fight_.AI = false;
  // Moved far off the screen rather than hidden, because stepPause sets the dim quad's visibility
  // on every frame and would bring it back.
  for (engine::DisplayObject* off : std::initializer_list<engine::DisplayObject*>{heroFace, enemyFace, blackground})
    off->y = -1000;

  const double heroLife = hero ? hero->vida : heroVida;
  const double heroTotal = hero ? hero->vidaTotal : GameConfig::heroVida;
  // Whole percent of life left, rounded down, so 99.9 becomes 99 and only an untouched hero
  // reaches the perfect bonus.
  double life = std::floor(heroLife / heroTotal * 100);

  if (mode == GameMode::Story) {
    std::string firstLabel = tx.BONO_VIDA + ":";
    if (life == 100) {
      life = 100 * GameConfig::bonusPerfect;
      firstLabel = "¡PERFECT!";
    }
    life = std::round(life * GameConfig::bonusVida);
    const double timeBonus = roundHalfUp(fight_.tiempoRound * timeFactor);
    const double roundScore = life + timeBonus + fight_.sumaComboRound + fight_.maxComboRound;
    // Labels and values must have the same number of line breaks, here five in each, because
    // revealStatsLine uncovers both columns one line at a time.
    textStatsLabelsText = firstLabel + "\n" + tx.BONO_TIEMPO + ":\n" + tx.BONO_COMBOS + ":\n" + tx.MAX_COMBO +
                          ":\n\nROUND " + std::to_string(numRound) + ":";
    textStatsText = "+" + num(life) + "K\n+" + num(timeBonus) + "K\n+" + num(fight_.sumaComboRound) + "K\n+" +
                    num(fight_.maxComboRound) + "K\n\n" +
                    GameConfig::getPuntuacionParseada(static_cast<std::int64_t>(roundScore)) + ".000";
    // storyScore already holds the combo points, so only life and time are added; the result
    // equals totalPoints plus roundScore, which is what gets stored below.
    const double shown = storyScore + life + timeBonus;
    std::string line = pts(static_cast<std::int64_t>(shown));
    if (shown > c.record && c.record != 0) line += " " + tx.RECORD;
    textScore.text->setText(line);
    c.totalPoints = std::max<std::int32_t>(0, static_cast<std::int32_t>(c.totalPoints + roundScore));

    if (c.roundWins > 1 && c.stageNum == kFinalStage) {
      // The thresholds are nested, so a higher total also earns the lower awards: 5200 passes the
      // first three and misses the last. The earnings are paid at any total.
      if (c.totalPoints > 4000) {
        achievements_.achieveLogro("logroSkinAfricano");
        c.unlockedLogros["SkinAfricano"] = 1;
        if (c.totalPoints > 4500) {
          achievements_.achieveLogro("logroSkinCyborg");
          c.unlockedLogros["SkinCyborg"] = 1;
          if (c.totalPoints > 5000) {
            achievements_.achieveLogro("puntuacionAbsurda");
            if (c.totalPoints > 5500) achievements_.achieveLogro("puntuacionCosmica");
          }
        }
      }
      payFinalWinEarnings(c);
    }
  } else if (mode == GameMode::Mastery) {
    // Time left above 30 seconds turns into life, at most 20 points: 45 seconds give 10. Mastery
    // 12 makes that 15, and mastery 24 doubles it to 30.
    double bonus = std::min(roundHalfUp((fight_.tiempoRound - 30) / 1.5), 20.0);
    std::string value;
    if (bonus < 0) {
      bonus = 0;
      value = "0";
    } else {
      if (c.isMaestriaSelected(12)) bonus = roundHalfUp(bonus * 1.5);
      if (c.isMaestriaSelected(24)) bonus *= 2;
      // The extra "0" shows the bonus at ten times its value, so 30 points read as "+300".
      value = "+" + num(bonus) + "0 " + lowerCase(tx.BONO_VIDA);
    }
    textStatsLabelsText = tx.BONO_TIEMPO + ":";
    textStatsText = value;
    // Adds to the life stored at the start of the method and stops at the hero's total, so the
    // bonus cannot raise him above full life.
    c.vidaRestante = static_cast<std::int32_t>(std::min<double>(c.vidaRestante + bonus, heroTotal));
  }
}

void Hud::enemyAchievements(int n) {
  GameConfig& c = s_.config;
  const GameMode mode = c.currentGameMode;
  // Needs roundWins to include the round just won.
  const bool finalWin = c.stageNum == kFinalStage && c.roundWins > 1;
  if (finalWin && mode != GameMode::Training) {
    achievements_.achieveLogro("PutoAmo");
    if (c.dificulty < 2) achievements_.achieveLogro("RealPutoAmo");
    if (mode == GameMode::Story) achievements_.achieveLogro("Win" + std::string(c.currentSkinId()));
  }
  if (mode == GameMode::Mastery) {
    // Each row pairs the mastery fight just won with an award's key, and the match is exact. The
    // number inside a key is only part of its name: fight 7 awards "maestriaRound6".
    static constexpr std::pair<int, std::string_view> kRounds[] = {
        {7, "maestriaRound6"},   {10, "maestriaRound8"},  {14, "maestriaRound12"},
        {18, "maestriaRound20"}, {21, "maestriaRound24"}, {28, "maestriaRound28"},
    };
    for (const auto& [round, key] : kRounds)
      if (n == round) achievements_.achieveLogro(key);
  }
  if (finalWin && c.totalRoundLoses == 0 && mode != GameMode::Mastery) {
    achievements_.achieveLogro("logroSkinFV");
    c.unlockedLogros["SkinFV"] = 1;
  }
  if (n > 2) {
    achievements_.achieveLogro("UnlockSlot1");
    // Only a slot still at -1 is changed to 0, so a mastery already chosen there is kept when the
    // condition holds again.
    if (c.maestriasSeleccionadas[1] == -1) c.maestriasSeleccionadas[1] = 0;
  }
  if (n > 5) {
    achievements_.achieveLogro("UnlockSlot2");
    if (c.maestriasSeleccionadas[2] == -1) c.maestriasSeleccionadas[2] = 0;
  }
}

void Hud::heroKnockedOut(double enemyVida, double enemyVidaTotal) {
  GameConfig& c = s_.config;
  const Textos& tx = s_.textos();
  const GameMode mode = c.currentGameMode;

  s_.audio.playHeroSound("brodekmuerte");
  raiseAndHideTutorial();
  if (fight_.textKO) fight_.textKO->visible = true;
  textStageInfo.setVisible(true);
  textStageInfo.setText(tx.DERROTA);
  c.roundLoses += 1;
  // roundLoses decides the match; totalRoundLoses feeds the award for finishing without a lost
  // round.
  c.totalRoundLoses += 1;
  if (c.roundLoses > 1) {
    if (mode == GameMode::Story) {
      achievements_.achieveLogro("DerrotaAposta");
    } else {
      // The 64-bit type keeps the product below from overflowing 32 bits at high stages.
      const std::int64_t n = c.stageMaestriaNum;
      c.recordMaestria = std::max<std::int32_t>(c.recordMaestria, static_cast<std::int32_t>(n));
      // The reward replaces the total and grows faster than the stage: at stage 10 with
      // transcendence 100 it is 2500 + 1200 = 3700.
      c.totalPoints = static_cast<std::int32_t>((250 * n + 12 * n * n) * c.transcendence / 100);
      c.popUpList.push_back(RewardPopUpEntry{192, 112, true, tx.HAS_CONSEGUIDO, "Dedezuded"});
    }
  }
  fight_.heroKO = true;
  fight_.AI = false;

  // Runs from 10 to 40 with the opponent's remaining life: half of it left gives 10 + 15 = 25.
  // Because of the rounding down, 40 means an opponent at full life, and that case is multiplied
  // and gets its own label.
  double penalty = 10 + std::floor(enemyVida / enemyVidaTotal * 30);
  if (mode == GameMode::Story) {
    std::string firstLabel;
    if (penalty == 40) {
      penalty = 40 * GameConfig::bonusPerfect;
      firstLabel = tx.HUMILLANTE;
    }
    penalty = std::round(penalty);
    // The first line stays in place even without a label, and the values start with a line break
    // too, so the penalty stands beside the round's name.
    textStatsLabelsText = firstLabel + "\n" + tx.ROUND + " " + std::to_string(numRound) + ":";
    textStatsText = "\n-" + num(penalty) + ".000";
    textScore.text->setText(pts(static_cast<std::int64_t>(c.totalPoints - penalty)));
    c.totalPoints = static_cast<std::int32_t>(c.totalPoints - penalty);
  }
}

// ---- Combo and mastery caption --------------------------------------------------------------------------------

void Hud::comboHero(int n) {
  if (!built_) return;
  const Textos& tx = s_.textos();
  // A chain is shown from three hits on; below that the number is still written, but hidden.
  if (n < 3) {
    textHeroComboNum.setVisible(false);
    textHeroCombo.setVisible(false);
  } else {
    textHeroComboNum.setVisible(true);
    textHeroCombo.setVisible(true);
    // The number is drawn over the caption's leading spaces, so they grow with its digits: 5 for
    // one, 8 for two and 12 for three, where the wording changes as well.
    if (n <= 9)
      textHeroCombo.setText("     " + tx.HOSTIAS_EN_COMBO);
    else if (n <= 99)
      textHeroCombo.setText("        " + tx.HOSTIAS_EN_COMBO);
    else
      textHeroCombo.setText("            " + tx.HOSTIAS_EN_COMBO_FLIPA);
    textHeroCombo.shadow->x = textHeroCombo.text->x + 1;
  }
  textHeroComboNum.setText(std::to_string(n));
}

// Only hides the pair; the next comboHero call with three hits or more shows it again.
void Hud::removeComboHero() {
  if (!built_) return;
  textHeroComboNum.setVisible(false);
  textHeroCombo.setVisible(false);
}

void Hud::setMaestriaText(const std::string& t) {
  if (!built_ || !textMaestriaInfo.text) return;  // only a mastery fight has the caption
  textMaestriaInfo.setText(t);
  // Restarts the fade: the frame handler takes 0.02 a frame, so a caption is gone after about 50
  // frames unless a new one comes.
  maestriaAlpha = 1;
  textMaestriaInfo.setAlpha(1);
}

// ---- Frame handler --------------------------------------------------------------------------------------------

void Hud::onEnterFrame(double dt) {
  GameConfig& c = s_.config;
  // Music fades only when no further round of the same match follows: in story after the second
  // win or loss, in the other modes after any knock-out.
  const bool decides = c.roundWins > 1 || c.roundLoses > 1 || c.currentGameMode != GameMode::Story;
  if ((fight_.enemyKO || fight_.heroKO) && decides && s_.audio.volumenActual - 0.002 >= 0)
    s_.audio.setMusicVolumeTo(s_.audio.volumenActual - 0.002);

  if (c.currentGameMode == GameMode::Mastery && textMaestriaInfo.text) {
    maestriaAlpha = std::max(0.0, maestriaAlpha - 0.02);
    textMaestriaInfo.setAlpha(static_cast<float>(maestriaAlpha));
    // The caption rises while it fades: 6 units below its final height at alpha 1, 3 units at 0.5.
    textMaestriaInfo.text->y = static_cast<float>(alturaTextoInfoMaestria + 6 * maestriaAlpha);
    textMaestriaInfo.shadow->y = textMaestriaInfo.text->y + 1;
  }

  stepLaggingBars();
  stepPause();

  for (engine::Image* mark : {hudPerfectHero, hudPerfectEnemy}) {
    // Marks at full alpha belong to an untouched fighter and are left alone; setHudValues starts
    // the fade by lowering the alpha.
    if (!mark->visible || mark->alpha() >= 1) continue;
    if (mark->alpha() >= 0.1f)
      mark->setAlpha(std::max(0.0f, mark->alpha() - 0.2f));
    else
      mark->visible = false;
  }

  // The banner's visibility, switched on by the knock-outs, is what drives the whole closing
  // sequence.
  if (fight_.textKO && fight_.textKO->visible)
    stepKnockOut();
  else
    whiteground->visible = false;

  stepFaces(dt);
}

void Hud::stepLaggingBars() {
  // Moves a tenth of the way each frame, rounded to hundredths: from 150 towards 75 the step is
  // -7.5, giving 142.5. Gaps below 0.05 round to no step, so the bar comes to rest.
  auto follow = [](double& value, double target) { value += roundHalfUp(100 * (target - value) / 10) / 100; };
  auto step = [&](engine::Image* bar, double& width, double target, const engine::Quad* red) {
    follow(width, target);
    // Clears the thin remainder that the easing would otherwise leave when a bar shrinks to
    // nothing.
    if (width < 1 && width > target) width = 0;
    double px = bar->x;
    // The x is eased by the same rule as the width, so the opponent's right end stays put: 24
    // becomes 31.5 while 150 becomes 142.5, and both add up to 174.
    follow(px, red->x);
    bar->x = static_cast<float>(px);
    setLaggingBar(bar, width);
  };
  step(barra2Enemy, barra2EnemyWidth, barraEnemyWidth, barraEnemy);
  step(barra2Hero, barra2HeroWidth, barraHeroWidth, barraHero);
}

void Hud::stepPause() {
  GameMenu* menu = fight_.gameMenu;
  const bool menuShown = menu && menu->visible;
  if (fight_.pause) {
    if (menuShown) {
      visible = false;
      // The upper rows fade faster, so the highlights go out one after another from top to bottom.
      static constexpr double kFades[] = {0.1, 0.085, 0.07, 0.055, 0.04};
      for (int row = 0; row < 5; ++row) menu->brillarCelda(row + 1, kFades[row]);
    }
    blackground->visible = true;
  } else {
    // The menu is closed here, on the first frame after the pause ends. Resetting the highlights
    // at this point prepares the fade for the next opening.
    if (menuShown) {
      if (controls_) controls_->showControls();
      menu->visible = false;
      menu->closeHelp();
      menu->resetHighlights();
    }
    blackground->visible = false;
  }
}

void Hud::stepKnockOut() {
  GameConfig& c = s_.config;
  flashAlpha = std::max(0.0, flashAlpha - 0.01);
  whiteground->setAlpha(static_cast<float>(flashAlpha));
  whiteground->blendMode = engine::BlendMode::Add;
  // The shake follows the flash: 10 at alpha 1, 0 at 0.5, and negative below that.
  fight_.vibrarPantalla = (flashAlpha - 0.5) * 20;

  if (!whiteground->visible) {
    whiteground->visible = true;
    // The sounds, the save and the end of the round come once per HUD, even if the banner shows again.
    if (!timerDC) {
      if (c.sound) {
        s_.audio.playEffect("koSound");
        s_.audio.playEffect("ko_vozSound");
      }
      // Seconds until the screen changes; story waits longer, as its table has more lines to
      // reveal and read.
      const double delay = c.currentGameMode == GameMode::Story ? 5.5 : 4;
      // The knock-out has already updated points and round counters, so saving now keeps the
      // result even if the game closes before the delay is over.
      c.store();
      timerDC = s_.clock().delayCall(
          delay, [this] { sendScreenChange(); }, life());
    }
  }

  if (flashAlpha <= 0.5) {
    // One more line appears each time the flash has lost a further 0.07, about every eight frames.
    // Between 0.5 and 0 that leaves room for some six lines, as many as the story's victory table
    // has.
    if (flashAlpha < anteriorAlpha - 0.07) {
      revealStatsLine();
      anteriorAlpha = flashAlpha;
    }
    // The texts are still hidden only on the first pass, which makes the voice play once; this has
    // to stay ahead of the setVisible calls below.
    if (!textStats.visible()) {
      if (c.sound) {
        if (fight_.heroKO)
          s_.audio.playEffect(c.currentGameMode == GameMode::Mastery ? "game_overSound" : "brodek_looseSound");
        else
          s_.audio.playEffect("brodek_winsSound");
      }
    }
    textStatsLabels.setVisible(true);
    textStats.setVisible(true);
    fitStatsPlate();
  }

  if (flashAlpha <= 0 && !transfoAcabada) {
    // Lets the change back happen once, although the flash stays at 0 for the remaining frames.
    transfoAcabada = true;
    auto* hero = fight_.hero;
    // A hero already thrown or on the floor is left to finish that, and the skin that is itself
    // the transformation has no other costume to return to.
    if (hero && hero->transformed() && hero->currentAnimation != ZoderivAnimation::Launch &&
        hero->currentAnimation != ZoderivAnimation::Suelo && c.currentSkinId() != "SkinTransform") {
      // Thrown straight up: the landing and the floor give him his costume back.
      hero->changecharacterAnim(ZoderivAnimation::Launch, false);
      hero->posicionOrigenJump = hero->y;
      hero->timerJump = s_.clock().now();
      hero->stateJumping = AirState::Up;
      hero->stun = true;
      hero->jumpSpeed = 190;
    }
  }
}

void Hud::revealStatsLine() {
  // One more line of the full text; the last line, which no line break ends, comes whole.
  auto nextLine = [](const std::string& full, const std::string& shown) {
    // Lengths are enough to compare, because the shown text is always a beginning of the full one.
    // With "a:\nb", an empty field first becomes "a:\n" and then the whole.
    if (shown.size() >= full.size()) return shown;
    std::size_t cut = full.find('\n', shown.size());
    return cut == std::string::npos ? full : full.substr(0, cut + 1);
  };
  textStatsLabels.setText(nextLine(textStatsLabelsText, textStatsLabels.value()));
  textStats.setText(nextLine(textStatsText, textStats.value()));
}

void Hud::fitStatsPlate() {
  // Gathers the smallest rectangle around both columns, in the display's own coordinates, since
  // textBounds is relative to each field.
  engine::Rect shown{};
  bool any = false;
  for (const engine::TextField* box : {textStatsLabels.text, textStats.text}) {
    if (box->text().empty()) continue;
    const engine::Rect r = box->textBounds();
    // A field holding only line breaks has text but nothing to measure, as after a defeat whose
    // first line is blank.
    if (r.width <= 0 || r.height <= 0) continue;
    const engine::Rect placed{box->x + r.x, box->y + r.y, r.width, r.height};
    if (!any) {
      shown = placed;
    } else {
      const float right = std::max(shown.x + shown.width, placed.x + placed.width);
      const float bottom = std::max(shown.y + shown.height, placed.y + placed.height);
      shown.x = std::min(shown.x, placed.x);
      shown.y = std::min(shown.y, placed.y);
      shown.width = right - shown.x;
      shown.height = bottom - shown.y;
    }
    any = true;
  }
  statsPlate->visible = any;
  if (!any) return;
  constexpr float margin = 4;
  statsPlate->setPosition(std::floor(shown.x - margin), std::floor(shown.y - margin));
  // The extra unit covers the shadows, which lie 1 to the right and below. Rounding the position
  // down and the size up keeps the edges on whole units: a text 100.2 wide gets a plate of 110.
  statsPlate->setSize(std::ceil(shown.width + 2 * margin + 1), std::ceil(shown.height + 2 * margin + 1));
}

void Hud::stepFaces(double dt) {
  if (heroFace->visible) {
    cont += dt;
    // Until cont reaches 2.5 the face slides in and rests; after that it slides out. From -295 it
    // takes four frames: -265, -235, -205, and then it is held at -195 instead of overshooting.
    if (cont > 2.5) {
      if (heroFace->x <= -295) {
        heroFace->visible = false;
        heroFace->x = -295;
        cont = 0;
      }
      heroFace->x -= 30;
    } else if (heroFace->x + 30 >= -195) {
      heroFace->x = -195;
    } else {
      heroFace->x += 30;
    }
  }
  if (heroENGFace) {
    // Copied after the hero's face has moved, so the two never stand a frame apart.
    heroENGFace->setPosition(heroFace->x, heroFace->y);
    heroENGFace->visible = heroFace->visible;
  }
  if (enemyFace->visible) {
    contEnemy += dt;
    // Measured from the right, so that the face's right edge stops at 192 whatever its width: 80
    // wide, it rests at 112.
    const float rest = 192 - enemyFace->width();
    if (contEnemy > 2.5) {
      if (enemyFace->x >= 135) {
        enemyFace->visible = false;
        enemyFace->x = 135;
        contEnemy = 0;
      }
      enemyFace->x += 30;
    } else if (enemyFace->x - 30 <= rest) {
      enemyFace->x = rest;
    } else {
      enemyFace->x -= 30;
    }
  }
}

// ---- End of the round -----------------------------------------------------------------------------------------

bool Hud::timerDCPending() const { return timerDC && s_.clock().contains(*timerDC); }

void Hud::sendScreenChange() {
  GameConfig& c = s_.config;
  if (c.currentGameMode == GameMode::Story) {
    // Two wins or two losses decide a story match; any other result goes straight on to the next
    // screen.
    if (c.roundWins > 1 || c.roundLoses > 1) {
      // A decided match always goes to its closing talk, whether or not the HUD shows at this moment.
      fight_.goPause = true;
      fight_.pause = true;
      fight_.pauseBehaviour = PauseBehaviour::None;
      if (fight_.screen) fight_.screen->startDialogue();
    } else {
      forceScreenChange();
    }
    return;
  }
  // Outside story a fallen hero ends the run, also when both fighters fell.
  if (fight_.heroKO)
    requestScreenChange(*this, ScreenTarget::Menu);
  else
    forceScreenChange();
}

// The shared way onwards, for an undecided story round and for a fight won outside story.
void Hud::forceScreenChange() { requestScreenChange(*this, ScreenTarget::Next); }

}  // namespace brodek
