// The rift at the end of time: a tear in the sky over a floating shelf of violet rock, stopped clocks and the
// wreckage of every first place the hero has slapped drifting past. The flaring layer is the same scene under a
// hotter palette, so that the pulse reads as the rift breathing.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

void nebula(Canvas& c, Dice& d, Rgb a, Rgb b, double y, double amp) {
  for (int band = 0; band < 3; ++band) {
    std::vector<Pt> top, bottom;
    const double ph = d.u(0, 6), th = d.u(10, 22);
    for (double x = -112; x <= 496; x += 4) {
      const double yy = y + band * 18 + amp * std::sin(x / 70 + ph) + 6 * std::sin(x / 23 + ph * 2);
      top.push_back({x, yy});
      bottom.push_back({x, yy + th * (0.6 + 0.4 * std::sin(x / 40 + ph))});
    }
    top.insert(top.end(), bottom.rbegin(), bottom.rend());
    c.fill(Path::poly(top), band == 1 ? b : a, 0.35);
    for (auto& p : top) p.y += 2;
    c.fill(Path::poly(top), mix(a, b, 0.5), 0.2);
  }
}

void rift(Canvas& c, const Palette& k, Dice& d, double cx, double cy) {
  c.glow(cx, cy, 170, k["riftGlow"], 0.75, 0.9);
  c.save();
  c.additive(true);
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159 / 8 + d.u(-0.1, 0.1), l = d.u(90, 170);
    c.fill(Path::poly({{cx, cy},
                       {cx + std::cos(a - 0.05) * l, cy + std::sin(a - 0.05) * l},
                       {cx + std::cos(a + 0.05) * l, cy + std::sin(a + 0.05) * l}}),
           k["riftGlow"], 0.12);
  }
  c.additive(false);
  c.restore();
  std::vector<Pt> left, right;
  for (int i = 0; i <= 14; ++i) {
    const double t = i / 14.0, y = cy - 80 + t * 150;
    const double w = std::sin(t * 3.14159) * 34 + 1;
    const double jx = d.u(-4, 4) + std::sin(t * 9) * 6;
    left.push_back({cx + jx - w, y});
    right.push_back({cx + jx + w * d.u(0.7, 1.1), y});
  }
  std::vector<Pt> outline = left;
  outline.insert(outline.end(), right.rbegin(), right.rend());
  const Path tear = Path::poly(outline);
  c.fill(tear.mapped(cx * 0.12, cy * 0.06, 0.88, 0.94), k["riftEdge"]);
  c.fill(tear, k["riftEdge"]);
  c.fill(tear.mapped(cx * 0.18, cy * 0.1, 0.82, 0.9), k["riftCore"]);
  c.fill(tear.mapped(cx * 0.45, cy * 0.2, 0.55, 0.8), k["riftDeep"]);
  for (int i = 0; i < 14; ++i) {
    const Pt s = d.chance(0.5) ? left[d.pick(15)] : right[d.pick(15)];
    const double a = d.u(0, 6.28), l = d.u(10, 30);
    c.fill(Path::band({s,
                       {s.x + std::cos(a) * l * 0.5, s.y + std::sin(a) * l * 0.5 + d.u(-4, 4)},
                       {s.x + std::cos(a) * l, s.y + std::sin(a) * l}},
                      1.2, 0.2),
           k["riftEdge"], 0.8);
  }
}

void clockFace(Canvas& c, const Palette& k, double x, double y, double r, double tilt, double h1, double h2) {
  c.shaded(Path::ellipse(x, y, r, r * tilt), k["clockLit"], k["clock"], k["clockShade"], 2);
  c.fill(Path::ellipse(x, y, r * 0.82, r * 0.82 * tilt), k["clockFace"]);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159 / 6;
    c.fill(Path::rect(x + std::cos(a) * r * 0.7 - 0.6, y + std::sin(a) * r * 0.7 * tilt - 0.6, 1.4, 1.4),
           k["clockHand"]);
  }
  for (auto [a, l] : Rows<2>{{h1, 0.5}, {h2, 0.7}})
    c.fill(Path::band({{x, y}, {x + std::cos(a) * r * l, y + std::sin(a) * r * l * tilt}}, 1, 0.4), k["clockHand"]);
  // A crack right through it: time has stopped, and broken.
  c.fill(Path::band({{x - r * 0.2, y - r * tilt},
                     {x + r * 0.1, y - r * 0.2 * tilt},
                     {x - r * 0.05, y + r * 0.3 * tilt},
                     {x + r * 0.3, y + r * tilt}},
                    0.8, 0.4),
         k["clockShade"]);
}

// A floating shard of rock, lit on top, cracks glowing, crumbs dropping off its underside.
Path shard(Dice& d, double x, double y, double w, double h) {
  std::vector<Pt> p = {
      {x - w, y}, {x - w * 0.6, y - h * 0.2}, {x, y - h * 0.25}, {x + w * 0.7, y - h * 0.15}, {x + w, y}};
  for (int i = 1; i < 6; ++i) p.push_back({x + w - i * w / 3, y + h * d.u(0.5, 1) * std::sin(i * 3.14159 / 6)});
  return Path::poly(p);
}

