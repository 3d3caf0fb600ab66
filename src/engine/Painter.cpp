/*
 * Packs tint and alpha into one premultiplied colour, and splits a quad into two triangles.
 */
#include "engine/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint32_t premultiplied(std::uint32_t rgb, float alpha) {
  float a = std::clamp(alpha, 0.0f, 1.0f);
  // A channel of 0x80 at alpha 0.5 becomes 64.
  auto ch = [&](int shift) { return static_cast<std::uint32_t>(std::lround(((rgb >> shift) & 0xFF) * a)); };
  return (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

void Painter::drawQuad(const TextureSource* texture, const Vertex (&corners)[4], BlendMode mode) {
  // Both triangles share the diagonal from top-right to bottom-left.
  static constexpr std::uint16_t indices[6] = {0, 1, 2, 1, 3, 2};
  drawTriangles(texture, corners, indices, mode);
}

}  // namespace engine
