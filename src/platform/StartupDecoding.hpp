#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Mixer.hpp"
#include "platform/Decoders.hpp"

namespace platform {

// The start of the game decodes every sound and its first screen's atlas before it can draw anything; opening the
// window and the GL context takes about as long and needs none of it. This begins that decoding on other cores the
// moment it is made, so that the two overlap. The game asks for the same things in the same calls as ever; those
// calls just find them done (or wait for the rest). Each picture is handed out once and then forgotten.
class StartupDecoding {
 public:
  StartupDecoding(const engine::AssetSource& assets, std::vector<std::string> pictures);
  ~StartupDecoding();
  StartupDecoding(const StartupDecoding&) = delete;
  StartupDecoding& operator=(const StartupDecoding&) = delete;

  // The picture at that path if it was one of those asked for, waiting for it; nullopt for any other, and for it
  // once it was taken.
  std::optional<Picture> takePicture(std::string_view path);
  // The sounds at those paths, in their order, waiting for them; a path that was not decoded here is decoded now.
  std::vector<std::shared_ptr<const engine::Sound>> takeSounds(std::span<const std::string> paths);

  // Every packaged sound under sounds/.
  static std::vector<std::string> soundPaths(const engine::AssetSource& assets);

 private:
  const engine::AssetSource& assets_;
  std::map<std::string, std::future<std::optional<Picture>>, std::less<>> pictures_;
  std::future<std::map<std::string, std::shared_ptr<const engine::Sound>, std::less<>>> sounds_;
};

}  // namespace platform
