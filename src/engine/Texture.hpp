#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/AssetSource.hpp"
#include "engine/Geometry.hpp"

namespace engine {

// A picture held by the renderer. The engine only knows its size; the platform knows what it is.
class TextureSource {
 public:
  TextureSource(int width, int height) : width_(width), height_(height) {}
  virtual ~TextureSource() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  // Every texel fully opaque: the renderer may then draw it without blending.
  bool opaque = false;

 private:
  int width_;
  int height_;
};

// Makes renderer pictures: from a packaged image file, or from premultiplied RGBA pixels (0xAABBGGRR in memory
// order R, G, B, A), as text rasterisation needs.
class TextureFactory {
 public:
  virtual ~TextureFactory() = default;
  virtual std::shared_ptr<TextureSource> load(std::string_view assetPath) = 0;
  // The same picture, whose pixels may wait until it is first drawn: for what may never be shown, such as the
  // previews of a menu that shows one at a time. Its size is known at once.
  virtual std::shared_ptr<TextureSource> loadLater(std::string_view assetPath) { return load(assetPath); }
  virtual std::shared_ptr<TextureSource> fromPixels(int width, int height, std::span<const std::uint32_t> rgba) = 0;
};

// A texture is a region of a source, standing trimmed on a canvas. (x, y, w, h) is the region in the source's
// texels; the region's top-left lies at (offsetX, offsetY) on a canvas of frameWidth by frameHeight, which is the
// texture's size as far as display objects are concerned.
class Texture {
 public:
  Texture() = default;
  // The whole source, untrimmed.
  explicit Texture(std::shared_ptr<TextureSource> source);
  Texture(std::shared_ptr<TextureSource> source, Rect region, Rect frame);

  const TextureSource* source() const { return source_.get(); }
  const std::shared_ptr<TextureSource>& sharedSource() const { return source_; }
  const Rect& region() const { return region_; }  // texels of the source
  // frame.x, frame.y: where the region stands on the canvas; frame.width, frame.height: the canvas.
  const Rect& frame() const { return frame_; }
  float width() const { return frame_.width; }
  float height() const { return frame_.height; }

 private:
  std::shared_ptr<TextureSource> source_;
  Rect region_;
  Rect frame_;
};

// Reads the size of a PNG from its header without decoding it; {0, 0} when the bytes are no PNG.
struct ImageSize {
  int width = 0;
  int height = 0;
};
ImageSize pngSize(Bytes bytes);

// A factory that makes size-only sources, for running the game without a renderer.
class SizeOnlyTextures final : public TextureFactory {
 public:
  explicit SizeOnlyTextures(const AssetSource& assets) : assets_(assets) {}
  std::shared_ptr<TextureSource> load(std::string_view assetPath) override;
  std::shared_ptr<TextureSource> fromPixels(int width, int height, std::span<const std::uint32_t> rgba) override;

 private:
  const AssetSource& assets_;
};

}  // namespace engine
