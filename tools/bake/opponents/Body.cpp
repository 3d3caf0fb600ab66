/*
 * Collects a figure as a list of rig parts and a list of glows, and touches the canvas only in
 * paint(). Drawing calls append from back to front. A mark is a pair of indices into the two
 * lists, so turn() and tumble() move just what was added after it. paint() then lays down the
 * glows behind, the parts as one picture, and the glows over them.
 */
#include "Body.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake::opponents {

Pose Art::pose(const std::string& name) const {
  if (!poses.contains(name)) throw std::runtime_error("no key pose '" + name + "'");
  // A copy, because the row loses its "from" before the rest overrides the base. Bases resolve
  // recursively, so a chain of rows must not loop.
  nlohmann::json row = poses.at(name);
  Pose base;
  if (row.contains("from")) {
    base = pose(row["from"].get<std::string>());
    row.erase("from");
  }
  return rig::override(base, row);
}

Limb reach(Pt root, Pt target, double upper, double lower, double side) {
  return {root, rig::solve(root, target, upper, lower, side).joint, target};
}

Arm grip(Pt wrist, double angle, std::string hand) {
  Arm a;
  a.wrist = wrist;
  a.angle = angle;
  a.hand = std::move(hand);
  return a;
}

void Figure::part(const Shapes& s, const std::string& material, double depth, bool far) {
  parts_.push_back(rig::solid(s, material, depth, far));
}

void Figure::add(const std::string& name, const rig::Map& place, bool far) {
  parts_.push_back(art_.parts.part(name, place, rig::opt(far)));
}

void Figure::flat(const Shapes& s, const std::string& material, int tone, double alpha) {
  parts_.push_back(rig::flat(s, material, tone, alpha));
}

void Figure::smear(const Pose& p, Pt o, const Materials& k) {
  if (p.smear.size() < 2) return;
  Poly s;
  for (Pt q : p.smear) s.push_back(o + q);
  const double width = p.smearWidth > 0 ? p.smearWidth : 12;
  std::vector<double> r;
  // The radii swell along the smear: three points at width 12 give 0.3, about 3.4 and 7.5. The
  // early return for fewer than two points keeps the divisor above zero.
  for (std::size_t i = 0; i < s.size(); ++i)
    r.push_back(width * std::pow(double(i) / double(s.size() - 1), 1.2) * 0.6 + 0.3);
  parts_.push_back(rig::effect({tube(s, r)}, k("smearEdge")[tone::base]));
  for (auto& v : r) v *= 0.6;
  parts_.push_back(rig::effect({tube(s, r)}, k("smear")[tone::base]));
}

void Figure::glow(double x, double y, double r, const std::string& colour, double alpha, double squash) {
  glows_.push_back({x, y, r, alpha, squash, colour, !parts_.empty()});
}

void Figure::turn(Mark from, const rig::Map& m) {
  rig::transform(parts_, m, from.parts);
  for (std::size_t i = from.glows; i < glows_.size(); ++i) {
    const Pt c = m({glows_[i].x, glows_[i].y});
    glows_[i].x = c.x, glows_[i].y = c.y;
  }
}

void Figure::tumble(Mark from, const Pose& p, Pt o) {
  if (p.spin == 0 && p.lift.x == 0 && p.lift.y == 0) return;
  turn(from, rig::tumble(o + p.hip, p.spin, p.lift));
  // A turned body rests on the floor at worst: whatever of it the turn carried below comes back up (flames, smears
  // and other flat light may reach past it).
  double lowest = o.y;
  // Since lowest starts at the floor, a body in the air stays there. With the floor at 200 and a
  // point at 206, everything since the mark, glows included, moves up 6.
  for (std::size_t i = from.parts; i < parts_.size(); ++i)
    if (!parts_[i].effect && parts_[i].silhouette)
      for (const auto& shape : parts_[i].shapes)
        for (Pt q : shape) lowest = std::max(lowest, q.y);
  if (lowest > o.y) turn(from, rig::affine({0, o.y - lowest}));
}

void Figure::paint() {
  const Materials& k = art_.materials;
  auto glows = [&](bool over) {
    for (const auto& g : glows_)
      if (g.over == over) {
        const rig::Rgb c = k(g.colour)[tone::base];
        c_.glow(g.x, g.y, g.r, {c.r, c.g, c.b}, g.alpha, g.squash);
      }
  };
  glows(false);
  rig::Raster r(c_.width(), c_.height(), 0, 0);
  rig::paint(r, parts_, k);
  cairo_t* cr = c_.cr();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, r.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  glows(true);
}

}  // namespace bake::opponents
