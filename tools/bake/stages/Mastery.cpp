// The summit of mastery: an open-air colonnade above a sea of clouds, braziers on every pillar and the Vantor,
// the hero's seal of quality, in gold at the top of the steps. The three pictures of the ladder are one layout at
// noon, at sunset and in a storm: each fight fades a little further from one to the next.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// At amp 1 the smallest puff spans 32 and the widest step is 26, so the puffs close into a bank.
// amp scales the puffs but not their spacing, so a much smaller value opens gaps.
void cloudSea(Canvas& c, const Palette& k, Dice& d, double y, double amp) {
  for (double x = -130; x < 510; x += d.u(14, 26)) {
    const double r = d.u(10, 18) * amp, yy = y + d.u(-3, 3);
    c.fill(Path::ellipse(x, yy, r * 1.6, r), k["cloudSeaShade"]);
    c.fill(Path::ellipse(x - r * 0.2, yy - r * 0.25, r * 1.4, r * 0.8), k["cloudSea"]);
    c.fill(Path::ellipse(x - r * 0.1, yy - r * 0.55, r * 0.9, r * 0.4), k["cloudSeaLit"]);
  }
}

void peaks(Canvas& c, const Palette& k, Dice& d, double base) {
  for (auto [x, h, w] :
       Rows<3>{{-80, 60, 40}, {30, 40, 34}, {130, 72, 46}, {260, 50, 36}, {380, 66, 44}, {470, 44, 30}}) {
    const double hh = h * d.u(0.9, 1.1);
    c.fill(Path::poly({{x - w, base}, {x - w * 0.2, base - hh}, {x, base - hh - 2}, {x + w, base}}), k["peak"]);
    c.fill(Path::poly({{x, base - hh - 2}, {x + w, base}, {x + w * 0.3, base}, {x + w * 0.1, base - hh * 0.5}}),
           k["peakLit"]);
    // The lower edge zigzags between 0.72 and 0.8 of the height and has to stay inside the slopes.
    // At x + 0.22w the right slope still stands at 0.78 of its height while the snow is at 0.75.
    c.fill(Path::poly({{x - w * 0.2, base - hh},
                       {x, base - hh - 2},
                       {x + w * 0.22, base - hh * 0.75},
                       {x + w * 0.05, base - hh * 0.8},
                       {x - w * 0.1, base - hh * 0.72},
                       {x - w * 0.3, base - hh * 0.78}}),
           k["peakSnow"]);
  }
}

// y is the bottom of the bowl. The palette's flame number stretches the fire's height and glow but
// leaves the bowl alone: at the default 0.6 the glow radius is 21.6 and the middle tongue ends at
// least 14.4 above y.
void brazier(Canvas& c, const Palette& k, Dice& d, double x, double y) {
  const double f = k.number("flame", 0.6);
  c.glow(x, y - 8, 26 * f + 6, k["fireGlow"], 0.5);
  c.shaded(Path::poly({{x - 8, y - 6}, {x + 8, y - 6}, {x + 5, y}, {x - 5, y}}), k["goldLit"], k["gold"],
           k["goldShade"], 1.5);
  Path flame;
  flame.move(x - 7, y - 6)
      .quad(x - 8, y - 14 * f, x - 3, y - 18 * f)
      .quad(x - 2, y - 12 * f, x, y - 24 * f - d.u(0, 3));
  flame.quad(x + 3, y - 14 * f, x + 5, y - 18 * f).quad(x + 8, y - 12 * f, x + 7, y - 6).close();
  c.fill(flame, k["fire"]);
  // mapped scales about the origin, so the core is moved back by the 0.45 lost in scaling. That
  // holds the point (x, y - 6) still: for x 100, 55 + 45 is 100 again, and the core sits on the
  // rim.
  c.fill(flame.mapped(x * 0.45, (y - 6) * 0.45, 0.55, 0.55), k["fireCore"]);
}

void pillar(Canvas& c, const Palette& k, Dice& d, double x, double top, double base, double w) {
  c.fill(Path::rect(x - w / 2 - 3, top - 4, w + 6, 5), k["stoneLit"]);
  c.fill(Path::rect(x - w / 2 - 3, top + 1, w + 6, 1.5), k["stoneDeep"]);
  c.shaded(Path::rect(x - w / 2, top + 2.5, w, base - top - 8), k["stoneLit"], k["stone"], k["stoneShade"], w * 0.3);
  for (double t = -w / 2 + 2.5; t < w / 2 - 1; t += 3)
    c.fill(Path::rect(x + t, top + 4, 0.8, base - top - 12), k["stoneShade"], 0.5);
  c.fill(Path::rect(x - w / 2 - 3, base - 6, w + 6, 6), k["stoneShade"]);
  c.fill(Path::rect(x - w / 2 - 3, base - 6, w + 6, 1.5), k["stoneLit"]);
  brazier(c, k, d, x, top - 4);
}

