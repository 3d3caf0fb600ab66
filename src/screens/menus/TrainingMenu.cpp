/*
 * Lets the player choose an opponent and its attitude, then starts the fight. The choices live in
 * the shared config, not in the screen: isPressed changes trainingEnemy or entrenamientoAI there,
 * and changeEnemy or setBehaviourText redraws from it. The start button then derives the fight's
 * settings from the same two values. createMenuArt has to run before any touch is handled, since
 * it makes the buttons the other code uses.
 */
#include "screens/menus/TrainingMenu.hpp"

#include <algorithm>

#include "core/ScreenChange.hpp"
#include "engine/Filter.hpp"
#include "objects/widgets/MenuArt.hpp"
#include "screens/menus/MainMenu.hpp"

namespace brodek {

// Wraps at both ends first, then steps over 5 and 8 in the direction of travel. With maxStage 8,
// forward takes 4 to 6 and 7 to 0, while back takes 6 to 4 and 0 to 8, which becomes 7.
int TrainingMenu::stepEnemy(int index, int maxStage, bool forward) {
  // The clone's scripted stage is never offered.
  if (forward) {
    index = index < maxStage ? index + 1 : 0;
    if (index == 5) index = 6;
    if (index == 8) index = 0;
  } else {
    index = index > 0 ? index - 1 : maxStage;
    if (index == 5) index = 4;
    if (index == 8) index = 7;
  }
  return index;
}

void TrainingMenu::createMenuArt() {
  GameConfig& c = s_.config;
  Textos& t = s_.textos();
  c.stageNum = std::min(c.stageNum, 7);
  // Matches the clamp in changeEnemy; with a larger stored value the screen would show opponent 7
  // while stepEnemy counted on from the larger number.
  c.trainingEnemy = std::min(c.trainingEnemy, 7);
  menu::addPicture(*this, s_, "training_menu").touchable = false;
  enemyButton = addChild(std::make_shared<Boton>(s_, "Select", "", ""));
  enemyButton->setName("enemyButton");
  enemyButton->setPosition(10, 78);
  // Writes on enemyButton, so it can't be called any earlier.
  changeEnemy();
  behaviourButton = addChild(std::make_shared<Boton>(s_, "Select", "", ""));
  behaviourButton->setName("behaviourButton");
  behaviourButton->setPosition(10, 126);
  setBehaviourText();
  startButton = addChild(std::make_shared<Boton>(s_, "M", t.ENTRENAR, ""));
  startButton->setName("startButton");
  startButton->setPosition(10, 176);
  // The heading keeps off the panel's inner rim.
  menu::addText(*this, s_, 323, 10, t.CONSEJO_ALEATORIO, menu::pressStart(6, 0xEAD91C), 13, 12);
  const auto& tips = *t.CONSEJOS;
  const std::size_t index = pickTipIndex(tips.size(), c.unlockedTransform, s_.dice().next());
  // The pixel face carries no air of its own: a little between the tip's lines keeps them off one another.
  auto tipFormat = menu::pressStart(6, 0xFFEEDD);
  tipFormat.leading = 1.5f;
  tip = &menu::addText(*this, s_, 323, 40, tips.empty() ? "" : tips[index], tipFormat, 13, 24);
  backButton = &addBackButton();
}

void TrainingMenu::changeEnemy() {
  GameConfig& c = s_.config;
  const auto stage = static_cast<std::size_t>(std::clamp(c.trainingEnemy, 0, 7));
  const std::string_view key = GameConfig::stageList[stage];
  enemyButton->textoBoton->setText(s_.textos().textos(key).nombre);
  enemyButton->fitLabel(Boton::selectRoom);
  // jeto still points at the previous face here; without the removal each change would leave
  // another face on the screen.
  if (jeto) removeChild(jeto);
  const std::string getter = "getAtlas" + std::string(GameConfig::enemyIdList[stage]);
  auto frames = s_.assets.getAtlasByName(getter).textures("cara_ok");
  auto face = std::make_shared<engine::Image>(frames.empty() ? nullptr : frames.front());
  auto tint = std::make_shared<engine::ColorMatrixFilter>();
  tint->tint(0x611140, 0.7f).adjustContrast(1.1f).adjustBrightness(0.4f);
  face->filter = tint;
  face->blendMode = engine::BlendMode::Screen;
  face->touchable = false;
  // The face's 128-unit canvas centred in the frame's well, so no opponent's hat or hair pokes over its rim.
  face->setPosition(234, 81);
  // Index 1 keeps the face above the background picture and below the buttons, also when it is
  // replaced later.
  addChildAt(face, 1);
  jeto = face.get();
}

void TrainingMenu::setBehaviourText() {
  Textos& t = s_.textos();
  behaviourButton->textoBoton->setText(s_.config.entrenamientoAI ? t.ACTITUD_AGRESIVA : t.ACTITUD_PASIVA);
  behaviourButton->fitLabel(Boton::selectRoom);
}

void TrainingMenu::isPressed(engine::Event& event) {
  using engine::TouchPhase;
  GameConfig& c = s_.config;
  for (Boton* b : {enemyButton, behaviourButton, startButton}) {
    if (touchOn(event, b, TouchPhase::Began)) b->activar();
  }
  if (const auto* t = touchOn(event, enemyButton, TouchPhase::Ended)) {
    c.trainingEnemy = stepEnemy(c.trainingEnemy, c.maxStageNum, enemyButton->selectStep(*t));
    changeEnemy();
  }
  if (const auto* t = touchOn(event, behaviourButton, TouchPhase::Ended)) {
    // There are only two attitudes, so either direction is the same flip and the returned step is
    // ignored.
    behaviourButton->selectStep(*t);
    c.entrenamientoAI = !c.entrenamientoAI;
    setBehaviourText();
  }
  if (touchOn(event, startButton, TouchPhase::Ended)) {
    s_.audio.playEffect("plumSound");
    // An aggressive opponent fights at 1.2, a passive one at 5.
    c.dificulty = c.entrenamientoAI ? 1.2 : 5;
    c.stageNum = std::min(c.trainingEnemy, 7);
    c.roundWins = c.roundLoses = 1;
    requestScreenChange(*this, ScreenTarget::Next);
    // The screen is being left, so the back button is no longer checked.
    return;
  }
  if (touchOn(event, backButton, TouchPhase::Began)) menu_.cambiarMenuA("playMenu");
}

}  // namespace brodek
