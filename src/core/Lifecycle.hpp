#pragma once

#include <optional>

#include "engine/Application.hpp"
#include "engine/Geometry.hpp"

namespace brodek {

// The viewport for a screen: the smaller of the full and the usable size, at most twice as wide as high, centred
// across and flush with the top.
engine::Rect viewportFor(engine::ScreenSize full, engine::ScreenSize usable);

// What the lifecycle reads of a running fight to decide whether leaving the app should pause it.
struct FightStatus {
  bool scripted = false;        // the clone's arrival, played by script from its first frame to its fade
  bool dialogueOpened = false;  // the fight has opened its dialogue overlay
  bool dialogueVisible = false;
  bool enemyKO = false;
  bool countInVisible = false;
  int countInFrame = 0;  // from 0; the round starts on frame 3
  bool koBannerVisible = false;
};

// A fight is in play when the fighters have control: its talk has slid away and the count-in has reached the
// round's start, and nobody lies knocked out. The clone's arrival never starts a round, so it is never in play.
bool fightInPlay(const FightStatus& fight);

}  // namespace brodek
