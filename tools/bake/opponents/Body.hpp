// The opponents on the rig. Their bodies are drawn part by part from the back, as outlines on the rig's geometry
// that take a material by name; the rig's painter gives every part its tones, line, shading and cast shadows and
// rings the silhouette in ink. Poses are the rig's pose rows, limbs the rig's two-bone solver, heads snapped by the
// rig. Coordinates are the canvas's, y down, facing right.
#pragma once

#include "Paint.hpp"
#include "rig/Fighter.hpp"

#include <string>
#include <vector>

namespace bake::opponents {

using rig::Arm;
using rig::ellipse;
using rig::Leg;
using rig::Materials;
using rig::moved;
using rig::Pen;
using rig::Poly;
using rig::Pose;
using rig::Pt;
using rig::rect;
using rig::Shapes;
using rig::star;
using rig::tube;
using stages::Canvas;

// Tones of a material, for flat fills.
namespace tone {
constexpr int light = 0, base = 1, shade = 2, line = 3;
}

// An outline scaled by `scale`, turned by `deg` and moved to `at`.
template <class S>
S placed(const S& s, Pt at, double deg, double scale = 1) {
  return moved(s, at.x, at.y, scale, scale, deg);
}
inline Shapes placed(const Pen& s, Pt at, double deg, double scale = 1) {
  return moved(Shapes(s), at.x, at.y, scale, scale, deg);
}

// The trunk of a pose: from its hips at `origin`, leaned by `lean` degrees and squashed upright by `squash`.
inline rig::Map trunk(const Pose& p, Pt origin) { return rig::affine(origin + p.hip, p.lean, 1, p.squash); }

// A limb solved by the rig: from `root` toward `target`, the joint bent toward `side` (1 or -1).
struct Limb {
  Pt root, joint, end;
};
Limb reach(Pt root, Pt target, double upper, double lower, double side);

// A hand as a pose row gives it: where the wrist goes, the hand's angle (degrees, 0 forward) and what it holds.
Arm grip(Pt wrist, double angle, std::string hand = "fist");

// An opponent's art: his palette, his parts (shapes with a material and a depth, as the rig reads them) and his
// key poses (rows of the rig's pose table; a row's `from` names the row it starts from).
struct Art {
  Materials materials;
  rig::Library parts;
  nlohmann::json poses;
  // The key pose `name`; throws when there is none.
  Pose pose(const std::string& name) const;
};

class Figure {
 public:
  Figure(Canvas& c, const Art& art) : c_(c), art_(art) {}
  // The part `name` of the fighter's shape file, placed through `place`.
  void add(const std::string& name, const rig::Map& place, bool far = false);
  // A lined, shaded part; `depth` 0 fills it flat. Far parts are a step darker.
  void part(const Shapes& s, const std::string& material, double depth, bool far = false);
  void part(const Poly& p, const std::string& material, double depth, bool far = false) {
    part(Shapes{p}, material, depth, far);
  }
  // An unlined fill in one tone of a material.
  void flat(const Shapes& s, const std::string& material, int tone = tone::base, double alpha = 1);
  void flat(const Poly& p, const std::string& material, int tone = tone::base, double alpha = 1) {
    flat(Shapes{p}, material, tone, alpha);
  }
  // The motion smear of a pose (its points from `origin`, 12 wide unless the pose says), in the palette's
  // "smearEdge" and "smear": behind the body when drawn before its first part.
  void smear(const Pose& p, Pt origin, const Materials& k);
  // A soft light in a plain colour: behind the figure when it comes before the first part, else over it.
  void glow(double x, double y, double r, const std::string& colour, double alpha, double squash = 1);
  // How much has been drawn so far, parts and glows.
  struct Mark {
    std::size_t parts = 0, glows = 0;
  };
  Mark mark() const { return {parts_.size(), glows_.size()}; }
  // Everything drawn since `from` moved through `m`.
  void turn(Mark from, const rig::Map& m);
  // The tumble of a pose about its hips at `origin`, applied to everything drawn since `from`; a body turned
  // below the floor (the origin's height) is lifted back onto it.
  void tumble(Mark from, const Pose& p, Pt origin);
  // Paints what was drawn onto the canvas through the rig's painter.
  void paint();
  rig::Figure& parts() { return parts_; }

 private:
  struct Glow {
    double x, y, r, alpha, squash;
    std::string colour;
    bool over;  // drawn over the figure
  };
  Canvas& c_;
  const Art& art_;
  rig::Figure parts_;
  std::vector<Glow> glows_;
};

// Bold italic lettering with an ink outline and a coloured drop (the palette's "letter" and "letterShade"), centred
// on (x, y) and tilted, as on the game's banners.
void lettering(Canvas& c, const Materials& k, const std::string& text, double x, double y, double size, double tilt);

}  // namespace bake::opponents
