// Contact sheets: every frame on its canvas, in order, with the boxes of its clip drawn over it.
#pragma once

#include "Atlas.hpp"

#include <map>

namespace bake::opponents {

struct Box {
  double x, y, w, h;
  bool attack;  // attack boxes red, body boxes green
};

// Boxes by frame name, in canvas coordinates.
using Boxes = std::map<std::string, std::vector<Box>>;

void contactSheet(const std::filesystem::path& file, const std::vector<Sprite>& sprites, const Boxes& boxes);

// How much of an attack box the blow fills: the share of its texels that are opaque, over the whole box and over
// the part of it that lies outside every body box of the frame (where only the striking limb or prop can reach).
struct Reach {
  double whole = 0, beyond = 0;
  int beyondArea = 0;  // texels of the box outside the body boxes
};
Reach reach(Canvas& canvas, const Box& strike, const std::vector<Box>& frameBoxes);

}  // namespace bake::opponents
