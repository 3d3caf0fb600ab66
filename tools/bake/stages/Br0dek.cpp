// The laboratory where the copy was made: a copier the size of a wardrobe mid-scan, tanks of spare chrome heads,
// consoles, pipes, strip lights, an alarm nobody switched off and a steel floor that shows every scuff.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// The dice are shared by reference with the tanks, consoles and floor, so adding or removing a
// roll here can change the look of whatever is drawn later.
void panels(Canvas& c, const Palette& k, Dice& d) {
  // Each 38 by 28 plate sits in a 40 by 30 cell, leaving a seam 2 units wide between neighbours.
  // The last row starts at 162 and runs on below the wall, where the stripes and floor are drawn
  // later.
  for (double y = -18; y < 170; y += 30)
    for (double x = -110 + (int(y) % 60 ? 0 : 20); x < 494; x += 40) {
      c.shaded(Path::rect(x + 1, y + 1, 38, 28), k["panelLit"], k["panel"], k["panelShade"], 1.4);
      for (auto [rx, ry] : Rows<2>{{3, 3}, {35, 3}, {3, 25}, {35, 25}})
        c.fill(Path::rect(x + rx, y + ry, 1, 1), k["rivet"]);
      if (d.chance(0.25)) c.fill(Path::rect(x + 8, y + 10, 22, 2), k["panelShade"]);
    }
}

// The same spine is drawn three times, widest first, so each layer leaves the edge of the one
// before showing. For r = 3 the widths passed are 3.8, 3 and 0.9, with the highlight raised by
// 1.35. On an upright pipe that shift only slides the highlight along, so it runs down the middle.
void pipe(Canvas& c, const Palette& k, const std::vector<Pt>& spine, double r) {
  c.fill(Path::band(spine, r + 0.8, r + 0.8), k["pipeShade"]);
  c.fill(Path::band(spine, r, r), k["pipe"]);
  std::vector<Pt> hi;
  for (auto p : spine) hi.push_back({p.x, p.y - r * 0.45});
  c.fill(Path::band(hi, r * 0.3, r * 0.3), k["pipeLit"]);
}

// A chrome head with the copy's bushy beard, a red eye and a seam down the middle: a spare.
void spareHead(Canvas& c, const Palette& k, double x, double y, double s) {
  c.shaded(Path::ellipse(x, y, 7 * s, 8 * s), k["chromeLit"], k["chrome"], k["chromeShade"], 2 * s);
  // The beard hangs from both sides of the head at eye level down to 13 * s, past the chin at 8 *
  // s. Its top edge dips by 2 * s in the middle, half the depth of the control point.
  Path beard;
  beard.move(x - 7 * s, y)
      .quad(x - 6 * s, y + 12 * s, x, y + 13 * s)
      .quad(x + 6 * s, y + 12 * s, x + 7 * s, y)
      .quad(x, y + 4 * s, x - 7 * s, y)
      .close();
  c.shaded(beard, k["chrome"], k["beard"], k["chromeDeep"], 1.5 * s);
  c.fill(Path::rect(x - 4 * s, y - 2 * s, 2 * s, 1.5 * s), k["eye"]);
  c.fill(Path::rect(x + 2 * s, y - 2 * s, 2 * s, 1.5 * s), k["eye"]);
  // The seam runs from the crown to the top of the eyes. Its width stays at 0.6 whatever `s` is,
  // while the rest of the head scales.
  c.fill(Path::rect(x - 0.3, y - 8 * s, 0.6, 6 * s), k["chromeShade"]);
}

