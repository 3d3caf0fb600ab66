#include "screens/story/Escena.hpp"

#include <algorithm>
#include <cmath>

#include "core/ScreenChange.hpp"
#include "engine/Filter.hpp"
#include "engine/Utf8.hpp"
#include "objects/story/Dialogues.hpp"
#include "objects/story/ZevorarMail.hpp"
#include "objects/widgets/Boton.hpp"

namespace brodek {

namespace {

constexpr std::uint32_t kNarrationColour = 0xE5C116;
constexpr std::uint32_t kHintColour = 0xFFFF88;
constexpr std::uint32_t kLineColour = 0x444444;
constexpr float kHintY = 10;
constexpr float kHintUnderNewspaperY = 213;  // under the three lines of the ending's first narration
constexpr int kRetryPage = 2;
constexpr int kGameOverPage = 3;

std::string lowerFirst(std::string_view id) {
  std::string out(id);
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

// The scenes' running texts, with a little air between their lines: this face's capitals fill the whole line, so
// without it one line's descenders meet the next line's capitals.
engine::TextFormat pressStart(float size, std::uint32_t colour, engine::HAlign align = engine::HAlign::Left) {
  return {.font = "fontPressStart",
          .size = size,
          .color = colour,
          .hAlign = align,
          .vAlign = engine::VAlign::Top,
          .leading = size / 4};
}

// A solid dark outline, two pixels wide, for letters that lie straight on a picture as pale as they are.
std::shared_ptr<engine::Filter> hintOutline() { return std::make_shared<engine::GlowFilter>(0x1A1A1A, 24, 3.0f); }

engine::TextFormat brodekFont() {
  return {.font = "brodekfont",
          .size = engine::TextFormat::nativeSize,
          .color = kHintColour,
          .hAlign = engine::HAlign::Center,
          .vAlign = engine::VAlign::Top};
}

// The retry button's label starts right of its play icon; a label as long as the Spanish "REINTENTAR" would end on
// the bead at the button's right end, where the bead reads as a full stop. The icon then moves left, as far as the
// margin at its left allows, and the label with it and as close to it as a unit; what still does not fit is drawn a
// little smaller, so that the word ends well clear of the bead.
void keepRetryLabelOnItsButton(Boton& button) {
  constexpr float bead = 12;    // where the right end's bead begins, from the right edge
  constexpr float clear = 7;    // the letters' outline and the air between them and the bead
  constexpr float iconMin = 3;  // the least margin left of the icon
  constexpr float gapMin = 1;   // the least gap between the icon and the label
  engine::TextField* label = button.textoBoton;
  engine::DisplayObject* icon = button.icon();
  if (!label || !icon) return;
  const float end = button.anchura - bead - clear;
  const engine::Rect text = label->textBounds();
  const float overflow = label->x + text.x + text.width - end;
  if (overflow <= 0) return;
  const float iconShift = std::min(overflow, std::max(icon->x - iconMin, 0.0f));
  icon->x -= std::round(iconShift);
  const float gap = label->x + text.x - (icon->x + icon->width());
  label->x -= std::round(std::min(overflow, std::max(gap - gapMin, 0.0f)));
  button.fitLabel(end - label->x - text.x);
}

}  // namespace

std::string scoreLine(const GameConfig& config) {
  const Textos& t = config.texts.textos;
  std::string line = t.PUNTUACION + ": " + GameConfig::getPuntuacionParseada(config.totalPoints) + ".000";
  if (config.totalPoints >= config.record) line += "\n" + t.NUEVO_RECORD;
  return line;
}

Escena::Escena(Services& services, SceneKind kind) : s_(services), kind_(kind) {
  setName("escena");
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

engine::TextField& Escena::addText(float w, float h, float px, float py, std::string text, engine::TextFormat format) {
  auto& field = add<engine::TextField>(s_.assets.fonts(), w, h, std::move(text), format);
  field.setPosition(px, py);
  field.touchable = false;
  return field;
}

void Escena::build() {
  if (built_) return;
  built_ = true;
  sceneProgress = cutreTimer = 0;
  numLetra = 0;
  numDialogo = 1;
  txt.clear();
  s_.audio.setMusic("");
  setScale(2);

  background = &add<engine::Quad>(400, 600, 0x050606);
  background->touchable = false;
  switch (kind_) {
    case SceneKind::Intro:
      buildIntro();
      break;
    case SceneKind::Lose:
      buildLose();
      break;
    case SceneKind::Win:
      buildWin();
      break;
  }

  // The plate lies behind the line text as well as the narration: the game over and the congratulations print
  // their score there.
  if (kind_ != SceneKind::Intro) {
    narrationPlate = &add<engine::Quad>(0, 0, 0x0C0812);
    narrationPlate->setAlpha(0.7f);
    narrationPlate->visible = false;
    narrationPlate->touchable = false;
  }
  auto lineFormat = pressStart(6.8f, kLineColour);
  lineFormat.kerning = false;
  textoDialogo = &addText(225, 100, 30, 158, "", lineFormat);
  const Textos& t = s_.textos();
  switch (kind_) {
    case SceneKind::Intro:
      menuText1 = &addText(344, 150, 20, 165, t.NARRADOR_INTRO_1, pressStart(8, kNarrationColour));
      break;
    case SceneKind::Lose:
      menuText1 = &addText(344, 150, 20, 95, t.NARRADOR_LOSE1, pressStart(8, 0xFFFFFF, engine::HAlign::Center));
      break;
    case SceneKind::Win:
      menuText1 = &addText(344, 150, 20, 180, t.END_WIN1, pressStart(8, kNarrationColour, engine::HAlign::Center));
      break;
  }
  textoBoton = &addText(384, 100, 0, kHintY, t.TOCA_PARA_CONTINUAR, pressStart(6, kHintColour, engine::HAlign::Center));
  textoBoton->visible = false;
  // The hint lies over the scenes' pictures, some of them as pale as its letters (the intro's cream trophy board, the
  // newspaper's photo, the ending's sunburst): its outline keeps every letter readable.
  textoBoton->filter = hintOutline();
  // On the ending's first page the newspaper's headline fills the top of the screen: the hint waits under the
  // narration, on the dark band, and goes back to the top with the first tap.
  if (kind_ == SceneKind::Win) textoBoton->y = kHintUnderNewspaperY;

  const bool win = kind_ == SceneKind::Win;
  cuadradacoNegro = &add<engine::Quad>(400, 600, win ? 0xFFE8EE : 0x111111);
  cuadradacoNegro->setAlpha(kind_ == SceneKind::Intro ? 0 : 1);
  if (win) cuadradacoNegro->blendMode = engine::BlendMode::Add;
  cuadradacoNegro->addEventListener(
      engine::events::Touch,
      [this](engine::Event& event) {
        if (event.touch(*cuadradacoNegro, engine::TouchPhase::Ended)) turnPage();
      },
      cuadradacoNegro->life());

  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { step(); }, life());
}

void Escena::buildIntro() {
  sceneImg0 = &add<engine::Image>(&s_.assets.getTexture("Intro0"));
  sceneImg0->y = -70;
  sceneImg1 = &add<engine::Image>(&s_.assets.getTexture("Intro1"));
  sceneImg1->visible = false;
  bocadillo = &add<engine::Clip>(s_.assets.getAtlas().textures("bocadillo"));
  bocadillo->scaleX = -1;
  bocadillo->setPosition(20 + bocadillo->width(), 131);
  bocadillo->visible = false;
}

void Escena::buildLose() {
  sceneImg0 = &add<engine::Image>(&s_.assets.getTexture("LoseImg"));
  sceneImg0->setPosition(-80, 0);
  confetti2 = &add<engine::Clip>(s_.assets.getAtlas().textures("confetti2"));
  confetti1 = &add<engine::Clip>(s_.assets.getAtlas().textures("confetti1"));
  setChildIndex(background, numChildren() - 1);
  background->setAlpha(0.6f);
}

void Escena::buildWin() {
  GameConfig& c = s_.config;
  sceneImg0 = &add<engine::Image>(&s_.assets.getTexture("WinImg"));
  sceneImg0->visible = false;
  const std::string skin(c.currentSkinId());
  const auto& atlas = s_.assets.getAtlasByName(c.texts.skins.skinNamed(skin).atlas);
  jeto = &add<engine::Clip>(atlas.textures(lowerFirst(skin) + "_cara_ok"));
  jeto->setPosition(46, 103);
  auto grey = std::make_shared<engine::ColorMatrixFilter>();
  grey->adjustSaturation(-1);
  jeto->filter = grey;
  newspaper = &add<engine::Image>(&s_.assets.getTexture(c.language == "LangES" ? "NewsImg" : "NewsImgENG"));
  confetti2 = &add<engine::Clip>(s_.assets.getAtlas().textures("confetti2"));
  confetti1 = &add<engine::Clip>(s_.assets.getAtlas().textures("confetti1"));
  setChildIndex(background, numChildren() - 1);
  background->y = 170;
}

void Escena::step() {
  switch (kind_) {
    case SceneKind::Intro:
      introStep();
      break;
    case SceneKind::Lose:
      loseStep();
      break;
    case SceneKind::Win:
      winStep();
      break;
  }
  fitNarrationPlate();
}

void Escena::fitNarrationPlate() {
  if (!narrationPlate || !menuText1) return;
  // Every line the page shows in the narration's place: the narration and, on the last pages, the score under it.
  engine::Rect lines;
  for (const engine::TextField* field : {menuText1, textoDialogo}) {
    if (!field || !field->visible) continue;
    const engine::Rect r = field->textBounds();
    if (!r.empty()) lines = lines.united({field->x + r.x, field->y + r.y, r.width, r.height});
  }
  narrationPlate->visible = !lines.empty();
  if (!narrationPlate->visible) return;
  constexpr float marginX = 6, marginY = 4;
  const float x0 = std::floor(lines.left() - marginX), y0 = std::floor(lines.top() - marginY);
  narrationPlate->setPosition(x0, y0);
  narrationPlate->setSize(std::ceil(lines.right() + marginX - x0), std::ceil(lines.bottom() + marginY - y0));
}

void Escena::introStep() {
  if (sceneImg0->y < -1) {
    sceneImg0->y += 0.5f;
  } else if (sceneImg0->y < -0.2f) {
    sceneImg0->y += 0.2f;
    if (sceneProgress == 0) textoBoton->visible = true;
  } else {
    sceneImg0->y = 0;
  }
  if (sceneProgress == 1) {
    if (cutreTimer > 50)
      textoBoton->visible = true;
    else
      ++cutreTimer;
  }
  // The hero's lines type until the letter comes; after it a finished line would show the tap hint again, under a
  // letter that takes every tap.
  if (sceneProgress >= 2 && sceneProgress <= 7) typeIntroLine();
}

void Escena::typeIntroLine() {
  const IntroRecord& r = *s_.textos().textosIntro;
  static constexpr std::string IntroRecord::*lines[] = {
      &IntroRecord::fraseIntro1, &IntroRecord::fraseIntro2, &IntroRecord::fraseIntro3, &IntroRecord::fraseIntro4,
      &IntroRecord::fraseIntro5, &IntroRecord::fraseIntro6, &IntroRecord::fraseIntro7};
  const std::string& line = r.*lines[std::clamp(numDialogo, 1, 7) - 1];
  if (engine::utf8::length(txt) < engine::utf8::length(line)) {
    txt = typedLine(line, numLetra);
    ++numLetra;
    textoDialogo->setText(txt);
    textoBoton->visible = false;
  } else {
    textoBoton->visible = true;
  }
}

void Escena::loseStep() {
  for (auto [clip, speed] : {std::pair{confetti1, 0.6f}, std::pair{confetti2, 0.4f}}) {
    if (clip->y < 0)
      clip->y += speed;
    else
      clip->y = -286;
  }
  if (sceneImg0->y > -65)
    sceneImg0->y -= 0.2f;
  else
    textoBoton->visible = true;
  if (sceneProgress == 1) {
    if (cutreTimer > 50)
      textoBoton->visible = true;
    else
      ++cutreTimer;
  }
  if (sceneProgress >= 2) {
    if (background->alpha() < 0.93f) background->setAlpha(std::min(0.93f, background->alpha() + 0.01f));
  } else {
    cuadradacoNegro->setAlpha(cuadradacoNegro->alpha() - 0.02f);
  }
}

void Escena::winStep() {
  confetti1->y += 1.5f;
  confetti2->y += 1;
  auto rise = [this](float by) {
    newspaper->y -= by;
    jeto->y -= by;
  };
  if (newspaper->y > -50) {
    rise(0.4f);
  } else {
    textoBoton->visible = true;
    if (newspaper->y > -60) rise(0.08f);
  }
  if (sceneProgress == 1) {
    if (newspaper->y > -163) {
      rise(1.4f);
      textoBoton->visible = false;
    } else {
      if (newspaper->y > -173) rise(0.08f);
      textoBoton->visible = true;
    }
    if (cutreTimer > 50)
      textoBoton->visible = true;
    else
      ++cutreTimer;
  }
  if (sceneProgress >= 2 && sceneImg0->y > -140) {
    sceneImg0->setAlpha(sceneImg0->alpha() + (sceneProgress >= 3 ? 0.09f : 0.03f));
    sceneImg0->y -= 0.5f;
  }
  if (sceneProgress >= 3) {
    if (background->alpha() < 0.93f) background->setAlpha(std::min(0.93f, background->alpha() + 0.01f));
  } else {
    cuadradacoNegro->setAlpha(cuadradacoNegro->alpha() - 0.02f);
  }
}

void Escena::turnPage() {
  switch (kind_) {
    case SceneKind::Intro:
      introTap();
      break;
    case SceneKind::Lose:
      loseTap();
      break;
    case SceneKind::Win:
      winTap();
      break;
  }
}

void Escena::introTap() {
  const Textos& t = s_.textos();
  switch (sceneProgress) {
    case 0:
      menuText1->setText(t.NARRADOR_INTRO_2);
      textoBoton->visible = false;
      sceneImg0->y = 0;
      break;
    case 1:
      s_.audio.playHeroSound("vantor");
      menuText1->setText("");
      menuText1->visible = false;
      sceneImg1->visible = bocadillo->visible = true;
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      ++numDialogo;
      txt.clear();
      numLetra = 0;
      break;
    case 6:
      if (s_.textos().textosIntro->takeCostumeLine(s_.config.currentSkinId())) {
        numDialogo = 6;
        txt.clear();
        numLetra = 0;
        break;
      }
      ++sceneProgress;  // no line of the costume's own: the letter comes at once
      [[fallthrough]];
    case 7:
      sceneImg1->visible = bocadillo->visible = textoBoton->visible = textoDialogo->visible = false;
      addChild(std::make_shared<ZevorarMail>(s_));
      break;
    default:
      return;  // the letter lies on top and takes the taps
  }
  ++sceneProgress;
}

void Escena::loseTap() {
  switch (sceneProgress) {
    case 0:
      menuText1->setText(s_.textos().NARRADOR_LOSE2);
      break;
    case 1:
      if (s_.config.reintentos > 0 || GameConfig::testeando) {
        openRetryOffer();
      } else {
        gameOver();
      }
      break;
    case kRetryPage:
      return;  // the offer's buttons answer
    default:
      sceneImg0->visible = textoBoton->visible = textoDialogo->visible = false;
      requestScreenChange(*this, ScreenTarget::Menu);
      return;
  }
  ++sceneProgress;
}

void Escena::openRetryOffer() {
  cuadradacoNegro->touchable = false;
  textoBoton->visible = false;
  textoBoton->setText("");
  menuText1->setText("");
  textoDialogo->setText("");
  const Textos& t = s_.textos();
  retryOffer = &add<engine::Container>();
  auto& splash = retryOffer->add<engine::Clip>(s_.assets.getAtlas().textures("kapow02"));
  splash.setPosition(87, 40);
  splash.setAlpha(0.4f);
  splash.touchable = false;
  auto& title = retryOffer->add<engine::TextField>(s_.assets.fonts(), 344, 60, t.UN_REINTENTO_DISPONIBLE, brodekFont());
  title.setPosition(20, 75);
  title.touchable = false;
  auto& question = retryOffer->add<engine::TextField>(s_.assets.fonts(), 344, 60, t.QUIERES_REINTENTAR,
                                                      pressStart(6.8f, 0xFFFFFF, engine::HAlign::Center));
  question.setPosition(20, 95);
  question.touchable = false;
  // The question crosses the starburst's pale centre: the hint's dark outline keeps its white letters readable there.
  question.filter = hintOutline();
  // A button centres itself on its point as it joins the stage, so it is placed before it is added.
  auto retryMade = std::make_shared<Boton>(s_, "M", t.REINTENTAR, "publi");
  retryMade->setPosition(280, 182);
  retryMade->setName("reintentar");
  auto cancelMade = std::make_shared<Boton>(s_, "M", t.CANCELAR, "center");
  cancelMade->setPosition(105, 182);
  cancelMade->setName("cancelar");
  Boton& retryBtn = *retryOffer->addChild(retryMade);
  Boton& cancelBtn = *retryOffer->addChild(cancelMade);
  keepRetryLabelOnItsButton(retryBtn);
  // Each answer lights up when a touch begins on it and acts when that touch ends.
  retryOffer->addEventListener(
      engine::events::Touch,
      [this, retry = &retryBtn, cancel = &cancelBtn](engine::Event& event) {
        using engine::TouchPhase;
        for (Boton* b : {retry, cancel}) {
          if (touchOn(event, b, TouchPhase::Began)) b->activar();
          if (!touchOn(event, b, TouchPhase::Ended)) continue;
          if (b == retry) return this->retry();
          return cancelRetry();
        }
      },
      retryOffer->life());
  retryButton = &retryBtn;
  cancelButton = &cancelBtn;
}

void Escena::retry() {
  if (sceneProgress != kRetryPage) return;
  GameConfig& c = s_.config;
  s_.audio.setMusic("");
  --c.reintentos;
  c.totalPoints = c.lastStageScore;
  requestScreenChange(*this, ScreenTarget::Retry);
}

void Escena::cancelRetry() {
  if (sceneProgress != kRetryPage) return;
  --s_.config.reintentos;
  sceneProgress = kGameOverPage;
  // The offer goes once its button's touch has been handled.
  auto offer = retryOffer;
  retryOffer = nullptr;
  retryButton = cancelButton = nullptr;
  offer->visible = false;
  s_.clock().delayCall(
      0, [this, offer] { removeChild(offer); }, life());
  gameOver();
}

void Escena::queueEarnings() {
  GameConfig& c = s_.config;
  c.popUpList.push_back({.textoTitulo = c.textos().HAS_CONSEGUIDO, .reward = "Dedezuded"});
}

void Escena::showScore(float px, float py) {
  textoDialogo->setFormat(pressStart(8, kNarrationColour, engine::HAlign::Center));
  textoDialogo->setPosition(px, py);
  textoDialogo->setText(scoreLine(s_.config));
  textoDialogo->visible = true;
}

void Escena::gameOver() {
  queueEarnings();
  sceneProgress = kGameOverPage;
  cuadradacoNegro->touchable = true;
  menuText1->setFormat(brodekFont());
  menuText1->setText("\nGAME OVER");
  showScore(80, 132);
  s_.audio.playEffect("game_overSound");
}

void Escena::winTap() {
  const Textos& t = s_.textos();
  switch (sceneProgress) {
    case 0:
      queueEarnings();
      menuText1->setText(t.END_WIN2);
      textoBoton->visible = false;
      textoBoton->y = kHintY;
      break;
    case 1:
      menuText1->setText(t.END_WIN3);
      sceneImg0->visible = true;
      sceneImg0->setAlpha(0);
      setChildIndex(sceneImg0, childIndex(background) - 1);
      break;
    case 2:
      menuText1->setText(t.END_WIN4);
      menuText1->y = 100;
      background->y = 0;
      background->setAlpha(0);
      break;
    case 3:
      menuText1->setFormat(brodekFont());
      menuText1->setText("\n" + t.CONGRATULATIONS);
      menuText1->y = 80;
      s_.audio.playEffect("grande_brodekSound");
      showScore(80, 112);
      shareText = &addText(275, 50, 53, 195, GameConfig::socialFeatures ? t.COMPARTIR_PROEZAS : t.NO_SOCIAL,
                           pressStart(6, 0xAE9053, engine::HAlign::Center));
      shareText->setMarkup(true);
      break;
    case 4:
      sceneImg0->visible = textoBoton->visible = textoDialogo->visible = false;
      requestScreenChange(*this, ScreenTarget::Menu);
      return;
    default:
      return;
  }
  ++sceneProgress;
}

}  // namespace brodek
