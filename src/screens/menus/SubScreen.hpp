#pragma once

// The common frame of the main menu's sub-screens: built when put on the stage, one touch handler on itself, and
// everything released when taken off.

#include "core/Services.hpp"
#include "engine/Container.hpp"

namespace brodek {

class MainMenu;

class SubScreen : public engine::Container {
 public:
  SubScreen(Services& services, MainMenu& menu);

 protected:
  virtual void createMenuArt() = 0;
  virtual void isPressed(engine::Event& event) = 0;
  virtual void onFrame() {}
  // The back button at the top right, with its thumb-sized touch area.
  engine::DisplayObject& addBackButton();

  Services& s_;
  MainMenu& menu_;

 private:
  bool built_ = false;
};

}  // namespace brodek
