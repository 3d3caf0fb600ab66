// The prophet's atlas frames, each clip on a canvas placed by its own size as his clips are.
#pragma once

#include "Body.hpp"
#include "Sheet.hpp"

namespace bake::opponents {

std::vector<Sprite> orvanoFrames(const Art& art, Boxes& boxes);

}  // namespace bake::opponents
