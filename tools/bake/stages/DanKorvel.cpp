// The keynote stage: a wall-sized screen mid-reveal of a product that does nothing, light trusses, speaker stacks,
// a lectern with the guru's topknot logo, a glossy floor and an audience holding up their phones in the dark.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// The guru's mark: a topknot above a circle.
void topknot(Canvas& c, Rgb col, double x, double y, double s) {
  // The hole is a dark disc painted over the ring, not cut out, so it stays dark on any ground. At
  // s = 1 the ring reaches 5 up from the centre and the bun spans 5.1 to 9.9, leaving a hair's
  // gap.
  c.fill(Path::ellipse(x, y, 5 * s, 5 * s), col);
  c.fill(Path::ellipse(x, y, 3.4 * s, 3.4 * s), hex("101020"));
  c.fill(Path::ellipse(x, y - 7.5 * s, 2.4 * s, 2.4 * s), col);
}

void truss(Canvas& c, const Palette& k, double y, double x0, double x1) {
  c.fill(Path::rect(x0, y, x1 - x0, 8), k["trussDark"]);
  c.fill({Path::rect(x0, y, x1 - x0, 1.5), Path::rect(x0, y + 6.5, x1 - x0, 1.5)}, k["truss"]);
  // Each cell is 8 wide and drawn whole, so the last may run past x1: from -110 to 494 it starts
  // at 490 and ends at 498.
  for (double x = x0; x < x1; x += 8) {
    c.fill(Path::band({{x, y + 1}, {x + 8, y + 7}}, 0.5, 0.5), k["truss"]);
    c.fill(Path::band({{x + 8, y + 1}, {x, y + 7}}, 0.5, 0.5), k["trussDark"]);
  }
  c.fill(Path::rect(x0, y, x1 - x0, 0.8), k["trussLit"]);
}

void lamp(Canvas& c, const Palette& k, double x, double y, double aim, Rgb beam) {
  c.save();
  c.additive(true);
  // The aim is in degrees from straight down, positive to the right, as y grows downward. An aim
  // of 22 puts the beam's end about 90 across and 222 below the lamp; `side` is at right angles to
  // that line and makes the far end 60 wide.
  const double a = aim * 3.14159 / 180, len = 240;
  const Pt tip{x + std::sin(a) * len, y + std::cos(a) * len};
  const Pt side{std::cos(a) * 30, -std::sin(a) * 30};
  c.fill(Path::poly({{x - 2, y}, {x + 2, y}, {tip.x + side.x, tip.y + side.y}, {tip.x - side.x, tip.y - side.y}}), beam,
         0.07);
  // A core of 45% of the end width adds to the first cone, so the beam is brighter along its
  // middle than at its edges.
  c.fill(Path::poly({{x - 1, y},
                     {x + 1, y},
                     {tip.x + side.x * 0.45, tip.y + side.y * 0.45},
                     {tip.x - side.x * 0.45, tip.y - side.y * 0.45}}),
         beam, 0.07);
  // Additive mode ends before the housing is drawn, since the housing has to cover the root of the
  // beam in solid colour.
  c.additive(false);
  c.restore();
  c.fill(Path::rect(x - 4, y - 6, 8, 8).mapped(0, 0), k["lampBody"]);
  c.fill(Path::rect(x - 3, y + 1, 6, 2), k["lampLens"]);
  c.glow(x, y + 2, 10, beam, 0.6);
}

