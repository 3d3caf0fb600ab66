#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Mixer.hpp"
#include "engine/Texture.hpp"

namespace engine {

// What the platform offers the game for its whole life.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual const AssetSource& assets() const = 0;
  // Pictures from packaged image files, and from pixels.
  virtual TextureFactory& textures() = 0;
  // Decodes a packaged Ogg file; nullptr when it cannot be read.
  virtual std::shared_ptr<const Sound> loadSound(std::string_view assetPath) = 0;
  // Decodes many at once, in their order; a platform may decode them side by side.
  virtual std::vector<std::shared_ptr<const Sound>> loadSounds(std::span<const std::string> assetPaths) {
    std::vector<std::shared_ptr<const Sound>> sounds;
    for (const std::string& path : assetPaths) sounds.push_back(loadSound(path));
    return sounds;
  }
  virtual Mixer& mixer() = 0;
  // A folder that outlives the game, for the saved record; it exists.
  virtual std::filesystem::path saveFolder() const = 0;
  // The system's language as its bare code ("es" for es_MX), lower case; "en" when unknown.
  virtual std::string language() const = 0;
  // Opens an https address in the system's browser; other addresses are refused.
  virtual void openUrl(std::string_view url) = 0;
  // The seed of the game's dice.
  virtual std::uint64_t seed() const = 0;
  // The debug trace.
  virtual void trace(std::string_view line) = 0;
};

}  // namespace engine
