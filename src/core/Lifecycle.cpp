/*
 * Works out where the stage is drawn and whether a fight is in play.
 */
#include "core/Lifecycle.hpp"

#include <algorithm>

namespace brodek {

engine::Rect viewportFor(engine::ScreenSize full, engine::ScreenSize usable) {
  int baseWidth = std::min(full.width, usable.width);
  int height = std::min(full.height, usable.height);
  // At most twice as wide as high, centred: 1000 by 400 gives width 800 at x = 100.
  int width = std::min(baseWidth, 2 * height);
  return {static_cast<float>(baseWidth - width) / 2, 0, static_cast<float>(width), static_cast<float>(height)};
}

bool fightInPlay(const FightStatus& f) {
  constexpr int roundStartFrame = 3;
  if (f.scripted) return false;
  if (f.dialogueOpened) return !f.dialogueVisible && !f.enemyKO && f.countInFrame >= roundStartFrame;
  return (!f.countInVisible || f.countInFrame > roundStartFrame) && !f.koBannerVisible;
}

}  // namespace brodek
