// Packing an opponent's frames into one atlas picture with its frame list.
#pragma once

#include "Paint.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bake::opponents {

using stages::Canvas;

// One named frame drawn on its full canvas; the packer trims it and remembers where it stood.
struct Sprite {
  std::string name;
  std::shared_ptr<Canvas> canvas;
};

// Writes NAME.png and NAME.json into `dir`: frames trimmed to their opaque texels with a clear border of one
// texel, equal pictures stored once, shelves no wider than 4096. Throws on a duplicate name or an oversized sheet.
void writeAtlas(const std::filesystem::path& dir, const std::string& name, const std::vector<Sprite>& sprites);

}  // namespace bake::opponents
