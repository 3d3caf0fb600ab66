// The river palace at noon: the queen's palace across the water, her golden hand mirror above the gate where the
// sun can find it, obelisks, a felucca, palms on the quay and a dazzle that nobody is allowed to call excessive.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// y is the top of the shaft: the capital rises 7 above it and the foot reaches 1 below y + h. The
// stone is laid narrower than the shade under it, so dark edges remain on both sides.
void column(Canvas& c, const Palette& k, double x, double y, double h, double w) {
  c.fill(Path::rect(x - w / 2, y, w, h), k["stoneShade"]);
  c.fill(Path::rect(x - w / 2 + 1, y, w - 2.5, h), k["stone"]);
  c.fill(Path::rect(x + w / 2 - 2, y, 1.2, h), k["stoneLit"]);
  for (double t = y + 4; t < y + h - 2; t += 6) c.fill(Path::rect(x - w / 2, t, w, 0.8), k["stoneShade"], 0.5);
  // A papyrus-bud capital, gilded.
  Path cap;
  cap.move(x - w / 2, y)
      .quad(x - w, y - 4, x - w * 0.9, y - 7)
      .line(x + w * 0.9, y - 7)
      .quad(x + w, y - 4, x + w / 2, y)
      .close();
  c.shaded(cap, k["goldLit"], k["gold"], k["goldShade"], 1.2);
  c.fill(Path::rect(x - w / 2 - 1, y + h - 2, w + 2, 3), k["stoneShade"]);
}

// The sides lean in by 5 at the top whatever the height, so a foot of 36 gives a top of 26. The
// cap is w - 6 wide and overhangs that top by 2 on each side.
void pylon(Canvas& c, const Palette& k, double x, double y, double w, double h) {
  Path p = Path::poly({{x - w / 2, y + h}, {x - w / 2 + 5, y}, {x + w / 2 - 5, y}, {x + w / 2, y + h}});
  c.shaded(p, k["stoneLit"], k["stone"], k["stoneShade"], 3);
  c.fill(Path::rect(x - w / 2 + 3, y - 3, w - 6, 4), k["stoneTop"]);
  c.fill(Path::rect(x - w / 2 + 3, y + 1, w - 6, 1.5), k["goldShade"]);
  // Marks start 8 in from the foot's edge, which clears the lean of 5 all the way up. A pylon of
  // 36 by 72 gets nine rows of four.
  for (double t = y + 8; t < y + h - 6; t += 7)
    for (double s = x - w / 2 + 8; s < x + w / 2 - 8; s += 6) c.fill(Path::rect(s, t, 3, 2), k["stoneShade"], 0.45);
}

void mirrorEmblem(Canvas& c, const Palette& k, double x, double y, double r) {
  c.glow(x, y, r * 3.2, k["sunGlow"], 0.6);
  // The handle goes in first and the frame then covers its upper end: at r 13 it starts 13 below
  // the centre, inside a frame that reaches 15.6.
  c.shaded(Path::band({{x, y + r}, {x, y + r * 2.2}}, r * 0.22, r * 0.28), k["goldLit"], k["gold"], k["goldShade"],
           1.5);
  c.shaded(Path::ellipse(x, y, r * 1.15, r * 1.2), k["goldLit"], k["gold"], k["goldShade"], 2.5);
  c.vgrad(Path::ellipse(x, y, r * 0.85, r * 0.9), y - r, y + r,
          {{0, k["glassLit"]}, {0.5, k["glass"]}, {1, k["sky1"]}});
  c.fill(Path::poly(
             {{x - r * 0.5, y - r * 0.2}, {x - r * 0.1, y - r * 0.7}, {x + r * 0.05, y - r * 0.55}, {x - r * 0.4, y}}),
         k["glassLit"], 0.8);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159 / 6;
    c.fill(Path::ellipse(x + std::cos(a) * r * 1.15, y + std::sin(a) * r * 1.2, 1.2, 1.2), k["goldDeep"]);
  }
}

void obelisk(Canvas& c, const Palette& k, double x, double y, double h) {
  Path p = Path::poly({{x - 5, y}, {x - 3.5, y - h}, {x, y - h - 6}, {x + 3.5, y - h}, {x + 5, y}});
  c.shaded(p, k["stoneLit"], k["stone"], k["stoneShade"], 2);
  c.fill(Path::poly({{x - 3.5, y - h}, {x, y - h - 6}, {x + 3.5, y - h}}), k["gold"]);
  for (double t = y - h + 6; t < y - 6; t += 5) c.fill(Path::rect(x - 1.5, t, 3, 2), k["stoneShade"], 0.6);
}

