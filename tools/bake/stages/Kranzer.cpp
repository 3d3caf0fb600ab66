// The parade square at dusk: a domed palace, the town's roofs, a packed crowd behind the rails, the general in
// bronze on his plinth and two cannons that have never been fired.
#include "Scenery.hpp"
#include "Stages.hpp"

#include "General.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// x is the centre line and y the very top of the curve: the control points sit w / 6 above y, and
// at mid-curve the w / 8 drop from the ends cancels the w / 8 rise from the controls. h has to be
// at least w / 2, or the foot would lie above the point where the curve begins.
Path arch(double x, double y, double w, double h) {
  Path p;
  p.move(x - w / 2, y + h)
      .line(x - w / 2, y + w / 2)
      .cubic(x - w / 2, y - w / 6, x + w / 2, y - w / 6, x + w / 2, y + w / 2);
  return p.line(x + w / 2, y + h).close();
}

// The town's moustache crest: two curls meeting in the middle.
Path crest(double x, double y, double sx, double sy) {
  Path half;
  half.move(0, -1)
      .cubic(-3, -3, -6, 0, -8, -1)
      .quad(-9.5, -2, -8.4, -4)
      .cubic(-12, -3, -11, 3, -6, 3)
      .quad(-2, 3, 0, 1)
      .close();
  return half.mapped(x, y, sx, sy).add(half.mapped(x, y, -sx, sy));
}

// Holds canvas, palette and dice by reference, so random draws made in here advance the caller's
// d. It is filled by position, so the fields must keep their order.
struct Palace {
  Canvas& c;
  const Palette& k;
  Dice& d;

  void mass(double x, double y, double w, double h) {
    c.fill(Path::rect(x - 0.5, y, w + 1, h), k["wallDeep"]);
    c.vgrad(Path::rect(x, y, w, h), y, y + h, {{0, k["wallTop"]}, {1, k["wallFoot"]}});
    c.fill(Path::rect(x + w - 2.5, y, 2.5, h), k["wallLit"]);
    // One brick fleck per 110 square units: a wall of 204 by 56 gets 103. std::floor snaps them to
    // courses 3 apart. The left end stops 6 short of the wall's right side and a fleck is at most
    // 6 long, so none sticks out.
    for (int i = 0; i < int(w * h / 110); ++i)
      c.fill(Path::rect(d.u(x, x + w - 6), y + 4 + 3 * std::floor(d.u(0, h / 3 - 2)), d.u(3, 6), 2),
             d.chance(0.5) ? k["wallShade"] : k["wallLit"], 0.28);
    c.fill(Path::rect(x, y, w, 4.5), k["wallShade"]);
    c.fill(Path::rect(x - 2, y - 2, w + 4, 3), k["wallLit"]);
    c.fill(Path::rect(x - 2, y + 0.6, w + 4, 0.7), k["wallDeep"]);
    for (double t = x; t < x + w; t += 3.2) c.fill(Path::rect(t, y + 1.2, 1.5, 1.6), k["wall"]);
  }

  void window(double x, double y, double w, double h) {
    c.fill(arch(x, y - 1.2, w + 2.6, h + 1.6), k["wallLit"], 0.8);
    const bool lit = d.chance(0.6);
    c.fill(arch(x, y, w, h), k["wallDeep"]);
    // The glass is 1.2 narrower than the opening and set 0.3 to the right, so the dark reveal
    // shows 0.9 wide on the left and 0.3 on the right, in keeping with the walls' lit right edges.
    if (lit) c.vgrad(arch(x + 0.3, y + 1, w - 1.2, h - 1), y, y + h, {{0, k["glassTop"]}, {1, k["glassFoot"]}});
    c.fill({Path::rect(x - 0.3, y, 0.7, h), Path::rect(x - w / 2, y + h * 0.4, w, 0.6)}, k["wallDeep"]);
    c.fill(Path::rect(x - w / 2 - 2, y + h, w + 4, 1.2), k["wallLit"]);
    c.fill(Path::rect(x - w / 2 - 1.5, y + h + 1.2, w + 3, 1), k["wallShade"]);
  }