// The Vantor: a gold disc with a thumb raised in approval, a ribbon under it.
void vantor(Canvas& c, const Palette& k, double x, double y, double r) {
  c.glow(x, y, r * 2.6, k["sunGlow"], 0.4);
  for (int sg : {-1, 1})
    c.shaded(Path::poly({{x + sg * r * 0.3, y + r * 0.6},
                         {x + sg * r * 0.9, y + r * 1.8},
                         {x + sg * r * 0.55, y + r * 1.6},
                         {x + sg * r * 0.45, y + r * 2}}),
             k["banner"], k["banner"], k["bannerShade"], 1.5);
  c.fill(Path::star(x, y, r * 1.25, r * 1.05, 16), k["goldDeep"]);
  c.shaded(Path::star(x, y, r * 1.2, r * 1.0, 16), k["goldLit"], k["gold"], k["goldShade"], 2.5);
  c.fill(Path::ellipse(x, y, r * 0.78, r * 0.78), k["goldShade"]);
  c.shaded(Path::ellipse(x, y, r * 0.72, r * 0.72), k["goldLit"], k["gold"], k["goldShade"], 1.5);
  // The thumb: a fist seen from the side, knuckles forward, thumb raised.
  const double s = r / 22;
  // The hand is drawn in units that suit r 22, and T scales, shifts and tilts each piece by the
  // same amounts so they stay together. The thumb comes before the fist because the fist covers
  // its root.
  auto T = [&](const Path& p) { return p.mapped(x + 1 * s, y + 4 * s, s, s, -8); };
  Path thumb;
  thumb.move(-4, -4).quad(-5, -14, -2, -17).quad(2, -19, 3, -15).line(3, -4).close();
  c.shaded(T(thumb), k["goldLit"], k["goldShade"], k["goldDeep"], 1);
  c.fill(T(Path::ellipse(-0.5, -15, 1.6, 1.4)), k["goldLit"]);
  c.shaded(T(Path::ellipse(0, 2, 9, 7.5)), k["goldLit"], k["goldShade"], k["goldDeep"], 1.5);
  for (double t : {-3.0, 1.0, 5.0}) {
    c.fill(T(Path::ellipse(6.5, t, 3, 2.2)), k["goldDeep"]);
    c.fill(T(Path::ellipse(6.2, t - 0.4, 2.6, 1.7)), k["goldShade"]);
  }
  c.fill(T(Path::rect(-9, 7, 11, 5)), k["goldShade"]);
  c.fill(T(Path::rect(-9, 7, 11, 1)), k["goldDeep"]);
}

void lightning(Canvas& c, const Palette& k, Dice& d, double x, double y0, double y1) {
  std::vector<Pt> p = {{x, y0}};
  while (p.back().y < y1) p.push_back({p.back().x + d.u(-10, 10), p.back().y + d.u(8, 16)});
  c.glow(x, (y0 + y1) / 2, 70, k["boltGlow"], 0.35);
  c.fill(Path::band(p, 2.4, 1.2), k["boltGlow"], 0.6);
  c.fill(Path::band(p, 1, 0.5), k["boltCore"]);
  // The fork leaves from the third point, so the bolt needs two steps or more. The call below
  // spans 128 in steps of at most 16, which gives at least eight.
  std::vector<Pt> fork = {p[2], {p[2].x + 12, p[2].y + 10}, {p[2].x + 18, p[2].y + 24}};
  c.fill(Path::band(fork, 0.8, 0.3), k["boltCore"]);
}

}  // namespace

