// Frames of the stage projectiles and of the queen's crowd, each sequence on one shared canvas.
#pragma once

#include "Atlas.hpp"

namespace bake::opponents {

using stages::Palette;

std::vector<Sprite> gasCloud(const Palette& k);     // "kranzer-gasball_", 14 frames
std::vector<Sprite> dove(const Palette& k);         // "orvano-paloma_", 4 frames
std::vector<Sprite> thrownItems(const Palette& k);  // "basura_", 3 items of 4 frames
std::vector<Sprite> followers(const Palette& k);    // "followers_bot_00", "followers_top_00"
std::vector<Sprite> claw(const Palette& k);         // "brodek_fireball_", 16 frames

}  // namespace bake::opponents
