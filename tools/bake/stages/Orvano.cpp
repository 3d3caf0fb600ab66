// The desert tent show by night: the prophet's striped big top glowing under the moon, bulbs strung to the ticket
// booth, painted wagons, a bored camel, two searchlights and a sand floor littered with the evening's tickets.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cmath>

namespace bake::stages {

namespace {

// The crest is a broad wave plus a smaller one 2.7 times as fast, so the shape does not repeat
// with each swell. It stays between 1.3 amp above base and 0.3 amp below it; the outline is then
// closed at 270, under the lower edge of the view.
void dunes(Canvas& c, double base, double amp, double freq, double phase, Rgb body, Rgb lit) {
  std::vector<Pt> top;
  for (double x = -112; x <= 496; x += 3)
    top.push_back({x, base - amp * (0.5 + 0.5 * std::sin(x * freq + phase)) - amp * 0.3 * std::sin(x * freq * 2.7)});
  std::vector<Pt> p = top;
  p.push_back({496, 270});
  p.push_back({-112, 270});
  c.fill(Path::poly(p), body);
  for (std::size_t i = 1; i < top.size(); ++i)
    if (top[i].y < top[i - 1].y) c.fill(Path::rect(top[i].x - 3, top[i].y, 3, 2), lit);
}

// The big top: a striped cone on a drum, its door spilling light.
void tent(Canvas& c, const Palette& k, double cx, double base) {
  const double rw = 118, drumTop = base - 46, peak = base - 128;
  c.glow(cx, base - 40, 170, k["bulbGlow"], 0.25);
  // Twelve panels, in turn red and cream. Each keeps 0.06 of its offset from cx at the peak, so
  // the stripes run together there.
  for (int i = -6; i < 6; ++i) {
    const double x0 = cx + rw * i / 6, x1 = cx + rw * (i + 1) / 6;
    const bool red = (i + 6) % 2 == 0;
    Path roof = Path::poly(
        {{cx + (x0 - cx) * 0.06, peak + 4}, {cx + (x1 - cx) * 0.06, peak + 4}, {x1, drumTop}, {x0, drumTop}});
    c.fill(roof, red ? k["tentRed"] : k["tentCream"]);
    // Light grows towards the right: it is 0 for panels left of the middle and about 0.92 for the
    // last, i 5, giving an opacity of 0.55. The next test darkens the far left in the same way,
    // from 0.125 at i -3 to 0.5 at i -6.
    const double lit = std::max(0.0, (i + 0.5) / 6.0);
    c.fill(roof, red ? k["tentRedLit"] : k["tentCreamLit"], 0.6 * lit);
    if (i < -2) c.fill(roof, red ? k["tentRedShade"] : k["tentCreamShade"], 0.5 * (-2 - i) / 4);
    Path drum = Path::rect(x0, drumTop, x1 - x0 + 0.3, base - drumTop);
    c.fill(drum, red ? k["tentRedShade"] : k["tentCreamShade"]);
    c.fill(Path::rect(x0, drumTop, x1 - x0 + 0.3, 5), red ? k["tentRed"] : k["tentCream"]);
  }
  // Scalloped valance under the roof.
  for (double x = cx - rw; x < cx + rw; x += 10) {
    Path s;
    s.move(x, drumTop).quad(x + 5, drumTop + 9, x + 10, drumTop).close();
    c.fill(s, k["gold"]);
    c.fill(Path::ellipse(x + 5, drumTop + 6, 1.3, 1.3), k["goldLit"]);
  }
  c.fill(Path::rect(cx - rw, drumTop - 1.5, 2 * rw, 2.5), k["goldShade"]);
  Path door;
  door.move(cx - 20, base).line(cx - 20, base - 28).quad(cx, base - 44, cx + 20, base - 28).line(cx + 20, base).close();
  c.vgrad(door, base - 44, base, {{0, k["tentDoorDeep"]}, {0.6, k["tentDoor"]}, {1, k["bulb"]}});
  for (int sg : {-1, 1}) {
    Path flap;
    flap.move(cx + sg * 20, base - 28)
        .quad(cx + sg * 26, base - 10, cx + sg * 30, base)
        .line(cx + sg * 20, base)
        .close();
    c.fill(flap, k["tentRed"]);
  }
  c.fill(Path::rect(cx - 1, peak - 20, 2, 26), k["pole"]);
  c.fill(Path::poly({{cx + 1, peak - 20}, {cx + 16, peak - 16}, {cx + 1, peak - 12}}), k["pennant"]);
  // Painted sign over the door: the trained dove with a ticket in its beak, between two stars, sequins round the rim.
  c.shaded(Path::rect(cx - 34, base - 66, 68, 18), k["goldLit"], k["gold"], k["goldShade"], 1.5);
  c.fill(Path::rect(cx - 32, base - 64, 64, 14), k["sky1"]);
  for (double x : {cx - 22, cx + 22}) c.fill(Path::star(x, base - 57, 4.5, 2, 5), k["gold"]);
  Path dove;
  dove.move(-8, 0).quad(-2, -6, 4, -2).line(10, -8).line(8, -1).quad(6, 4, -2, 3).line(-8, 0).close();
  c.fill(dove.mapped(cx, base - 56), k["tentCreamLit"]);
  // The ticket ends at cx - 8, where the beak's point is once the dove has been moved to cx.
  c.fill(Path::rect(cx - 13, base - 57, 5, 3), k["tentRed"]);
  for (double x = cx - 32; x <= cx + 32; x += 4) {
    c.fill(Path::rect(x, base - 66, 1.2, 1.2), k["goldLit"]);
    c.fill(Path::rect(x + 2, base - 49, 1.2, 1.2), k["goldLit"]);
  }
}

// The term 4t(1 - t) is 0 at both ends and 1 halfway, so sag is the drop of the wire at its
// middle. Wire and bulbs repeat the same formula and must change together; the bulbs hang 2 lower.
void bulbs(Canvas& c, const Palette& k, Pt a, Pt b, double sag, int n) {
  std::vector<Pt> p;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    p.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)});
  }
  c.fill(Path::band(p, 0.4, 0.4), k["wire"]);
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n;
    const Pt q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t) + 2};
    c.glow(q.x, q.y, 7, k["bulbGlow"], 0.6);
    c.fill(Path::ellipse(q.x, q.y, 1.3, 1.6), k["bulb"]);
  }
}

