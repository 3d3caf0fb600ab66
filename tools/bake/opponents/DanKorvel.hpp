// The guru's atlas frames, on one canvas whose point (360, 310) is his feet.
#pragma once

#include "Body.hpp"
#include "Sheet.hpp"

namespace bake::opponents {

std::vector<Sprite> danKorvelFrames(const Art& art, Boxes& boxes);

}  // namespace bake::opponents
