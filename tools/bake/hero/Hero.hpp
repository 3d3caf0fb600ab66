// The hero in his twenty costumes: every picture sequence of his fighter, his portraits, super faces and thumbnails.
#pragma once

#include "core/Atlas.hpp"
#include "rig/Fighter.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bake::hero {

class HeroArt {
 public:
  explicit HeroArt(const std::filesystem::path& root);
  // Every sequence of the costume `skinId` (e.g. "SkinBrodek"), frames named prefix + "_" + suffix + number.
  std::vector<Frame> moves(const std::string& skinId) const;
  // Portraits and super faces of one costume (its own sheet), and its thumbnail (the main atlas).
  std::vector<Frame> faces(const std::string& skinId) const;
  Frame thumbnail(const std::string& skinId) const;
  // The English lettering laid over every super face.
  Frame superFaceLettering() const;
  // One standing picture per costume, for the costume sheet.
  Frame standing(const std::string& skinId, const std::string& pose = "stance") const;
  std::vector<std::string> skins() const;
  std::string sheetOf(const std::string& skinId) const;

 private:
  rig::Pose pose(const std::string& name) const;
  rig::Pose pose(const nlohmann::ordered_json& spec) const;
  rig::Costume costume(const std::string& skinId) const;
  void effects(rig::Figure& f, const rig::Pose& p, const nlohmann::json& list, const rig::Costume& c) const;
  void caption(rig::Raster& r, const std::string& text) const;
  Frame render(const std::string& name, const rig::Figure& f, const rig::Costume& c) const;

  rig::Materials mats_;
  rig::Library lib_;
  nlohmann::ordered_json poses_, moves_, costumes_;
  std::unique_ptr<rig::Fighter> fighter_;
  std::filesystem::path font_;
};

std::string prefixOf(const std::string& skinId);

}  // namespace bake::hero
