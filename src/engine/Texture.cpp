/*
 * Describes pictures by size and region: a Texture pairs a shared source with a region and a
 * canvas, while SizeOnlyTextures makes sources that carry a size and no pixels.
 */
#include "engine/Texture.hpp"

namespace engine {

Texture::Texture(std::shared_ptr<TextureSource> source) : source_(std::move(source)) {
  // The parameter has been moved from by now, so source_ is read; a null source gives an empty
  // texture.
  float w = source_ ? static_cast<float>(source_->width()) : 0;
  float h = source_ ? static_cast<float>(source_->height()) : 0;
  region_ = {0, 0, w, h};
  frame_ = {0, 0, w, h};
}

Texture::Texture(std::shared_ptr<TextureSource> source, Rect region, Rect frame)
    : source_(std::move(source)), region_(region), frame_(frame) {}

ImageSize pngSize(Bytes b) {
  static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The height ends at b[23]. Width bytes 00 00 02 80 read as 640.
  if (b.size() < 24) return {};
  for (int i = 0; i < 8; ++i) {
    if (b[i] != signature[i]) return {};
  }
  auto be32 = [&](std::size_t at) {
    return static_cast<int>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
  };
  return {be32(16), be32(20)};
}

std::shared_ptr<TextureSource> SizeOnlyTextures::load(std::string_view assetPath) {
  auto bytes = assets_.bytes(assetPath);
  // A missing file still yields a source, 0 by 0.
  ImageSize size = bytes ? pngSize(*bytes) : ImageSize{};
  return std::make_shared<TextureSource>(size.width, size.height);
}

std::shared_ptr<TextureSource> SizeOnlyTextures::fromPixels(int width, int height, std::span<const std::uint32_t>) {
  return std::make_shared<TextureSource>(width, height);
}

}  // namespace engine
