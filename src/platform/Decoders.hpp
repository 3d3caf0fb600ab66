#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Mixer.hpp"

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;  // premultiplied, memory order R, G, B, A, rows from the top
  bool opaque = false;
};

// PNG, JPEG or GIF (its first frame); nullopt when the bytes are no such picture.
std::optional<Picture> decodePicture(engine::Bytes bytes);
// Writes premultiplied pixels as a straight-alpha PNG file; false on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba);

// An Ogg Vorbis file, as stereo at the mixer's rate; nullptr when it cannot be decoded.
std::shared_ptr<engine::Sound> decodeOgg(engine::Bytes bytes);

}  // namespace platform
