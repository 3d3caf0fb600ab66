#pragma once

// Tarvil: a pacifist who only takes the hero's blows until his Super, a burst of anger that leaves him red, in a
// fiercer stance and fighting for the rest of the round (and, in a story run, every later round against him).

#include <memory>

#include "objects/characters/Opponent.hpp"

namespace engine {
class ColorMatrixFilter;
}

namespace brodek {

class Tarvil : public Opponent {
 public:
  Tarvil(Services& services, FightState& fight);

  bool encabronado = false;

  void createcharacterArts() override;
  // Turns him angry for good: the angry stance and the red tint.
  void encabronarse() override;
  bool calculateAI(double heroX, double heroY, ZoderivAnimation heroAnim, AirState heroJumpState, double enemyX,
                   double enemyY, double frame, int heroAnimationFrame) override;

 private:
  // The Super every member starts, drawn above the hero, and his anger from then on.
  void startSuperInAnger();
  void encabronarArt(ZoderivAnimation clip);
  std::shared_ptr<engine::ColorMatrixFilter> filterEncabronado;
};

}  // namespace brodek
