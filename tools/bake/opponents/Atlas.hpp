// An opponent's frames: pictures on their full canvases, packed by the baker's atlas packer.
#pragma once

#include "Paint.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bake::opponents {

using stages::Canvas;

// One named frame drawn on its full canvas; the packer trims it and remembers where it stood.
struct View {
  double x = 0, y = 0, w = 0, h = 0;  // the part of the canvas a contact sheet shows; empty for all of it
};

struct Sprite {
  Sprite(std::string n, std::shared_ptr<Canvas> c, View v = {}) : name(std::move(n)), canvas(std::move(c)), view(v) {}
  std::string name;
  std::shared_ptr<Canvas> canvas;
  View view;
};

// Frame names number a sequence with two digits, so that its own pictures sort first and in order.
std::string numbered(const std::string& prefix, int i);

// Writes NAME.png and NAME.json into `dir` with the baker's packer (core/Atlas.hpp): each sprite trimmed to its
// opaque texels on its canvas.
void writeAtlas(const std::filesystem::path& dir, const std::string& name, const std::vector<Sprite>& sprites);

}  // namespace bake::opponents
