// Named parts read from a shape file (art/rig/*.json), placed on a figure through a map of the rig.
#pragma once

#include "Paint.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace bake::rig {

struct PartOptions {
  bool far = false;
  std::optional<std::string> material;  // replaces the file's material
  Map warp;                             // applied before the placement (a jaw that drops, a moustache that sags)
};

inline PartOptions opt(bool far, std::optional<std::string> mat = std::nullopt, Map warp = {}) {
  PartOptions o;
  o.far = far;
  o.material = std::move(mat);
  o.warp = std::move(warp);
  return o;
}

class Library {
 public:
  static Library load(const std::filesystem::path& file);
  void merge(const Library& other);
  bool has(const std::string& name) const { return parts_.count(name) > 0; }
  // The part `name`, every shape mapped through `place`. Throws on an unknown name.
  Part part(const std::string& name, const Map& place, const PartOptions& o = {}) const;
  // Appends the part to `f`.
  void add(Figure& f, const std::string& name, const Map& place, const PartOptions& o = {}) const;
  bool warps(const std::string& name, const std::string& flag) const;

 private:
  std::map<std::string, nlohmann::json> parts_;
};

std::vector<Poly> shapes(const nlohmann::json& spec);

}  // namespace bake::rig