// `base` is the floor line and `h` reaches from it to the top of the glass. With base 170 and h 84
// the foot takes 162 to 170, the glass 86 to 162, and the head is centred at 122.
void tank(Canvas& c, const Palette& k, Dice& d, double x, double base, double h) {
  c.glow(x, base - h / 2, h * 0.8, k["tube"], 0.25);
  c.shaded(Path::rect(x - 16, base - 8, 32, 8), k["chromeLit"], k["chrome"], k["chromeShade"], 1.5);
  c.shaded(Path::rect(x - 16, base - h - 6, 32, 7), k["chromeLit"], k["chrome"], k["chromeShade"], 1.5);
  // The cap reaches one unit below the top of the glass, and the glass is painted over that
  // overlap, so no gap opens between them.
  const Path glass = Path::rect(x - 13, base - h, 26, h - 8);
  c.vgrad(glass, base - h, base - 8, {{0, k["tubeLit"]}, {0.15, k["tube"]}, {1, k["tubeDeep"]}});
  spareHead(c, k, x, base - h / 2 - 6, 1.1);
  // Bubbles come after the head and so float in front of it. Their centres stay within 10 of the
  // middle and their radius under about 1.6, which keeps them inside the glass, 13 to each side.
  for (int i = 0; i < 10; ++i) {
    const double r = d.u(0.6, 1.6);
    c.fill(Path::ellipse(x + d.u(-10, 10), d.u(base - h + 4, base - 10), r, r), k["bubble"], 0.7);
  }
  // The two reflections go on last, because they lie on the front of the glass, over head and
  // bubbles alike.
  c.fill(Path::rect(x - 11, base - h + 1, 2, h - 10), k["glass"], 0.5);
  c.fill(Path::rect(x + 7, base - h + 1, 1, h - 10), k["glass"], 0.3);
}

// Everything hangs on `cx` and on `base`, the floor line, so the machine can be moved as one. The
// glow and the floor shadow come first to stay behind the body.
void copier(Canvas& c, const Palette& k, double cx, double base) {
  c.glow(cx, base - 50, 110, k["scanGlow"], 0.3);
  c.fill(Path::ellipse(cx, base + 1, 54, 4), k["floorDark"], 0.6);
  c.shaded(Path::rect(cx - 48, base - 40, 96, 40), k["machineLit"], k["machine"], k["machineShade"], 3);
  c.fill(Path::rect(cx - 48, base - 12, 96, 2), k["machineDark"]);
  for (double t : {-30.0, 0.0, 30.0}) c.fill(Path::rect(cx + t - 12, base - 8, 24, 1.5), k["machineDark"]);
  // The lid is up and a person-sized scan bar sweeps the glass.
  c.fill(Path::rect(cx - 44, base - 44, 88, 5), k["machineDark"]);
  // The gradient's ends are canvas coordinates, not relative to the shape, so they repeat the top
  // and bottom of the bar and have to move with it.
  c.vgrad(Path::rect(cx - 42, base - 43, 84, 3), base - 43, base - 40, {{0, k["scan"]}, {1, k["scanGlow"]}});
  // The raised lid starts at the top of the scan slot and narrows from 96 to 80 over its 68 units
  // of height, which makes it seem to lean back.
  Path lid = Path::poly({{cx - 48, base - 44}, {cx + 48, base - 44}, {cx + 40, base - 112}, {cx - 40, base - 112}});
  c.shaded(lid, k["machineLit"], k["machine"], k["machineShade"], 3);
  c.fill(Path::poly({{cx - 38, base - 50}, {cx + 38, base - 50}, {cx + 32, base - 104}, {cx - 32, base - 104}}),
         k["machineDark"]);
  // The pane is laid 2 units inside the dark shape before it at top and bottom, and what stays
  // visible of that shape is the frame.
  c.fill(Path::poly({{cx - 36, base - 52}, {cx + 36, base - 52}, {cx + 31, base - 102}, {cx - 31, base - 102}}),
         k["monitor"]);
  // The band of light fades out at both edges and is brightest in its middle, base - 77, where the
  // glow after it is centred.
  c.vgrad(Path::rect(cx - 34, base - 80, 68, 6), base - 80, base - 74,
          {{0, k["scanGlow"], 0}, {0.5, k["scan"]}, {1, k["scanGlow"], 0}});
  c.glow(cx, base - 77, 50, k["scanGlow"], 0.5, 0.3);
  // A silhouette of the original on the glass, mid-copy.
  c.fill(Path::ellipse(cx, base - 90, 8, 9), k["scanGlow"], 0.35);
  // The head ends at base - 81 and the shoulders begin at base - 74, so the bright scan band
  // between base - 80 and base - 74 shows through the gap at the neck.
  c.fill(Path::ellipse(cx, base - 62, 14, 12), k["scanGlow"], 0.3);
  // Control panel.
  c.shaded(Path::rect(cx + 50, base - 36, 22, 36), k["machineLit"], k["machine"], k["machineShade"], 2);
  c.fill(Path::rect(cx + 53, base - 33, 16, 9), k["monitor"]);
  c.fill(Path::rect(cx + 55, base - 31, 9, 1.5), k["monitorText"]);
  c.fill(Path::rect(cx + 55, base - 28, 6, 1.5), k["monitorText"]);
  // Button places are offsets from `cx` and `base`, and the colours are palette keys looked up
  // while drawing. With radius 2 and a spacing of 6, neighbours stay 2 units apart.
  for (auto [bx, by, col] : std::initializer_list<std::tuple<double, double, const char*>>{
           {56, -19, "button"}, {62, -19, "buttonB"}, {68, -19, "buttonC"}, {56, -13, "buttonC"}, {62, -13, "button"}})
    c.fill(Path::ellipse(cx + bx, base + by, 2, 2), k[col]);
  c.fill(Path::rect(cx + 53, base - 8, 16, 3), k["stripeA"]);
}

