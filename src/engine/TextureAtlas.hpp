#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.hpp"

namespace engine {

// An atlas picture with its frame description:
//   {"frames": [{"name", "x", "y", "w", "h", "ox", "oy", "cw", "ch"}, ...]}
// (x, y, w, h) is the trimmed region; it stands at (ox, oy) on a canvas of cw by ch. ox, oy, cw and ch may be left
// out for an untrimmed frame.
class TextureAtlas {
 public:
  // Throws std::runtime_error on a description that cannot be read.
  TextureAtlas(std::shared_ptr<TextureSource> source, std::string_view json);

  // The frame of that exact name, or nullptr.
  const Texture* texture(std::string_view name) const;
  // Every frame whose name begins with the prefix, ordered by name without regard to case.
  std::vector<const Texture*> textures(std::string_view prefix = {}) const;
  std::vector<std::string> names(std::string_view prefix = {}) const;
  std::size_t size() const { return frames_.size(); }

 private:
  std::shared_ptr<TextureSource> source_;
  // Keyed by the lower-case name, then the name itself, so that iteration gives the case-blind order.
  std::map<std::pair<std::string, std::string>, Texture> frames_;
};

}  // namespace engine
