// The tea terraces at dawn: misty peaks, green terraces stepping down the hill, the hermit's tea house, a kettle
// on the boil and a teapot as big as a cart, for a man who has waited his whole life for the water.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <algorithm>
#include <cmath>

namespace bake::stages {

namespace {

// Each peak is a bell-shaped outline with its summit at base - h and its feet 30 below `base`, so
// the bottoms stay under whatever is painted next. With base 118 and heights 40 to 78, the summits
// fall between rows 78 and 40.
void peaks(Canvas& c, Dice& d, double base, double lo, double hi, Rgb body, Rgb lit) {
  // The loop step is itself a dice throw, so the spacing is uneven and the number of peaks follows
  // from the throws; peaks further right overlap those on their left.
  for (double x = -140; x < 520; x += d.u(40, 75)) {
    const double h = d.u(lo, hi), w = h * d.u(0.5, 0.95);
    Path p;
    p.move(x - w, base + 30).cubic(x - w * 0.6, base - h * 0.4, x - w * 0.25, base - h, x, base - h);
    p.cubic(x + w * 0.25, base - h, x + w * 0.6, base - h * 0.4, x + w, base + 30).close();
    c.fill(p, body);
    // The lit flank retraces the outline's right-hand curve exactly, then returns to the summit
    // along a steeper inner curve. Change one right-hand curve and the other must follow, or the
    // light will spill past the mountain.
    Path flank;
    flank.move(x, base - h).cubic(x + w * 0.25, base - h, x + w * 0.6, base - h * 0.4, x + w, base + 30);
    flank.line(x + w * 0.35, base + 30)
        .cubic(x + w * 0.3, base - h * 0.3, x + w * 0.15, base - h * 0.8, x, base - h)
        .close();
    c.fill(flank, lit);
  }
}

// Two hills that the terraces wrap around, so that the rows read as contours rather than stripes.
double hill(double x, double fade) {
  // The sum of two bell curves, 30 high at x = 20 and 20 high at x = 430, is a rise that `terrace`
  // subtracts from its row. At x = 140 with fade 1 the first has dropped to 30/e, about 11, and
  // the second adds almost nothing.
  return (30 * std::exp(-std::pow((x - 20) / 120, 2)) + 20 * std::exp(-std::pow((x - 430) / 90, 2))) * fade;
}

// One terrace: tea bushes in a row along a contour, the earth wall of the next step below them.
void terrace(Canvas& c, Dice& d, double y, double fade, double depth, Rgb body, Rgb lit, Rgb earth) {
  // Wall, streaks and bushes all take their height from this one contour, which keeps them
  // together. The ripple's phase includes y, so neighbouring rows do not wave in step.
  auto edge = [&](double x) { return y - hill(x, fade) + 1.2 * std::sin(x / 23 + y); };
  std::vector<Pt> wall;
  // The wall starts a little above the contour, behind the bushes, and runs down to y + 70. That
  // is far deeper than the 7.5 between rows, so no background shows through; the next row paints
  // over the surplus.
  for (double x = -112; x <= 496; x += 3) wall.push_back({x, edge(x) - depth * 0.4});
  wall.push_back({496, y + 70});
  wall.push_back({-112, y + 70});
  c.fill(Path::poly(wall), earth);
  for (double x = -112; x <= 496; x += 4)
    c.fill(Path::rect(x, edge(x) + 1, 1, d.u(1, depth * 0.5)), mix(earth, body, 0.4), 0.6);
  // Bushes must overlap to read as a hedge. At the smallest depth, 4, a bush is at least 2 * 1.4 *
  // 0.42 * 4 = 4.7 wide, while the step is at most 4.5.
  for (double x = -114; x <= 498; x += d.u(3, 4.5)) {
    const double r = depth * d.u(0.42, 0.55), yy = edge(x) - depth * 0.5;
    c.fill(Path::ellipse(x, yy, r * 1.4, r), mix(body, earth, 0.35), 1, {0.5, 1});
    c.fill(Path::ellipse(x, yy, r * 1.4, r), body);
    c.fill(Path::ellipse(x + r * 0.35, yy - r * 0.4, r * 0.8, r * 0.45), lit);
  }
}

// Here y is the deck's level: the stilts go 26 below it and the walls 24 above. The caller paints
// this between two terraces, so that the later rows hide the stilts' feet.
void teaHouse(Canvas& c, const Palette& k, double x, double y) {
  for (double t : {-22, -8, 8, 22}) c.fill(Path::rect(x + t - 1, y, 2.4, 26), k["woodDark"]);
  c.fill(Path::rect(x - 28, y - 2, 56, 4), k["wood"]);
  c.fill(Path::rect(x - 28, y - 2, 56, 1), k["woodLit"]);
  c.fill(Path::rect(x - 22, y - 24, 44, 22), k["wood"]);
  c.fill(Path::rect(x + 18, y - 24, 4, 22), k["woodLit"]);
  // Each dark frame is half a unit larger than its paper on every side. The last frame ends at x +
  // 16.5, short of the lit corner strip that begins at x + 18.
  for (double t : {-16, -4, 8}) {
    c.fill(Path::rect(x + t - 0.5, y - 20, 9, 14), k["woodDark"]);
    c.fill(Path::rect(x + t, y - 19.5, 8, 13), k["paper"]);
    c.fill({Path::rect(x + t + 3.6, y - 19.5, 0.8, 13), Path::rect(x + t, y - 13.5, 8, 0.8)}, k["paperDim"]);
  }
  // `ry` is the eave line, `w` the half width and `h` the rise to a flat ridge. The tips reach 6
  // beyond `w` and sit 2 below the eave line.
  auto roof = [&](double ry, double w, double h) {
    Path p;
    p.move(x - w - 6, ry + 2)
        .quad(x - w, ry, x - w * 0.7, ry - h * 0.4)
        .line(x - w * 0.3, ry - h)
        .line(x + w * 0.3, ry - h);
    p.line(x + w * 0.7, ry - h * 0.4).quad(x + w, ry, x + w + 6, ry + 2).close();
    c.fill(p, k["roof"]);
    c.fill(p, k["roofLit"], 1, {0, -0.01});
    // The same outline moved 1.6 down covers the lit one except for a thin rim along the upper
    // slopes, so this fill has to come after it.
    c.fill(p.mapped(0, 1.6), k["roof"]);
    c.fill(Path::rect(x - w - 5, ry + 1, 2 * w + 10, 1), k["roofEdge"]);
  };
  roof(y - 24, 30, 12);
  c.fill(Path::rect(x - 12, y - 40, 24, 6), k["wood"]);
  roof(y - 36, 18, 10);
  // The spike stands on the upper ridge: eave line y - 36 less a rise of 10 gives y - 46, where
  // this strip ends.
  c.fill(Path::rect(x - 0.6, y - 52, 1.2, 6), k["roofEdge"]);
}

// The foot of the post is at (x, y) and the lantern hangs from the arm at x + 9, always to the
// right. The glow goes down before the lantern so that it does not wash over the paper, and the
// two caps come last to close its ends.
void lanternPost(Canvas& c, const Palette& k, double x, double y) {
  c.fill(Path::rect(x - 1.5, y - 46, 3, 46), k["woodDark"]);
  c.fill(Path::rect(x - 0.5, y - 46, 1, 46), k["wood"]);
  c.fill(Path::rect(x - 1.5, y - 46, 12, 2), k["woodDark"]);
  c.glow(x + 9, y - 34, 20, k["lanternGlow"], 0.5);
  c.fill(Path::rect(x + 8.6, y - 44, 0.8, 4), k["woodDark"]);
  c.shaded(Path::ellipse(x + 9, y - 34, 5, 6.5), k["lanternLit"], k["lantern"], k["ember"], 2);
  c.fill({Path::rect(x + 6, y - 41, 6, 1.5), Path::rect(x + 6, y - 28.5, 6, 1.5)}, k["woodDark"]);
}

void teapot(Canvas& c, const Palette& k, double x, double y) {
  Path body;
  body.move(x - 24, y)
      .cubic(x - 34, y - 12, x - 28, y - 36, x, y - 38)
      .cubic(x + 28, y - 36, x + 34, y - 12, x + 24, y)
      .close();
  // Spout and handle both start inside the body's outline, and the body is painted after them to
  // cover their roots.
  Path spout = Path::band({{x + 22, y - 16}, {x + 34, y - 22}, {x + 40, y - 34}}, 5, 2.2);
  Path handle = Path::band({{x - 24, y - 28}, {x - 38, y - 26}, {x - 38, y - 12}, {x - 26, y - 8}}, 2.4, 2.4);
  c.fill(Path::ellipse(x, y + 1, 34, 3.5), k["floorDark"], 0.45);
  c.shaded(handle, k["potLit"], k["pot"], k["potShade"], 1.5);
  c.shaded(spout, k["potLit"], k["pot"], k["potShade"], 2);
  c.shaded(body, k["potLit"], k["pot"], k["potShade"], 6);
  c.fill(Path::rect(x - 27, y - 21, 54, 2), k["potGilt"]);
  c.shaded(Path::ellipse(x, y - 38, 14, 3.5), k["potLit"], k["pot"], k["potShade"], 1);
  c.shaded(Path::ellipse(x, y - 43, 4, 4), k["potGilt"], k["potGilt"], k["potShade"], 1);
  // Three puffs climb away from the spout, each larger and fainter: radii 3, 4 and 5 at strengths
  // 0.35, 0.27 and 0.19.
  for (int i = 0; i < 3; ++i)
    c.fill(Path::ellipse(x + 42 + i * 2, y - 40 - i * 7, 3 + i, 2.5 + i * 0.8), k["steam"], 0.35 - i * 0.08);
}

// The stalk is built upward from row 240 in upright segments 22 apart, and `lean` is the sideways
// shift per unit of height. A lean of 0.04 moves each segment 0.88, and the thirteenth and last
// stands 10.56 from the root.
void bamboo(Canvas& c, const Palette& k, Dice& d, double x, double lean) {
  for (double y = 240; y > -30; y -= 22) {
    const double xx = x + (240 - y) * lean;
    c.fill(Path::rect(xx - 3, y - 21, 6, 21), k["bamboo"]);
    c.fill(Path::rect(xx + 1, y - 21, 1.5, 21), k["bambooLit"]);
    c.fill(Path::rect(xx - 3, y - 21, 1.5, 21), k["bambooDark"]);
    c.fill(Path::rect(xx - 3.5, y - 1.5, 7, 2), k["bambooDark"]);
    // The side is thrown only when the segment has leaves, so the number of throws varies from
    // stalk to stalk. Since the dice are shared, changing a stalk also changes the details painted
    // after it.
    if (d.chance(0.5)) {
      const double sg = d.chance(0.5) ? 1 : -1;
      for (int i = 0; i < 3; ++i) {
        Path leaf;
        // A blade is drawn from its joint at the origin to a tip 18 away and back, so that a scale
        // of -1 flips it to the other side. The tips droop with `i`, at heights -1, 3 and 7.
        leaf.move(0, 0).quad(8, -4 + i * 3, 18, -1 + i * 4).quad(8, 2 + i * 2, 0, 0).close();
        c.fill(leaf.mapped(xx, y - 2, sg, 1), i == 1 ? k["leafLit"] : k["leaf"]);
      }
    }
  }
}

void blossomBranch(Canvas& c, const Palette& k, Dice& d, Pt root, double sx) {
  // Everything on the branch is placed through this helper, with x counted away from the root;
  // `sx` of -1 mirrors the whole branch for the right-hand edge.
  auto at = [&](double x, double y) { return Pt{root.x + x * sx, root.y + y}; };
  c.fill(Path::band({at(0, 0), at(30, 8), at(62, 6), at(96, 16)}, 4, 1), k["branch"]);
  c.fill(Path::band({at(34, 8), at(48, 24), at(58, 30)}, 2, 0.8), k["branch"]);
  c.fill(Path::band({at(62, 6), at(74, -4), at(88, -6)}, 2, 0.8), k["branch"]);
  for (int i = 0; i < 46; ++i) {
    // One throw sets both the distance along the limb and the drop, so the blossoms follow the
    // limb's slope. At t = 0.5 the centre is (53, 10) before the scatter is added.
    const double t = d.u();
    const Pt p = at(10 + t * 86 + d.u(-6, 6), 6 + t * 8 + d.u(-8, 10));
    const double r = d.u(1.6, 2.8);
    c.fill(Path::ellipse(p.x, p.y, r, r), k["blossomShade"]);
    c.fill(Path::ellipse(p.x + 0.4, p.y - 0.5, r * 0.75, r * 0.75), k["blossom"]);
    if (d.chance(0.4)) c.fill(Path::rect(p.x, p.y - 1, 1, 1), k["blossomLit"]);
  }
}

// A tea picker bent over the rows, a basket on the back and a wide straw hat; `s` the size, facing `dir`.
void picker(Canvas& c, const Palette& k, double x, double y, double s, double dir, double hazeT) {
  // Every colour passes through `H`, which pulls it toward the mist, and every shape through `P`,
  // which scales it about the feet at (0, 0) and mirrors it. With size 0.66 and dir -1, the hat's
  // tip at (14, -20) lands at x - 9.24, y - 13.2.
  auto H = [&](Rgb col) { return mix(col, k["mist"], hazeT); };
  auto P = [&](const Path& p) { return p.mapped(x, y, s * dir, s); };
  Path back;
  back.move(-6, 0).cubic(-7, -10, -2, -16, 5, -15).cubic(9, -14, 8, -6, 6, 0).close();
  c.fill(P(back), H(k["roof"]));
  c.fill(P(Path::rect(-5, -8, 11, 2)), H(k["lantern"]));
  c.fill(P(Path::rect(-9, -18, 8, 10)), H(k["woodDark"]));
  c.fill(P(Path::rect(-8, -17, 6, 2)), H(k["woodLit"]));
  c.fill(P(Path::band({{5, -10}, {10, -4}, {12, 0}}, 1.6, 1.2)), H(k["earthDark"]));
  c.fill(P(Path::ellipse(8, -17, 4, 3.6)), H(k["potLit"]));
  c.fill(P(Path::ellipse(7.5, -20, 8, 2)), H(k["paper"]));
  c.fill(P(Path::poly({{1, -20}, {7.5, -25}, {14, -20}})), H(k["paper"]));
}

// The slowest creature in the courtyard, crossing the wall since morning, its trail drying behind it.
void snail(Canvas& c, const Palette& k, double x, double y) {
  // The trail lies to the left because the head points right; y is the top of the wall. The shell
  // is painted after the body, which it partly covers.
  c.fill(Path::rect(x - 26, y + 0.5, 22, 0.8), k["mossLit"], 0.5);
  Path body;
  body.move(x - 6, y + 1).line(x + 8, y + 1).quad(x + 10, y - 1, x + 9, y - 3).line(x + 5, y - 2).close();
  c.fill(body, k["earth"]);
  c.fill(Path::rect(x + 7.5, y - 7, 0.8, 4), k["earth"]);
  c.fill(Path::rect(x + 9, y - 6.5, 0.8, 3.5), k["earth"]);
  c.shaded(Path::ellipse(x, y - 4, 5.5, 5), k["potLit"], k["pot"], k["potShade"], 1.5);
  c.fill(Path::ellipse(x, y - 4, 2.6, 2.4), k["potShade"]);
  c.fill(Path::ellipse(x + 0.5, y - 4.5, 1.2, 1.1), k["potGilt"]);
}

// Paper lanterns on a cord between two points, sagging in the middle.
void lanternString(Canvas& c, const Palette& k, Pt a, Pt b, double sag, int n) {
  std::vector<Pt> cord;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    // The sag term 4t(1 - t) is 0 at both ends and 1 in the middle. From (-86, 30) to (120, 4)
    // with sag 22, the lowest stretch passes through (17, 39).
    cord.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)});
  }
  c.fill(Path::band(cord, 0.4, 0.4), k["woodDark"]);
  // Both ends are skipped, so `n` counts the gaps and n - 1 lanterns hang: 9 gives eight. Their
  // position repeats the cord's formula and must change with it, or they will float off the cord.
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n;
    const Pt p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)};
    c.glow(p.x, p.y + 5, 10, k["lanternGlow"], 0.35);
    c.fill(Path::rect(p.x - 0.4, p.y, 0.8, 2), k["woodDark"]);
    c.shaded(Path::ellipse(p.x, p.y + 5, 3, 3.6), k["lanternLit"], k["lantern"], k["roofEdge"], 1);
    c.fill(Path::rect(p.x - 2, p.y + 1.5, 4, 0.8), k["woodDark"]);
    c.fill(Path::rect(p.x - 2, p.y + 8, 4, 0.8), k["woodDark"]);
  }
}

}  // namespace

