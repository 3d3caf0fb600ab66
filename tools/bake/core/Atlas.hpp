// Frames, atlases and contact sheets. A frame is a trimmed picture that remembers where it stood on its canvas;
// an atlas packs the frames of every module that contributes to it.
#pragma once

#include "rig/Paint.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Box {
  bool attack = false;
  double x = 0, y = 0, w = 0, h = 0;  // bottom centre and size, y up negative, in the fighter's space
};

struct Frame {
  std::string name;
  int w = 0, h = 0;                   // trimmed size
  int ox = 0, oy = 0;                 // where the trimmed picture stands on the canvas
  int cw = 0, ch = 0;                 // canvas
  std::vector<std::uint32_t> texels;  // premultiplied ARGB, w * h
  // Contact sheets only: the fighter's origin on the canvas and the boxes of the clip table.
  double originX = 0, originY = 0;
  std::vector<Box> boxes;
};

// Trims the raster to its opaque texels; the raster's size is the canvas.
Frame frameOf(const std::string& name, rig::Raster& r);
// Wraps a picture of exactly `w` by `h`, untrimmed (cells, plates that must keep their size).
Frame wholeFrame(const std::string& name, rig::Raster& r);

// Writes dir/NAME.png and dir/NAME.json: frames with a clear texel round each, equal pictures stored once, shelves
// in the narrowest power-of-two sheet that stays within 4096 a side. Throws on a duplicate name or when nothing fits.
void writeAtlas(const std::filesystem::path& dir, const std::string& name, const std::vector<Frame>& frames);

// A contact sheet: the frames in rows (a new row wherever `rowOf` changes), at twice the size, each on its canvas
// view with the boxes drawn over it and its name under it.
void contactSheet(const std::filesystem::path& file, const std::vector<Frame>& frames,
                  const std::function<std::string(const Frame&)>& rowOf, int zoom = 2);

void writePng(const std::filesystem::path& file, cairo_surface_t* s);

}  // namespace bake
