// The general's atlas frames.
#pragma once

#include "Body.hpp"
#include "Sheet.hpp"

namespace bake::opponents {

// Every frame of his clips and portraits; fills `boxes` with the body and attack boxes of the frames that have them.
std::vector<Sprite> kranzerFrames(const Art& art, Boxes& boxes);

}  // namespace bake::opponents
