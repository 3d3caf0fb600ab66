#pragma once

// What four of the opponents throw from afar: Orvano's dove, Kranzer's gas cloud, the items of Nefira's crowd and
// Kedorb's claw. The opponent's move only shows the clip; from then on this launches it, moves it every unpaused
// frame and parks it when it is spent. The clip is what the player sees; the fight's projectile box is what hurts,
// and its height doubles as the projectile's state: 1000 spent or idle, 1500 the claw armed, 2000 the claw reset or
// an item still rising, anything inside the arena live.

#include <memory>

#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "objects/characters/Opponent.hpp"

namespace brodek {

class OpponentProjectile {
 public:
  static constexpr double kParked = 1000;
  static constexpr double kArmed = 1500;
  static constexpr double kReset = 2000;

  OpponentProjectile(Services& services, FightState& fight);

  // Builds the stage's projectile into the arena and shapes the fight's projectile box for it; stages without one
  // leave the box parked. Nefira's crowd is added first, below the item.
  void build(engine::Container& arena, Opponent& opponent);

  // The last step of every frame: a projectile just shown is launched, one in play moves. Nothing while paused.
  // viewX is the fight's horizontal scroll in screen pixels.
  void step(const Zoderiv& hero, double viewX);

  engine::Clip* clip() const { return clip_.get(); }

  // Nefira's throws.
  double velocidadInicialFireBall = 12;
  double velocidadFireBall = 12;  // up is positive
  int fireBallCurrentAnim = 2;    // 0, 1 (the gold one) or 2

 private:
  enum class Kind { None, Dove, Gas, Items, Claw };
  void launchFireball(const Zoderiv& hero, double viewX);
  void manageFireball(const Zoderiv& hero, double viewX);
  void manageDove(const Zoderiv& hero, double viewX);
  void manageItems(const Zoderiv& hero);
  void manageClaw(const Zoderiv& hero);
  void sizeBox(double w, double h);
  void placeJustBelow(engine::DisplayObject& strip);
  double clipWidth() const;
  double clipHeight() const;
  engine::Quad& box();

  Services& s_;
  FightState& fight_;
  Opponent* opponent_ = nullptr;
  engine::Container* arena_ = nullptr;
  Kind kind_ = Kind::None;
  std::shared_ptr<engine::Clip> clip_;
  std::shared_ptr<engine::Clip> crowdBot_;
  std::shared_ptr<engine::Clip> crowdTop_;
  // Launched since it was last shown. A projectile is launched on the first unpaused frame after it shows, also
  // when a pause has already put it back on the clock (the crowd is called during the super freeze).
  bool launched_ = false;
};

// The opponent's pain cry, on the first hit of a combo and every fourth.
void enemyPainScream(Services& services, const FightState& fight);

}  // namespace brodek
