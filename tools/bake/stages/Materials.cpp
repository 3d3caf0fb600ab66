/*
 * Reads a JSON object of strings into two name tables, materials with four colours and plain
 * colours with one, and looks them up by name. load fills both tables; cast leaves them empty and
 * answers each lookup from a single stone. An unknown name throws, except on a cast palette, which
 * never searches the tables.
 */
#include "Materials.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake::opponents {

Materials Materials::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  Materials m;
  m.file_ = file.string();
  const auto doc = nlohmann::json::parse(in);
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::istringstream words(it.value().get<std::string>());
    std::vector<Rgb> tones;
    for (std::string w; words >> w;) tones.push_back(stages::hex(w));
    // The number of words decides the table, so a value of two or three words, or an empty one,
    // throws.
    if (tones.size() == 4)
      m.materials_[it.key()] = {tones[0], tones[1], tones[2], tones[3]};
    else if (tones.size() == 1)
      m.colours_[it.key()] = tones[0];
    else
      throw std::runtime_error(m.file_ + ": '" + it.key() + "' needs one colour or four");
  }
  return m;
}

Materials Materials::cast(const Material& stone) {
  Materials m;
  m.file_ = "statue";
  m.cast_ = true;
  m.stone_ = stone;
  return m;
}

const Material& Materials::operator()(const std::string& name) const {
  if (cast_) return stone_;
  const auto it = materials_.find(name);
  if (it == materials_.end()) throw std::runtime_error(file_ + " has no material '" + name + "'");
  return it->second;
}

Rgb Materials::operator[](const std::string& name) const {
  if (cast_) return stone_.shade;
  const auto it = colours_.find(name);
  if (it == colours_.end()) throw std::runtime_error(file_ + " has no colour '" + name + "'");
  return it->second;
}

}  // namespace bake::opponents