void console(Canvas& c, const Palette& k, Dice& d, double x, double base) {
  c.shaded(Path::poly({{x - 22, base}, {x - 22, base - 24}, {x - 16, base - 32}, {x + 22, base - 32}, {x + 22, base}}),
           k["panelLit"], k["panel"], k["panelShade"], 2);
  // The two frames are 20 wide and 20 apart, so they touch at x + 5 and read as one double screen.
  // Their lower edge stays 2 units above the desk top.
  for (double t : {-14.0, 6.0}) {
    c.fill(Path::rect(x + t - 1, base - 60, 20, 26), k["monitorFrame"]);
    c.fill(Path::rect(x + t, base - 59, 18, 22), k["monitor"]);
    c.glow(x + t + 9, base - 48, 20, k["monitorGlow"], 0.25);
    // Six lines of text, from base - 56 to base - 41. The longest ends at 16 of the screen's 18
    // units, so none runs over the frame.
    for (double ly = base - 56; ly < base - 40; ly += 3)
      c.fill(Path::rect(x + t + 2, ly, d.u(4, 14), 1.2), k["monitorGlow"], 0.8);
  }
  // Eight lamps in a row, one roll for each; about three in ten take the button colour.
  for (double t = -18; t < 20; t += 5)
    c.fill(Path::rect(x + t, base - 28, 3, 2), d.chance(0.3) ? k["button"] : k["monitorGlow"], 0.9);
}

void stripLight(Canvas& c, const Palette& k, double x, double y) {
  c.glow(x, y + 2, 60, k["lightGlow"], 0.35, 0.5);
  c.fill(Path::rect(x - 22, y - 2, 44, 4), k["panelShade"]);
  // The tube is shorter than its housing by 2 units at each end and flush with its lower edge, so
  // the housing shows above and beside it.
  c.fill(Path::rect(x - 20, y - 0.5, 40, 2.5), k["lightTube"]);
}