// cx is the axis and base the foot line. The hall is painted after the wings and covers the inner
// 10 of each, since it reaches 90 from the axis and they begin at 80; the pylons, the gate and the
// mirror follow in front.
void palace(Canvas& c, const Palette& k, double cx, double base) {
  for (int sg : {-1, 1}) {
    c.shaded(Path::rect(cx + sg * 120 - 40, base - 30, 80, 30), k["stoneLit"], k["stone"], k["stoneShade"], 2);
    c.fill(Path::rect(cx + sg * 120 - 42, base - 33, 84, 4), k["stoneTop"]);
    for (double t = -32; t <= 32; t += 16) column(c, k, cx + sg * 120 + t, base - 26, 24, 5);
  }
  c.shaded(Path::rect(cx - 90, base - 44, 180, 44), k["stoneLit"], k["stone"], k["stoneShade"], 3);
  c.fill(Path::rect(cx - 92, base - 48, 184, 5), k["stoneTop"]);
  c.fill(Path::rect(cx - 92, base - 44, 184, 1.5), k["goldShade"]);
  // Of thirteen positions the test on t keeps four on each side and leaves the middle to the gate.
  // The innermost, about 40 from the axis, end up behind the pylons.
  for (double t = -80; t <= 80; t += 13.3)
    if (std::abs(t) > 30) column(c, k, cx + t, base - 38, 36, 6);
  pylon(c, k, cx - 34, base - 72, 36, 72);
  pylon(c, k, cx + 34, base - 72, 36, 72);
  c.fill(Path::rect(cx - 16, base - 52, 32, 52), k["stoneShade"]);
  Path gate;
  gate.move(cx - 11, base).line(cx - 11, base - 34).quad(cx, base - 46, cx + 11, base - 34).line(cx + 11, base).close();
  c.vgrad(gate, base - 46, base, {{0, k["door"]}, {1, k["doorGlow"]}});
  c.fill(Path::rect(cx - 18, base - 56, 36, 5), k["gold"]);
  c.fill(Path::rect(cx - 18, base - 52, 36, 1), k["goldDeep"]);
  // The handle ends 28.6 below this centre, at base - 57.4, just above the lintel that starts at
  // base - 56.
  mirrorEmblem(c, k, cx, base - 86, 13);
  for (int sg : {-1, 1}) {
    c.fill(Path::rect(cx + sg * 34 - 1, base - 104, 2, 34), k["goldShade"]);
    Path flag = Path::poly({{0, 0}, {0, 26}, {5, 22}, {10, 26}, {10, 0}});
    // The flag is moved but not mirrored, so both fly to the right and sg changes just the
    // position and the colour.
    c.fill(flag.mapped(cx + sg * 34 + 1, base - 102), sg < 0 ? k["bannerA"] : k["bannerB"]);
    c.fill(Path::rect(cx + sg * 34 + 1, base - 102, 10, 2), k["bannerRim"]);
    c.fill(Path::ellipse(cx + sg * 34 + 6, base - 90, 2.4, 2.6), k["bannerRim"]);
  }
}

// lean is the sideways reach of the tip as a share of h. Squaring t keeps the foot upright and
// bends the trunk more towards the top: with h 120 and lean 0.3 the shift is 9 halfway up and 36
// at the tip.
void palm(Canvas& c, const Palette& k, Dice& d, double x, double y, double h, double lean) {
  std::vector<Pt> spine;
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    spine.push_back({x + lean * h * t * t, y - h * t});
  }
  c.fill(Path::band(spine, 5, 3), k["trunkDark"]);
  c.fill(Path::band(spine, 4, 2.2), k["trunk"]);
  for (int i = 0; i < 8; ++i) {
    const Pt p = spine[i];
    c.fill(Path::rect(p.x - 3, p.y - 1, 6, 1.3), k["trunkDark"]);
    c.fill(Path::rect(p.x, p.y - 3, 2.5, 1.2), k["trunkLit"]);
  }
  const Pt top = spine.back();
  for (int i = 0; i < 9; ++i) {
    // Nine fronds 0.72 apart run from -3.0 to 2.76 radians, nearly a full turn. The middle point
    // is raised by 8 and the end lowered by 10, so each frond arches and droops.
    const double a = -3.0 + i * 0.72 + d.u(-0.1, 0.1), len = d.u(26, 38);
    const Pt mid{top.x + std::cos(a) * len * 0.5, top.y + std::sin(a) * len * 0.35 - 8};
    const Pt end{top.x + std::cos(a) * len, top.y + std::sin(a) * len * 0.4 + 10};
    const Path frond = Path::band({top, mid, end}, 4.5, 0.5);
    c.fill(frond, k["palmDark"], 1, {0, 1.5});
    c.fill(frond, k["palm"]);
    c.fill(Path::band({top, mid, end}, 1.5, 0.2), k["palmLit"]);
  }
  c.fill(Path::ellipse(top.x, top.y + 2, 4, 3), k["trunkDark"]);
}

