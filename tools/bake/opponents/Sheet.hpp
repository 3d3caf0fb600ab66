// Contact sheets: every frame on its canvas, in order, with the boxes of its clip drawn over it.
//
// This is not the baker's shared sheet drawer (core/Atlas.hpp) on purpose: that one stands each trimmed picture on
// a row's floor by its origin and never draws the canvas. The opponents' clips placed by size (the general, the
// showman) and the missiles, whose boxes are measured from their canvas's corner, are only checked by seeing each
// picture where it stands on its whole canvas, which is what the game places.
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
