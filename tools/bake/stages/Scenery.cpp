/*
 * Paints the shared backdrop motifs straight onto the caller's Canvas, each over what is already
 * there, so the order of calls decides what hides what. Most shapes are filled more than once with
 * a small shift or a smaller copy, and the sliver left of the earlier colour serves as rim or
 * outline. The random motifs draw from the Dice they are given, so changing the number of draws in
 * one alters those painted after it. crowdRow fills in a Folk for each spectator and leaves the
 * drawing to folk.
 */
#include "Scenery.hpp"

#include <cmath>

namespace bake::stages {

void sky(Canvas& c, double y0, double y1, const std::vector<Stop>& stops) { c.vgrad(c.all(), y0, y1, stops); }

void stars(Canvas& c, Dice& d, int n, double y0, double y1, Rgb colour) {
  for (int i = 0; i < n; ++i) {
    const double x = d.u(c.left(), c.right()), y = d.u(y0, y1), a = d.u(0.25, 0.85);
    // About one star in eight is a cross of two strokes. Both cover the centre, which therefore
    // comes out stronger: at alpha 0.5 it reaches 0.75.
    if (d.chance(0.12)) {
      c.fill(Path::rect(x - 1, y, 3, 1), colour, a);
      c.fill(Path::rect(x, y - 1, 1, 3), colour, a);
    } else {
      c.fill(Path::rect(x, y, 1, 1), colour, a);
    }
  }
}

void cloud(Canvas& c, Dice& d, double x, double y, double w, Rgb body, Rgb lit, double floor) {
  Path shape = Path::band({{x - w * 0.7, y}, {x, y}, {x + w * 0.7, y}}, 2.4, 2.4);
  for (int i = 0; i < 8; ++i) {
    const double t = -0.9 + 1.8 * i / 7.0;
    // Lumps shrink toward the ends. For w = 100 the outermost are about 1.9 to 2.4 high, those
    // nearest the middle about 5 to 8.9.
    const double h = (1 - std::abs(t)) * w * d.u(0.04, 0.085) + 1.5;
    shape.add(Path::ellipse(x + t * w / 2, y - h * 0.6, h * 1.9, h));
  }
  c.save();
  c.clip(Path::rect(c.left(), c.top(), c.right() - c.left(), floor - c.top()));
  c.fill(shape, lit);
  // Shifted left and down, the body leaves the lit colour showing along the top and right.
  c.fill(shape, body, 1, {-2, 2.2});
  c.restore();
}

// Hills reach a full `w` to each side but advance by only 0.9 of it, so neighbours overlap without
// gaps. The draw for `calm` happens even when it is 0, so changing it alters heights without
// disturbing the later random values.
void ridge(Canvas& c, Dice& d, double base, double amp, Rgb body, Rgb lit, double bottom, double calm) {
  for (double x = -130; x < 500;) {
    const double w = d.u(34, 56), h = d.u(0.5, 1) * amp * (1 - calm * d.u(0, 1));
    const double y = base - h;
    c.fill(Path::poly({{x - w, base + 14},
                       {x - w * 0.4, y + h * 0.5},
                       {x - w * 0.25, y + h * 0.42},
                       {x, y},
                       {x + w * 0.3, y + h * 0.5},
                       {x + w, base + 14},
                       {x + w, bottom},
                       {x - w, bottom}}),
           body);
    c.fill(Path::poly({{x, y},
                       {x + w * 0.3, y + h * 0.5},
                       {x + w, base + 14},
                       {x + w * 0.2, y + h * 0.9},
                       {x + w * 0.22, y + h * 0.7},
                       {x + 1, y + h * 0.4}}),
           lit);
    x += w * 0.9;
  }
}

void haze(Canvas& c, double y0, double y1, Rgb colour, double alpha) {
  // Both stops carry the same colour, so only the opacity changes; beyond y1 the last stop holds.
  c.vgrad(c.all(), y0, y1, {{0, colour, 0}, {1, colour, alpha}});
}

// Perspective by division: a point at distance z lands at horizon + depth / z, and its x offset
// shrinks alike. With the default look depth is 120, so the floor's top edge, 56 below the
// horizon, sits at z 120/56, about 2.14. `top` must lie below `horizon`, or the divisions break
// down.
void flagstones(Canvas& c, Dice& d, const FloorLook& f) {
  const double depth = 120 * (f.top - f.horizon) / 56;  // keeps the sketch's foreshortening for any horizon
  auto Y = [&](double z) { return f.horizon + depth / z; };
  auto P = [&](double x, double z) { return Pt{viewCentre + x / z, Y(z)}; };
  const double zFar = depth / (f.top - f.horizon) + 0.01;
  const double zNear = depth / (c.bottom() + 4 - f.horizon);
  c.fill(Path::rect(c.left(), f.top, c.right() - c.left(), c.bottom() - f.top + 1), f.joint);
  int row = 0;
  for (double z = zNear; z < zFar; z += f.zStep, ++row) {
    // Odd rows move by half a tile so that the joints don't line up.
    const double shift = row % 2 ? f.tile / 2 : 0;
    for (double x = -f.tile * 40 + shift; x < f.tile * 40; x += f.tile) {
      std::vector<Pt> q = {P(x + 0.8, z + 0.005), P(x + f.tile - 0.8, z + 0.005),
                           P(x + f.tile - 0.8, z + f.zStep - 0.005), P(x + 0.8, z + f.zStep - 0.005)};
      // Skipped before any draw, so stones off the canvas use up no random values.
      if (q[1].x < c.left() - 4 || q[0].x > c.right() + 4) continue;
      for (auto& p : q) p = {p.x + d.u(-0.5, 0.5), p.y + d.u(-0.2, 0.2)};
      const Rgb k = mix(f.a, f.b, d.u());
      Pt m{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
      c.fill(Path::poly(q), mix(k, f.edge, f.edgeMix));
      std::vector<Pt> inner;
      // The stone is repeated slightly smaller and lower, leaving the edge colour mainly along its
      // far side. At z 1 with the default look a stone is about 7.3 units tall, and roughly 0.9
      // shows at the far side against 0.1 at the near one, before jitter.
      for (const auto& p : q) inner.push_back({m.x + (p.x - m.x) * 0.99 - 0.2, m.y + (p.y - m.y) * 0.86 + 0.42 / z});
      c.fill(Path::poly(inner), k);
      if (d.chance(f.crack)) {
        c.fill(
            Path::band({{m.x + d.u(-5, 5), m.y - 2.5 / z}, {m.x + d.u(-2, 2), m.y}, {m.x + d.u(-5, 5), m.y + 2.5 / z}},
                       0.2, 0.3),
            f.joint);
      }
    }
  }
}

// Shapes are written in figure units around the waist and placed by P, while H blends each colour
// toward the haze. Arms come first so that the body covers their lower ends, and the hat last so
// that it covers the head.
void folk(Canvas& c, const Folk& f, double x, double y, double s, Rgb hz, double t) {
  auto H = [&](Rgb k) { return mix(k, hz, t); };
  const Rgb ink = H(f.shade);
  auto P = [&](const Path& p) { return p.mapped(x, y, s, s); };
  const double w = f.width;
  for (int arm = 0; arm < f.arms; ++arm) {
    const double sg = arm == 0 ? 1 : -1;
    Path a = Path::band({{sg * 6, -22}, {sg * 12, -30}, {sg * 13, -40}}, 3, 2.4);
    c.fill(P(a), ink, 1, {0, 1});
    c.fill(P(a), H(f.outfit));
    c.fill(P(Path::ellipse(sg * 13, -42, 3.2, 3.2)), H(f.skin));
  }
  Path body;
  body.move(-w, 8).cubic(-w - 2, -18, -8, -27, 0, -27).cubic(8, -27, w + 2, -18, w, 8).close();
  c.fill(P(body), ink, 1, {0, -1 * s});
  c.fill(P(body), H(f.outfit));
  // Fill offsets act after P has scaled the shape, hence the factor s. This darker copy moves left
  // and down, leaving plain outfit colour at the upper right.
  c.fill(P(body), H(mix(f.outfit, f.shade, 0.45)), 1, {-3 * s, 3 * s});
  Path head = Path::ellipse(0, -34, 7, 8);
  c.fill(P(head), ink, 1, {0, -1 * s});
  c.fill(P(head), H(mix(f.skin, f.shade, 0.35)));
  c.fill(P(Path::ellipse(1.4, -35, 5.6, 7)), H(f.skin));
  c.fill(P(Path::rect(1, -37, 1.2, 1.8)), H(f.shade));
  c.fill(P(Path::rect(4.6, -37, 1.2, 1.8)), H(f.shade));
  Path hat;
  switch (f.hatKind) {
    case 1:
      hat.move(-7, -38).cubic(-8, -48, 8, -48, 8, -39).line(12, -37).close();
      break;
    case 2:
      hat = Path::poly({{-6, -40}, {-7, -53}, {8, -53}, {7, -40}}).add(Path::ellipse(0.5, -40, 10, 1.8));
      break;
    case 3:
      hat.move(-7, -30).cubic(-12, -46, 6, -50, 9, -39).quad(0, -42, -3, -37).close();
      break;
    case 4:
      hat = Path::ellipse(0.5, -40, 12, 2.4).add(Path::ellipse(0.5, -43, 6, 4));
      break;
    // Kind 0 and any unlisted value end here; even the bare head gets a cap of hair in the hat
    // colour.
    default:
      hat.move(-7, -36).cubic(-8, -45, 7, -46, 8, -38).quad(2, -41, -7, -36).close();
      break;
  }
  c.fill(P(hat), ink, 1, {0, -1 * s});
  c.fill(P(hat), H(f.hat));
}

// `outfits` and `skins` must not be empty, since pick takes a remainder by their size, and `gap`
// must be positive for x to reach x1.
void crowdRow(Canvas& c, Dice& d, double x0, double x1, double y, double size, double gap,
              const std::vector<Rgb>& outfits, const std::vector<Rgb>& skins, Rgb hz, double t) {
  for (double x = x0; x < x1; x += gap * d.u(0.85, 1.15)) {
    Folk f;
    f.outfit = outfits[d.pick(int(outfits.size()))];
    f.skin = skins[d.pick(int(skins.size()))];
    f.hat = d.chance(0.5) ? outfits[d.pick(int(outfits.size()))] : mix(f.skin, hex("3a2030"), 0.7);
    f.shade = hex("2a1838");
    f.hatKind = d.pick(5);
    const double r = d.u();
    // One draw decides both arms: about 20% raise two, 25% one and 55% none.
    f.arms = r < 0.2 ? 2 : r < 0.45 ? 1 : 0;
    f.width = d.u(8, 12);
    folk(c, f, x, y + d.u(-1.5, 1.5), size * d.u(0.92, 1.06), hz, t);
  }
}

// The cord is a quadratic curve with `mid` as control point, which it doesn't touch: ends at y 100
// and `mid` at 140 make it hang to 120. `n` must be at least 1 and `flags` not empty.
void bunting(Canvas& c, Dice& d, Pt a, Pt mid, Pt b, const std::vector<Rgb>& flags, Rgb cord, int n) {
  std::vector<Pt> p;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n, s = 1 - t;
    p.push_back({s * s * a.x + 2 * s * t * mid.x + t * t * b.x, s * s * a.y + 2 * s * t * mid.y + t * t * b.y});
  }
  c.fill(Path::band(p, 0.5, 0.5), cord);
  for (int i = 0; i < n; ++i) {
    const Pt q0 = p[i], q1 = p[i + 1];
    // A pennant takes the middle 80% of its segment, which keeps a gap to the next.
    const Pt l{q0.x + (q1.x - q0.x) * 0.1, q0.y + (q1.y - q0.y) * 0.1},
        r{q0.x + (q1.x - q0.x) * 0.9, q0.y + (q1.y - q0.y) * 0.9};
    const Pt tip{(q0.x + q1.x) / 2 + d.u(-1.5, 1.5), (q0.y + q1.y) / 2 + 9};
    c.fill(Path::poly({l, r, tip}), flags[i % flags.size()]);
    c.fill(Path::poly({l, {l.x + (tip.x - l.x) * 0.5, l.y + (tip.y - l.y) * 0.5}, {(l.x + r.x) / 2, (l.y + r.y) / 2}}),
           mix(flags[i % flags.size()], hex("ffffff"), 0.25));
  }
}

}  // namespace bake::stages
