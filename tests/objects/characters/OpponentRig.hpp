#pragma once

// An opponent on its own: the game's services over a platform without art or sound, the fight state, and the
// clock advanced one fixed step at a time.

#include <memory>
#include <string_view>

#include "app/ServicesRig.hpp"
#include "objects/characters/Opponent.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek::testing {

struct OpponentRig : ServicesRig {
  FightState fight;
  std::shared_ptr<engine::Clip> projectileClip =
      std::make_shared<engine::Clip>(std::vector<const engine::Texture*>{nullptr});
  std::shared_ptr<engine::Quad> projectileBox = std::make_shared<engine::Quad>(100, 100);

  OpponentRig() {
    config.showTutorial = false;
    fight.AI = true;
    projectileClip->visible = false;
    projectileClip->y = 1000;
    projectileBox->y = 1000;
    fight.fireballMC = projectileClip.get();
    fight.fireballHitBox = projectileBox.get();
  }

  // A built opponent, placed as the fight places it: at 284 on the ground, facing left.
  std::shared_ptr<Opponent> make(std::string_view id) {
    auto made = std::static_pointer_cast<Opponent>(makeOpponent(id, services, fight));
    made->createcharacterArts();
    made->x = 284;
    made->y = 210;
    made->scaleX = -1;
    return made;
  }

  // One fixed step of the clock: the millisecond clock, then the clips.
  void step() {
    framework.clock().tick();
    framework.clock().advanceTime(engine::Clock::stepSeconds);
  }
  double now() const { return const_cast<engine::Framework&>(framework).clock().now(); }
};

}  // namespace brodek::testing
