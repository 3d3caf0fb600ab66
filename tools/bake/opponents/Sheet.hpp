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

}  // namespace bake::opponents
