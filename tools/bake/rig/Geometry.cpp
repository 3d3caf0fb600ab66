/*
 * Makes and transforms the point lists that the rig draws with. parsePath() reads a small path
 * language and drives a Pen, which flattens curves into points; tube() thickens such a line into a
 * closed outline. Maps are functions from point to point that can be chained, and mapped() applies
 * them to one outline or to several. Angles are in degrees except for the turn of a star.
 */
#include "Geometry.hpp"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace bake::rig {

Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double lerp(double a, double b, double t) { return a + (b - a) * t; }
double angleOf(Pt v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi; }
double norm(Pt v) { return std::hypot(v.x, v.y); }

Pen& Pen::move(double x, double y) {
  polys_.push_back({{x, y}});
  return *this;
}
// Line, quad and cubic all extend the outline returned here, so a move has to come first.
Poly& Pen::last() {
  if (polys_.empty()) throw std::runtime_error("a path must start with a move");
  return polys_.back();
}
Pen& Pen::line(double x, double y) {
  last().push_back({x, y});
  return *this;
}
// The curve starts at the outline's last point, which is already stored, so the steps count from
// 1. That point is copied out before the list grows.
Pen& Pen::quad(double bx, double by, double x, double y) {
  Poly& p = last();
  const Pt a = p.back(), b{bx, by}, e{x, y};
  for (int k = 1; k <= kSteps; ++k) {
    const double t = double(k) / kSteps, u = 1 - t;
    p.push_back(a * (u * u) + b * (2 * t * u) + e * (t * t));
  }
  return *this;
}
Pen& Pen::cubic(double bx, double by, double dx, double dy, double x, double y) {
  Poly& p = last();
  const Pt a = p.back(), b{bx, by}, d{dx, dy}, e{x, y};
  for (int k = 1; k <= kSteps; ++k) {
    const double t = double(k) / kSteps, u = 1 - t;
    p.push_back(a * (u * u * u) + b * (3 * t * u * u) + d * (3 * t * t * u) + e * (t * t * t));
  }
  return *this;
}

// Knows M, L, Q and C with absolute coordinates; Z adds no point. L, Q and C may repeat their
// numbers without the letter, so "L1,2 3,4" draws two lines. M takes one pair, and a second pair
// after it throws.
std::vector<Poly> parsePath(std::string_view s) {
  Pen pen;
  std::size_t i = 0;
  auto number = [&]() {
    while (i < s.size() && (s[i] == ' ' || s[i] == ',')) ++i;
    // strtod needs a terminated string, which a string_view does not promise, so a piece of up to
    // 32 characters is copied. A number has to fit in it.
    const std::string rest(s.substr(i, 32));
    char* end = nullptr;
    const double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) throw std::runtime_error("bad path: " + std::string(s));
    i += std::size_t(end - rest.c_str());
    return v;
  };
  auto more = [&]() {
    while (i < s.size() && (s[i] == ' ' || s[i] == ',')) ++i;
    return i < s.size() && !std::isalpha(static_cast<unsigned char>(s[i]));
  };
  bool started = false;
  while (i < s.size()) {
    const char c = s[i++];
    if (c == ' ' || c == ',') continue;
    if (c == 'M') {
      // Read on its own line because C++ does not fix the order in which arguments are evaluated;
      // two calls in one argument list could swap x and y.
      const double x = number();
      pen.move(x, number());
      started = true;
      continue;
    }
    if (!started) throw std::runtime_error("path must start with M: " + std::string(s));
    if (c == 'Z') continue;
    do {
      std::vector<double> v(c == 'L' ? 2 : c == 'Q' ? 4 : c == 'C' ? 6 : 0);
      if (v.empty()) throw std::runtime_error(std::string("unknown path command ") + c);
      for (auto& n : v) n = number();
      if (c == 'L') pen.line(v[0], v[1]);
      if (c == 'Q') pen.quad(v[0], v[1], v[2], v[3]);
      if (c == 'C') pen.cubic(v[0], v[1], v[2], v[3], v[4], v[5]);
    } while (more());
  }
  return pen;
}

Shapes operator+(Shapes a, const Shapes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Shapes operator+(Shapes a, const Poly& b) {
  a.push_back(b);
  return a;
}
Shapes operator+(const Poly& a, const Poly& b) { return Shapes{a, b}; }
Shapes operator+(const Poly& a, const Shapes& b) { return Shapes{a} + b; }

Shapes mapped(const Map& m, const Shapes& s) {
  Shapes out;
  out.reserve(s.size());
  for (const auto& p : s) out.push_back(mapped(m, p));
  return out;
}
Poly moved(const Poly& p, double dx, double dy, double sx, double sy, double deg) {
  return mapped(affine({dx, dy}, deg, sx, sy), p);
}
Shapes moved(const Shapes& s, double dx, double dy, double sx, double sy, double deg) {
  return mapped(affine({dx, dy}, deg, sx, sy), s);
}

Poly ellipse(double cx, double cy, double rx, double ry, double deg) {
  Poly p;
  const double a = deg * std::numbers::pi / 180;
  for (int k = 0; k < 32; ++k) {
    const double t = 2 * std::numbers::pi * k / 32, x = rx * std::cos(t), y = ry * std::sin(t);
    p.push_back({cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)});
  }
  return p;
}

