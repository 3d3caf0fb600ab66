// A fighter's palette file: materials as four colours ("light base shade line") and plain colours as one.
#pragma once

#include "Figure.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace bake::opponents {

class Materials {
 public:
  static Materials load(const std::filesystem::path& file);
  // Every material and colour the same stone: a fighter cast as a statue.
  static Materials cast(const Material& stone);
  const Material& operator()(const std::string& name) const;  // a four-colour material
  Rgb operator[](const std::string& name) const;              // a plain colour

 private:
  std::map<std::string, Material> materials_;
  std::map<std::string, Rgb> colours_;
  std::string file_;
  bool cast_ = false;
  Material stone_{};
};

// Bold italic lettering with an ink outline and a coloured drop (the palette's "letter" and "letterShade"), centred
// on (x, y) and tilted, as on the game's banners.
void lettering(Canvas& c, const Materials& k, const std::string& text, double x, double y, double size, double tilt);

}  // namespace bake::opponents
