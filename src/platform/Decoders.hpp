#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Mixer.hpp"

namespace platform {

// A decoded picture in the decoder's own buffer: the big atlases are premultiplied in place rather than copied,
// which keeps a second picture-sized buffer out of the peak.
struct Picture {
  struct Free {
    void operator()(std::uint32_t* pixels) const;
  };
  int width = 0;
  int height = 0;
  std::unique_ptr<std::uint32_t[], Free> pixels;
  bool opaque = false;

  // Premultiplied, memory order R, G, B, A, rows from the top.
  std::span<const std::uint32_t> rgba() const {
    return {pixels.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
  }
};

// PNG, JPEG or GIF (its first frame); nullopt when the bytes are no such picture.
std::optional<Picture> decodePicture(engine::Bytes bytes);
// A PNG decoded a band of rows at a time into one small buffer, each band premultiplied and handed over in turn:
// a big atlas then never needs a buffer of its whole size beside the texture it goes into. `begin` gets the size
// before the first band, `band` the first row and the count of each; `opaque` tells afterwards whether every texel
// was. False, before any band, for what is no plain PNG (an interlaced one too): decodePicture reads those.
struct PngBands {
  std::function<void(int width, int height)> begin;
  std::function<void(int firstRow, int rows, const std::uint32_t* rgba)> band;
  bool opaque = true;
};
bool decodePngInBands(engine::Bytes bytes, PngBands& out);

// The size of a picture, read from its header alone; false when the bytes are no picture.
bool pictureSize(engine::Bytes bytes, int& width, int& height);
// Writes premultiplied pixels as a straight-alpha PNG file; false on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba);

// An Ogg Vorbis file, as stereo at the mixer's rate; nullptr when it cannot be decoded.
std::shared_ptr<engine::Sound> decodeOgg(engine::Bytes bytes);

}  // namespace platform
