#pragma once

// The strip of four cells at the foot of the main screen: play, achievements, options and the hall of fame. It is
// wider than the view, so it is dragged sideways and glides; a tap on a cell opens its sub-screen.

#include <array>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/TextField.hpp"

namespace brodek {

class MainMenu;

class HorizontalMenu : public engine::Container {
 public:
  HorizontalMenu(Services& services, MainMenu& menu);

  float mouseXIni = 0, mouseYIni = 0;
  float slideSpeed = 0;
  bool slide = false;
  std::array<engine::DisplayObject*, 4> cells{};
  engine::TextField* recordText = nullptr;
  engine::TextField* countText = nullptr;

  static constexpr float spacing = 161;

 private:
  void build();
  void onFrame();
  void onTouch(engine::Event& e);
  Services& s_;
  MainMenu& menu_;
};

}  // namespace brodek