void screen(Canvas& c, const Palette& k, Dice& d, double x, double y, double w, double h) {
  c.fill(Path::rect(x - 4, y - 4, w + 8, h + 8), k["screenRim"]);
  c.fill(Path::rect(x - 4, y - 4, w + 8, 1.5), k["screenRimLit"]);
  const Path face = Path::rect(x, y, w, h);
  c.vgrad(face, y, y + h, {{0, k["screen0"]}, {0.45, k["screen1"]}, {0.8, k["screen2"]}, {1, k["screen3"]}});
  // The clip holds until the last restore: the first glow has a radius of 0.9 h and would
  // otherwise spill over the rim.
  c.save();
  c.clip(face);
  const double cx = x + w / 2, cy = y + h * 0.46;
  c.glow(cx, cy, h * 0.9, k["screenGlow"], 0.7);
  for (int i = 0; i < 3; ++i) {
    const double r = h * (0.32 + i * 0.12);
    Path ring = Path::ellipse(cx, cy, r * 1.6, r * 0.42);
    ring.add(Path::ellipse(cx, cy, r * 1.6 - 1.5, r * 0.42 - 1).mapped(0, 0, 1, 1));
    c.save();
    c.clip(Path::rect(x, y, w, h));
    c.fill(Path::ellipse(cx, cy, r * 1.6, r * 0.42), k["ring"], 0.5 - i * 0.12);
    c.fill(Path::ellipse(cx, cy, r * 1.6 - 1.2, r * 0.42 - 1), k["screen1"], 1);
    c.restore();
  }
  // The opaque ellipses above have covered the first glow around the centre, so a smaller one
  // relights it behind the product.
  c.glow(cx, cy, h * 0.5, k["screenGlow"], 0.6);
  // The product: a slab of glass, thinner than last year's.
  Path slab;
  slab.move(cx - 12, cy - 30).line(cx + 10, cy - 34).quad(cx + 14, cy - 34, cx + 14, cy - 30).line(cx + 14, cy + 26);
  slab.quad(cx + 14, cy + 30, cx + 10, cy + 30)
      .line(cx - 12, cy + 34)
      .quad(cx - 16, cy + 34, cx - 16, cy + 30)
      .line(cx - 16, cy - 26);
  slab.quad(cx - 16, cy - 30, cx - 12, cy - 30).close();
  // The same outline shifted one unit right goes down first; the face then covers all but a thin
  // strip, which reads as the slab's thickness.
  c.fill(slab, k["deviceEdge"], 1, {1, 0});
  c.fill(slab, k["device"]);
  c.fill(Path::poly({{cx - 13, cy - 26}, {cx - 2, cy - 28}, {cx - 13, cy + 4}}), k["deviceLit"], 0.18);
  topknot(c, k["logo"], cx - 1, cy + 2, 1);
  // Each spark takes three values from the dice, which the audience tiers have already drawn from.
  // An extra draw there would move every spark here.
  for (int i = 0; i < 50; ++i) {
    const double sx = d.u(x, x + w), sy = d.u(y, y + h);
    c.fill(Path::rect(sx, sy, 1, 1), k["spark"], d.u(0.3, 0.9));
  }
  c.fill(Path::rect(cx - 40, y + h - 18, 80, 4), k["barLit"], 0.9);
  c.fill(Path::rect(cx - 26, y + h - 11, 52, 2.5), k["barDim"], 0.8);
  c.restore();
  for (double sy = y; sy < y + h; sy += 2) c.fill(Path::rect(x, sy, w, 0.6), k["screen0"], 0.18);
}

void speakerStack(Canvas& c, const Palette& k, double x, double y) {
  for (int i = 0; i < 3; ++i) {
    // y is the ground line. Cabinets are 21 tall at a pitch of 22, so a dark line parts them: with
    // y at 170 their tops lie at 148, 126 and 104.
    const double by = y - 22 * (i + 1);
    c.shaded(Path::rect(x - 14, by, 28, 21), k["speakerLit"], k["speaker"], k["cone"], 1.5);
    c.fill(Path::ellipse(x, by + 10.5, 7.5, 7.5), k["coneRim"]);
    c.fill(Path::ellipse(x, by + 10.5, 6.5, 6.5), k["cone"]);
    c.fill(Path::ellipse(x, by + 10.5, 2, 2), k["speakerLit"]);
  }
}

