/*
 * Declares the options screen, which keeps the button list, the credits' link areas and the drag
 * state together because one touch handler serves them all.
 */
#pragma once

// Music, effects and language switches, and the credits page, which replaces the buttons.

#include <array>
#include <string_view>

#include "objects/widgets/BlackPopUp.hpp"
#include "objects/widgets/Boton.hpp"
#include "screens/menus/SubScreen.hpp"

namespace brodek {

class OptionsMenu : public SubScreen {
 public:
  using SubScreen::SubScreen;
  engine::Quad* darkLayer = nullptr;
  Scroller* scroller = nullptr;
  Boton* musicButton = nullptr;
  Boton* soundButton = nullptr;
  Boton* langButton = nullptr;
  Boton* creditsButton = nullptr;
  engine::DisplayObject* backButton = nullptr;
  bool scrolleando = false;
  // Global y where the latest press began; scrolleando turns true once a move strays more than 30
  // from it.
  float iniY = 0;
  // Null until openCredits fills it; area i opens links[i], so both must keep the order of the
  // credits.
  std::array<engine::DisplayObject*, 3> linkAreas{};

  // The only pages the credits open.
  static constexpr std::array<std::string_view, 3> links = {"https://www.cairographics.org/",
                                                            "https://www.fluidsynth.org/",
                                                            "https://fonts.google.com/specimen/Press+Start+2P"};

  void relabel();
  void openCredits();

 protected:
  void createMenuArt() override;
  void isPressed(engine::Event& event) override;
  void onFrame() override;
};

}  // namespace brodek
