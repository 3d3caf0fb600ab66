#pragma once

// The player's records, the achievements held, the worn costume and the invitation to share a feat.

#include <string_view>

#include "objects/widgets/Boton.hpp"
#include "screens/menus/SubScreen.hpp"

namespace brodek {

class HallOfFame : public SubScreen {
 public:
  using SubScreen::SubScreen;
  Boton* shareButton = nullptr;
  engine::DisplayObject* backButton = nullptr;

  // The public search for the game's hashtag.
  static constexpr std::string_view hashtagSearch = "https://mastodon.social/tags/VantorZoderiv";

 protected:
  void createMenuArt() override;
  void isPressed(engine::Event& event) override;
};

}  // namespace brodek
