#pragma once

#include <cstdint>
#include <span>

#include "engine/Filter.hpp"
#include "engine/Geometry.hpp"
#include "engine/Texture.hpp"

namespace engine {

// One corner of a triangle in stage units. u and v are in texels of the source (not 0..1). color is a
// premultiplied multiplier, 0xAARRGGBB: the texel (or white, without a texture) times it.
struct Vertex {
  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  std::uint32_t color = 0xFFFFFFFF;
};

// Builds a premultiplied vertex colour from an RGB tint and an alpha in 0..1.
std::uint32_t premultiplied(std::uint32_t rgb, float alpha);

// What the display tree draws through. The renderer batches consecutive calls that share texture and blend mode.
class Painter {
 public:
  virtual ~Painter() = default;
  // Triangles given by index triples into the vertices; texture may be null for a flat colour.
  virtual void drawTriangles(const TextureSource* texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, BlendMode mode) = 0;
  // Everything drawn until the matching popFilter goes into a layer, which is then composited through the filter.
  // area is where the drawing may reach, in stage units; mode is how the filtered layer meets what is under it.
  virtual void pushFilter(const Filter& filter, const Rect& area, BlendMode mode) = 0;
  virtual void popFilter() = 0;
  // Device pixels per stage unit, so that vector text can be rasterised at the output's own resolution.
  virtual float pixelsPerUnit() const = 0;
  // Where text rasterisation puts its pictures.
  virtual TextureFactory& textures() = 0;

  // A textured or flat quad, corners in the order top-left, top-right, bottom-left, bottom-right.
  void drawQuad(const TextureSource* texture, const Vertex (&corners)[4], BlendMode mode);
};

}  // namespace engine
