#pragma once

// The start of a training fight: an opponent among the stages reached, its attitude, a random tip, and go.

#include "objects/widgets/Boton.hpp"
#include "screens/menus/SubScreen.hpp"

namespace brodek {

class TrainingMenu : public SubScreen {
 public:
  using SubScreen::SubScreen;
  Boton* enemyButton = nullptr;
  Boton* behaviourButton = nullptr;
  Boton* startButton = nullptr;
  engine::DisplayObject* jeto = nullptr;
  engine::DisplayObject* backButton = nullptr;
  engine::TextField* tip = nullptr;

  void changeEnemy();
  void setBehaviourText();

  // The next or previous offered opponent from `index`, given the highest stage reached.
  static int stepEnemy(int index, int maxStage, bool forward);

 protected:
  void createMenuArt() override;
  void isPressed(engine::Event& event) override;
};

}  // namespace brodek
