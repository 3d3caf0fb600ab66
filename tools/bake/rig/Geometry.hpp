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
using Shapes = std::vector<Poly>;
using Map = std::function<Pt(Pt)>;

// Outlines drawn stroke by stroke: a move starts a new one; curves are flattened into 24 steps.
class Pen {
 public:
  Pen& move(double x, double y);
  Pen& line(double x, double y);
  Pen& quad(double bx, double by, double x, double y);
  Pen& cubic(double bx, double by, double dx, double dy, double x, double y);
  Pen& close() { return *this; }
  operator const Shapes&() const { return polys_; }

 private:
  static constexpr int kSteps = 24;
  Poly& last();
  Shapes polys_;
};

Shapes operator+(Shapes a, const Shapes& b);
Shapes operator+(Shapes a, const Poly& b);
Shapes operator+(const Poly& a, const Poly& b);
Shapes operator+(const Poly& a, const Shapes& b);

// SVG-like path text with absolute M, L, Q, C and Z; curves are flattened into 24 steps. Throws on bad text.
std::vector<Poly> parsePath(std::string_view text);
Poly ellipse(double cx, double cy, double rx, double ry, double deg = 0);
Poly rect(double x, double y, double w, double h);
Poly star(double cx, double cy, double outer, double inner, int points, double turn = 0);
// A tapering band along a spine, radii spread evenly over its length, with round caps.
Poly tube(const Poly& spine, const std::vector<double>& radii);

Poly mapped(const Map& m, const Poly& p);
Shapes mapped(const Map& m, const Shapes& s);
// Scaled by (sx, sy), turned by `deg`, then moved by (dx, dy).
Poly moved(const Poly& p, double dx, double dy, double sx = 1, double sy = 1, double deg = 0);
Shapes moved(const Shapes& s, double dx, double dy, double sx = 1, double sy = 1, double deg = 0);
// Scale by (sx, sy), rotate by `deg` (clockwise on screen), then move to `at`; composed with `after` if given.
Map affine(Pt at, double deg = 0, double sx = 1, double sy = 0, Map after = {});
// Counter-clockwise on screen, so that overlapping outlines never cancel under the even-odd rule.
Poly ccw(Poly p);

// A head's place: moved to whole texels and turned in steps of `step` degrees, so that a face drawn alike in every
// frame never boils.
Map snapped(Pt at, double deg, double step, double scale = 1);
// A whole body turned by `deg` about `pivot`, then moved by `lift`: a tumble, a fall.
Map tumble(Pt pivot, double deg, Pt lift);

double angleOf(Pt v);
double norm(Pt v);

}  // namespace bake::rig
