// The clone's and the shadow's atlas frames, on one canvas whose point (360, 310) is the feet.
#pragma once

#include "Body.hpp"
#include "Sheet.hpp"

namespace bake::opponents {

std::vector<Sprite> br0dekFrames(const Art& art, Boxes& boxes);
std::vector<Sprite> kedorbFrames(const Art& art, Boxes& boxes);

}  // namespace bake::opponents