void booth(Canvas& c, const Palette& k, double x, double y) {
  c.shaded(Path::rect(x - 16, y - 36, 32, 36), k["boothLit"], k["booth"], k["boothShade"], 2);
  c.fill(Path::rect(x - 10, y - 30, 20, 13), k["boothShade"]);
  c.fill(Path::rect(x - 9, y - 29, 18, 11), k["boothWindow"]);
  c.glow(x, y - 24, 26, k["bulbGlow"], 0.45);
  c.fill(Path::rect(x - 12, y - 18, 24, 2), k["gold"]);
  Path roof;
  roof.move(x - 20, y - 36).line(x, y - 50).line(x + 20, y - 36).close();
  c.shaded(roof, k["goldLit"], k["boothRoof"], k["goldShade"], 2);
  for (double t = -18; t < 18; t += 6) {
    Path s;
    s.move(x + t, y - 36).quad(x + t + 3, y - 31, x + t + 6, y - 36).close();
    c.fill(s, k["tentRed"]);
  }
  c.fill(Path::ellipse(x, y - 44, 3, 3), k["bulb"]);
}

void wagon(Canvas& c, const Palette& k, double x, double y) {
  c.fill(Path::ellipse(x, y, 30, 3), k["sandDark"], 0.5);
  Path body;
  body.move(x - 28, y - 10).line(x - 28, y - 34).quad(x, y - 48, x + 28, y - 34).line(x + 28, y - 10).close();
  c.shaded(body, k["wagonLit"], k["wagon"], k["wagonShade"], 2.5);
  for (double t : {-18.0, 18.0}) {
    c.fill(Path::ellipse(x + t, y - 24, 5, 6), k["goldShade"]);
    c.fill(Path::ellipse(x + t, y - 24, 4, 5), k["boothWindow"]);
  }
  c.fill(Path::rect(x - 28, y - 14, 56, 2), k["gold"]);
  for (double t : {-17.0, 17.0}) {
    c.fill(Path::ellipse(x + t, y - 7, 7, 7), k["wheelShade"]);
    c.fill(Path::ellipse(x + t, y - 7, 5.5, 5.5), k["wagonShade"]);
    // Each bar is centred on the origin and turned there before it is moved to the hub, so four
    // bars at 0, 45, 90 and 135 make eight spokes.
    for (double a = 0; a < 180; a += 45)
      c.fill(Path::rect(-5.5, -0.5, 11, 1).mapped(x + t, y - 7, 1, 1, a), k["wheel"]);
  }
}

