// The hermit's atlas frames, all on one canvas whose point (360, 310) is his feet.
#pragma once

#include "Body.hpp"
#include "Sheet.hpp"

namespace bake::opponents {

std::vector<Sprite> tarvilFrames(const Art& art, Boxes& boxes);

}  // namespace bake::opponents