// A blueprint pinned to the wall: the original's head in plan, measured up for copying; the second sheet is the copy,
// with its aerial, and a red tick stamped on both approving the likeness.
void blueprint(Canvas& c, const Palette& k, double x, double y, bool copy) {
  // All of the drawing is placed from the sheet's middle `cx` and the face line `cy`; changing `w`
  // or `h` moves the frame, the measures and the stamp but not the proportions of the head.
  const double w = 52, h = 64, cx = x + w / 2, cy = y + 30;
  c.fill(Path::rect(x - 1, y - 1, w + 2, h + 2), k["panelShade"]);
  c.fill(Path::rect(x, y, w, h), k["blueprint"]);
  for (double t = x + 4; t < x + w; t += 6) c.fill(Path::rect(t, y, 0.6, h), k["blueprintLine"], 0.35);
  for (double t = y + 4; t < y + h; t += 6) c.fill(Path::rect(x, t, w, 0.6), k["blueprintLine"], 0.35);
  const Rgb ink = k["blueprintInk"];
  // Skull and quiff, beard below, drawn as thin outlines.
  c.fill(Path::ellipse(cx, cy - 4, 11, 12), ink);
  c.fill(Path::ellipse(cx, cy - 4, 10, 11), k["blueprint"]);
  Path beard;
  beard.move(cx - 10, cy).quad(cx - 10, cy + 18, cx, cy + 22).quad(cx + 10, cy + 18, cx + 10, cy).close();
  c.fill(beard, ink);
  // The path is started afresh so that the inner beard does not join the outer one. Its paper fill
  // also clears the part of the skull line that would cross the beard.
  beard = Path();
  beard.move(cx - 9, cy + 1).quad(cx - 9, cy + 17, cx, cy + 21).quad(cx + 9, cy + 17, cx + 9, cy + 1).close();
  c.fill(beard, k["blueprint"]);
  c.fill(Path::band({{cx - 9, cy - 13}, {cx - 2, cy - 20}, {cx + 10, cy - 17}}, 2.4, 1), ink);
  c.fill(Path::rect(cx - 6, cy - 6, 3, 1), ink);
  c.fill(Path::rect(cx + 3, cy - 6, 3, 1), ink);
  c.fill(Path::rect(cx - 4, cy + 5, 8, 1), ink);
  if (copy) {
    c.fill(Path::rect(cx - 0.5, cy - 30, 1, 12), ink);
    c.fill(Path::ellipse(cx, cy - 30, 2, 2), ink);
    // The copy's eyes are 5 by 3 and fully cover the 3 by 1 slits already drawn, so the slits need
    // no case of their own.
    c.fill(Path::rect(cx - 8, cy - 7, 5, 3), ink);
    c.fill(Path::rect(cx + 3, cy - 7, 5, 3), ink);
  }
  // Measuring lines with their ticks.
  c.fill(Path::rect(x + 4, cy - 16, 1, 38), ink, 0.8);
  // The ticks mark the real extent of the head: cy - 16 is the top of the skull, and cy + 21 is
  // the last unit of the beard. The level line below is 22 long, the skull's full width. Resize
  // the head and these have to follow.
  c.fill(Path::rect(x + 2, cy - 16, 5, 1), ink, 0.8);
  c.fill(Path::rect(x + 2, cy + 21, 5, 1), ink, 0.8);
  c.fill(Path::rect(cx - 11, y + h - 6, 22, 1), ink, 0.8);
  for (double t = y + h - 12; t < y + h - 2; t += 3) c.fill(Path::rect(x + w - 14, t, 10, 1), ink, 0.6);
  // The stamp.
  c.fill(Path::ellipse(x + w - 10, y + 12, 7, 7), k["alarm"], 0.8);
  // The smaller disc turns the red one into a ring 1.5 wide, on which the tick is then drawn.
  c.fill(Path::ellipse(x + w - 10, y + 12, 5.5, 5.5), k["blueprint"], 0.8);
  c.fill(Path::band({{x + w - 13, y + 12}, {x + w - 10.5, y + 15}, {x + w - 6.5, y + 8.5}}, 1, 1), k["alarm"], 0.8);
  // Pins.
  c.fill(Path::ellipse(x + 3, y + 2, 1.5, 1.5), k["button"]);
  c.fill(Path::ellipse(x + w - 3, y + 2, 1.5, 1.5), k["buttonB"]);
}

