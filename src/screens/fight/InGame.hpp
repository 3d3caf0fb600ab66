#pragma once

// Temporary stand-ins for the fight screen and its touch controls, until the fight is built: a stage picture, its
// music, and two touch zones that end the round won or lost, so that whole runs can be walked through.

#include <string>
#include <string_view>

#include "core/Lifecycle.hpp"
#include "core/Services.hpp"
#include "engine/Container.hpp"

namespace brodek {

class InGame : public engine::Container {
 public:
  InGame(Services& services, std::string stageKey);

  const std::string& stageKey() const { return stageKey_; }
  // What leaving the app needs to know.
  FightStatus status() const { return {}; }

  bool pause = false;

 private:
  void build();
  void endRound(bool won);

  Services& s_;
  std::string stageKey_;
};

class InGameInput : public engine::Container {
 public:
  InGameInput() { setName("inGameInput"); }
  // Opens the running fight's pause menu.
  void pausear() { ++pauseRequests; }
  int pauseRequests = 0;
};

// The music track of a stage's fights.
std::string_view stageTrack(std::string_view stageKey);

}  // namespace brodek