void tiers(Canvas& c, const Palette& k, Dice& d, double x0, double x1, double dir) {
  for (int row = 0; row < 6; ++row) {
    // Rows go from top to bottom because heads and phones rise above y into the band of the row
    // before. In the reverse order that band would paint over them.
    const double y = 110 + row * 14, lift = row * 0.0;
    c.fill(Path::rect(x0, y, x1 - x0, 14), row % 2 ? k["seat"] : k["seatLit"]);
    // A random start keeps the rows from lining up. Shoulders are 9 wide and the step is at most
    // 9, so neighbours touch or overlap and the row reads as a crowd.
    for (double x = x0 + d.u(0, 6); x < x1; x += d.u(6, 9)) {
      // Each lower row shifts another half unit along dir, 2.5 by the last. The callers pass 1 on
      // the left and -1 on the right, so both sides drift toward the stage.
      const double hx = x + dir * row * 0.5;
      c.fill(Path::ellipse(hx, y - 3 + lift, 3, 3.5), k["crowd"]);
      c.fill(Path::rect(hx - 4.5, y - 0.5, 9, 6), k["crowd"]);
      c.fill(Path::ellipse(hx + 1, y - 4, 2, 2), k["crowdLit"]);
      if (d.chance(0.22)) {
        c.fill(Path::rect(hx + 3, y - 10, 2, 3), k["phone"]);
        c.glow(hx + 4, y - 9, 5, k["phone"], 0.4);
      }
    }
  }
}

// The launch's real product: an empty glass case on a plinth under its own spotlight, with the price card.
void emptyCase(Canvas& c, const Palette& k, double x, double base) {
  c.save();
  c.additive(true);
  c.fill(Path::poly({{x - 3, -18}, {x + 3, -18}, {x + 20, base}, {x - 20, base}}), k["beamC"], 0.06);
  c.additive(false);
  c.restore();
  // The shadow is centred just below the base and drawn before the plinth, so only its front and
  // sides stay visible.
  c.fill(Path::ellipse(x, base + 1, 18, 2.5), k["hall0"], 0.6);
  c.shaded(Path::rect(x - 10, base - 22, 20, 22), k["lectern"], k["lecternShade"], k["lecternDark"], 2);
  c.fill(Path::rect(x - 12, base - 24, 24, 3), k["lectern"]);
  // The glass: only its edges and a glint show, since there is nothing inside.
  const double top = base - 54;
  // The glass is 30 tall and ends at base - 24, the top of the slab, which is why it needs no
  // bottom edge.
  c.fill(Path::rect(x - 11, top, 22, 30), k["deviceEdge"], 0.12);
  for (const Path& e : {Path::rect(x - 11, top, 1, 30), Path::rect(x + 10, top, 1, 30), Path::rect(x - 11, top, 22, 1)})
    c.fill(e, k["deviceEdge"], 0.7);
  c.fill(Path::poly({{x - 8, top + 3}, {x - 5, top + 3}, {x - 9, top + 14}, {x - 12 + 3, top + 14}}), k["deviceLit"],
         0.5);
  c.fill(Path::star(x + 4, top + 15, 2.5, 0.8, 4), k["spark"], 0.8);
  // The price card on a string: one coin, then more coins.
  c.fill(Path::rect(x + 11, base - 30, 0.6, 6), k["barDim"]);
  c.fill(Path::rect(x + 8, base - 24, 12, 8), k["lectern"]);
  for (int i = 0; i < 3; ++i) c.fill(Path::ellipse(x + 10.5 + i * 3.5, base - 20, 1.4, 1.4), k["ring"]);
}

}  // namespace

