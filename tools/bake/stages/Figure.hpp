// The fighter painter: a frame is a back-to-front list of parts, each a shape with a four-colour material, shaded
// by offset toward the light, ringed in its own line colour, the whole silhouette ringed in the one dark ink.
#pragma once

#include "Paint.hpp"

#include <vector>

namespace bake::opponents {

using stages::Canvas;
using stages::Path;
using stages::Pt;
using stages::Rgb;

struct Material {
  Rgb light, base, shade, line;
};

// A limb solved by two-bone IK: the joint bends toward `side` (1 or -1) of the line from root to target.
struct Limb {
  Pt root, joint, end;
};
Limb reach(Pt root, Pt target, double upper, double lower, double side);

// A tapering shape along a polyline: radii interpolated along its length, rounded at both ends.
Path taper(const std::vector<Pt>& spine, const std::vector<double>& radii);

class Figure {
 public:
  explicit Figure(Canvas& c) : c_(c) {}
  // One part: its line ring, then its fill with offset shading (`depth` 0 for a flat fill). Far parts are darker.
  void part(const Path& p, const Material& m, double depth, bool far = false);
  void flat(const Path& p, Rgb colour, double alpha = 1) { c_.fill(p, colour, alpha); }
  // A shadow that a part casts on what lies under it, clipped to `under`.
  void cast(const Path& shadowOf, const Path& under, Rgb colour, Pt offset);
  // Rings the silhouette in ink; called once, after every part.
  void ink(Rgb ink);
  Canvas& canvas() { return c_; }

 private:
  Canvas& c_;
};

Material darker(const Material& m);

}  // namespace bake::opponents
