#pragma once

// The start of a story run: the humble or the boss level, then the intro scene.

#include "objects/widgets/Boton.hpp"
#include "screens/menus/SubScreen.hpp"

namespace brodek {

class DifficultyMenu : public SubScreen {
 public:
  using SubScreen::SubScreen;
  Boton* difficulty1 = nullptr;
  Boton* difficulty2 = nullptr;
  engine::DisplayObject* backButton = nullptr;

 protected:
  void createMenuArt() override;
  void isPressed(engine::Event& event) override;
};

}  // namespace brodek