  void dome(double x, double y, double s) {
    Path p;
    p.move(-22, 0).quad(-19, -2, -19, -7).cubic(-19, -22, -10, -28, -4, -29).line(-4, -36).line(0, -42).line(4, -36);
    p.line(4, -29).cubic(10, -28, 19, -22, 19, -7).quad(19, -2, 22, 0).close();
    p = p.mapped(x, y, s, s);
    // Shades by shifted copies: inside the clip everything starts lit, then the same outline is
    // laid again 2.5 and 13 units to the left in other tones, leaving slivers of the earlier ones
    // on the right. The clip stops the copies from spilling past the dome.
    c.save();
    c.clip(p);
    c.fill(c.all(), k["domeLit"]);
    c.fill(p, k["domeMid"], 1, {-2.5 * s, 0.6});
    c.fill(p, k["domeShade"], 1, {-13 * s, 2 * s});
    for (double t : {-0.62, -0.22, 0.22, 0.62})
      c.fill(Path::band({{x + t * 20 * s, y}, {x + t * 17 * s, y - 18 * s}, {x + t * 4 * s, y - 29 * s}}, 0.4, 0.2),
             k["wallDeep"], 0.55);
    // The clip has to end here, because the mast and flag rise above the dome's tip at 42 units:
    // the mast runs from 40 to 52.
    c.restore();
    c.fill(Path::rect(x - 0.7, y - 52 * s, 1.4, 12 * s), k["gilt"]);
    c.fill(Path::ellipse(x, y - 43 * s, 1.8, 1.8), k["gilt"]);
    Path flag;
    flag.move(0, -52).quad(5, -54, 8, -51).quad(11, -49, 15, -51).quad(11, -45, 7, -47).quad(4, -49, 0, -47).close();
    c.fill(flag.mapped(x, y, s, s), k["flag"]);
  }

  // Paints the roof and main block, then the side towers, then the centre. The walls end at 168,
  // where the square's floor shading starts: 112 + 56 for the main block and 93 + 75 for the
  // towers.
  void draw(double cx) {
    c.fill(Path::poly({{cx - 104, 112}, {cx - 97, 99}, {cx + 97, 99}, {cx + 104, 112}}), k["roof"]);
    c.fill(Path::rect(cx - 97, 98, 194, 1.2), k["roofLit"]);
    for (double t = -96; t < 97; t += 4)
      c.fill(Path::band({{cx + t, 100}, {cx + t * 1.06, 112}}, 0.25, 0.25), k["roofLit"], 0.5);
    mass(cx - 102, 112, 204, 56);
    for (int sg : {-1, 1}) {
      for (double t : {54.0, 71.0}) window(cx + sg * t, 121, 6, 12), window(cx + sg * t, 143, 6, 13);
      // The dome goes in before its tower, so the tower's ledge, which starts at 91, covers the
      // dome's foot at 92. The central dome and the block under it follow the same order.
      dome(cx + sg * 95, 92, 0.62);
      mass(cx + sg * 95 - 12, 93, 24, 75);
      window(cx + sg * 95, 102, 7, 13);
      window(cx + sg * 95, 128, 7, 14);
    }
    dome(cx, 70, 0.86);
    mass(cx - 16, 71, 32, 30);
    for (double t : {-9, 0, 9}) window(cx + t, 77, 3.6, 8);
    c.fill(Path::rect(cx - 40, 104, 80, 64), k["wallDeep"]);
    c.vgrad(arch(cx, 126, 18, 42), 126, 168, {{0, k["doorTop"]}, {1, k["doorFoot"]}});
    c.fill(Path::rect(cx - 0.4, 126, 0.8, 42), k["wallDeep"]);
    for (double t : {-37, -16, 16, 37}) {
      const double x = cx + t;
      c.fill(Path::rect(x - 3.2, 108, 6.4, 58), k["wallShade"]);
      c.fill(Path::rect(x - 1, 108, 4.2, 58), k["wall"]);
      c.fill(Path::rect(x + 1.8, 108, 1.4, 58), k["wallLit"]);
      c.fill({Path::rect(x - 4.6, 110, 9.2, 2.4), Path::rect(x - 4.6, 160, 9.2, 3)}, k["wall"]);
    }
    for (double t : {-26.5, 26.5}) {
      c.fill(Path::poly({{-6, 0}, {6, 0}, {6, 36}, {0, 31}, {-6, 36}}).mapped(cx + t, 109), k["bannerRim"]);
      c.fill(Path::poly({{-5, 0}, {5, 0}, {5, 34}, {0, 29.6}, {-5, 34}}).mapped(cx + t, 109), k["banner"]);
      c.fill(Path::rect(cx + t - 5, 109, 10, 6), k["wallDeep"], 0.5);
      c.fill(crest(cx + t, 126, 0.42, 0.55), k["crest"]);
    }
    c.fill(Path::poly({{cx - 48, 105}, {cx, 85}, {cx + 48, 105}}), k["wallLit"]);
    c.fill(Path::poly({{cx - 37, 103}, {cx, 88.5}, {cx + 37, 103}}), k["wallShade"]);
    c.fill(Path::rect(cx - 45, 105, 90, 4), k["wall"]);
    c.fill(Path::rect(cx - 45, 105, 90, 1), k["wallDeep"]);
    c.fill(crest(cx, 98, 1.25, 1.15), k["crestDark"]);
  }
};

