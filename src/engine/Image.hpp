#pragma once

#include <cstdint>

#include "engine/DisplayObject.hpp"
#include "engine/Texture.hpp"

namespace engine {

// A texture drawn at its canvas size from (0, 0), times an optional colour.
class Image : public DisplayObject {
 public:
  explicit Image(const Texture* texture = nullptr) : texture_(texture) {}

  const Texture* texture() const { return texture_; }
  void setTexture(const Texture* texture) { texture_ = texture; }
  std::uint32_t color = 0xFFFFFF;  // multiplies the texels

  Rect localBounds() const override;
  DisplayObject* hitTest(Point p) override;
  void render(RenderState& state) override;

 private:
  const Texture* texture_;
};

// A filled rectangle from (0, 0).
class Quad : public DisplayObject {
 public:
  Quad(float width, float height, std::uint32_t rgb = 0xFFFFFF) : w_(width), h_(height), color(rgb) {}

  // The unscaled size. Setting width() and height() scales instead, as for every object.
  float quadWidth() const { return w_; }
  float quadHeight() const { return h_; }
  void setSize(float width, float height) { w_ = width, h_ = height; }

  Rect localBounds() const override { return {0, 0, w_, h_}; }
  void render(RenderState& state) override;

 private:
  float w_;
  float h_;

 public:
  std::uint32_t color;
};

// A filled disc centred on (0, 0).
class Circle : public DisplayObject {
 public:
  explicit Circle(float radius, std::uint32_t rgb = 0xFFFFFF) : radius(radius), color(rgb) {}

  float radius;
  std::uint32_t color;

  Rect localBounds() const override { return {-radius, -radius, 2 * radius, 2 * radius}; }
  DisplayObject* hitTest(Point p) override;
  void render(RenderState& state) override;
};

}  // namespace engine
