// The training room: a brick gym in the afternoon sun, punching bags, a rack of weights, a wooden dummy that has
// forgiven everyone, a mirror for admiring progress and one small trophy on a long, long shelf.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// Each brick is half a unit smaller than its cell on every side, so the mortar painted first shows
// as lines one unit wide. Odd rows start 7 further left, half a brick. Rows are never cut at `y1`:
// from -18 to 140 the last one starts at 138 and ends at 143.5, which the wainscot must cover.
void bricks(Canvas& c, const Palette& k, Dice& d, double y0, double y1) {
  c.fill(Path::rect(-110, y0, 604, y1 - y0), k["mortar"]);
  int row = 0;
  for (double y = y0; y < y1; y += 6, ++row)
    for (double x = -110 - (row % 2) * 7; x < 494; x += 14) {
      const Rgb b = mix(k["brick"], d.chance(0.5) ? k["brickLit"] : k["brickShade"], d.u(0, 0.4));
      c.fill(Path::rect(x + 0.5, y + 0.5, 13, 5), b);
      c.fill(Path::rect(x + 0.5, y + 0.5, 13, 1), mix(b, k["brickLit"], 0.5));
    }
}

// The rectangle given is the glass alone; the frame adds 3 all round and the sill reaches 5 beyond
// each side. `sunbeam` takes the same x, y and w, so a window that moves must take its beam along.
void window(Canvas& c, const Palette& k, double x, double y, double w, double h) {
  c.fill(Path::rect(x - 3, y - 3, w + 6, h + 6), k["windowFrame"]);
  c.vgrad(Path::rect(x, y, w, h), y, y + h, {{0, k["sky"]}, {1, k["skyLow"]}});
  c.fill(Path::rect(x, y + h * 0.62, w, h * 0.38), k["brickShade"], 0.35);
  // For a width of 60 at x = -70 the bars stand at -50 and -30. Stopping 1 short of the right edge
  // keeps a rounding error from adding a third bar there.
  for (double t = x + w / 3; t < x + w - 1; t += w / 3) c.fill(Path::rect(t - 1, y, 2, h), k["windowFrame"]);
  c.fill(Path::rect(x, y + h / 2 - 1, w, 2), k["windowFrame"]);
  c.fill(Path::rect(x - 5, y + h + 2, w + 10, 3), k["wainscotLit"]);
}

// The beam slants right and widens by 10 on its way to row 230: a window from -70 to -10 lights
// -10 to 60 down there.
void sunbeam(Canvas& c, const Palette& k, double x, double y, double w) {
  c.save();
  c.additive(true);
  c.fill(Path::poly({{x, y}, {x + w, y}, {x + w + 70, 230}, {x + 60, 230}}), k["sunbeam"], 0.08);
  // A narrower beam inside the first adds to it, so the core gets 0.08 + 0.06 and the edges stay
  // soft. Additive mode is switched off again below so that later shapes cover normally.
  c.fill(Path::poly({{x + w * 0.2, y}, {x + w * 0.7, y}, {x + w * 0.7 + 70, 230}, {x + w * 0.2 + 60, 230}}),
         k["sunbeam"], 0.06);
  c.additive(false);
  c.restore();
}