void houses(Canvas& c, const Palette& k, Dice& d, double top, Rgb body, Rgb roof) {
  // The loop has no step of its own: x moves on by each house's width at the end, so w has to stay
  // positive. Houses stand wall to wall, with 0.3 of overlap hiding the seams.
  for (double x = -112; x < 495;) {
    double w = d.u(12, 22), y = top + d.u(-7, 6);
    const bool tower = d.chance(0.16);
    if (tower) w = 8, y -= 14;
    // Walls run 60 down so that they reach behind the floor. In the back row a tower's top can be
    // as high as 132 - 7 - 14 = 111, and its foot then lies at 171, still past 168.
    c.fill(Path::rect(x, y, w + 0.3, 60), body);
    c.fill(Path::rect(x + w - 2, y, 2, 60), k["roofEdge"], 0.3);
    const double h = tower ? 18 : d.u(6, 10);
    if (tower) {
      c.fill(Path::poly({{x - 1.5, y},
                         {x + w * 0.38, y - h * 0.55},
                         {x + w / 2, y - h},
                         {x + w * 0.62, y - h * 0.55},
                         {x + w + 1.5, y}}),
             roof);
    } else {
      c.fill(Path::poly({{x - 1.5, y}, {x + w * 0.3, y - h}, {x + w * 0.7, y - h}, {x + w + 1.5, y}}), roof);
      c.fill(Path::rect(x + w * 0.25, y - h - 2.5, 2, 5), roof);
    }
    for (double wx = x + 3; wx < x + w - 3; wx += 5)
      if (d.chance(0.55)) c.fill(arch(wx + 1, y + 4, 2, 3.5), k["window"], 0.7);
    x += w;
  }
}