// Painted strictly from back to front: hall and audience, screens, speakers, truss and beams, then
// the floor, and last what stands on it. The tiers and the screen share one dice, so swapping
// their calls changes the picture even where they do not overlap.
void drawDanKorvel(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 200, {{0, k["hall0"]}, {0.6, k["hall1"]}, {1, k["hall2"]}});
  tiers(c, k, d, -110, -28, 1);
  tiers(c, k, d, 410, 494, -1);
  screen(c, k, d, 64, 26, 256, 128);
  for (double x : {-16.0, 348.0}) {
    c.fill(Path::rect(x - 2, 52, 56, 84), k["screenRim"]);
    c.vgrad(Path::rect(x, 54, 52, 80), 54, 134, {{0, k["sideScreen0"]}, {1, k["sideScreen1"]}});
    topknot(c, k["logo"], x + 26, 92, 2.2);
    for (double sy = 54; sy < 134; sy += 2) c.fill(Path::rect(x, sy, 52, 0.6), k["sideScreen0"], 0.3);
  }
  speakerStack(c, k, 44, 170);
  speakerStack(c, k, 340, 170);
  truss(c, k, 2, -110, 494);
  const Rgb beams[] = {k["beamA"], k["beamB"], k["beamC"]};
  int i = 0;
  // The sign flips every lamp while size and colour repeat every three, so the aims run -10, 16,
  // -22, 10, -16, 22 and then start again. The beams reach below y = 170, so the floor must be
  // painted afterwards to cover their ends.
  for (double x = -90; x < 494; x += 46, ++i) lamp(c, k, x, 12, (i % 2 ? 1 : -1) * (10 + 6 * (i % 3)), beams[i % 3]);
  // Stage floor: glossy, with the screen's colours mirrored in it and a lit front edge.
  c.vgrad(Path::rect(-110, 170, 604, 94), 170, 262, {{0, k["floor1"]}, {1, k["floor0"]}});
  // The reflection has the screen's own x and width and fades out by y = 230; if the screen moves,
  // this must move with it.
  c.vgrad(Path::rect(64, 170, 256, 60), 170, 230, {{0, k["reflection"], 0.55}, {1, k["reflection"], 0}});
  for (double x : {-16.0, 348.0})
    c.vgrad(Path::rect(x, 170, 52, 30), 170, 200, {{0, k["sideScreen1"], 0.35}, {1, k["sideScreen1"], 0}});
  // The lines are 6 apart at the back and 34 at the front, so they fan out from the middle as
  // boards do in perspective.
  for (int j = -14; j <= 14; ++j)
    c.fill(Path::band({{viewCentre + j * 6, 170}, {viewCentre + j * 34, 264}}, 0.3, 0.6), k["floorLine"], 0.6);
  // The gaps grow toward the viewer, 10, 14, 20 and 26, to match that perspective.
  for (double y : {176.0, 186.0, 200.0, 220.0, 246.0}) c.fill(Path::rect(-110, y, 604, 0.8), k["floorLine"], 0.5);
  // The edge overlaps the seam at 170 and hides the line where speakers and floor meet.
  c.fill(Path::rect(-110, 168, 604, 3), k["floorEdge"]);
  c.glow(viewCentre, 170, 320, k["floorEdgeGlow"], 0.3, 0.05);
  emptyCase(c, k, 300, 196);
  // The lectern, stage left, with a potted plant for authenticity.
  Path lectern = Path::poly({{386, 196}, {390, 160}, {414, 160}, {418, 196}});
  c.fill(Path::ellipse(402, 197, 20, 2.5), k["hall0"], 0.6);
  c.shaded(lectern, k["lectern"], k["lecternShade"], k["lecternDark"], 2.5);
  c.fill(Path::rect(386, 156, 32, 5), k["lectern"]);
  topknot(c, k["logo"], 402, 180, 1.3);
  c.fill(Path::poly({{-30, 196}, {-28, 184}, {-16, 184}, {-14, 196}}), k["pot"]);
  for (int j = 0; j < 7; ++j) {
    // Angles run from -2.6 to -0.5 radians, and a negative sine points up. The first leaf ends
    // near (-36, 161), the middle one near (-22, 156) and the last near (-8, 161), a fan above the
    // pot.
    const double a = -2.6 + j * 0.35;
    c.fill(Path::band({{-22, 184},
                       {-22 + std::cos(a) * 10, 174 + std::sin(a) * 6},
                       {-22 + std::cos(a) * 16, 166 + std::sin(a) * 10}},
                      2.4, 0.5),
           j % 2 ? k["plant"] : k["plantLit"]);
  }
  // The darkening starts at 200, just below the props and their shadows, so it dims the front of
  // the floor and leaves them lit.
  c.vgrad(Path::rect(-110, 200, 604, 64), 200, 262, {{0, k["hall0"], 0}, {1, k["hall0"], 0.55}});
}

}  // namespace bake::stages
