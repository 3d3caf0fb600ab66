#include "objects/story/Dialogues.hpp"

#include <cmath>

#include "core/ScreenChange.hpp"
#include "engine/Filter.hpp"
#include "engine/Utf8.hpp"
#include "objects/fight/Hud.hpp"
#include "objects/story/ZevorarMail.hpp"

namespace brodek {

namespace {

constexpr float kRestY = 20;  // where the panel sits while it talks
constexpr std::uint32_t kBarColour = 0x1A1A1A;
constexpr std::uint32_t kNameColour = 0xFFFF88;
constexpr float kTalkLeading = 1.7f;    // air between the lines of a long talk line
constexpr float kRoomyTalkLeading = 3;  // and of a shorter one, room for the marks over capitals

std::string lowerFirst(std::string_view id) {
  std::string out(id);
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

// One fifth of the way from `from` to `to`.
float fifthToward(float from, float to) { return from + (to - from) / 5; }

void fade(engine::DisplayObject& o, float by) {
  if (o.alpha() > 0) o.setAlpha(o.alpha() - by);
}

}  // namespace

std::string typedLine(std::string_view line, std::size_t typed) {
  std::u32string all = engine::utf8::decode(line);
  if (typed >= all.size()) return std::string(line);
  std::u32string shown = all.substr(0, typed);
  // The word being typed is held open by one dot per letter still to come, up to the next blank.
  auto blank = all.find(U' ', typed);
  if (blank != std::u32string::npos) shown.append(blank - typed, U'.');
  return engine::utf8::encode(shown);
}

Dialogues::Dialogues(Services& services, FightState& fight) : s_(services), fight_(fight) {
  setName("dialogues");
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
  addEventListener(
      engine::events::RemovedFromStage,
      [this](engine::Event&) {
        // A talk that left with its fight shows nothing: the fight state keeps the last overlay, and the next
        // fight (a retry has no talk of its own) must not take it for a talk still on screen.
        stopped_ = true;
        visible = false;
      },
      life());
}

DialogueRecord& Dialogues::record() const { return s_.config.textos().textos(enemigoActual); }

void Dialogues::build() {
  if (botonaco) return;
  GameConfig& c = s_.config;
  const int stage = std::clamp(c.stageNum, 0, static_cast<int>(GameConfig::stageList.size()) - 1);
  enemigoActual = std::string(GameConfig::stageList[static_cast<std::size_t>(stage)]);
  skinName = std::string(c.currentSkinId());
  const bool opening = c.roundWins == 0 && c.roundLoses == 0;
  const bool transformedIntro = enemigoActual == "br0dek" && opening;

  Assets& a = s_.assets;
  const engine::TextureAtlas& skinAtlas = a.getAtlasByName(c.texts.skins.skinNamed(skinName).atlas);
  const engine::TextureAtlas& enemyAtlas =
      a.getAtlasByName("getAtlas" + (fight_.enemyName.empty() ? std::string() : fight_.enemyName));
  const std::string skinPrefix = lowerFirst(skinName);
  auto heroOk =
      transformedIntro ? a.getAtlas().textures("skinTransform_cara_ok") : skinAtlas.textures(skinPrefix + "_cara_ok");

  blackground = &add<engine::Quad>(400, 1000, 0x111111);
  blackground->setPosition(-10, -500);
  blackground->setAlpha(0.3f);

  textoVS = &add<engine::Clip>(a.getAtlas().textures("text-vs"));
  textoVS->blendMode = engine::BlendMode::Add;
  textoVS->setPosition(5, 0);

  topBar = &add<engine::Container>();
  topBar->x = -5;
  topBar->add<engine::Quad>(400, 30, kBarColour).setAlpha(0.7f);
  auto& topLine = topBar->add<engine::Quad>(400, 2, kBarColour);
  topLine.y = 30;
  topLine.setAlpha(0.5f);

  imgBrodekOK = &add<engine::Clip>(heroOk);
  bottomBar = addChildAt(std::make_shared<engine::Container>(), childIndex(imgBrodekOK));
  bottomBar->setPosition(-10, imgBrodekOK->height());
  bottomBar->add<engine::Quad>(400, 800, kBarColour).setAlpha(0.8f);
  bottomBar->add<engine::Quad>(400, 2, kBarColour);

  imgEnemyOK = &add<engine::Clip>(enemyAtlas.textures("cara_ok"));
  imgEnemyOK->x = enemyPlace(*imgEnemyOK);
  imgBrodekKO = &add<engine::Clip>(skinAtlas.textures(skinPrefix + "_cara_ko"));
  imgEnemyKO = &add<engine::Clip>(enemyAtlas.textures("cara_ko"));
  imgEnemyKO->x = enemyPlace(*imgEnemyKO);

  bocadillo = &add<engine::Clip>(a.getAtlas().textures("bocadillo"));
  bocadillo->setPosition(10, 131);
  bocadillo->visible = false;

  const engine::FontLibrary& fonts = a.fonts();
  engine::TextFormat name{.font = "brodekfont",
                          .size = engine::TextFormat::nativeSize,
                          .color = kNameColour,
                          .hAlign = engine::HAlign::Left,
                          .vAlign = engine::VAlign::Top};
  txtNombre1 = &add<engine::TextField>(fonts, 300, 100, transformedIntro ? "BRODE\u221E" : "BRODEK", name);
  txtNombre1->setPosition(20, 134);
  name.hAlign = engine::HAlign::Right;
  const DialogueRecord& r = record();
  txtNombre2 = &add<engine::TextField>(fonts, 300, 100, GameConfig::platform == "IOS" ? r.nombreCens : r.nombre, name);
  txtNombre2->setPosition(64, 134);

  textoDialogo = &add<engine::TextField>(fonts, 225, 100, " ",
                                         engine::TextFormat{.font = "fontPressStart",
                                                            .size = 6.8f,
                                                            .color = 0x444444,
                                                            .hAlign = engine::HAlign::Left,
                                                            .vAlign = engine::VAlign::Top,
                                                            .leading = kTalkLeading,
                                                            .kerning = false});
  textoDialogo->setPosition(20, 158);

  textoBoton = &add<engine::TextField>(
      fonts, 384, 100, c.textos().TOCA_PARA_CONTINUAR,
      engine::TextFormat{.font = "fontPressStart", .size = 6, .color = kNameColour, .vAlign = engine::VAlign::Top});
  textoBoton->setPosition(0, 10);
  // Once the top bar is gone (the win and lose talks) the hint lies straight on the portraits and the stage's sky,
  // some of them as pale as its letters: a dark outline keeps it readable on any of them.
  textoBoton->filter = std::make_shared<engine::GlowFilter>(kBarColour, 6, 0.5f);

  for (engine::DisplayObject* o :
       {static_cast<engine::DisplayObject*>(txtNombre1), static_cast<engine::DisplayObject*>(txtNombre2),
        static_cast<engine::DisplayObject*>(textoDialogo), static_cast<engine::DisplayObject*>(textoBoton)}) {
    o->touchable = false;
  }

  const bool boss = c.stageNum == kFinalStage;
  botonaco = &add<engine::Quad>(400, 600, boss ? 0xFFE8EE : 0x111111);
  botonaco->setPosition(-15, -15);
  if (boss) botonaco->blendMode = engine::BlendMode::Add;
  botonaco->addEventListener(
      engine::events::Touch,
      [this](engine::Event& event) {
        if (event.touch(*botonaco, engine::TouchPhase::Began)) tap();
      },
      botonaco->life());

  setPosition(0, kRestY);
  numAlteracion = "0";
  numLetra = 0;
  txt.clear();
  if (boss && opening) s_.audio.playEnemySound("risa_maligna");

  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { step(); }, life());
  // The overlay may join in the middle of a frame and be drawn once before its first step: it is built looking as
  // that step will leave it, with one face per fighter and, over a decided fight, no veil and the panel below.
  textoBoton->visible = false;
  if (opening) {
    imgBrodekKO->visible = imgEnemyKO->visible = false;
  } else {
    for (engine::DisplayObject* o :
         {static_cast<engine::DisplayObject*>(imgBrodekOK), static_cast<engine::DisplayObject*>(imgBrodekKO),
          static_cast<engine::DisplayObject*>(imgEnemyOK), static_cast<engine::DisplayObject*>(imgEnemyKO)}) {
      o->visible = false;
    }
    botonaco->setAlpha(0);
    y = 200;
  }
}

void Dialogues::prepareForcedStart() {
  if (!botonaco) return;
  imgEnemyOK->x = 384;
  imgBrodekOK->x = -imgBrodekOK->width();
  y = 200;
  blackground->setAlpha(0);
  topBar->visible = textoVS->visible = true;
  topBar->setAlpha(0);
  textoVS->setAlpha(0);
  forzarComienzo = true;
}

void Dialogues::step() {
  if (stopped_ || !botonaco) return;
  const GameConfig& c = s_.config;
  bocadillo->visible = true;
  // The clone's arrival talk is an opening talk over the running scene, whatever the counters hold.
  if (forzarComienzo || (c.roundWins == 0 && c.roundLoses == 0)) introStep();
  // Both counters at 2 (a double knock-out in the last round) is a won match: only the win talk runs.
  const bool won = c.roundWins > 1 && !forzarComienzo;
  if (won && !stopped_) winStep();
  if (forzarComienzo && !stopped_) aparecer();
  if (!won && !forzarComienzo && c.roundLoses > 1 && !stopped_) loseStep();
  if (stopped_) return;
  botonaco->y = bocadillo->visible ? 0 : 10000;
}

void Dialogues::begin(DialogueScene scene) {
  escena = scene;
  numAlteracion = chooseDialogueSet(record(), scene, skinName, s_.dice().next());
  walk_.emplace(record(), scene, numAlteracion);
  numLetra = 0;
  txt.clear();
  ended = false;
}

void Dialogues::hideHudAndBanner() {
  if (fight_.hud) fight_.hud->visible = false;
  if (fight_.textKO) fight_.textKO->visible = false;
}

void Dialogues::introStep() {
  fade(*botonaco, s_.config.stageNum == kFinalStage ? 0.02f : 0.1f);
  if (!escena) {
    begin(DialogueScene::Intro);
    if (fight_.hud) fight_.hud->visible = false;
    velocidadY = 0.5;
    imgBrodekOK->visible = imgEnemyOK->visible = true;
    imgBrodekKO->visible = imgEnemyKO->visible = false;
    if (walk_->ended()) endTalk();
  }
  // The arrival talk types once its panel has slid in, so that its first line is seen from its first letter.
  if (!empezar && (!forzarComienzo || y <= kRestY)) {
    type();
    placeSpeaker();
  }
  if (!empezar) return;
  if (imgBrodekOK->x > -200) {
    imgBrodekOK->x -= 15;
    imgEnemyOK->x += 15;
    for (engine::DisplayObject* o :
         {static_cast<engine::DisplayObject*>(botonaco), static_cast<engine::DisplayObject*>(blackground),
          static_cast<engine::DisplayObject*>(topBar), static_cast<engine::DisplayObject*>(textoVS),
          static_cast<engine::DisplayObject*>(textoDialogo), static_cast<engine::DisplayObject*>(textoBoton),
          static_cast<engine::DisplayObject*>(txtNombre1), static_cast<engine::DisplayObject*>(txtNombre2),
          static_cast<engine::DisplayObject*>(bocadillo)}) {
      o->visible = false;
    }
    // The bottom bar stays and drops away with the portraits, faster each frame.
    y += static_cast<float>(velocidadY);
    velocidadY *= 1.4;
  } else {
    y = 100000;
    visible = false;
  }
}

void Dialogues::winStep() {
  if (escena != DialogueScene::Win) {
    begin(DialogueScene::Win);
    s_.audio.playHeroSound("vantor");
    hideHudAndBanner();
    empezar = true;
    imgBrodekOK->visible = imgEnemyKO->visible = true;
    imgBrodekKO->visible = imgEnemyOK->visible = false;
    botonaco->setAlpha(0);
    imgEnemyKO->x = 384;
    imgBrodekOK->x = -imgBrodekOK->width();
    y = 200;
    blackground->setAlpha(0);
    topBar->visible = textoVS->visible = false;
    if (walk_->ended()) return endTalk();
  }
  if (y > kRestY) {
    imgBrodekOK->x = fifthToward(imgBrodekOK->x, 0);
    imgEnemyKO->x = fifthToward(imgEnemyKO->x, enemyPlace(*imgEnemyKO));
    textoBoton->visible = blackground->visible = bocadillo->visible = false;
    topBar->visible = textoVS->visible = false;
    y = fifthToward(y, 19);
    return;
  }
  type();
  placeSpeaker();
  y = kRestY;
  bocadillo->visible = true;
}

void Dialogues::loseStep() {
  fade(*botonaco, 0.1f);
  if (escena != DialogueScene::Lose) {
    begin(DialogueScene::Lose);
    hideHudAndBanner();
    empezar = true;
    imgBrodekKO->visible = imgEnemyOK->visible = true;
    imgBrodekOK->visible = imgEnemyKO->visible = false;
    botonaco->setAlpha(0);
    imgEnemyOK->x = 384;
    imgBrodekKO->x = -imgBrodekKO->width();
    y = 200;
    blackground->setAlpha(0);
    topBar->visible = textoVS->visible = false;
    if (walk_->ended()) return endTalk();
  }
  aparecer();
}

void Dialogues::aparecer() {
  if (y > kRestY) {
    imgBrodekOK->x = fifthToward(imgBrodekOK->x, 0);
    imgBrodekKO->x = fifthToward(imgBrodekKO->x, 0);
    imgEnemyOK->x = fifthToward(imgEnemyOK->x, enemyPlace(*imgEnemyOK));
    imgEnemyKO->x = fifthToward(imgEnemyKO->x, enemyPlace(*imgEnemyKO));
    textoBoton->visible = bocadillo->visible = textoDialogo->visible = false;
    y = fifthToward(fifthToward(y, 19), 19);
    topBar->setAlpha(0);
    textoVS->setAlpha(0);
    return;
  }
  if (topBar->alpha() < 1) topBar->setAlpha(topBar->alpha() + 0.1f);
  if (textoVS->alpha() < 1) textoVS->setAlpha(textoVS->alpha() + 0.1f);
  y = kRestY;
  textoDialogo->visible = true;
  if (escena == DialogueScene::Lose) {
    type();
  } else {
    // The arrival talk types its line in the opening step; this step would type the set's lose line, which the
    // arrival's script has not, so it has nothing to type and shows the tap hint: the hint stays up as the line types.
    textoBoton->visible = true;
  }
  placeSpeaker();
  bocadillo->visible = true;
}

void Dialogues::type() {
  if (!walk_ || walk_->ended()) return;
  const std::string& line = walk_->text();
  if (engine::utf8::length(txt) < engine::utf8::length(line)) {
    if (numLetra == 0) {
      // A line of up to four lines in the bubble gets room between them for an accented capital's mark (DAR
      // ÓRDENES under OBJETIVO); one of five keeps the tighter leading that lets it fit.
      engine::TextFormat look = textoDialogo->format();
      look.leading = kRoomyTalkLeading;
      const auto whole = engine::layoutText(s_.assets.fonts(), line, look, textoDialogo->boxWidth(), 1000, false);
      look.leading = whole.lines.size() <= 4 ? kRoomyTalkLeading : kTalkLeading;
      textoDialogo->setFormat(look);
    }
    txt = typedLine(line, numLetra);
    const bool dotted = engine::utf8::length(txt) > numLetra;
    if (numLetra == 0) numLetraConSound = -2;
    if ((!dotted || numLetra == 0) && static_cast<int>(numLetra) - numLetraConSound >= 2) {
      numLetraConSound = static_cast<int>(numLetra);
      s_.audio.playEffect("piribipSound");
    }
    ++numLetra;
    textoDialogo->setText(txt);
    textoBoton->visible = false;
  } else {
    textoBoton->visible = true;
  }
}

void Dialogues::placeSpeaker() {
  if (heroSpeaks()) {
    bocadillo->scaleX = 1;
    bocadillo->x = 10;
    textoDialogo->x = 20;
  } else {
    bocadillo->scaleX = -1;
    bocadillo->x = 374;
    textoDialogo->x = 384 - 225 - 20;
  }
}

void Dialogues::tap() {
  if (stopped_ || !walk_ || ended) return;
  txt.clear();
  numLetra = 0;
  walk_->tap();
  if (walk_->ended()) endTalk();
}

void Dialogues::endTalk() {
  ended = true;
  const DialogueScene scene = forzarComienzo ? DialogueScene::Win : escena.value_or(DialogueScene::Intro);
  switch (scene) {
    case DialogueScene::Intro:
      if (enemigoActual == "br0dek") fight_.goScene = SceneKey::Br0dekTransformacionDespues;
      empezar = true;
      if (fight_.screen) fight_.screen->startFight();
      return;
    case DialogueScene::Win:
      if (enemigoActual == "kedorb" || s_.config.stageNum >= kFinalStage) {
        stopped_ = true;
        return requestScreenChange(*this, ScreenTarget::Win);
      }
      if (enemigoActual == "danKorvel" || enemigoActual == "br0dek_intro") {
        stopped_ = true;
        return requestScreenChange(*this, ScreenTarget::Next);
      }
      return openMail();
    case DialogueScene::Lose:
      stopped_ = true;
      return requestScreenChange(*this, ScreenTarget::Lose);
  }
}

void Dialogues::openMail() {
  for (engine::DisplayObject* o :
       {static_cast<engine::DisplayObject*>(imgBrodekOK), static_cast<engine::DisplayObject*>(imgBrodekKO),
        static_cast<engine::DisplayObject*>(imgEnemyOK), static_cast<engine::DisplayObject*>(imgEnemyKO),
        static_cast<engine::DisplayObject*>(bocadillo), static_cast<engine::DisplayObject*>(textoDialogo),
        static_cast<engine::DisplayObject*>(textoBoton), static_cast<engine::DisplayObject*>(txtNombre1),
        static_cast<engine::DisplayObject*>(txtNombre2), static_cast<engine::DisplayObject*>(topBar),
        static_cast<engine::DisplayObject*>(bottomBar), static_cast<engine::DisplayObject*>(textoVS)}) {
    o->visible = false;
  }
  botonaco->setAlpha(0.7f);
  botonaco->y = 0;
  if (fight_.hud) fight_.hud->visible = false;
  stopped_ = true;  // the mail takes the talk's place
  addChild(std::make_shared<ZevorarMail>(s_));
}

}  // namespace brodek
