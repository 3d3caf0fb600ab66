// The hell of first places: a cavern of lava falls where trophies melt into the river, cracked mirrors hang in
// cages and every chain holds up somebody's medal. The breathing layer is the same cavern with its fires stoked.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// Plants one crag per random stride from x -130 until past the right edge, feet at base. At step
// 44 the strides run 30.8 to 57.2 and the half-widths 22 to 39.6, so neighbours can overlap, and
// the later, right-hand one covers the earlier.
void cliffs(Canvas& c, Dice& d, double base, double lo, double hi, Rgb body, Rgb lit, double step) {
  for (double x = -130; x < 520; x += d.u(step * 0.7, step * 1.3)) {
    const double h = d.u(lo, hi), w = d.u(step * 0.5, step * 0.9);
    Path p = Path::poly({{x - w, base},
                         {x - w * 0.6, base - h * 0.6},
                         {x - w * 0.2, base - h},
                         {x + w * 0.3, base - h * 0.9},
                         {x + w * 0.5, base - h * 0.5},
                         {x + w, base}});
    c.fill(p, body);
    c.fill(Path::poly({{x + w * 0.3, base - h * 0.9},
                       {x + w * 0.5, base - h * 0.5},
                       {x + w, base},
                       {x + w * 0.5, base},
                       {x + w * 0.25, base - h * 0.6}}),
           lit);
  }
}

// Lays three bands on one wavering spine, each narrower than the last, so the crust survives as a
// rim and the brightest of them runs down the middle.
void lavaFall(Canvas& c, const Palette& k, Dice& d, double x, double top, double bottom, double w) {
  c.glow(x, (top + bottom) / 2, w * 3, k["lavaGlow"], k.number("glow", 0.45));
  std::vector<Pt> spine;
  // Points come every 6 units, so the last can stop short of bottom: from 40 to 150 it lands on
  // 148. The pool ellipse reaches 3 above bottom and covers that gap.
  for (double y = top; y <= bottom; y += 6) spine.push_back({x + 1.5 * std::sin(y / 9), y});
  c.fill(Path::band(spine, w * 0.35, w * 0.6), k["lavaCrust"]);
  c.fill(Path::band(spine, w * 0.3, w * 0.5), k["lava"]);
  c.fill(Path::band(spine, w * 0.12, w * 0.25), k["lavaLit"]);
  for (int i = 0; i < 6; ++i) {
    const double sx = x + d.u(-w * 0.3, w * 0.3);
    // A streak starts at most 20 below top and is at most bottom - top - 20 long, so it cannot run
    // past the foot. The fall must be over 30 tall to keep that range in order.
    c.fill(Path::rect(sx, top + d.u(0, 20), 1, d.u(10, bottom - top - 20)), k["lavaCore"], 0.6);
  }
  c.fill(Path::ellipse(x, bottom, w * 0.9, 3), k["lavaCore"]);
  for (int i = 0; i < 5; ++i) c.fill(Path::ellipse(x + d.u(-w, w), bottom - d.u(2, 8), 1.2, 1.2), k["lavaLit"]);
}

