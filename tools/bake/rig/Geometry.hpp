// Outlines as point lists: every shape of a fighter is flattened once, so that bends, IK and squash can move its
// points one by one. Coordinates are y-down, facing right.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::rig {

struct Pt {
  double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
Pt lerp(Pt a, Pt b, double t);
double lerp(double a, double b, double t);

using Poly = std::vector<Pt>;
using Map = std::function<Pt(Pt)>;

// SVG-like path text with absolute M, L, Q, C and Z; curves are flattened into 24 steps. Throws on bad text.
std::vector<Poly> parsePath(std::string_view text);
Poly ellipse(double cx, double cy, double rx, double ry, double deg = 0);
Poly rect(double x, double y, double w, double h);
Poly star(double cx, double cy, double outer, double inner, int points, double turn = 0);
// A tapering band along a spine, radii spread evenly over its length, with round caps.
Poly tube(const Poly& spine, const std::vector<double>& radii);

Poly mapped(const Map& m, const Poly& p);
// Scale by (sx, sy), rotate by `deg` (clockwise on screen), then move to `at`; composed with `after` if given.
Map affine(Pt at, double deg = 0, double sx = 1, double sy = 0, Map after = {});
// Counter-clockwise on screen, so that overlapping outlines never cancel under the even-odd rule.
Poly ccw(Poly p);

double angleOf(Pt v);
double norm(Pt v);

}  // namespace bake::rig
