#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Platform.hpp"

namespace platform {

class StartupDecoding;

// The platform's services on SDL: packaged files, pictures through the given factory, Ogg sounds, the mixer and
// the audio device, the save folder, the system's language and the browser.
class SdlPlatform final : public engine::Platform {
 public:
  struct Options {
    bool audio = true;                   // open the audio device (the driver runs silent)
    std::uint64_t seed = 0;              // 0: a seed from the clock
    StartupDecoding* startup = nullptr;  // where the sounds may already be decoding
  };
  SdlPlatform(engine::TextureFactory& textures, Options options);
  ~SdlPlatform() override;

  const engine::AssetSource& assets() const override { return assets_; }
  engine::TextureFactory& textures() override { return textures_; }
  std::shared_ptr<const engine::Sound> loadSound(std::string_view assetPath) override;
  // Side by side on the machine's cores: the game's start waits for every effect.
  std::vector<std::shared_ptr<const engine::Sound>> loadSounds(std::span<const std::string> assetPaths) override;
  engine::Mixer& mixer() override { return mixer_; }
  std::filesystem::path saveFolder() const override { return saveFolder_; }
  std::string language() const override { return language_; }
  void openUrl(std::string_view url) override;
  std::uint64_t seed() const override { return seed_; }
  void trace(std::string_view line) override;

  bool hasAudio() const { return device_ != 0; }

 private:
  engine::EmbeddedAssets assets_;
  engine::TextureFactory& textures_;
  engine::Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  std::filesystem::path saveFolder_;
  std::string language_;
  std::uint64_t seed_;
  StartupDecoding* startup_;
};

// The system's language as a bare lower-case code: "es_MX.UTF-8" and "es-MX" give "es"; nothing usable gives "en".
std::string bareLanguage(std::string_view locale);

}  // namespace platform