Poly rect(double x, double y, double w, double h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

// Alternates outer and inner points, 2n in all, beginning with an outer one straight up when turn
// is 0. The turn is in radians.
Poly star(double cx, double cy, double outer, double inner, int n, double turn) {
  Poly p;
  for (int k = 0; k < 2 * n; ++k) {
    const double t = k * std::numbers::pi / n + turn, r = k % 2 ? inner : outer;
    p.push_back({cx + r * std::sin(t), cy - r * std::cos(t)});
  }
  return p;
}

// Surrounds a line with an outline whose half width follows radii, spread evenly along the line's
// length. Radii of 1.4, 2.8 and 1.4 give 2.1 a quarter of the way along; a single radius holds
// throughout. Lines of fewer than two points come back unchanged.
Poly tube(const Poly& p, const std::vector<double>& radii) {
  if (p.size() < 2) return p;
  std::vector<double> len{0};
  for (std::size_t k = 1; k < p.size(); ++k) len.push_back(len.back() + norm(p[k] - p[k - 1]));
  auto radius = [&](double t) {
    if (radii.size() == 1) return radii[0];
    const double at = t * double(radii.size() - 1);
    // Keeps the far end in the last interval: with three radii, t = 1 gives k = 1 and a fraction
    // of 1, not a read past the end.
    const auto k = std::min(radii.size() - 2, std::size_t(at));
    return lerp(radii[k], radii[k + 1], at - double(k));
  };
  std::vector<Pt> dir(p.size()), nrm(p.size());
  std::vector<double> r(p.size());
  for (std::size_t k = 0; k < p.size(); ++k) {
    // The direction at a point runs from its previous to its next neighbour, which smooths
    // corners; each end uses its one neighbour. The tiny addition below keeps repeated points from
    // dividing by zero.
    const Pt d = p[std::min(k + 1, p.size() - 1)] - p[k == 0 ? 0 : k - 1];
    const double n = norm(d) + 1e-9;
    dir[k] = d * (1 / n);
    nrm[k] = {dir[k].y, -dir[k].x};
    r[k] = radius(len[k] / (len.back() + 1e-9));
  }
  Poly out;
  for (std::size_t k = 0; k < p.size(); ++k) out.push_back(p[k] + nrm[k] * r[k]);
  // Half circles round each end: from one side through the tip to the other.
  auto cap = [&](std::size_t k, double side) {
    for (int j = 1; j < 8; ++j) {
      const double t = std::numbers::pi * j / 8;
      out.push_back(p[k] + (nrm[k] * std::cos(t) + dir[k] * std::sin(t)) * (r[k] * side));
    }
  };
  // The order makes one unbroken loop: along one side, round the far end, back along the other
  // side and round the start.
  cap(p.size() - 1, 1);
  for (std::size_t k = p.size(); k-- > 0;) out.push_back(p[k] - nrm[k] * r[k]);
  cap(0, -1);
  return out;
}

Poly mapped(const Map& m, const Poly& p) {
  Poly out;
  out.reserve(p.size());
  for (Pt q : p) out.push_back(m(q));
  return out;
}

// Scales, then turns, then shifts, and last applies the outer map if there is one. A vertical
// scale of 0 means the same as the horizontal one. The outer map is captured by value, so the
// result does not depend on the caller's copy.
Map affine(Pt at, double deg, double sx, double sy, Map after) {
  if (sy == 0) sy = sx;
  const double a = deg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  Map f = [=](Pt p) {
    const double x = p.x * sx, y = p.y * sy;
    return Pt{x * c - y * s + at.x, x * s + y * c + at.y};
  };
  if (!after) return f;
  return [f, after](Pt p) { return after(f(p)); };
}

// Rounds the position to whole units and the angle to multiples of step: with a step of 6, 8
// degrees becomes 6 and 10 becomes 12.
Map snapped(Pt at, double deg, double step, double scale) {
  return affine({std::round(at.x), std::round(at.y)}, std::round(deg / step) * step, scale);
}

// Turns about the pivot, which itself lands on pivot plus lift.
Map tumble(Pt pivot, double deg, Pt lift) {
  const Map turn = affine(pivot + lift, deg);
  return [turn, pivot](Pt p) { return turn(p - pivot); };
}

// The sign of the shoelace sum tells the winding, and a negative one reverses the points.
// Mirroring maps flip the winding, so this is applied after mapping. Empty or zero-area outlines
// are returned as they are.
Poly ccw(Poly p) {
  double area = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const Pt a = p[k], b = p[(k + 1) % p.size()];
    area += a.x * b.y - a.y * b.x;
  }
  if (area < 0) return Poly(p.rbegin(), p.rend());
  return p;
}

}  // namespace bake::rig