void statue(Canvas& c, const Palette& k) {
  // Plinth in three steps with a plaque bearing the crest.
  for (auto [x, y, w, h] : Rows<4>{{14, 134, 34, 40}, {10, 131, 42, 4.5}, {11, 170, 40, 6}, {7, 176, 48, 7}}) {
    c.fill(Path::rect(x - 0.5, y - 0.5, w + 1, h + 1), k["stoneDeep"]);
    c.fill(Path::rect(x, y, w, h), k["stone"]);
    c.fill(Path::rect(x + w - 4, y, 4, h), k["stoneLit"]);
    c.fill(Path::rect(x, y, w, 1), k["stoneTop"]);
    c.fill(Path::rect(x, y + 1, 5, h - 1), k["stoneShade"]);
  }
  c.fill(Path::rect(21, 146, 20, 14), k["stoneShade"]);
  c.fill(Path::rect(22, 147, 18, 12), k["plaque"]);
  c.fill(crest(31, 153.4, 0.7, 0.8), k["stoneShade"]);
  // The general himself in weathered bronze, baton raised toward a war nobody asked for: the fighter's own
  // rig in one stone material, shrunk onto the plinth.
  Canvas cast(110, 150, 0, 0, true);
  // The feet point is 70 and 200 times 0.72, the same figures subtracted when the cast is pasted
  // below, so they have to change together. The paste offset rounds to (-19, -11), which puts the
  // feet at (31.4, 133), on the plinth's cap.
  bake::opponents::drawStatue(cast, {k["statueLit"], k["statue"], k["statueShade"], k["stoneDeep"]}, {50.4, 144}, 0.72);
  // Finishes pending drawing before the surface serves as a source. The save and restore around
  // the paint keep that source from staying set on the main context.
  cairo_surface_flush(cast.surface());
  cairo_save(c.cr());
  cairo_set_source_surface(c.cr(), cast.surface(), std::round(31 - 70 * 0.72), std::round(133 - 200 * 0.72));
  cairo_paint(c.cr());
  cairo_restore(c.cr());
}

// flip is 1 for a muzzle to the right and -1 for one to the left. It changes the sign of the x
// offsets, the barrel's x scale and its tilt together, so the two guns are mirror images.
void cannon(Canvas& c, const Palette& k, double x, double y, double flip) {
  c.fill(Path::ellipse(x - 4 * flip, y, 32, 3), k["railShadow"], 0.45);
  Path barrel;
  barrel.move(-16, 0).cubic(-16, -9, -6, -8, 0, -7).line(28, -4.6).line(30, -6.4).line(34, -6.4).line(34, 6.4);
  barrel.line(30, 6.4).line(28, 4.6).line(0, 7).cubic(-6, 8, -16, 9, -16, 0).close();
  c.shaded(barrel.mapped(x + 2 * flip, y - 22, flip * 0.85, 0.85, -20 * flip), k["cannonLit"], k["cannon"], k["shot"],
           2.5);
  c.shaded(Path::ellipse(x + 3 * flip, y - 10, 9.5, 9.5), k["wheelLit"], k["wheel"], k["railShadow"], 1.5);
  // Each bar crosses the whole wheel, so four of them, at 0, 45, 90 and 135 degrees, make eight
  // spokes; 180 would repeat the first.
  for (double a = 0; a < 180; a += 45)
    c.fill(Path::rect(-8, -0.6, 16, 1.2).mapped(x + 3 * flip, y - 10, 1, 1, a), k["railShadow"]);
  c.fill(Path::ellipse(x + 3 * flip, y - 10, 2.5, 2.5), k["gilt"]);
  for (double t : {26.0, 33.4})
    c.shaded(Path::ellipse(x + t * flip, y - 3.4, 3.6, 3.6), k["cannonLit"], k["shot"], k["railShadow"], 1);
  c.shaded(Path::ellipse(x + 29.7 * flip, y - 9.4, 3.6, 3.6), k["cannonLit"], k["shot"], k["railShadow"], 1);
}

