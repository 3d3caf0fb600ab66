#pragma once

// The menu over a paused fight: continue, the list of moves, music, effects and leaving the game. It lives inside
// the fight screen, in fight units, hidden until the touch controls open it; the head-up display fades its row
// highlights while it is open and closes it once the fight runs again.

#include <array>
#include <memory>

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "objects/fight/FightLinks.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

class BlackPopUp;

class GameMenu : public engine::Container {
 public:
  static constexpr int rows = 5;

  GameMenu(Services& services, FightState& fight, FightControls* controls);

  // Fades row `numeroCelda`'s highlight (1 to 5): above 0.1 it loses `decrementoAlfa`, otherwise it goes out.
  void brillarCelda(int numeroCelda, double decrementoAlfa);
  // Every highlight back at full alpha, for the next opening.
  void resetHighlights();
  // The move list with one random tip.
  void showHelp();
  // Takes the move list away at once, as the menu hides.
  void closeHelp();
  // What touching a row does, once the finger lifts from it (1 to 5).
  void actRow(int row);

  engine::Quad* blackground = nullptr;
  std::array<engine::Image*, rows> menuArt{};
  std::array<engine::TextField*, rows> labels{};
  engine::TextField* texto1 = nullptr;
  engine::TextField* texto2 = nullptr;
  std::array<engine::Container*, rows> menuCellActive{};
  // The move list while it shows on this menu, else none: the list's own back button may close it at any time, so
  // the menu only watches it and never holds it.
  BlackPopUp* helpPopUp() const;
  engine::TextField* moveNames = nullptr;  // its column of move names
  int lastTip = -1;                        // the tip the move list showed last

 private:
  void build();
  std::string onOff(bool on) const;
  void click();

  Services& s_;
  FightState& fight_;
  FightControls* controls_;
  std::weak_ptr<BlackPopUp> help_;
};

}  // namespace brodek
