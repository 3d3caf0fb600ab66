/*
 * Turns a JSON frame list into named textures that all share one source. The constructor fills a
 * sorted map once, and the lookups only read it, handing out pointers to the textures stored
 * there. These pointers hold only while the atlas lives.
 */
#include "engine/TextureAtlas.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Utf8.hpp"

namespace engine {

TextureAtlas::TextureAtlas(std::shared_ptr<TextureSource> source, std::string_view json) : source_(std::move(source)) {
  // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
  // test catches.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.contains("frames") || !doc["frames"].is_array()) {
    throw std::runtime_error("atlas description without a frame list");
  }
  for (auto& f : doc["frames"]) {
    std::string name = f.at("name").get<std::string>();
    float x = f.at("x").get<float>(), y = f.at("y").get<float>();
    float w = f.at("w").get<float>(), h = f.at("h").get<float>();
    float ox = f.value("ox", 0.0f), oy = f.value("oy", 0.0f);
    // An untrimmed 32 by 16 frame gets a 32 by 16 canvas.
    float cw = f.value("cw", w), ch = f.value("ch", h);
    // A repeated name replaces the earlier frame.
    frames_[{utf8::toLower(name), name}] = Texture(source_, {x, y, w, h}, {ox, oy, cw, ch});
  }
}

const Texture* TextureAtlas::texture(std::string_view name) const {
  auto it = frames_.find({utf8::toLower(name), std::string(name)});
  return it == frames_.end() ? nullptr : &it->second;
}

std::vector<const Texture*> TextureAtlas::textures(std::string_view prefix) const {
  std::vector<const Texture*> out;
  for (auto& [key, tex] : frames_) {
    // The prefix is matched with regard to case, unlike the order.
    if (key.second.starts_with(prefix)) out.push_back(&tex);
  }
  return out;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
  std::vector<std::string> out;
  for (auto& [key, tex] : frames_) {
    if (key.second.starts_with(prefix)) out.push_back(key.second);
  }
  return out;
}

}  // namespace engine