void lamp(Canvas& c, const Palette& k, double x, double y) {
  c.fill(Path::ellipse(x - 3, y, 8, 1.4), k["railShadow"], 0.45);
  Path post = Path::poly({{-4, 0},
                          {-3.4, -4},
                          {-2, -6},
                          {-2, -14},
                          {-1, -17},
                          {-0.8, -58},
                          {-3, -61},
                          {3, -61},
                          {0.8, -58},
                          {1, -17},
                          {2, -14},
                          {2, -6},
                          {3.4, -4},
                          {4, 0}});
  Path head = Path::poly({{-6, -71}, {-1, -74}, {0, -79}, {1, -74}, {6, -71}, {3.4, -61}, {-3.4, -61}});
  // The lit copy goes first, shifted 0.6 to the right; the iron then covers all but a thin rim on
  // that side.
  c.fill({post.mapped(x, y), head.mapped(x, y)}, k["lampLit"], 1, {0.6, 0});
  c.fill({post.mapped(x, y), head.mapped(x, y)}, k["lampIron"]);
  c.fill(Path::poly({{-4.4, -70.4}, {4.4, -70.4}, {2.6, -62}, {-2.6, -62}}).mapped(x, y), k["lampGlass"]);
  c.fill(Path::rect(x - 0.3, y - 71, 0.6, 10), k["lampIron"]);
  c.glow(x, y - 66, 22, k["lampGlow"], 0.55);
}

}  // namespace

