/*
 * Keeps every draw call in memory, so a test can render a display object and then read back its
 * batches, the areas of its filters and the pixels handed to the texture factory.
 */
#pragma once

#include <vector>

#include "engine/Painter.hpp"

namespace engine::testing {

// Records what the display tree draws, without a renderer.
class FakePainter final : public Painter {
 public:
  struct Call {
    // Not owned: only an address to compare, unless the test keeps the texture alive.
    const TextureSource* texture;
    std::vector<Vertex> vertices;
    std::size_t triangles;
    BlendMode mode;
    int filterDepth;
  };

  void drawTriangles(const TextureSource* texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices, BlendMode mode) override {
    // The vertices are copied because the span only borrows them. Of the indices just the count
    // survives: 18 of them, for three quads, give 6 triangles.
    calls.push_back({texture, {vertices.begin(), vertices.end()}, indices.size() / 3, mode, depth});
  }
  void pushFilter(const Filter&, const Rect& area, BlendMode) override {
    ++depth;
    filterAreas.push_back(area);
  }
  void popFilter() override { --depth; }
  float pixelsPerUnit() const override { return scale; }
  TextureFactory& textures() override { return factory; }

  class Factory final : public TextureFactory {
   public:
    std::shared_ptr<TextureSource> load(std::string_view) override { return std::make_shared<TextureSource>(1, 1); }
    std::shared_ptr<TextureSource> fromPixels(int w, int h, std::span<const std::uint32_t> rgba) override {
      made.emplace_back(rgba.begin(), rgba.end());
      return std::make_shared<TextureSource>(w, h);
    }
    std::vector<std::vector<std::uint32_t>> made;
  };

  std::vector<Call> calls;
  std::vector<Rect> filterAreas;
  Factory factory;
  float scale = 2;
  int depth = 0;
};

}  // namespace engine::testing