void camel(Canvas& c, const Palette& k, double x, double y) {
  Path b;
  b.move(-16, -18).cubic(-14, -30, -6, -30, -3, -24).cubic(0, -32, 8, -32, 10, -22).quad(14, -22, 16, -28);
  b.line(18, -38).quad(22, -40, 24, -36).line(19, -28).quad(16, -14, 12, -14).line(-14, -12).close();
  c.fill(b.mapped(x, y), k["camel"]);
  c.fill(b.mapped(x, y), k["camelLit"], 1, {0.8, -0.8});
  // The light copy was shifted up and right, and this one covers it again except for a thin line
  // on the upper left edges.
  c.fill(b.mapped(x, y), k["camel"], 1, {1.6, 0});
  for (double t : {-12.0, -7.0, 8.0, 12.0}) c.fill(Path::band({{x + t, y - 14}, {x + t + 0.5, y}}, 1.3, 1), k["camel"]);
}

// angle is in degrees from straight up, positive to the right. For -28 from (40, 170) the tip
// falls near (-82, -60), well above the view, so the beam's end stays out of sight.
void searchlight(Canvas& c, const Palette& k, double x, double y, double angle) {
  c.save();
  // Additive painting makes the narrow second cone brighten the middle of the wide one. It is
  // switched off again before restore, so what follows is painted normally.
  c.additive(true);
  const double len = 260, a = angle * 3.14159 / 180;
  const Pt tip{x + std::sin(a) * len, y - std::cos(a) * len};
  const Pt side{std::cos(a) * 22, std::sin(a) * 22};
  c.fill(Path::poly({{x - 2, y}, {x + 2, y}, {tip.x + side.x, tip.y + side.y}, {tip.x - side.x, tip.y - side.y}}),
         k["beam"], 0.1);
  c.fill(Path::poly({{x - 1, y},
                     {x + 1, y},
                     {tip.x + side.x * 0.4, tip.y + side.y * 0.4},
                     {tip.x - side.x * 0.4, tip.y - side.y * 0.4}}),
         k["beam"], 0.08);
  c.additive(false);
  c.restore();
}

}  // namespace

