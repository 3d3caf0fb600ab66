// The rig of the big-headed brawlers: one body plan (cape, far arm, far leg, pelvis, near leg, belt, torso, head, near
// arm), limbs solved by two-bone IK, a head snapped to whole texels, and costumes as material swaps, part swaps and
// accessories on the same poses.
#pragma once

#include "Library.hpp"
#include "Pose.hpp"

#include <map>
#include <string>
#include <vector>

namespace bake::rig {

// An extra part worn on a bone: `at` names the bone ("head", "body", "hip", "pelvis"), `layer` where it is drawn
// ("back" first of all, "overPelvis", "overTorso", "overHead").
struct Accessory {
  std::string part, at, layer;
  Pt shift;
  double turn = 0, scale = 1;
};

struct Costume {
  std::string id;
  Swaps materials;                           // material renames
  std::map<std::string, std::string> parts;  // part renames; an empty name leaves the part out
  std::vector<Accessory> accessories;
  std::string rightEye;     // "visor" for a mechanical eye
  std::string armMaterial;  // the sleeves, when they differ from the part's own material
  static Costume fromJson(const std::string& id, const nlohmann::json& j);
};

enum class Layer { Whole, Upper, Legs };

class Fighter {
 public:
  explicit Fighter(const Library& lib) : lib_(lib) {}
  // The figure of `p` in costume `c`, its feet's centre at the origin.
  Figure figure(const Pose& p, const Costume& c, Layer layer = Layer::Whole) const;
  // The head alone at scale `k` (0.25 on the body), for portraits and faces.
  void head(Figure& f, const Map& place, const std::string& face, const Costume& c, double k = 0.25) const;

 private:
  std::string name(const Costume& c, const std::string& part) const;
  void accessories(Figure& f, const Costume& c, const std::string& layer,
                   const std::map<std::string, Map>& bones) const;
  const Library& lib_;
};

// Two-bone IK: the joint of a limb from `root` to `target`, bent toward `side`.
struct Solved {
  Pt joint;
  Map upper, lower;
};
Solved solve(Pt root, Pt target, double upper, double lower, double side);

}  // namespace bake::rig
