/*
 * Turns joints and spines into outlines and paints them with four-colour materials. A limb is
 * first solved into three points by `reach`, a spine and its radii become a closed polygon in
 * `taper`, and `part` lays that down over its line ring. Paint goes straight to the canvas, so the
 * order of calls is the order of depth.
 */
#include "Figure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::opponents {

Limb reach(Pt a, Pt b, double l1, double l2, double side) {
  double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
  // A target out of reach stretches the limb a little rather than leaving the hand short.
  const double stretch = std::max(1.0, d / ((l1 + l2) * 0.985));
  l1 *= stretch, l2 *= stretch;
  // A target too close would leave no triangle to solve; the floor of 0.5 also keeps the division
  // by d away from zero.
  d = std::max(d, std::abs(l1 - l2) + 0.5);
  // Law of cosines: with both bones 10 and a target 12 to the right, along is 6 and off is 8, so
  // the joint lands at (6, 8) for side 1 and (6, -8) for side -1.
  const double along = (l1 * l1 - l2 * l2 + d * d) / (2 * d), off = std::sqrt(std::max(0.0, l1 * l1 - along * along));
  const double ux = dx / (std::hypot(dx, dy) + 1e-9), uy = dy / (std::hypot(dx, dy) + 1e-9);
  const Pt joint{a.x + ux * along - side * uy * off, a.y + uy * along + side * ux * off};
  return {a, joint, b};
}

Path taper(const std::vector<Pt>& s, const std::vector<double>& radii) {
  std::vector<double> len{0};
  for (std::size_t i = 1; i < s.size(); ++i)
    len.push_back(len.back() + std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y));
  // Radii are spread evenly over the length, whatever the number of spine points: with three, t =
  // 0.75 is halfway between the last two. At least two are needed, as size() - 2 is unsigned.
  auto radius = [&](double t) {
    const double at = t * double(radii.size() - 1);
    const auto i = std::min(radii.size() - 2, std::size_t(at));
    return radii[i] + (radii[i + 1] - radii[i]) * (at - double(i));
  };
  std::vector<Pt> left, right;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const Pt a = s[i == 0 ? 0 : i - 1], b = s[i + 1 < s.size() ? i + 1 : i];
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy) + 1e-9,
                 r = radius(len[i] / (len.back() + 1e-9));
    left.push_back({s[i].x - dy / n * r, s[i].y + dx / n * r});
    right.push_back({s[i].x + dy / n * r, s[i].y - dx / n * r});
  }
  // Round caps: half circles at both ends.
  auto cap = [&](Pt c, Pt from, double r, std::vector<Pt>& out) {
    const double a0 = std::atan2(from.y - c.y, from.x - c.x);
    // Steps 0 and 8 are left out because those points are already in the outline.
    for (int k = 1; k < 8; ++k) {
      const double a = a0 - std::numbers::pi * k / 8;
      out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
  };
  std::vector<Pt> outline = left;
  cap(s.back(), left.back(), radii.back(), outline);
  outline.insert(outline.end(), right.rbegin(), right.rend());
  cap(s.front(), right.front(), radii.front(), outline);
  return Path::poly(outline);
}

Material darker(const Material& m) { return {m.base, stages::mix(m.base, m.shade, 0.3), m.shade, m.line}; }

void Figure::part(const Path& p, const Material& given, double depth, bool far) {
  const Material m = far ? darker(given) : given;
  for (Pt o : {Pt{1, 0}, Pt{-1, 0}, Pt{0, 1}, Pt{0, -1}}) c_.fill(p, m.line, 1, o);
  if (depth > 0)
    c_.shaded(p, m.light, m.base, m.shade, depth);
  else
    c_.fill(p, m.base);
}

void Figure::cast(const Path& shadowOf, const Path& under, Rgb colour, Pt offset) {
  c_.save();
  c_.clip(under);
  c_.fill(shadowOf, colour, 1, offset);
  c_.restore();
}

void Figure::ink(Rgb ink) { c_.inkOutline(ink, 0.5, true); }

}  // namespace bake::opponents
