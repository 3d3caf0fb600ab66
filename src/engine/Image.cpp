/*
 * Draws textured images, plain rectangles and discs by turning local corners into vertices for the
 * painter. The state's matrix is applied here, so the painter receives transformed positions,
 * along with a colour premultiplied by the state's alpha. Shapes without a texture pass a null
 * source and zero texture coordinates. Hit tests work on points in the object's own coordinates.
 */
#include "engine/Image.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Painter.hpp"

namespace engine {

namespace {
Vertex corner(const Matrix& m, float x, float y, float u, float v, std::uint32_t color) {
  Point p = m.apply({x, y});
  return {p.x, p.y, u, v, color};
}
}  // namespace

Rect Image::localBounds() const {
  if (!texture_) return {};
  return {0, 0, texture_->width(), texture_->height()};
}

// The whole canvas rectangle counts as hit, transparent texels included.
DisplayObject* Image::hitTest(Point p) {
  if (!visible || !touchable || !texture_) return nullptr;
  return localBounds().contains(p) ? this : nullptr;
}

void Image::render(RenderState& s) {
  if (!texture_ || !texture_->source()) return;
  const Rect& r = texture_->region();
  const Rect& f = texture_->frame();
  std::uint32_t c = premultiplied(color, s.alpha);
  // The region is placed at the frame's offset and keeps its own size, so the drawn quad may cover
  // less than localBounds.
  float x0 = f.x, y0 = f.y, x1 = f.x + r.width, y1 = f.y + r.height;
  // Corners go top left, top right, bottom left, bottom right, the order that Quad uses too.
  Vertex v[4] = {corner(s.matrix, x0, y0, r.x, r.y, c), corner(s.matrix, x1, y0, r.right(), r.y, c),
                 corner(s.matrix, x0, y1, r.x, r.bottom(), c), corner(s.matrix, x1, y1, r.right(), r.bottom(), c)};
  s.painter.drawQuad(texture_->source(), v, s.blend);
}

void Quad::render(RenderState& s) {
  std::uint32_t c = premultiplied(color, s.alpha);
  Vertex v[4] = {corner(s.matrix, 0, 0, 0, 0, c), corner(s.matrix, w_, 0, 0, 0, c), corner(s.matrix, 0, h_, 0, 0, c),
                 corner(s.matrix, w_, h_, 0, 0, c)};
  s.painter.drawQuad(nullptr, v, s.blend);
}

DisplayObject* Circle::hitTest(Point p) {
  if (!visible || !touchable) return nullptr;
  // Comparing squares avoids a root, and the edge counts as inside: with radius 5, (3, 4) gives 25
  // <= 25.
  return p.x * p.x + p.y * p.y <= radius * radius ? this : nullptr;
}

void Circle::render(RenderState& s) {
  if (radius <= 0) return;
  std::uint32_t c = premultiplied(color, s.alpha);
  // Enough segments that the edge stays round at twice the stage's scale.
  int segments = std::clamp(static_cast<int>(radius * 1.5f), 16, 128);
  // The disc is a fan around vertex 0, the centre, with the rim from vertex 1 on. Radius 40 gives
  // 60 segments, radius 5 is raised to 16 and radius 100 is capped at 128, well within 16-bit
  // indices.
  std::vector<Vertex> v;
  std::vector<std::uint16_t> idx;
  v.reserve(segments + 1);
  v.push_back(corner(s.matrix, 0, 0, 0, 0, c));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * std::numbers::pi_v<float> * i / segments;
    v.push_back(corner(s.matrix, radius * std::cos(a), radius * std::sin(a), 0, 0, c));
  }
  for (int i = 0; i < segments; ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<std::uint16_t>(1 + i));
    // The modulo closes the fan by leading the last triangle back to the first rim vertex: with 16
    // segments it is 0, 16, 1.
    idx.push_back(static_cast<std::uint16_t>(1 + (i + 1) % segments));
  }
  s.painter.drawTriangles(nullptr, v, idx, s.blend);
}

}  // namespace engine