// The hero's own poster, thumb up, because humility needs visibility.
void poster(Canvas& c, const Palette& k, double x, double y) {
  c.fill(Path::rect(x - 1, y - 1, 34, 44), k["posterInk"]);
  c.fill(Path::rect(x, y, 32, 42), k["poster"]);
  c.fill(Path::rect(x, y, 32, 6), k["posterRed"]);
  c.fill(Path::ellipse(x + 16, y + 34, 12, 8), k["posterShirt"]);
  c.fill(Path::poly({{x + 15, y + 27}, {x + 17, y + 27}, {x + 18, y + 40}, {x + 14, y + 40}}), k["posterRed"]);
  c.fill(Path::ellipse(x + 16, y + 19, 6.5, 7.5), k["posterSkin"]);
  // The beard's upper edge sags in the middle, which leaves the face free above it; it has to
  // follow the face, as the hair does.
  Path beard;
  beard.move(x + 9.5, y + 19)
      .quad(x + 10, y + 30, x + 16, y + 31)
      .quad(x + 22, y + 30, x + 22.5, y + 19)
      .quad(x + 16, y + 24, x + 9.5, y + 19)
      .close();
  c.fill(beard, k["posterHair"]);
  Path hair;
  hair.move(x + 9, y + 17)
      .quad(x + 10, y + 8, x + 17, y + 9)
      .quad(x + 25, y + 9, x + 23, y + 17)
      .quad(x + 18, y + 12, x + 9, y + 17)
      .close();
  c.fill(hair, k["posterHair"]);
  c.fill({Path::rect(x + 12.5, y + 18, 1.5, 1.5), Path::rect(x + 18, y + 18, 1.5, 1.5)}, k["posterInk"]);
  // A round fist with a short upright bar above it makes the raised thumb.
  c.fill(Path::ellipse(x + 27, y + 30, 3, 3), k["posterSkin"]);
  c.fill(Path::rect(x + 26, y + 24, 2, 5), k["posterSkin"]);
  // Five dots a fifth of a turn apart form a ring, starting from the top because of the quarter
  // turn subtracted.
  for (int i = 0; i < 5; ++i) {
    const double a = i * 1.2566 - 1.5708;
    c.fill(Path::ellipse(x + 5 + std::cos(a) * 2.5, y + 13 + std::sin(a) * 2.5, 0.9, 0.9), k["mirrorFrame"]);
  }
}

void mirror(Canvas& c, const Palette& k, double x, double y, double w, double h) {
  c.shaded(Path::rect(x - 3, y - 3, w + 6, h + 6), k["trophyLit"], k["mirrorFrame"], k["mirrorFrameShade"], 1.5);
  c.vgrad(Path::rect(x, y, w, h), y, y + h, {{0, k["mirror"]}, {1, mix(k["mirror"], k["brick"], 0.4)}});
  // A lipstick heart drawn round the spot at head height where a certain someone admires himself after training,
  // and a strip of tape on the floor line marking exactly where to stand.
  const double hx = x + w * 0.62, hy = y + h * 0.34;
  Path heart;
  heart.move(hx, hy + 9).cubic(hx - 16, hy - 1, hx - 9, hy - 13, hx, hy - 5);
  heart.cubic(hx + 9, hy - 13, hx + 16, hy - 1, hx, hy + 9).close();
  c.fill(heart, k["posterRed"], 0.85);
  // Scaling by 0.78 works from the origin, so 0.22 of the centre is added back to keep the heart
  // in place. The smaller copy hides the middle and leaves a red outline; its colour is close to
  // the glass at that height, 0.34 * 0.4 = 0.136 toward brick.
  c.fill(heart.mapped(hx * 0.22, hy * 0.22 + 0.8, 0.78, 0.78), mix(k["mirror"], k["brick"], 0.15));
  c.fill(Path::rect(hx - 12, y + h - 5, 24, 3), k["tape"], 0.9);
  c.fill(Path::rect(hx - 1, y + h - 9, 2, 7), k["tape"], 0.9);
  // The glints lean 14 to the left on the way down and are not clipped to the glass. The first
  // starts at 0.2 * w, so a mirror narrower than 70 would let it cross the frame.
  for (double t : {0.2, 0.5})
    c.fill(Path::poly({{x + w * t, y}, {x + w * t + 8, y}, {x + w * t - 6, y + h}, {x + w * t - 14, y + h}}),
           k["mirrorLit"], 0.4);
}