// A robot arm hanging from the ceiling rail, its gripper holding a copy of the seal up for inspection.
void gantryArm(Canvas& c, const Palette& k, double x, double y, double reach) {
  c.fill(Path::rect(x - 6, y - 3, 12, 6), k["chromeShade"]);
  // `reach` is signed, and a negative one mirrors the arm to the left. From (406, 26) with -16 the
  // elbow is at (399.6, 52) and the hand at (390, 66).
  const Pt elbow{x + reach * 0.4, y + 26}, hand{x + reach, y + 40};
  c.fill(Path::band({{x, y}, elbow}, 2.6, 2.2), k["chromeDeep"], 1, {0, 1});
  c.fill(Path::band({{x, y}, elbow}, 2.2, 1.8), k["chrome"]);
  c.fill(Path::band({elbow, hand}, 2, 1.6), k["chromeShade"]);
  // The joint disc is drawn after both arm segments to hide where their ends meet.
  c.fill(Path::ellipse(elbow.x, elbow.y, 3, 3), k["chromeDeep"]);
  c.fill(Path::ellipse(elbow.x - 0.8, elbow.y - 0.8, 1.4, 1.4), k["chromeLit"]);
  c.fill(Path::rect(hand.x - 4, hand.y, 2, 5), k["chromeDeep"]);
  c.fill(Path::rect(hand.x + 2, hand.y, 2, 5), k["chromeDeep"]);
  c.fill(Path::star(hand.x, hand.y + 9, 5.5, 4.3, 12), k["buttonB"]);
  c.fill(Path::ellipse(hand.x, hand.y + 9, 3, 3), k["stripeA"]);
  c.fill(Path::rect(hand.x - 2.5, hand.y + 13, 2, 5), k["button"]);
  c.fill(Path::rect(hand.x + 0.5, hand.y + 13, 2, 5), k["alarm"]);
}

}  // namespace

