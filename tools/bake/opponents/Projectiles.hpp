// Frames of the stage missiles and of the queen's crowd, each sequence on one shared canvas.
#pragma once

#include "Atlas.hpp"
#include "Body.hpp"

namespace bake::opponents {

// The missiles and the crowd, on the fighters' rig in the materials of art/opponents/missiles.json.
std::vector<Sprite> gasCloud(const Art& art);     // "kranzer-gasball_", 14 frames
std::vector<Sprite> dove(const Art& art);         // "orvano-paloma_", 4 frames
std::vector<Sprite> thrownItems(const Art& art);  // "basura_", 3 items of 4 frames
std::vector<Sprite> claw(const Art& art);         // "brodek_fireball_", 16 frames
std::vector<Sprite> followers(const Art& art);    // "followers_bot_00", "followers_top_00"

}  // namespace bake::opponents
