#pragma once

#include "core/Assets.hpp"
#include "core/GameConfig.hpp"
#include "core/SoundPlayer.hpp"
#include "engine/Framework.hpp"

namespace brodek {

// What the game shares for its whole life, owned once by the start-up and handed to every screen by reference.
struct Services {
  engine::Framework& framework;
  GameConfig& config;
  Assets& assets;
  SoundPlayer& audio;

  Textos& textos() { return config.textos(); }
  engine::Clock& clock() { return framework.clock(); }
  engine::Dice& dice() { return framework.dice(); }
};

}  // namespace brodek