void relics(Canvas& c, const Palette& k, Dice& d) {
  // A palace dome, upside down.
  Path dome;
  dome.move(-16, 0).cubic(-16, -16, -6, -22, 0, -22).cubic(6, -22, 16, -16, 16, 0).close();
  c.shaded(dome.mapped(20, 72, 1, -1, 20), k["relicLit"], k["relicStone"], k["relicShade"], 3);
  // A teapot lid spinning away.
  c.shaded(Path::ellipse(430, 60, 10, 4), k["relicLit"], k["relicTeal"], k["relicShade"], 1.5);
  c.fill(Path::ellipse(430, 56, 2.5, 2.5), k["relicGold"]);
  // A broken column drum.
  c.shaded(Path::rect(-14, -18, 28, 36).mapped(-70, 118, 1, 1, -35), k["relicLit"], k["relicStone"], k["relicShade"],
           2.5);
  c.fill(Path::rect(-16, -20, 32, 4).mapped(-70, 118, 1, 1, -35), k["relicGold"]);
  // A striped scrap of the big top.
  Path scrap = Path::poly({{0, 0}, {26, -6}, {30, 8}, {4, 14}});
  c.fill(scrap.mapped(372, 120, 1, 1, 15), k["relicRed"]);
  for (int i = 0; i < 3; ++i) c.fill(Path::rect(4 + i * 8, -4, 4, 18).mapped(372, 120, 1, 1, 15), k["clockFace"], 0.8);
  for (int i = 0; i < 30; ++i) {
    const double s = d.u(1, 3);
    c.fill(Path::rect(d.u(-108, 492), d.u(-10, 150), s, s), k["rockLit"], 0.5);
  }
}

}  // namespace

// What is left of a colossal statue of the hero, drifting past the end of time: the head, broken off at the neck,
// still smiling, and its stone halo in two pieces beside it.
void statueHead(Canvas& c, const Palette& k, double x, double y, double s, double deg) {
  auto P = [&](const Path& p) { return p.mapped(x, y, s, s, deg); };
  const Rgb lit = k["relicLit"], stone = k["relicStone"], shade = k["relicShade"];
  // The beard, broken off at the bottom in a jagged line.
  const Path beard = Path::poly(
      {{-16, 2}, {-18, 14}, {-14, 26}, {-9, 22}, {-5, 30}, {0, 24}, {5, 31}, {9, 23}, {14, 27}, {18, 14}, {16, 2}});
  c.shaded(P(beard), lit, stone, shade, 2);
  const Path skull = Path::ellipse(0, -6, 16, 17);
  c.shaded(P(skull), lit, stone, shade, 2.5);
  // The quiff, swept up and back.
  c.shaded(P(Path::ellipse(3, -21, 15, 8)), lit, stone, shade, 2);
  c.shaded(P(Path::ellipse(12, -25, 8, 5)), lit, stone, shade, 1.5);
  // A smug face: one eye shut, a wide nose, the moustache curled up, the beard in strands.
  const Rgb line = k["rockShade"];
  c.fill(P(Path::band({{-10, -6}, {-6, -8}, {-2, -6}}, 0.9, 0.9)), line);
  c.fill(P(Path::ellipse(6, -7, 2.6, 2.6)), line);
  c.fill(P(Path::ellipse(6.8, -7.8, 0.9, 0.9)), lit);
  c.fill(P(Path::band({{-14, -11}, {-8, -13}, {-3, -11}}, 0.8, 0.8)), line);
  c.fill(P(Path::band({{3, -12}, {8, -14}, {12, -12}}, 0.8, 0.8)), line);
  c.shaded(P(Path::ellipse(0, -1, 4.5, 3.8)), lit, stone, shade, 1);
  c.fill(P(Path::band({{-13, 2}, {-6, 4}, {0, 5}, {6, 4}, {13, 2}}, 1.8, 1.8)), line);
  c.fill(P(Path::band({{-6, 10}, {0, 12.5}, {6, 10}}, 1, 1)), line);
  for (double t : {-11.0, -5.0, 2.0, 8.0, 13.0})
    c.fill(P(Path::band({{t, 14}, {t + 1, 20}, {t * 0.8, 25}}, 0.6, 0.4)), shade);
  // A crack from crown to beard, glowing with the rift's light.
  c.fill(P(Path::band({{3, -23}, {-1, -14}, {2, -8}, {-3, 4}, {-1, 18}}, 0.9, 0.4)), k["crack"], 0.9);
  // The halo, snapped in two.
  c.save();
  c.fill(P(Path::band({{-26, -34}, {-16, -40}, {-2, -41}}, 1.8, 1.8)), k["relicGold"]);
  c.fill(P(Path::band({{8, -44}, {20, -42}, {28, -35}}, 1.8, 1.8)), k["relicGold"]);
  c.restore();
}

