#pragma once

// What the head-up display and the pause menu ask of their neighbours outside the fight: the touch-controls layer
// (its tutorial rings and overlay) and the achievement engine. Each is reached through a small interface so that
// the fight's objects never depend on the screens that implement them.

#include <string_view>

namespace brodek {

class FightControls {
 public:
  virtual ~FightControls() = default;
  // Shows the on-screen controls (and, in the first round of a new game, the basic hints).
  virtual void showControls() = 0;
  // Pauses the fight under the pause menu, or resumes it when it is paused.
  virtual void toggleMenu() = 0;
  // The first half of the super meter is full: the super hint with its pulsing punch ring.
  virtual void showSuperTutorial() = 0;
  // A knock-out: the overlay, its move, punch, kick and super hints and the three rings go away.
  virtual void hideTutorialForKnockOut() = 0;
};

class AchievementEngine {
 public:
  virtual ~AchievementEngine() = default;
  // Grants an unlock key; one already unlocked changes nothing, so it may be called as often as wanted.
  virtual void achieveLogro(std::string_view logroId) = 0;
};

}  // namespace brodek