// The colossal trophy at the back of the cavern, slumping as it melts into the river.
void colossus(Canvas& c, const Palette& k, double x, double base) {
  c.glow(x, base - 50, 110, k["lavaGlow"], k.number("glow", 0.45) * 0.8);
  Path cup;
  cup.move(-30, -96)
      .line(30, -96)
      .quad(32, -56, 8, -46)
      .line(6, -30)
      .quad(18, -24, 20, -14)
      .line(-22, -14)
      .quad(-18, -24, -6, -30);
  cup.line(-8, -46).quad(-32, -56, -30, -96).close();
  Path handles = Path::band({{-28, -88}, {-44, -84}, {-40, -64}, {-22, -58}}, 3, 3);
  handles.add(Path::band({{28, -88}, {42, -80}, {36, -62}, {20, -58}}, 3, 3));
  // Handles go down first so that the cup hides their inner ends. Both lean 6 degrees while the
  // plinth stays level, which gives the slump.
  c.shaded(handles.mapped(x, base, 1, 1, 6), k["goldLit"], k["gold"], k["goldShade"], 2);
  c.shaded(cup.mapped(x, base, 1, 1, 6), k["goldLit"], k["gold"], k["goldShade"], 5);
  c.fill(Path::ellipse(0, -96, 30, 5).mapped(x, base, 1, 1, 6), k["goldDeep"]);
  c.shaded(Path::rect(-26, -14, 52, 14).mapped(x, base), k["rockLit"], k["rock"], k["rockShade"], 2);
  for (auto [dx, len] : Rows<2>{{-22, 30}, {-12, 46}, {2, 24}, {14, 40}, {24, 20}}) {
    // t is the drip's place across the rim, from 0 at the left to 1 at the right; it shifts and
    // lowers the drip to suit the lean, though the drip itself hangs plumb. For dx 24, t is 0.9,
    // the shift is 4 and the gold runs from base - 88.4 to base - 72.
    const double t = (dx + 30) / 60;
    c.fill(Path::band({{x + dx + 10 * t - 5, base - 92 + 4 * t}, {x + dx + 10 * t - 5, base - 92 + len}}, 2.2, 1.4),
           k["gold"]);
    c.fill(Path::ellipse(x + dx + 10 * t - 5, base - 92 + len, 2, 2.4), k["goldLit"]);
  }
}

// Links are 4.8 tall and 4 apart, so they overlap into an unbroken line. y1 is exclusive: from -18
// to 40 the last link is centred on 38. Nothing is drawn when y0 is not less than y1.
void chain(Canvas& c, const Palette& k, double x, double y0, double y1) {
  for (double y = y0; y < y1; y += 4) {
    c.fill(Path::ellipse(x, y, 1.6, 2.4), k["chain"]);
    c.fill(Path::ellipse(x + 0.4, y - 0.6, 0.7, 1.2), k["chainLit"]);
  }
}

// The mirror is painted first, then its highlight and crack, and the bars last, so the glass reads
// as lying inside the cage.
void cage(Canvas& c, const Palette& k, double x, double top) {
  chain(c, k, x, -18, top);
  Path dome;
  dome.move(x - 12, top + 30)
      .line(x - 12, top + 10)
      .quad(x - 12, top, x, top)
      .quad(x + 12, top, x + 12, top + 10)
      .line(x + 12, top + 30)
      .close();
  c.fill(Path::rect(x - 10, top + 8, 20, 22), k["mirror"]);
  c.fill(Path::poly({{x - 8, top + 10}, {x - 2, top + 10}, {x - 8, top + 22}}), k["mirrorLit"], 0.7);
  c.fill(Path::band({{x - 4, top + 12}, {x + 1, top + 18}, {x - 2, top + 24}, {x + 5, top + 28}}, 0.4, 0.4),
         k["rockShade"]);
  for (double t = -12; t <= 12; t += 4) c.fill(Path::rect(x + t - 0.6, top + 4, 1.2, 26), k["cage"]);
  c.fill(Path::rect(x - 13, top + 29, 26, 2.5), k["cageLit"]);
  c.fill(Path::rect(x - 12, top + 6, 24, 1.5), k["cageLit"]);
}

// A heap of melting trophies, the nearest one dripping gold onto the floor.
void trophies(Canvas& c, const Palette& k, Dice& d, double x, double base, double flip) {
  // i * 9 - 26 spreads the cups from -26 to 28 around x, and i % 3 lifts them 0, 7 or 14 into
  // tiers. flip reverses the spread only; the cups keep their shape.
  for (int i = 0; i < 7; ++i) {
    const double tx = x + flip * (i * 9 - 26) + d.u(-2, 2), ty = base - (i % 3) * 7 - d.u(0, 3), s = d.u(1.2, 1.7);
    Path cup;
    cup.move(-5, -14)
        .line(5, -14)
        .quad(5, -6, 1, -5)
        .line(1, -2)
        .line(4, 0)
        .line(-4, 0)
        .line(-1, -2)
        .line(-1, -5)
        .quad(-5, -6, -5, -14)
        .close();
    c.shaded(cup.mapped(tx, ty, s, s * d.u(0.7, 1), d.u(-25, 25)), k["goldLit"], k["gold"], k["goldShade"], 1.5);
  }
  for (int i = 0; i < 4; ++i) {
    const double dx = x + d.u(-18, 18);
    c.fill(Path::band({{dx, base - 4}, {dx, base + d.u(2, 6)}}, 1, 1.3), k["gold"]);
  }
  c.fill(Path::ellipse(x, base + 2, 26, 3), k["goldShade"]);
  c.fill(Path::ellipse(x - 4, base + 1.5, 14, 1.5), k["goldLit"]);
}

}  // namespace