void drawKedorb(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 170, {{0, k["void0"]}, {0.4, k["void1"]}, {0.75, k["void2"]}, {1, k["void3"]}});
  stars(c, d, 160, -18, 160, k["star"]);
  nebula(c, d, k["nebulaA"], k["nebulaB"], 20, 20);
  nebula(c, d, k["nebulaC"], k["nebulaA"], 90, 14);
  // The last sun, burnt out, its corona still flickering.
  c.glow(-20, 24, 80, k["riftEdge"], 0.5);
  c.fill(Path::ellipse(-20, 24, 30, 30), k["riftEdge"]);
  c.fill(Path::ellipse(-18, 23, 28, 28), k["void0"]);
  rift(c, k, d, 196, 76);
  clockFace(c, k, 84, 44, 24, 0.8, 2.1, 4.4);
  clockFace(c, k, 340, 44, 18, 0.6, 0.4, 5.2);
  clockFace(c, k, 470, 100, 14, 0.9, 1.0, 3.0);
  relics(c, k, d);
  // Far shards, hazed into the void, then near ones.
  haze(c, 100, 172, k["haze"], 0.45);
  statueHead(c, k, 262, 124, 1.3, -16);
  for (auto [x, y, w, h] :
       Rows<4>{{-60, 104, 30, 22}, {120, 128, 16, 12}, {290, 96, 22, 18}, {440, 132, 34, 26}, {30, 140, 14, 10}}) {
    const Path s = shard(d, x, y, w, h);
    c.fill(s, k["rockShade"]);
    c.fill(s, k["rockLit"], 1, {0, -1.5});
    c.fill(s, k["rock"], 1, {0.6, 0.4});
    c.fill(Path::band({{x - w * 0.3, y + 2}, {x, y + h * 0.4}, {x + w * 0.1, y + h * 0.7}}, 0.6, 0.2), k["crack"], 0.8);
  }
  // The shelf they fight on: a slab of dark rock whose back edge crumbles into the void.
  std::vector<Pt> edge;
  for (double x = -112; x <= 496; x += 5) edge.push_back({x, 168 + d.u(-1.5, 1.5)});
  std::vector<Pt> lip = edge;
  for (auto it = edge.rbegin(); it != edge.rend(); ++it) lip.push_back({it->x, it->y + 8});
  c.fill(Path::poly(lip), k["rockLit"]);
  // Broken pillars and rubble along the back of the shelf.
  for (auto [x, h] : Rows<2>{{-96, 54}, {-40, 30}, {424, 40}, {478, 62}}) {
    c.shaded(Path::poly(
                 {{x - 9, 172}, {x - 8, 172 - h}, {x - 2, 168 - h}, {x + 3, 174 - h}, {x + 8, 170 - h}, {x + 9, 172}}),
             k["rockLit"], k["rock"], k["rockShade"], 3);
    for (double t = 172 - h + 8; t < 170; t += 9) c.fill(Path::rect(x - 9, t, 18, 1), k["rockShade"]);
  }
  for (double x = -110; x < 494; x += d.u(6, 16)) {
    const double w = d.u(3, 8), h = d.u(2, 6);
    c.shaded(Path::poly({{x - w, 173}, {x - w * 0.4, 173 - h}, {x + w * 0.5, 172 - h * 0.8}, {x + w, 173}}),
             k["rockLit"], k["rock"], k["rockShade"], 1);
  }
  FloorLook floor{172, 124, 44, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  floor.crack = 0.3;
  floor.zStep = 0.12;  // broad slabs of rock rather than paving
  floor.edgeMix = 0.2;
  flagstones(c, d, floor);
  for (int i = 0; i < 22; ++i) {
    double x = d.u(-100, 484), y = d.u(176, 258);
    std::vector<Pt> p = {{x, y}};
    for (int j = 0; j < 4; ++j) p.push_back({p.back().x + d.u(-9, 9), p.back().y + d.u(-2, 4)});
    c.fill(Path::band(p, 0.9, 0.3), k["crackGlow"], 0.7);
    c.fill(Path::band(p, 0.4, 0.1), k["crack"]);
  }
  c.fill(Path::rect(-110, 170, 604, 2), k["crack"], 0.8);
  c.vgrad(Path::rect(-110, 172, 604, 92), 172, 262,
          {{0, k["floorLit"], 0.3}, {0.35, k["floorLit"], 0.03}, {1, k["floorDark"], 0.6}});
  c.glow(196, 178, 160, k["riftGlow"], 0.35, 0.2);
  for (int i = 0; i < 50; ++i) c.fill(Path::rect(d.u(-108, 492), d.u(100, 250), 1, 1), k["mote"], d.u(0.4, 1));
}

}  // namespace bake::stages