// Painted strictly from back to front: wall, pipes and lights, sheets and arms, tanks, the ring,
// consoles and copier, then the floor. Moving a call changes what covers what, and moving one that
// takes `d` can change the random details as well.
void drawBr0dek(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 170, {{0, k["wall0"]}, {0.6, k["wall1"]}, {1, k["wall2"]}});
  panels(c, k, d);
  // This haze comes before the pipes and so dulls only the wall; the second one further down also
  // veils the tanks and the ring, leaving consoles and copier clear in front.
  haze(c, 40, 170, k["haze"], 0.2);
  pipe(c, k, {{-110, 12}, {80, 12}, {96, 28}, {290, 28}, {306, 12}, {494, 12}}, 3);
  // The straight pipe comes second and so passes in front of the stepped one where they cross. The
  // valves after it sit on its line at y 22.
  pipe(c, k, {{-110, 22}, {494, 22}}, 2);
  for (double x : {-60.0, 140.0, 330.0, 450.0}) c.fill(Path::ellipse(x, 22, 3.5, 3.5), k["valve"]);
  for (double x : {-20.0, 110.0, 260.0, 400.0}) stripLight(c, k, x, 40);
  pipe(c, k, {{-90, 30}, {-90, 170}}, 2.5);
  pipe(c, k, {{470, 30}, {470, 170}}, 2.5);
  blueprint(c, k, 42, 50, false);
  blueprint(c, k, 278, 50, true);
  gantryArm(c, k, -4, 26, 18);
  gantryArm(c, k, 406, 26, -16);
  tank(c, k, d, -50, 170, 84);
  tank(c, k, d, 14, 170, 70);
  tank(c, k, d, 370, 170, 70);
  tank(c, k, d, 434, 170, 84);
  // The copy ring behind the copier: a gantry of chrome with its lamps counting down.
  c.glow(186, 96, 120, k["scanGlow"], 0.22);
  c.save();
  Path ring = Path::ellipse(186, 96, 88, 88);
  c.shaded(ring, k["chromeLit"], k["chrome"], k["chromeDeep"], 4);
  // The ring is a stack of discs, not a hole: 88 for the chrome, 76 for a dark inner edge and 74
  // for the wall colours. Whatever was drawn behind the opening is covered, so things meant to be
  // seen through it must come later.
  c.fill(Path::ellipse(186, 96, 76, 76), k["panelShade"]);
  c.vgrad(Path::ellipse(186, 96, 74, 74), 22, 170, {{0, k["wall0"]}, {1, k["wall2"]}});
  for (int i = 0; i < 24; ++i) {
    // Lamps stand 15 degrees apart on radius 82, midway between the ring's edges at 76 and 88.
    // Every third is in the alarm colour, which makes 8 of 24.
    const double a = i * 3.14159 / 12;
    const Pt q{186 + std::cos(a) * 82, 96 + std::sin(a) * 82};
    c.fill(Path::ellipse(q.x, q.y, 2, 2), i % 3 ? k["monitorGlow"] : k["alarm"]);
  }
  // Each clamp is drawn upright about the origin, from 76 to 90 units out, then turned and moved
  // to the ring's centre. It spans the chrome and stands 2 units proud of it, at 45, 135, 225 and
  // 315 degrees.
  for (int i = 0; i < 4; ++i) c.fill(Path::rect(-3, -90, 6, 14).mapped(186, 96, 1, 1, 45 + i * 90), k["chromeDeep"]);
  c.restore();
  haze(c, 60, 172, k["haze"], 0.18);
  console(c, k, d, 90, 170);
  console(c, k, d, 290, 170);
  copier(c, k, 186, 170);
  // The alarm beacon that has been spinning since the copy woke up.
  c.glow(186, 4, 40, k["alarmGlow"], 0.5);
  // The beacon is centred on 186 like the ring and copier, and its mount begins at y 8, the very
  // top of the ring.
  c.fill(Path::rect(180, 0, 12, 8), k["alarm"]);
  c.fill(Path::rect(178, 8, 16, 3), k["chromeShade"]);
  // Cables snake from the copier across the back of the floor.
  for (auto [x0, x1, sag] : Rows<3>{{120, 40, 6}, {250, 330, 5}, {150, -30, 9}}) {
    std::vector<Pt> p;
    for (int i = 0; i <= 16; ++i) {
      const double t = i / 16.0;
      p.push_back({x0 + (x1 - x0) * t, 172 + sag * std::sin(t * 3.14159) + t * 4});
    }
    c.fill(Path::band(p, 1.4, 1.4), k["cable"]);
    c.fill(Path::band(p, 0.5, 0.5), k["cableLit"]);
  }
  // Hazard stripes where the floor meets the wall.
  c.fill(Path::rect(-110, 168, 604, 5), k["stripeB"]);
  // Each slanted stripe is 4 wide in a step of 8, so the two colours alternate evenly.
  for (double x = -110; x < 494; x += 8)
    c.fill(Path::poly({{x, 173}, {x + 4, 168}, {x + 8, 168}, {x + 4, 173}}), k["stripeA"]);
  // 173 is also the lower edge of the stripes and the top of the gradient laid over the floor;
  // these have to move together.
  FloorLook floor{173, 122, 28, k["floorA"], k["floorB"], k["floorEdge"], k["floorJoint"]};
  floor.crack = 0.02;
  floor.edgeMix = 0.25;
  flagstones(c, d, floor);
  // The light falls from 0.25 at the wall to 0.04 at about y 209, then the floor darkens toward
  // the front.
  c.vgrad(Path::rect(-110, 173, 604, 91), 173, 262,
          {{0, k["floorLit"], 0.25}, {0.4, k["floorLit"], 0.04}, {1, k["floorDark"], 0.55}});
  // The copier's light comes after the darkening, so its spill on the floor is not dimmed by it.
  c.glow(186, 180, 140, k["scanGlow"], 0.3, 0.2);
  // Scuffs start between 178 and 258, which keeps them off the stripes and on the floor.
  for (int i = 0; i < 40; ++i) c.fill(Path::rect(d.u(-108, 490), d.u(178, 258), d.u(2, 6), 0.8), k["floorEdge"], 0.3);
}

}  // namespace bake::stages
