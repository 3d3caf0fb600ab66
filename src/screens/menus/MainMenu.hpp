#pragma once

// Temporary stand-ins for the main menu and the achievement notice, until the menus are built: enough to start a
// story run and to let the root switch screens around them.

#include <string_view>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"

namespace brodek {

class MainMenu : public engine::Container {
 public:
  explicit MainMenu(Services& services);

  // Switches the menu's page; only the main page exists here.
  void cambiarMenuA(std::string_view target);

  engine::Quad* power = nullptr;  // the full-screen flash layer

 private:
  void build();
  void onFrame();
  Services& s_;
};

class LogroSnackbar : public engine::Container {
 public:
  // Sends the notice away at once, whether or not one shows.
  void desaparecerLogro() { hidden_ = true; }
  bool hidden() const { return hidden_; }

  engine::Rect localBounds() const override { return {0, 0, 0, 0}; }

 private:
  bool hidden_ = true;
};

}  // namespace brodek