// Depth is the order of the calls: sky, hills, town, palace and bushes, then the floor, which
// covers what hangs below its back edge, and after it the crowd, rails and props. The helpers
// share d, so a changed draw shifts the random details after it.
void drawKranzer(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 160,
      {{0, k["sky0"]}, {0.25, k["sky1"]}, {0.48, k["sky2"]}, {0.68, k["sky3"]}, {0.85, k["sky4"]}, {1, k["sky5"]}});
  stars(c, d, 70, -18, 40, k["star"]);
  c.glow(338, 100, 130, k["sunGlow"], 0.7);
  c.fill(Path::ellipse(338, 100, 27, 27), k["sunRim"], 0.35);
  c.fill(Path::ellipse(338, 100, 21, 21), k["sun"]);
  struct Cl {
    double x, y, w;
    const char *body, *lit;
  };
  for (auto cl : {Cl{-60, 50, 90, "cloudDark", "cloudLit"}, Cl{40, 62, 110, "cloudDark", "cloudLit"},
                  Cl{150, 40, 80, "cloudDark", "cloudLit"}, Cl{310, 54, 120, "cloudDark", "cloudLit"},
                  Cl{440, 44, 90, "cloudDark", "cloudLit"}, Cl{372, 90, 70, "cloudWarm", "cloudWarmLit"},
                  Cl{272, 86, 64, "cloudWarm", "cloudWarmLit"}, Cl{-10, 92, 80, "cloudWarm", "cloudWarmLit"}})
    cloud(c, d, cl.x, cl.y, cl.w, k[cl.body], k[cl.lit], cl.y + 52);
  ridge(c, d, 122, 26, k["hillFar"], k["hillFarLit"], 170);
  ridge(c, d, 134, 18, k["hillNear"], k["hillNearLit"], 170);
  haze(c, 112, 160, k["horizonHaze"], 0.6);
  houses(c, k, d, 132, k["roofFar"], k["roofFarTop"]);
  houses(c, k, d, 142, k["roofNear"], k["roofNearTop"]);
  Palace{c, k, d}.draw(170);
  for (auto [x, y, r] : Rows<3>{{-95, 146, 17},
                                {-66, 150, 14},
                                {50, 150, 15},
                                {22, 154, 12},
                                {290, 152, 13},
                                {400, 148, 17},
                                {432, 152, 13},
                                {470, 146, 18}}) {
    std::vector<Path> leaves;
    for (int i = 0; i < 16; ++i)
      leaves.push_back(
          Path::ellipse(x + d.u(-r, r) * 0.8, y + d.u(-r, r) * 0.55, r * d.u(0.35, 0.55), r * d.u(0.35, 0.55)));
    leaves.push_back(Path::rect(x - r * 0.8, y, r * 1.6, 24));
    c.fill(leaves, k["bush"]);
    // The same leaves again, shifted left and down, so the first tone survives as a rim on the
    // upper right.
    c.fill(leaves, k["bushShade"], 1, {-1.4, 1});
  }
  haze(c, 120, 172, k["lowHaze"], 0.38);
  FloorLook floor{168, 112, 34, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  flagstones(c, d, floor);
  c.vgrad(
      Path::rect(-110, 168, 604, 96), 168, 262,
      {{0, k["floorLit"], 0.7}, {0.3, k["floorLit"], 0.12}, {0.6, k["floorDark"], 0.05}, {1, k["floorDark"], 0.55}});
  c.glow(300, 186, 190, k["floorGlow"], 0.35, 0.2);
  const std::vector<Rgb> coats = {k["coatA"], k["coatB"], k["coatC"], k["coatD"], k["coatE"], k["coatF"]};
  const std::vector<Rgb> skins = {k["skinA"], k["skinB"], k["skinC"], k["skinD"]};
  for (auto [y, s, t] : Rows<3>{{159, 0.46, 0.62}, {166.0, 0.54, 0.5}}) {
    // Both rows leave 120 to 226 open in front of the palace door at 170. The farther row is drawn
    // first, smaller and with the larger haze figure.
    crowdRow(c, d, -106, 120, y, s, 8.5, coats, skins, k["crowdHaze"], t);
    crowdRow(c, d, 226, 494, y, s, 8.5, coats, skins, k["crowdHaze"], t);
  }
  for (auto [x0, x1] : Rows<2>{{-110, 122}, {220, 494}}) {
    c.fill(Path::rect(x0, 176, x1 - x0, 3), k["railShadow"], 0.4);
    c.fill(Path::rect(x0, 163, x1 - x0, 13), k["rail"]);
    c.fill(Path::rect(x0, 162, x1 - x0, 2), k["railTop"]);
    // Rounds to a whole number of panels and stretches them to fit: 232 / 24 gives 10 panels of
    // 23.2, and 274 / 24 gives 11 of about 24.9.
    const int n = int(std::round((x1 - x0) / 24));
    const double w = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
      const double x = x0 + w * i + w / 2;
      for (auto [r, col] : {std::pair{1.0, "drapeBlue"}, {0.72, "drapeRose"}, {0.44, "drapeBlue"}}) {
        Path swag;
        // A swag reaching 1 to each side, scaled to half a panel. The sizes go largest first, so
        // each smaller one leaves a stripe of the last.
        swag.move(-1, 0).cubic(-0.8, 1.3, 0.8, 1.3, 1, 0).close();
        c.fill(swag.mapped(x, 164, w / 2 * r, 10 * r), k[col]);
      }
    }
    // One more post than panels, drawn after the swags to cover their ends.
    for (int i = 0; i <= n; ++i) {
      const double x = x0 + w * i;
      c.fill({Path::rect(x - 1.5, 160, 3, 17), Path::ellipse(x, 159, 2.2, 2.2)}, k["post"]);
      c.fill({Path::rect(x - 1.5, 160, 2, 17), Path::ellipse(x - 0.6, 159.3, 1.7, 1.7)}, k["postShade"]);
    }
  }
  c.fill(Path::ellipse(26, 183, 34, 3.5), k["railShadow"], 0.45);
  statue(c, k);
  cannon(c, k, 352, 184, -1);
  cannon(c, k, -62, 184, 1);
  for (double x : {-20, 96, 300, 440}) lamp(c, k, x, 180);
  const std::vector<Rgb> flags = {k["flagTeal"], k["flagRose"], k["flagRed"]};
  // The bunting comes last so that it hangs in front of the whole square.
  bunting(c, d, {-108, 20}, {-10, 70}, {110, -18}, flags, k["cord"], 24);
  bunting(c, d, {270, -18}, {380, 70}, {492, 24}, flags, k["cord"], 24);
}

}  // namespace bake::stages
