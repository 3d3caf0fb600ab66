#pragma once

#include <memory>

#include "core/Services.hpp"
#include "core/StageRules.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "objects/widgets/LogroSnackbar.hpp"
#include "screens/fight/InGame.hpp"
#include "screens/menus/MainMenu.hpp"
#include "screens/story/Escena.hpp"

namespace brodek {

// The root of the display tree. It owns the current screen, the touch controls once a fight has made them, and the
// overlays above every screen, and it alone answers a screen's request to leave: it saves, disposes of the screen,
// applies the run's stage rules and payment, makes the next screen and puts its overlays back on top.
class Game : public engine::Container {
 public:
  explicit Game(Services& services);

  // The current screens and what lives across them; none while absent.
  MainMenu* mainMenu = nullptr;
  InGame* InGameScreen = nullptr;
  Escena* escena = nullptr;
  InGameInput* inGameInput = nullptr;
  LogroSnackbar* logroSnackbar = nullptr;
  // The running fight's shared state, which outlives each fight screen.
  FightState fightState;
  engine::TextField* tracer = nullptr;
  engine::Image* pixelTrama = nullptr;
  engine::Image* pixelTrama2 = nullptr;

  // The name of the current screen, for tools: "mainMenu", "InGameScreen" or "escena".
  std::string_view currentScreen() const;

 private:
  void onAddedToStage();
  void addOverlays();
  // Scan lines multiplied over everything, the stage's width and the given height.
  engine::Image* addScanLines(std::string name, std::string_view picture, float height);
  void onScreenChange(engine::Event& event);
  void disposeCurrentScreen();
  void showMainMenu();
  void showScene(SceneKind kind);
  void showFight();
  void bringOverlaysToTop();

  Services& s_;
};

}  // namespace brodek
