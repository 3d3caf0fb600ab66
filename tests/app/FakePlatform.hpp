/*
 * Lets the game run in a test with its files in memory, its sounds silent and its saves in a
 * temporary folder. The assets and the texture factory both draw on the same file map, so a test
 * puts its files there before the code that needs them runs. Afterwards it can inspect the save
 * folder and the traced lines.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Platform.hpp"

namespace brodek::testing {

// Packaged files held in memory.
class MemoryAssets final : public engine::AssetSource {
 public:
  // The transparent comparison lets find() take a string_view without building a string, and the
  // map's order makes list() return sorted paths.
  std::map<std::string, std::vector<unsigned char>, std::less<>> files;

  // One byte is enough for a file that only has to exist. Putting a path again replaces its
  // contents.
  void put(const std::string& path, std::string_view bytes = "x") { files[path].assign(bytes.begin(), bytes.end()); }

  std::optional<engine::Bytes> bytes(std::string_view path) const override {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return engine::Bytes(found->second);
  }
  std::vector<std::string> list(std::string_view prefix) const override {
    std::vector<std::string> paths;
    for (const auto& [path, data] : files) {
      if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
  }
};

// A platform without a window, a sound card or a home folder: every sound is a second of silence.
class FakePlatform final : public engine::Platform {
 public:
  MemoryAssets files;
  // Has to stay below `files`, which it is built from.
  engine::SizeOnlyTextures textureFactory{files};
  engine::Mixer mix;
  std::filesystem::path folder;
  std::string systemLanguage = "es";
  std::vector<std::string> traced;

  FakePlatform() {
    // The process id keeps test programs that run at the same time apart. Two instances within one
    // process would share the folder, and the second would empty it.
    folder = std::filesystem::temp_directory_path() / ("brodek-app-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* sound : {"musicMenuSound", "musicIntroSound", "musicTarvilSound", "musicKranzerSound",
                              "musicDerrotaSound", "musicVictoriaSound", "koSound", "plumSound"}) {
      files.put(std::string("sounds/") + sound + ".ogg");
    }
  }
  ~FakePlatform() override { std::filesystem::remove_all(folder); }

  const engine::AssetSource& assets() const override { return files; }
  engine::TextureFactory& textures() override { return textureFactory; }
  // Ignores the name and succeeds even for a file that was never put, so a missing sound has to be
  // noticed before this call.
  std::shared_ptr<const engine::Sound> loadSound(std::string_view) override {
    auto sound = std::make_shared<engine::Sound>();
    sound->samples.assign(2 * engine::Sound::rate, 0);
    return sound;
  }
  engine::Mixer& mixer() override { return mix; }
  std::filesystem::path saveFolder() const override { return folder; }
  std::string language() const override { return systemLanguage; }
  void openUrl(std::string_view) override {}
  // A fixed seed gives each run the same starting point.
  std::uint64_t seed() const override { return 1; }
  void trace(std::string_view line) override { traced.emplace_back(line); }
};

}  // namespace brodek::testing