// A winners' podium going down in the lava river, tilted, its number still polished.
void sinkingPodium(Canvas& c, const Palette& k, double x, double y, double deg, int place) {
  const double w = place == 1 ? 22 : 18, h = place == 1 ? 20 : 14;
  c.shaded(Path::rect(-w / 2, -h, w, h + 6).mapped(x, y, 1, 1, deg), k["rockLit"], k["rock"], k["rockShade"], 2);
  c.fill(Path::rect(-w / 2, -h, w, 2).mapped(x, y, 1, 1, deg), k["goldLit"]);
  // The number, drawn as strokes: 1, 2 or 3.
  auto bar = [&](double bx, double by, double bw, double bh) {
    c.fill(Path::rect(bx, by, bw, bh).mapped(x, y, 1, 1, deg), k["gold"]);
  };
  const double t = -h + 4;
  if (place == 1) {
    bar(-1, t, 2.5, 10), bar(-3, t + 1, 2, 2), bar(-3, t + 9, 7, 1.5);
  } else {
    // These strokes are common to 2 and 3; the lower upright alone tells them apart, on the left
    // for 2 and on the right for 3. Another place would show just the shared strokes.
    bar(-3, t, 6, 1.5), bar(2, t, 1.5, 4), bar(-3, t + 3.5, 6, 1.5), bar(-3, t + 7, 6, 1.5);
    if (place == 2) bar(-3, t + 3.5, 1.5, 4);
    if (place == 3) bar(2, t + 3.5, 1.5, 4);
  }
  // Lava closing over its foot.
  c.fill(Path::ellipse(x, y + 1, w * 0.8, 2.6), k["lavaLit"]);
  c.fill(Path::ellipse(x, y + 1, w * 0.5, 1.4), k["lavaCore"]);
}