// Paints from back to front, with the palette's numbers deciding what is present: stars, bolt and
// rain are absent unless it sets them. A bolt takes draws from d ahead of the peaks, so the random
// details after it differ from a picture without one.
void drawMastery(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 140, {{0, k["sky0"]}, {0.35, k["sky1"]}, {0.75, k["sky2"]}, {1, k["sky3"]}});
  stars(c, d, int(k.number("stars", 0)), -18, 60, k["star"]);
  const double sx = k.number("sunX", 330), sy = k.number("sunY", 20), sr = k.number("sunR", 13);
  c.glow(sx, sy, sr * 7, k["sunGlow"], 0.7);
  c.fill(Path::ellipse(sx, sy, sr, sr), k["sun"]);
  for (auto [x, y, w] : Rows<3>{{-50, 40, 90}, {120, 24, 110}, {420, 50, 100}, {250, 70, 70}})
    cloud(c, d, x, y, w, k["cloudSeaShade"], k["cloudSeaLit"], y + 30);
  // The bolt comes before the peaks so that the mountain at 380, with its top near y 64, can hide
  // the lower part.
  if (k.number("bolt", 0) > 0) lightning(c, k, d, 380, -18, 110);
  peaks(c, k, d, 132);
  haze(c, 80, 132, k["haze"], 0.45);
  cloudSea(c, k, d, 128, 0.8);
  cloudSea(c, k, d, 138, 1);
  // The steps to the seal, then the colonnade in a wide arc behind the fighters.
  for (int i = 0; i < 4; ++i) {
    // w is half the width: the steps narrow from 140 at y 150 to 80 at y 132.
    const double w = 70 - i * 10, y = 150 - i * 6;
    c.fill(Path::rect(viewCentre - w, y, 2 * w, 6), k["stoneShade"]);
    c.fill(Path::rect(viewCentre - w, y, 2 * w, 1.5), k["stoneLit"]);
  }
  c.shaded(Path::rect(viewCentre - 16, 90, 32, 40), k["stoneLit"], k["stone"], k["stoneShade"], 3);
  vantor(c, k, viewCentre, 80, 24);
  // The queue of hopefuls climbing to the seal, each sure that this time it will be theirs.
  const Rgb tunics[] = {k["banner"], k["stoneShade"], k["bannerTrim"], k["cloudSeaShade"], k["bannerShade"]};
  const Rgb skins[] = {hex("e8b090"), hex("c08060"), hex("f0c8a0"), hex("9c6448")};
  int who = 0;
  for (auto [x, y, arms] : Rows<3>{{214, 132, 2},
                                   {226, 138, 0},
                                   {239, 144, 1},
                                   {252, 150, 0},
                                   {270, 158, 0},
                                   {284, 161, 1},
                                   {298, 163, 0},
                                   {313, 165, 0}}) {
    Folk f;
    f.outfit = tunics[who % 5];
    f.skin = skins[who % 4];
    // The hat reads f.skin, which therefore has to be set first.
    f.hat = who % 3 == 0 ? k["bannerTrim"] : mix(f.skin, hex("3a2030"), 0.7);
    f.shade = hex("2a1838");
    f.hatKind = (who * 3) % 5;
    f.arms = int(arms);
    f.width = 9 + who % 3;
    folk(c, f, x, y, 0.42, k["haze"], 0.3);
    ++who;
  }
  for (auto [x, top] :
       Rows<2>{{-92, 88}, {-44, 100}, {4, 108}, {52, 114}, {332, 114}, {380, 108}, {428, 100}, {476, 88}}) {
    // Positions mirror about 192 and the tops drop from 88 at the edges to 114 inside while the
    // base stays at 172; that difference in height makes the arc.
    pillar(c, k, d, x, top, 172, 13);
    if (x < 300) {
      Path flag = Path::poly(
          {{x + 8, top + 10}, {x + 26, top + 10}, {x + 26, top + 42}, {x + 17, top + 36}, {x + 8, top + 42}});
      // The comma joins both calls into one statement under the if. Split in two without braces,
      // the trim would be painted on the pillar at 52 as well.
      if (x != 52)
        c.shaded(flag, k["banner"], k["banner"], k["bannerShade"], 2),
            c.fill(Path::rect(x + 8, top + 10, 18, 2), k["bannerTrim"]);
    } else if (x != 332) {
      Path flag = Path::poly(
          {{x - 26, top + 10}, {x - 8, top + 10}, {x - 8, top + 42}, {x - 17, top + 36}, {x - 26, top + 42}});
      c.shaded(flag, k["banner"], k["banner"], k["bannerShade"], 2);
      c.fill(Path::rect(x - 26, top + 10, 18, 2), k["bannerTrim"]);
    }
  }
  // Painted after the pillars, this ledge covers their foot blocks, which take up the same 166 to
  // 172.
  c.fill(Path::rect(-110, 166, 604, 6), k["stoneShade"]);
  c.fill(Path::rect(-110, 166, 604, 1.5), k["stoneLit"]);
  FloorLook floor{172, 118, 40, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  floor.crack = 0.12;
  flagstones(c, d, floor);
  // A mosaic ring in the middle of the arena floor.
  c.fill(Path::ellipse(viewCentre, 222, 130, 26), k["mosaicGold"], 0.8);
  c.fill(Path::ellipse(viewCentre, 222, 124, 23.5), k["mosaic"], 0.7);
  c.fill(Path::ellipse(viewCentre, 222, 110, 19), k["floorB"], 0.85);
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159 / 8;
    c.fill(Path::ellipse(viewCentre + std::cos(a) * 127, 222 + std::sin(a) * 24.7, 2.4, 1.2), k["mosaicGold"]);
  }
  // The third value is opacity. Laid over floor and mosaic alike, the light fades to 0.04 at y 208
  // and the dark then grows to 0.5.
  c.vgrad(Path::rect(-110, 172, 604, 92), 172, 262,
          {{0, k["floorLit"], 0.35}, {0.4, k["floorLit"], 0.04}, {1, k["floorDark"], 0.5}});
  // Rain is last so that it falls in front of everything, and its draws come after all others.
  if (k.number("rain", 0) > 0)
    for (int i = 0; i < 260; ++i) {
      const double x = d.u(-110, 494), y = d.u(-18, 262);
      c.fill(Path::band({{x, y}, {x - 2, y + 7}}, 0.3, 0.3), k["rainDrop"], 0.45);
    }
}

}  // namespace bake::stages