// The scene is painted from back to front, so the order of the calls decides what hides what. All
// the random details draw on the one `d`: a throw added or removed early on reshuffles everything
// after it.
void drawTarvil(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 140,
      {{0, k["sky0"]}, {0.3, k["sky1"]}, {0.55, k["sky2"]}, {0.75, k["sky3"]}, {0.9, k["sky4"]}, {1, k["sky5"]}});
  stars(c, d, 30, -18, 20, k["star"]);
  c.glow(120, 84, 150, k["sunGlow"], 0.8);
  c.fill(Path::ellipse(120, 84, 20, 20), k["sun"]);
  for (auto [x, y, w] : Rows<3>{{-40, 30, 100}, {170, 20, 130}, {380, 40, 110}, {260, 70, 90}, {20, 78, 70}})
    cloud(c, d, x, y, w, k["cloud"], k["cloudLit"], y + 40);
  peaks(c, d, 118, 40, 78, k["peakFar"], k["peakFarLit"]);
  // This haze veils the far range only, because the near range is painted after it; that is what
  // separates the two in depth.
  haze(c, 70, 130, k["mist"], 0.55);
  peaks(c, d, 128, 22, 46, k["peakNear"], k["peakNearLit"]);
  haze(c, 100, 140, k["mist"], 0.6);
  const char* names[] = {"terrace0", "terrace1", "terrace2", "terrace3"};
  // Seven rows, from y = 122 to 167, grow deeper (4 to 9.4) and flatter (fade 1 to 0.25) and lose
  // the mist in their earth as they come nearer. Halving `i` gives two rows to each palette name
  // and the last row to "terrace3"; `min` keeps the index in the array if rows are added.
  for (int i = 0; i < 7; ++i) {
    const std::string n = names[std::min(3, i / 2)];
    const double y = 122 + i * 7.5;
    terrace(c, d, y, 1 - i / 8.0, 4 + i * 0.9, k[n], k[n + "Lit"], mix(k["earth"], k["mist"], 0.5 - i * 0.07));
    if (i == 2) teaHouse(c, k, 310, y - 9);
    // A thin veil after each row but the last also falls on the rows behind it, so the distant
    // ones gather more mist.
    if (i < 6) haze(c, y - 30, y + 10, k["mist"], 0.12);
  }
  // Pickers at work along the rows, smaller and paler the further up they stand.
  for (auto [row, x, size, dir, hz] : Rows<5>{{1, 40, 0.6, 1, 0.4},
                                              {2, 214, 0.66, -1, 0.34},
                                              {3, -60, 0.72, 1, 0.28},
                                              {4, 150, 0.8, 1, 0.2},
                                              {5, 430, 0.86, -1, 0.14}})
    picker(c, k, x, 122 + row * 7.5 + 5, size, dir, hz);
  // Low stone wall with moss along the top, behind the courtyard.
  c.fill(Path::rect(-110, 164, 604, 14), k["wallShade"]);
  // Two courses of stones share each step, the lower one shifted 4 to the right so that the joints
  // do not line up. The dark strip painted beforehand shows through as mortar.
  for (double x = -110; x < 494; x += d.u(9, 14)) {
    const double w = d.u(8, 13);
    c.shaded(Path::rect(x, 165 + d.u(0, 1), w - 1, 6), k["wallLit"], k["wall"], k["wallShade"], 1.2);
    c.shaded(Path::rect(x + 4, 171.5, w - 1, 5.5), k["wallLit"], k["wall"], k["wallShade"], 1.2);
  }
  // Moss straddles the wall's top edge at row 164 and breaks up its straight line; the snail is
  // painted afterwards so that it sits on top.
  for (double x = -110; x < 494; x += d.u(3, 7)) {
    c.fill(Path::ellipse(x, 164.5, d.u(3, 6), d.u(1.5, 2.5)), k["moss"]);
    c.fill(Path::ellipse(x + 1, 163.8, d.u(1.5, 3), 1), k["mossLit"]);
  }
  snail(c, k, 196, 164);
  FloorLook floor{178, 120, 30, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  floor.crack = 0.15;
  flagstones(c, d, floor);
  // The light fades over the finished flagstones from the back edge to about row 207 (178 + 0.35 *
  // 84), then turns to shade toward the front.
  c.vgrad(Path::rect(-110, 178, 604, 86), 178, 262,
          {{0, k["floorLit"], 0.5}, {0.35, k["floorLit"], 0.08}, {1, k["floorDark"], 0.5}});
  for (int i = 0; i < 60; ++i) {
    const double x = d.u(-108, 492), y = d.u(180, 260);
    c.fill(Path::ellipse(x, y, d.u(2, 5), 1), k["moss"], 0.5);
  }
  c.glow(96, 190, 170, k["sunGlow"], 0.35, 0.2);
  teapot(c, k, 4, 186);
  lanternPost(c, k, 120, 182);
  lanternPost(c, k, 262, 182);
  // Kettle on a little fire, far right.
  c.glow(400, 176, 26, k["fire"], 0.5);
  c.fill(Path::band({{386, 184}, {400, 150}, {414, 184}}, 1.2, 1.2), k["woodDark"]);
  c.shaded(Path::ellipse(400, 168, 9, 7), k["potLit"], k["potShade"], k["floorDark"], 2);
  c.fill(Path::ellipse(400, 182, 8, 3), k["ember"]);
  // The flames come after the kettle on purpose: their tips reach row 170 and lick over its
  // bottom, which is at row 175.
  c.fill(Path::poly({{394, 182}, {398, 172}, {400, 178}, {403, 170}, {406, 182}}), k["fire"]);
  c.fill(Path::poly({{398, 182}, {400, 176}, {402, 182}}), k["fireCore"]);
  // The two left stalks lean toward each other and all but meet at the top, at x = -85.4 and
  // -85.3.
  bamboo(c, k, d, -96, 0.04);
  bamboo(c, k, d, -80, -0.02);
  bamboo(c, k, d, 476, -0.04);
  lanternString(c, k, {-86, 30}, {120, 4}, 22, 9);
  lanternString(c, k, {262, 4}, {480, 30}, 22, 9);
  blossomBranch(c, k, d, {-110, -6}, 1);
  blossomBranch(c, k, d, {494, 2}, -1);
  // Loose petals are painted last so that they drift in front of everything.
  for (int i = 0; i < 40; ++i) {
    const double x = d.u(-108, 492), y = d.u(0, 240);
    c.fill(Path::rect(x, y, 2, 1), k["blossom"], 0.8);
  }
}

}  // namespace bake::stages