// Paints from back to front, so the order of the calls is the depth. The helpers share one d, and
// adding, removing or moving a random draw shifts the random details that come after it.
void drawInferno(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 170, {{0, k["sky0"]}, {0.35, k["sky1"]}, {0.75, k["sky2"]}, {1, k["sky3"]}});
  for (int i = 0; i < 14; ++i) {
    const double x = d.u(-110, 494), y = d.u(-10, 70), w = d.u(40, 90);
    cloud(c, d, x, y, w, k["smoke"], k["smokeLit"], y + 40);
  }
  // The cavern's ceiling: stalactites all along the top edge.
  for (double x = -112; x < 496; x += d.u(8, 18)) {
    const double h = d.u(8, 30), w = d.u(5, 10);
    c.fill(Path::poly({{x - w, -18}, {x + w, -18}, {x + d.u(-1, 1), -18 + h}}), k["cliff"]);
    c.fill(Path::poly({{x + w * 0.2, -18}, {x + w, -18}, {x, -18 + h}}), k["cliffLit"], 0.6);
  }
  cliffs(c, d, 150, 60, 120, k["cliffFar"], k["cliffFarLit"], 44);
  lavaFall(c, k, d, 60, 40, 150, 10);
  lavaFall(c, k, d, 320, 30, 150, 14);
  lavaFall(c, k, d, 450, 60, 150, 8);
  haze(c, 60, 160, k["haze"], 0.45);
  colossus(c, k, 196, 156);
  // These low cliffs stand in front of the colossus. The river then covers y 150 to 170, hiding
  // their feet at 162, the lower half of the falls' pools and the bottom 6 units of the colossus's
  // plinth.
  cliffs(c, d, 162, 10, 36, k["cliff"], k["cliffLit"], 30);
  // The lava river behind the fighting ledge.
  c.vgrad(Path::rect(-110, 150, 604, 20), 150, 170, {{0, k["lavaLit"]}, {1, k["lava"]}});
  for (int i = 0; i < 80; ++i) {
    const double x = d.u(-110, 494), y = d.u(151, 168);
    c.fill(Path::ellipse(x, y, d.u(3, 10), d.u(0.8, 1.6)), d.chance(0.5) ? k["lavaCrust"] : k["lavaCore"], 0.8);
  }
  c.glow(viewCentre, 160, 300, k["lavaGlow"], k.number("glow", 0.45), 0.15);
  sinkingPodium(c, k, 8, 162, -14, 2);
  sinkingPodium(c, k, 30, 160, 9, 1);
  sinkingPodium(c, k, 372, 163, 16, 3);
  cage(c, k, 120, 40);
  cage(c, k, 262, 24);
  // More medals on their chains, each somebody's pride.
  for (auto [x, y1] : Rows<2>{{40, 40}, {176, 20}, {350, 34}}) {
    chain(c, k, x, -18, y1);
    c.fill(Path::poly({{x - 3, y1 - 2}, {x + 3, y1 - 2}, {x + 1, y1 + 3}, {x - 1, y1 + 3}}), k["lavaCrust"]);
    c.shaded(Path::ellipse(x, y1 + 7, 5, 5), k["goldLit"], k["gold"], k["goldShade"], 1.2);
    c.fill(Path::ellipse(x, y1 + 7, 2.4, 2.4), k["goldDeep"]);
  }
  chain(c, k, -30, -18, 60);
  chain(c, k, 420, -18, 80);
  c.fill(Path::ellipse(-30, 66, 6, 6), k["gold"]);
  c.fill(Path::ellipse(420, 86, 6, 6), k["gold"]);
  // The ledge: rock slabs cracked by the heat.
  std::vector<Pt> lip;
  for (double x = -112; x <= 496; x += 4) lip.push_back({x, 170 + d.u(-1.5, 1)});
  // The strip closes at 176, just below 174 where the floor's shading starts, so no gap opens
  // between ledge and floor.
  lip.push_back({496, 176});
  lip.push_back({-112, 176});
  c.fill(Path::poly(lip), k["rockLit"]);
  FloorLook floor{174, 124, 38, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  floor.crack = 0.35;
  floor.zStep = 0.12;  // broad slabs of rock rather than paving
  floor.edgeMix = 0.25;
  flagstones(c, d, floor);
  for (int i = 0; i < 26; ++i) {
    std::vector<Pt> p = {{d.u(-100, 484), d.u(178, 258)}};
    for (int j = 0; j < 4; ++j) p.push_back({p.back().x + d.u(-8, 8), p.back().y + d.u(-1, 3)});
    c.fill(Path::band(p, 0.7, 0.2), k["crack"], 0.8);
  }
  c.vgrad(Path::rect(-110, 174, 604, 90), 174, 262,
          {{0, k["floorLit"], 0.4}, {0.35, k["floorLit"], 0.05}, {1, k["floorDark"], 0.6}});
  // The heaps mirror each other about x 192, the middle of the -110 to 494 span. They follow the
  // floor's shading, so it does not dim their gold.
  trophies(c, k, d, -56, 188, 1);
  trophies(c, k, d, 440, 188, -1);
  // Keep this loop last: its count comes from the palette, so two palettes may use up different
  // numbers of draws, and here there is nothing after it to be shifted.
  for (int i = 0; i < int(k.number("embers", 60)); ++i)
    c.fill(Path::rect(d.u(-108, 492), d.u(-10, 250), 1, 1), k["ember"], d.u(0.4, 1));
}

}  // namespace bake::stages