// The chain runs from row -18 exactly to `top`, where the bag begins. The rounded bottom hangs
// about 2.5 below top + len: 104 and 56 give 162.5, clear of the floor at 172.
void bag(Canvas& c, const Palette& k, double x, double top, double len) {
  c.fill(Path::rect(x - 0.6, -18, 1.2, top + 18), k["chain"]);
  c.fill(Path::ellipse(x, top + 4 + len + 2, 14, 2.5), k["floorDark"], 0.0);
  Path body;
  body.move(x - 9, top + 4)
      .quad(x - 10, top, x, top)
      .quad(x + 10, top, x + 9, top + 4)
      .line(x + 9, top + len)
      .quad(x, top + len + 5, x - 9, top + len)
      .close();
  c.shaded(body, k["bagLit"], k["bag"], k["bagShade"], 3);
  for (double t : {0.25, 0.7}) c.fill(Path::rect(x - 9, top + len * t, 18, 3), k["tape"]);
}

// The figure stands on `base` and is built upward. The head overlaps the post's end by 2 so that
// no gap shows, and the arms and the leg are painted last to cross in front of the post.
void dummy(Canvas& c, const Palette& k, double x, double base) {
  c.fill(Path::ellipse(x, base, 16, 2.5), k["floorDark"], 0.4);
  c.shaded(Path::rect(x - 10, base - 6, 20, 6), k["dummyLit"], k["dummy"], k["dummyShade"], 1.5);
  c.shaded(Path::band({{x, base - 6}, {x, base - 60}}, 5, 4.5), k["dummyLit"], k["dummy"], k["dummyShade"], 2.5);
  c.shaded(Path::ellipse(x, base - 66, 7, 8), k["dummyLit"], k["dummy"], k["dummyShade"], 2.5);
  for (double y : {-48.0, -34.0})
    c.shaded(Path::band({{x - 18, base + y - 2}, {x, base + y}, {x + 18, base + y + 3}}, 2.2, 2.2), k["dummyLit"],
             k["dummy"], k["dummyShade"], 1.5);
  c.shaded(Path::band({{x - 3, base - 20}, {x + 14, base - 14}}, 2.2, 2), k["dummyLit"], k["dummy"], k["dummyShade"],
           1.5);
}

void rack(Canvas& c, const Palette& k, double x, double base) {
  c.fill(Path::ellipse(x, base, 30, 2.5), k["floorDark"], 0.4);
  for (double t : {-26.0, 26.0}) c.fill(Path::rect(x + t - 1.5, base - 34, 3, 34), k["rack"]);
  for (double y : {-30.0, -18.0, -6.0}) {
    c.fill(Path::rect(x - 28, base + y + 3, 56, 2), k["rackLit"]);
    // Five dumbbells per shelf, 11 apart. The bar goes first so that the discs cover its ends, and
    // the discs end at base + y + 3, exactly where the shelf's top lies.
    for (double t = -22; t < 24; t += 11) {
      c.fill(Path::rect(x + t - 3, base + y - 1, 6, 1.6), k["weightLit"]);
      c.shaded(Path::rect(x + t - 4, base + y - 3, 2.5, 6), k["weightLit"], k["weight"], k["weight"], 1);
      c.shaded(Path::rect(x + t + 1.5, base + y - 3, 2.5, 6), k["weightLit"], k["weight"], k["weight"], 1);
    }
  }
}

}  // namespace