void boat(Canvas& c, const Palette& k, double x, double y) {
  Path hull;
  hull.move(x - 22, y - 6).quad(x, y + 2, x + 24, y - 8).line(x + 18, y).line(x - 16, y).close();
  c.shaded(hull, k["hullLit"], k["hull"], k["floorDark"], 1.5);
  c.fill(Path::rect(x - 0.6, y - 40, 1.2, 36), k["hull"]);
  c.fill(Path::band({{x - 16, y - 2}, {x + 6, y - 44}}, 0.6, 0.6), k["hull"]);
  Path sail = Path::poly({{x + 5, y - 42}, {x + 18, y - 8}, {x - 14, y - 6}});
  c.shaded(sail, k["sail"], k["sail"], k["sailShade"], 3);
  // Flips the hull about the waterline: each height becomes 2y minus itself, so the keel at y
  // stays in place and the rim at y - 8 lands at y + 8.
  c.fill(hull.mapped(0, 2 * y, 1, -1), k["riverDeep"], 0.4);
}

}  // namespace

// Paints from back to front, and the fixed heights have to agree between steps: the palace stands
// at 132, the river covers from 131, and the quay trim from 166 hides the river's near edge and
// the roots of the reeds.
void drawNefira(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 128, {{0, k["sky0"]}, {0.35, k["sky1"]}, {0.7, k["sky2"]}, {0.9, k["sky3"]}, {1, k["sky4"]}});
  c.glow(30, 6, 120, k["sunGlow"], 0.9);
  c.fill(Path::ellipse(30, 6, 14, 14), k["sun"]);
  for (auto [x, y, w] : Rows<3>{{150, 30, 80}, {330, 18, 110}, {450, 56, 70}, {-70, 60, 80}, {240, 70, 60}})
    cloud(c, d, x, y, w, k["cloud"], k["cloudLit"], y + 30);
  // Ibises crossing the sky.
  for (auto [x, y, s] : Rows<3>{{96, 40, 1}, {110, 48, 0.8}, {86, 52, 0.9}, {262, 34, 1}, {276, 28, 0.8}}) {
    c.fill(Path::band({{x - 6 * s, y - 3 * s}, {x - 2 * s, y - 1 * s}, {x, y}}, 0.9, 0.6), k["stoneDeep"], 0.75);
    c.fill(Path::band({{x, y}, {x + 2 * s, y - 1 * s}, {x + 6 * s, y - 3 * s}}, 0.6, 0.9), k["stoneDeep"], 0.75);
  }
  ridge(c, d, 118, 14, k["duneFar"], k["duneFarLit"], 140, 0.5);
  haze(c, 96, 126, k["horizonHaze"], 0.6);
  ridge(c, d, 126, 8, k["dune"], k["duneLit"], 140, 0.5);
  obelisk(c, k, 20, 132, 58);
  obelisk(c, k, 350, 132, 58);
  palace(c, k, 186, 132);
  haze(c, 80, 134, k["horizonHaze"], 0.25);
  // The river, with the palace's reflection broken into bands.
  c.vgrad(Path::rect(-110, 131, 604, 36), 131, 167, {{0, k["riverLit"]}, {0.4, k["river"]}, {1, k["riverDeep"]}});
  // Opacity falls with distance from the palace, 0.35 at y 133 and 0.175 at 151; the loop ends
  // before 169, where it would reach zero.
  for (double y = 133; y < 166; y += 2.2)
    for (double x = d.u(60, 90); x < 310; x += d.u(6, 16))
      c.fill(Path::rect(x, y, d.u(3, 10), 1), k["reflection"], 0.35 * (1 - (y - 133) / 36));
  for (int i = 0; i < 140; ++i) {
    const double y = d.u(132, 166), w = d.u(2, 9) * (0.5 + (y - 132) / 34);
    c.fill(Path::rect(d.u(-110, 494), y, w, 1), d.chance(0.3) ? k["riverFoam"] : k["riverLit"], d.u(0.4, 0.9));
  }
  // The shimmer shares x 30 with the sun, so the two have to move together.
  c.glow(30, 150, 90, k["sunGlow"], 0.5, 0.25);
  boat(c, k, 400, 150);
  boat(c, k, -40, 146);
  // Reeds on the near bank.
  for (double x = -110; x < 494; x += d.u(2, 5)) {
    // About seven reeds in ten are skipped between 90 and 290 to keep the view of the palace's
    // reflection open.
    if (x > 90 && x < 290 && d.chance(0.7)) continue;
    const double h = d.u(6, 16), lean = d.u(-3, 3);
    c.fill(Path::band({{x, 168}, {x + lean, 168 - h}}, 0.9, 0.4), d.chance(0.5) ? k["reed"] : k["reedDark"]);
    if (d.chance(0.25)) c.fill(Path::ellipse(x + lean, 168 - h, 1.2, 2.4), k["trunk"]);
  }
  FloorLook floor{168, 126, 30, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  floor.crack = 0.05;
  flagstones(c, d, floor);
  c.fill(Path::rect(-110, 166, 604, 4), k["quayTrim"]);
  c.fill(Path::rect(-110, 169, 604, 1.5), k["quayTrimDark"]);
  for (double x = -108; x < 494; x += 12) c.fill(Path::rect(x, 167, 6, 1.5), k["goldLit"], 0.7);
  c.vgrad(Path::rect(-110, 170, 604, 94), 170, 262,
          {{0, k["floorLit"], 0.45}, {0.4, k["floorLit"], 0.05}, {1, k["floorDark"], 0.45}});
  // Her admirers along the quay, kept clear of the palace's reflection, several holding up mirrors of their own.
  const std::vector<Rgb> robes = {k["sail"], k["bannerA"], k["bannerB"], k["sailShade"], k["gold"], k["hullLit"]};
  const std::vector<Rgb> skins = {k["trunkLit"], k["stoneShade"], k["hullLit"], k["trunk"]};
  for (auto [x0, x1] : Rows<2>{{-106, 84}, {298, 494}}) {
    crowdRow(c, d, x0, x1, 176, 0.62, 9, robes, skins, k["horizonHaze"], 0.28);
    // The hand mirrors take their own random steps and are not tied to the figures crowdRow has
    // just placed.
    for (double x = x0 + d.u(4, 18); x < x1; x += d.u(26, 44)) {
      c.fill(Path::rect(x - 0.6, 150, 1.2, 8), k["goldShade"]);
      c.fill(Path::ellipse(x, 148, 3.6, 3.8), k["gold"]);
      c.fill(Path::ellipse(x, 148, 2.4, 2.6), k["glass"]);
      c.fill(Path::rect(x - 1.4, 146.4, 1, 1), k["glassLit"]);
    }
  }
  // The palms root at 200, in front of the crowd at 176, and so are painted after it.
  for (auto [x, h, lean] : Rows<3>{{-70, 120, 0.3}, {-34, 96, -0.15}, {430, 110, -0.3}, {470, 124, 0.2}}) {
    c.fill(Path::ellipse(x + 6, 200, 22, 3), k["shadow"], 0.4);
    palm(c, k, d, x, 200, h, lean);
  }
  for (double x : {60.0, 324.0}) {
    c.fill(Path::ellipse(x, 188, 10, 2), k["shadow"], 0.4);
    c.shaded(Path::poly({{x - 8, 188}, {x - 6, 172}, {x + 6, 172}, {x + 8, 188}}), k["goldLit"], k["gold"],
             k["goldShade"], 2);
    c.fill(Path::rect(x - 9, 170, 18, 3), k["goldShade"]);
    for (int i = 0; i < 3; ++i)
      c.fill(Path::ellipse(x - 4 + i * 4, 168 - (i % 2) * 2, 3.5, 3), i == 1 ? k["bannerA"] : k["palmLit"]);
  }
  // Pennants in her colours strung from palm to palm over the quay.
  const std::vector<Rgb> flags = {k["bannerA"], k["gold"], k["bannerB"], k["sail"]};
  // Both strings come last and so hang in front of the palms.
  bunting(c, d, {-108, -4}, {-20, 40}, {80, -18}, flags, k["goldShade"], 18);
  bunting(c, d, {304, -18}, {404, 40}, {492, -4}, flags, k["goldShade"], 18);
}

}  // namespace bake::stages