// Paints from back to front: the searchlights come before the dunes and the tent so that their
// feet stay hidden. The tent stands at 186 with its foot at 166, and the strings, the gap in the
// crowd and the pool of light all rely on that position.
void drawOrvano(Canvas& c, const Palette& k, Dice& d) {
  sky(c, -18, 150, {{0, k["sky0"]}, {0.35, k["sky1"]}, {0.65, k["sky2"]}, {0.85, k["sky3"]}, {1, k["sky4"]}});
  stars(c, d, 220, -18, 120, k["star"]);
  c.glow(360, 26, 90, k["moonGlow"], 0.35);
  c.fill(Path::ellipse(360, 26, 17, 17), k["moonShade"]);
  c.fill(Path::ellipse(362, 24, 15.5, 15.5), k["moon"]);
  for (auto [x, y, r] : Rows<3>{{355, 20, 3}, {366, 31, 2}, {368, 18, 1.5}})
    c.fill(Path::ellipse(x, y, r, r), k["moonShade"], 0.6);
  searchlight(c, k, 40, 170, -28);
  searchlight(c, k, 330, 170, 22);
  dunes(c, 132, 22, 0.018, 1, k["duneFar"], k["duneFarLit"]);
  haze(c, 100, 150, k["nightHaze"], 0.35);
  dunes(c, 150, 14, 0.027, 3, k["duneNear"], k["duneNearLit"]);
  tent(c, k, 186, 166);
  // Both long strings start at (186, 30), on the tent's pole, which runs from y 18 to 44 for this
  // base.
  bulbs(c, k, {186, 30}, {-110, 120}, 16, 16);
  bulbs(c, k, {186, 30}, {494, 116}, 16, 16);
  bulbs(c, k, {-30, 130}, {70, 136}, 8, 7);
  camel(c, k, 390, 158);
  wagon(c, k, 440, 168);
  wagon(c, k, -70, 168);
  booth(c, k, 16, 170);
  // Benches with the evening's audience, hazed by the night.
  const std::vector<Rgb> coats = {k["coatA"], k["coatB"], k["coatC"], k["coatD"], k["coatE"]};
  const std::vector<Rgb> skins = {k["skinA"], k["skinB"], k["skinC"]};
  // The two rows leave 140 to 232 free, so the door and its flaps, 156 to 216, stay in view.
  crowdRow(c, d, 60, 140, 168, 0.46, 8, coats, skins, k["crowdHaze"], 0.55);
  crowdRow(c, d, 232, 330, 168, 0.46, 8, coats, skins, k["crowdHaze"], 0.55);
  for (auto [x0, x1] : Rows<2>{{54, 144}, {228, 334}}) {
    c.fill(Path::rect(x0, 170, x1 - x0, 3), k["benchLit"]);
    c.fill(Path::rect(x0, 173, x1 - x0, 2), k["bench"]);
    for (double x = x0 + 4; x < x1; x += 20) c.fill(Path::rect(x, 173, 2, 6), k["bench"]);
  }
  // Sand: a warm pool of light from the door, ripples in perspective, tickets and confetti.
  c.vgrad(Path::rect(-110, 178, 604, 86), 178, 262, {{0, k["sandB"]}, {1, k["sandA"]}});
  for (int i = 0; i < 26; ++i) {
    // The power of 1.6 crowds the ripples towards the horizon: halfway through the loop, at i 13,
    // y is about 207, where even spacing would give 221.
    const double y = 180 + std::pow(i / 26.0, 1.6) * 82;
    for (double x = -110 + d.u(0, 20); x < 494; x += d.u(16, 40))
      c.fill(Path::band({{x, y}, {x + 6, y - 0.6}, {x + 14, y}}, 0.3 + i * 0.02, 0.3 + i * 0.02), k["sandRipple"], 0.7);
  }
  c.fill(Path::rect(-110, 176, 604, 3), k["sandRipple"]);
  c.glow(186, 182, 170, k["sandLit"], 0.75, 0.25);
  c.vgrad(Path::rect(-110, 178, 604, 86), 178, 262,
          {{0, k["sandDark"], 0}, {0.5, k["sandDark"], 0.1}, {1, k["sandDark"], 0.6}});
  // The far curb of the show ring, painted red and cream, curving away behind the fighters.
  for (int i = 0; i < 72; ++i) {
    // Angles from pi to two pi give a negative sine, so this is the upper, far half of the
    // ellipse: it runs from (-138, 252) over (192, 188) to (522, 252).
    const double a0 = 3.14159 * (1 + i / 72.0), a1 = 3.14159 * (1 + (i + 1) / 72.0);
    const Pt p0{192 + std::cos(a0) * 330, 252 + std::sin(a0) * 64},
        p1{192 + std::cos(a1) * 330, 252 + std::sin(a1) * 64};
    if (p0.y > 262 && p1.y > 262) continue;
    const Rgb face = i % 2 ? k["tentCream"] : k["tentRed"], top = i % 2 ? k["tentCreamLit"] : k["tentRedLit"];
    // The same band is painted three times, dropped by 3, by 1.5 and not at all: shadow, side and
    // top, which gives the curb its height.
    c.fill(Path::band({p0, p1}, 1.8, 1.8), k["sandDark"], 0.5, {0, 3});
    c.fill(Path::band({p0, p1}, 1.8, 1.8), face, 1, {0, 1.5});
    c.fill(Path::band({p0, p1}, 1.2, 1.2), top);
  }
  const std::vector<Rgb> bits = {k["confetti1"], k["confetti2"], k["confetti3"]};
  for (int i = 0; i < 70; ++i) {
    const double x = d.u(-108, 492), y = d.u(182, 258);
    // About one scrap in five is a ticket, drawn around the origin so that it turns about its own
    // centre; the rest are confetti, and the 3 given to pick matches the size of bits.
    if (d.chance(0.2))
      c.fill(Path::rect(-2, -1, 4, 2).mapped(x, y, 1, 1, d.u(-30, 30)), k["ticket"], 0.9);
    else
      c.fill(Path::rect(x, y, 1.5, 1), bits[d.pick(3)], 0.9);
  }
}

}  // namespace bake::stages
