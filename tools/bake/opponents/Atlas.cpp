/*
 * Copies each sprite's canvas pixel for pixel into a raster of the same size, makes a named frame
 * of it and hands the list, in order, to the baker's packer.
 */
#include "Atlas.hpp"

#include "core/Atlas.hpp"

#include <cstdio>

namespace bake::opponents {

std::string numbered(const std::string& prefix, int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return prefix + buf;
}

void writeAtlas(const std::filesystem::path& dir, const std::string& name, const std::vector<Sprite>& sprites) {
  std::vector<Frame> frames;
  frames.reserve(sprites.size());
  for (const auto& s : sprites) {
    rig::Raster r(s.canvas->width(), s.canvas->height(), 0, 0);
    cairo_surface_flush(s.canvas->surface());
    cairo_save(r.cr());
    cairo_identity_matrix(r.cr());
    cairo_set_source_surface(r.cr(), s.canvas->surface(), 0, 0);
    // SOURCE replaces the texels, alpha included, instead of blending over them, so
    // half-transparent edges arrive unchanged.
    cairo_set_operator(r.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(r.cr());
    cairo_restore(r.cr());
    frames.push_back(frameOf(s.name, r));
  }
  std::filesystem::create_directories(dir);
  bake::writeAtlas(dir, name, frames);
}

}  // namespace bake::opponents
