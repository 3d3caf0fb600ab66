#include "platform/StartupDecoding.hpp"

#include "platform/Parallel.hpp"

namespace platform {

std::vector<std::string> StartupDecoding::soundPaths(const engine::AssetSource& assets) {
  std::vector<std::string> paths;
  for (const std::string& path : assets.list("sounds/")) {
    if (path.ends_with(".ogg")) paths.push_back(path);
  }
  return paths;
}

StartupDecoding::StartupDecoding(const engine::AssetSource& assets, std::vector<std::string> pictures)
    : assets_(assets) {
  // The pictures first, each on a thread of its own: the biggest of them is the longest single job.
  for (std::string& path : pictures) {
    auto decode = [this, path] {
      auto bytes = assets_.bytes(path);
      return bytes ? decodePicture(*bytes) : std::nullopt;
    };
    pictures_.emplace(std::move(path), std::async(std::launch::async, decode));
  }
  sounds_ = std::async(std::launch::async, [this] {
    const auto paths = soundPaths(assets_);
    std::vector<std::shared_ptr<const engine::Sound>> decoded(paths.size());
    // Not every core: the window and the atlas need some at the same time.
    constexpr std::size_t threads = 6;
    inParallel(
        paths.size(),
        [&](std::size_t i) {
          if (auto bytes = assets_.bytes(paths[i])) decoded[i] = decodeOgg(*bytes);
        },
        threads);
    std::map<std::string, std::shared_ptr<const engine::Sound>, std::less<>> byPath;
    for (std::size_t i = 0; i < paths.size(); ++i) byPath.emplace(paths[i], std::move(decoded[i]));
    return byPath;
  });
}

// The futures of std::async wait for their work on destruction, so nothing outlives the assets it reads.
StartupDecoding::~StartupDecoding() = default;

std::optional<Picture> StartupDecoding::takePicture(std::string_view path) {
  auto found = pictures_.find(path);
  if (found == pictures_.end()) return std::nullopt;
  auto picture = found->second.get();
  pictures_.erase(found);
  return picture;
}

std::vector<std::shared_ptr<const engine::Sound>> StartupDecoding::takeSounds(std::span<const std::string> paths) {
  std::map<std::string, std::shared_ptr<const engine::Sound>, std::less<>> done;
  if (sounds_.valid()) done = sounds_.get();
  std::vector<std::shared_ptr<const engine::Sound>> out;
  out.reserve(paths.size());
  for (const std::string& path : paths) {
    if (auto found = done.find(path); found != done.end()) {
      out.push_back(std::move(found->second));
    } else if (auto bytes = assets_.bytes(path)) {
      out.push_back(decodeOgg(*bytes));
    } else {
      out.push_back(nullptr);
    }
  }
  return out;
}

}  // namespace platform
