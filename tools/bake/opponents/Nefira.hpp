// The queen's atlas frames, on one canvas whose point (360, 310) is her feet (300 for lying, 305 for walking).
#pragma once

#include "Body.hpp"
#include "Sheet.hpp"

namespace bake::opponents {

std::vector<Sprite> nefiraFrames(const Art& art, Boxes& boxes);

}  // namespace bake::opponents
