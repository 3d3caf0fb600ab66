/*
 * Lets the player pick one of two levels and turns the release of a button into a new run.
 * createMenuArt stores the widgets that isPressed compares touches with, so it has to run first. A
 * press only activates a button; the choice is made when the finger lifts from it.
 */
#include "screens/menus/DifficultyMenu.hpp"

#include "core/ScreenChange.hpp"
#include "objects/widgets/MenuArt.hpp"
#include "screens/menus/MainMenu.hpp"

namespace brodek {

void DifficultyMenu::createMenuArt() {
  Textos& t = s_.textos();
  menu::addPicture(*this, s_, "info_window").touchable = false;
  // Every touch, also one on empty space, reaches the screen's handler, which clears the run's points first.
  menu::addHitArea(*this, 0, 0, GameConfig::gameWidth, GameConfig::gameHeight);
  menu::addText(*this, s_, 265, 30, t.SELECCIONA_DIFICULTAD, menu::bitmapFormat(0xFFFF88, engine::HAlign::Right), 40,
                36);
  difficulty1 = addChild(std::make_shared<Boton>(s_, "L", t.DIFICULTAD_HUMILDAD, "right"));
  difficulty1->setName("difficulty1");
  difficulty1->setPosition(58, 84);
  difficulty1->activar();
  difficulty2 = addChild(std::make_shared<Boton>(s_, "L", t.DIFICULTAD_PUTO_AMO, "right"));
  difficulty2->setName("difficulty2");
  difficulty2->setPosition(58, 129);
  difficulty2->activar();
  menu::addPicture(*this, s_, "dificultad_menu").touchable = false;
  backButton = &addBackButton();
}

void DifficultyMenu::isPressed(engine::Event& event) {
  GameConfig& c = s_.config;
  c.totalPoints = c.lastStageScore = 0;
  using engine::TouchPhase;
  for (Boton* b : {difficulty1, difficulty2}) {
    if (touchOn(event, b, TouchPhase::Began)) b->activar();
    if (!touchOn(event, b, TouchPhase::Ended)) continue;
    s_.audio.playEffect("plumSound");
    c.restartGameParameters();
    // Set after restartGameParameters, so that the reset cannot overwrite the chosen level.
    c.dificulty = b == difficulty1 ? 3.01 : 1.2;
    c.viewRects = false;
    c.stageNum = -1;
    requestScreenChange(*this, ScreenTarget::Intro);
    return;  // the root has disposed of the menus
  }
  if (touchOn(event, backButton, TouchPhase::Began)) {
    // With the tutorial on, the bar opens this menu directly instead of playMenu, so back returns
    // to the whole menu screen.
    if (c.showTutorial) {
      requestScreenChange(*this, ScreenTarget::Menu);
    } else {
      menu_.cambiarMenuA("playMenu");
    }
  }
}

}  // namespace brodek
