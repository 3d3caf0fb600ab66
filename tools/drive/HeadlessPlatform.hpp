#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Platform.hpp"

namespace drive {

// The platform's services without a window or a sound card: packaged files, pictures that only know their
// size, silent sounds. For running the whole game in tests.
class HeadlessPlatform final : public engine::Platform {
 public:
  HeadlessPlatform(std::filesystem::path saveFolder, std::string language = "en", std::uint64_t seed = 1)
      : assets_(engine::embeddedFiles()),
        textures_(assets_),
        saveFolder_(std::move(saveFolder)),
        language_(std::move(language)),
        seed_(seed) {
    std::filesystem::create_directories(saveFolder_);
  }

  const engine::AssetSource& assets() const override { return assets_; }
  engine::TextureFactory& textures() override { return textures_; }
  std::shared_ptr<const engine::Sound> loadSound(std::string_view path) override {
    return assets_.has(path) ? std::make_shared<engine::Sound>() : nullptr;
  }
  engine::Mixer& mixer() override { return mixer_; }
  std::filesystem::path saveFolder() const override { return saveFolder_; }
  std::string language() const override { return language_; }
  void openUrl(std::string_view url) override { opened.emplace_back(url); }
  std::uint64_t seed() const override { return seed_; }
  void trace(std::string_view line) override { traced.emplace_back(line); }

  std::vector<std::string> opened;  // addresses the game asked the browser for
  std::vector<std::string> traced;

 private:
  engine::EmbeddedAssets assets_;
  engine::SizeOnlyTextures textures_;
  engine::Mixer mixer_;
  std::filesystem::path saveFolder_;
  std::string language_;
  std::uint64_t seed_;
};

}  // namespace drive
