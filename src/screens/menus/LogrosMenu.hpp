#pragma once

// The list of every achievement: the unlocked ones newest first, then the locked ones by category.

#include <string>
#include <vector>

#include "objects/widgets/BlackPopUp.hpp"
#include "objects/widgets/Boton.hpp"
#include "screens/menus/SubScreen.hpp"

namespace brodek {

class LogrosMenu : public SubScreen {
 public:
  using SubScreen::SubScreen;
  Scroller* scroller = nullptr;
  engine::DisplayObject* backButton = nullptr;

  // The keys in the order the list shows them: unlocked (newest first), then locked by category.
  static std::vector<std::string> unlockedOrder(const GameConfig& c);
  static std::vector<std::string> lockedOrder(const GameConfig& c);

 protected:
  void createMenuArt() override;
  void isPressed(engine::Event& event) override;
};

}  // namespace brodek