// Painted from the wall forward. Random throws are passed on only to the bricks and the floor, so
// a change in the bricks also alters the planks.
void drawTraining(Canvas& c, const Palette& k, Dice& d) {
  bricks(c, k, d, -18, 140);
  window(c, k, -70, 30, 60, 56);
  window(c, k, 330, 30, 60, 56);
  poster(c, k, 40, 34);
  poster(c, k, 268, 40);
  mirror(c, k, 120, 40, 132, 92);
  // The trophy shelf: a long plank, one small cup.
  c.fill(Path::rect(100, 22, 172, 4), k["shelf"]);
  c.fill(Path::rect(100, 26, 172, 1.5), k["wainscotShade"]);
  // The cup's foot is at row 22, the top of the plank; the two must move together.
  c.shaded(Path::poly({{180, 22},
                       {178, 18},
                       {182, 16},
                       {183, 10},
                       {179, 8},
                       {179, 4},
                       {193, 4},
                       {193, 8},
                       {189, 10},
                       {190, 16},
                       {194, 18},
                       {192, 22}}),
           k["trophyLit"], k["trophy"], k["trophyShade"], 1.5);
  c.fill(Path::ellipse(430, 12, 9, 9), k["clockRim"]);
  c.fill(Path::ellipse(430, 12, 7.5, 7.5), k["clock"]);
  c.fill({Path::rect(429.5, 6, 1, 6), Path::rect(430, 11.5, 5, 1)}, k["clockRim"]);
  // The haze dulls the bricks and what hangs on them, but not the wainscot, bags and rack painted
  // after it.
  haze(c, 40, 140, k["haze"], 0.15);
  // Wainscot panels along the bottom of the wall.
  c.fill(Path::rect(-110, 136, 604, 36), k["wainscotShade"]);
  // Panels 27 wide every 30 leave strips of the shade below as grooves.
  for (double x = -108; x < 494; x += 30)
    c.shaded(Path::rect(x + 1, 140, 27, 28), k["wainscotLit"], k["wainscot"], k["wainscotShade"], 1.5);
  c.fill(Path::rect(-110, 134, 604, 3), k["wainscotLit"]);
  // The beams fall on the wall and wainscot; the bags come later and stand in front of the light,
  // and the floor covers the beams' lower ends.
  sunbeam(c, k, -70, 30, 60);
  sunbeam(c, k, 330, 30, 60);
  bag(c, k, -40, 104, 56);
  bag(c, k, 430, 110, 52);
  rack(c, k, 74, 172);
  c.fill(Path::poly({{300, 172}, {302, 142}, {316, 142}, {318, 172}}), k["cooler"]);
  c.fill(Path::rect(303, 126, 12, 16), k["coolerWater"]);
  c.fill(Path::rect(305, 130, 3, 8), k["mirrorLit"], 0.6);
  c.fill(Path::poly({{296, 150}, {322, 150}, {320, 162}, {298, 162}}), k["towel"], 0.0);
  // Parquet: planks running toward the back wall.
  FloorLook floor{172, 120, 14, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  floor.crack = 0;
  floor.edgeMix = 0.2;
  floor.zStep = 0.16;
  flagstones(c, d, floor);
  // A blue mat in the middle of the floor, seen in the same perspective.
  auto P = [&](double x, double y) { return Pt{viewCentre + (x - viewCentre) * (y - 120) / 100, y}; };
  c.fill(Path::poly({P(50, 186), P(334, 186), P(334, 258), P(50, 258)}), k["matShade"]);
  c.fill(Path::poly({P(52, 187), P(332, 187), P(332, 256), P(52, 256)}), k["mat"]);
  c.fill(Path::poly({P(52, 187), P(332, 187), P(332, 189), P(52, 189)}), k["matLit"]);
  // The ring is a light ellipse with a slightly smaller mat-coloured one on top. It is flattened
  // by hand, as these ellipses do not go through `P`.
  c.fill(Path::ellipse(viewCentre, 222, 60, 16), k["matLine"], 0.85);
  c.fill(Path::ellipse(viewCentre, 222, 57, 14.5), k["mat"]);
  c.fill(Path::ellipse(viewCentre, 222, 10, 3), k["matLine"], 0.85);
  for (double x : {80.0, 304.0})
    c.fill(Path::poly({P(x - 10, 208), P(x + 10, 208), P(x + 10, 210), P(x - 10, 210)}), k["bag"], 0.9);
  // Light and shade go over the floor and the mat together, so both are lit alike; the dummy comes
  // afterwards and keeps its own colours.
  c.vgrad(Path::rect(-110, 172, 604, 92), 172, 262,
          {{0, k["floorLit"], 0.3}, {0.4, k["floorLit"], 0.05}, {1, k["floorDark"], 0.5}});
  dummy(c, k, 370, 186);
}

}  // namespace bake::stages
