// The opponents' missiles and helpers: the general's cloud of cheap cologne, the prophet's dove with a ticket in its
// beak, the queen's followers and what they throw, and the shadow's claw. All are drawn on the fighters' rig, in
// its four-tone materials and its one ink ring, so that they sit in the fight as solid as the fighters.
#include "Projectiles.hpp"

#include "Clips.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bake::opponents {

namespace {

constexpr double kDeg = 3.14159265358979 / 180;

// A shape turned by `deg` about its own origin and set down at (x, y).
Shapes at(const Shapes& s, double x, double y, double deg = 0, double sx = 1, double sy = 1) {
  return moved(s, x, y, sx, sy, deg);
}
Shapes at(const Poly& p, double x, double y, double deg = 0, double sx = 1, double sy = 1) {
  return at(Shapes{p}, x, y, deg, sx, sy);
}

// A tapered stroke along `spine`, from radius `r0` to `r1`.
Poly stroke(const Poly& spine, double r0, double r1) { return tube(spine, {r0, r1}); }

}  // namespace

// The gas clip is placed with its top at y -10 and centred on its box, which sinks from a bottom of 30 to 130
// (canvas 40 to 140) while it widens to 50: the cloud forms above the general's target and settles on his head.
std::vector<Sprite> gasCloud(const Art& art) {
  std::vector<Sprite> out;
  const int w = 110, h = 160;
  const double bottoms[] = {40, 60, 75, 90, 115, 140, 140, 140, 140, 140, 140, 140, 140, 100};
  for (int f = 0; f < 14; ++f) {
    out.push_back(
        {numbered("kranzer-gasball_", f), picture(w, h, art, [&](Figure& fig) {
           stages::Dice d(11 + f % 3);
           const double grow = f < 5 ? 0.35 + f * 0.16 : f < 11 ? 1 + 0.04 * std::sin(f * 1.7) : 1 - (f - 10) * 0.28;
           const double fade = f < 11 ? 1 : 1 - (f - 10) * 0.25;
           const double cy = bottoms[f] - 45 * grow, cx = w / 2.0;
           // Heaped cumulus: back puffs first, each lined against the next, then the belly in front;
           // a fading cloud breaks apart into a ring of puffs.
           const double spread = f < 11 ? 1 : 1 + (f - 10) * 0.35;
           for (int i = 0; i < 12; ++i) {
             const double ang = i * 0.571 + f * 0.2;
             const double r = (11 + 5 * std::sin(i * 2.3)) * grow * (f < 11 ? 1 : fade + 0.2);
             fig.part(
                 ellipse(cx + std::cos(ang) * 24 * grow * spread, cy + std::sin(ang) * 24 * grow * spread, r * 1.2, r),
                 "cologne", 2.5 + grow * 1.5, std::sin(ang) < -0.3);
           }
           if (f < 11) fig.part(ellipse(cx + 2, cy - 2, 24 * grow, 22 * grow), "cologne", 4);
           // Stink wisps curling out, and sparkles of something that was meant to smell of pine.
           for (int i = 0; i < 4 && f > 1 && f < 13; ++i) {
             const double x = cx - 24 + i * 16 + 3 * std::sin(f + i), y = cy + 10 + (i % 2) * 8;
             fig.part(stroke({{x, y}, {x + 3, y - 6}, {x - 2, y - 12}, {x + 2, y - 18}}, 1.2, 0.6), "stink", 0);
           }
           for (int i = 0; i < 6 && f > 0 && f < 12; ++i) {
             const double x = cx + d.u(-34, 34) * grow, y = cy + d.u(-30, 30) * grow;
             fig.flat(star(x, y, 3, 0.8, 4), "sparkle");
           }
           // Droplets raining from the cloud once it hangs low.
           for (int i = 0; i < 8 && f > 3 && f < 12; ++i) {
             const double x = cx + d.u(-26, 26), y = cy + 24 + d.u(0, 30);
             fig.part(ellipse(x, y, 1.2, 2.2), "cologne", 0);
           }
         })});
  }
  return out;
}

// The dove flies with its head to the left: unflipped, the fight moves it left.
std::vector<Sprite> dove(const Art& art) {
  std::vector<Sprite> out;
  const double wing[] = {-1, -0.3, 0.6, 0.1};
  for (int f = 0; f < 4; ++f) {
    out.push_back({numbered("orvano-paloma_", f), picture(44, 34, art, [&](Figure& fig) {
                     const double lift = wing[f], by = 18 + lift * 1.5;
                     Pen far;
                     far.move(24, by - 2)
                         .quad(30, by - 14 - lift * 10, 38, by - 18 - lift * 12)
                         .quad(34, by - 6 - lift * 4, 30, by)
                         .close();
                     fig.part(far, "dove", 1, true);
                     Pen body;
                     body.move(8, by)
                         .quad(10, by - 6, 16, by - 5)
                         .quad(28, by - 6, 34, by - 2)
                         .line(42, by - 4)
                         .line(40, by + 2)
                         .quad(30, by + 6, 18, by + 5)
                         .quad(10, by + 5, 8, by)
                         .close();
                     // The head and the body in one part, lined as one round the outside.
                     fig.part(Shapes(body) + ellipse(9, by - 3, 4.5, 4), "dove", 1.5);
                     fig.part(Poly{{5, by - 3.2}, {1, by - 1.5}, {5, by - 0.8}}, "beak", 0);
                     fig.flat(rect(7, by - 4.5, 1.3, 1.3), "eye");
                     // The ticket it sells on its master's behalf.
                     fig.part(at(rect(-2.5, -1.8, 5, 3.6), 2, by + 1.5, -15), "ticket", 0.6);
                     fig.flat(at(rect(-1.2, -0.4, 3, 0.8), 2, by + 1.5, -15), "ticketPrint");
                     Pen near;
                     near.move(16, by - 3)
                         .quad(20, by - 16 - lift * 12, 30, by - 22 - lift * 12)
                         .quad(30, by - 10 - lift * 5, 26, by - 2)
                         .close();
                     fig.part(near, "dove", 1.5);
                     // Feather tips along the near wing.
                     for (double t : {0.35, 0.6, 0.85})
                       fig.flat(rect(18 + 10 * t, by - 4 - (18 + lift * 11) * t, 2, 1), "dove", tone::shade);
                   })});
  }
  return out;
}

// Three items, four frames each: three spins on the way up (fast, slower, slowest) and one on the way down.
std::vector<Sprite> thrownItems(const Art& art) {
  std::vector<Sprite> out;
  const double spins[] = {-30, 40, 110, 190};
  for (int item = 0; item < 3; ++item)
    for (int f = 0; f < 4; ++f) {
      const double a = spins[f] + item * 25;
      out.push_back({numbered("basura_", item * 4 + f), picture(24, 24, art, [&](Figure& fig) {
                       auto here = [&](const auto& s, double sx = 1, double sy = 1) {
                         return at(s, 12, 12, a, sx, sy);
                       };
                       if (item == 0) {
                         // A sandal, straps up.
                         Pen sole;
                         sole.move(-3, -9).quad(3, -10, 3, -4).line(2.5, 7).quad(0, 11, -2.5, 7).line(-3.5, -4).close();
                         fig.part(here(Shapes(sole)), "sandal", 1.2);
                         fig.part(here(stroke({{-3, -3}, {0, -5}, {3, -3}}, 0.9, 0.9)), "strap", 0);
                         fig.part(here(stroke({{-3, 2}, {0, 0}, {3, 2}}, 0.9, 0.9)), "strap", 0);
                       } else if (item == 1) {
                         // A gilt trophy cup, handles first so the bowl lies over them.
                         Pen cup;
                         cup.move(-6, -8)
                             .line(6, -8)
                             .quad(6, -1, 1.5, 0)
                             .line(1.5, 4)
                             .line(4, 6)
                             .line(-4, 6)
                             .line(-1.5, 4)
                             .line(-1.5, 0)
                             .quad(-6, -1, -6, -8)
                             .close();
                         fig.part(here(stroke({{-6, -6}, {-9, -4}, {-6, -2}}, 0.9, 0.9)), "gold", 0.8, true);
                         fig.part(here(stroke({{6, -6}, {9, -4}, {6, -2}}, 0.9, 0.9)), "gold", 0.8, true);
                         fig.part(here(Shapes(cup)), "gold", 1.6);
                         fig.flat(here(ellipse(0, -8, 5.4, 1.1)), "gold", tone::line);
                       } else {
                         // A slice of watermelon: rind, pith, flesh and pips.
                         Pen slice;
                         slice.move(-8, -2).quad(0, 12, 8, -2).close();
                         const Shapes s = slice;
                         fig.part(here(s, 1.05, 1.1), "rind", 0.8);
                         fig.flat(here(moved(s, 0, -0.5, 0.85, 0.8)), "pith", tone::base);
                         fig.part(here(moved(s, 0, -1, 0.78, 0.7)), "flesh", 1);
                         for (double t : {-3.0, 0.0, 3.0}) fig.flat(here(rect(t - 0.5, 1, 1, 1.5)), "seed");
                       }
                     })});
    }
  return out;
}

// The two strips of followers that rise over the fighters' feet: canvas-wide, their crowd in the lower band, so
// that at the rest height (y 100) they stand below the view. Each fan is a little figure on the rig, from the waist
// up: arms waving, a head, a hat of five kinds, and a phone held up to film or a heart on a stick.
std::vector<Sprite> followers(const Art& art) {
  std::vector<Sprite> out;
  static const char* shirts[] = {"fanA", "fanB", "fanC", "fanD", "fanE", "fanF"};
  static const char* skins[] = {"fanSkinA", "fanSkinB", "fanSkinC", "fanSkinD"};
  for (int strip = 0; strip < 2; ++strip) {
    out.push_back(
        {strip == 0 ? "followers_bot_00" : "followers_top_00", picture(600, 224, art, [&](Figure& fig) {
           stages::Dice d(31 + strip);
           const double y = strip == 0 ? 228 : 212, size = strip == 0 ? 1.05 : 0.85;
           const double gap = strip == 0 ? 19 : 16;
           // The back strip stands a step darker, as the far side of a fighter does.
           const bool back = strip == 1;
           for (double x = d.u(-6, 6); x < 606; x += gap * d.u(0.85, 1.15)) {
             const std::string outfit = shirts[d.pick(6)], skin = skins[d.pick(4)];
             const std::string hat = d.chance(0.5) ? shirts[d.pick(6)] : "fanHair";
             const int hatKind = d.pick(5), arms = d.chance(0.6) ? 2 : 1;
             const double w = d.u(9, 12), s = size * d.u(0.92, 1.06), yy = y + d.u(-3, 3);
             auto P = [&](const auto& shape) { return at(shape, x, yy, 0, s, s); };
             for (int arm = 0; arm < arms; ++arm) {
               const double sg = arm == 0 ? 1 : -1;
               fig.part(P(tube({{sg * 6, -22}, {sg * 12, -30}, {sg * 13, -40}}, {3, 2.4})), outfit, 0.8, true);
               fig.part(P(ellipse(sg * 13, -42, 3.2, 3.2)), skin, 0.6, true);
             }
             Pen body;
             body.move(-w, 8).cubic(-w - 2, -18, -8, -27, 0, -27).cubic(8, -27, w + 2, -18, w, 8).close();
             fig.part(P(Shapes(body)), outfit, 2.5, back);
             fig.part(P(ellipse(0.8, -34.5, 6.6, 7.8)), skin, 1.5, back);
             fig.flat(P(rect(1.2, -37, 1.2, 1.8)), "fanShade");
             fig.flat(P(rect(4.8, -37, 1.2, 1.8)), "fanShade");
             fig.flat(P(rect(2.2, -31.5, 3, 0.9)), skin, tone::line);
             Shapes cap;
             switch (hatKind) {
               case 1: {  // a cap with its peak forward
                 Pen p;
                 p.move(-7, -38).cubic(-8, -48, 8, -48, 8, -39).line(12, -37).close();
                 cap = p;
                 break;
               }
               case 2:  // a tall hat on its brim
                 cap = Shapes{Poly{{-6, -40}, {-7, -53}, {8, -53}, {7, -40}}, ellipse(0.5, -40, 10, 1.8)};
                 break;
               case 3: {  // a scarf over the head
                 Pen p;
                 p.move(-7, -30).cubic(-12, -46, 6, -50, 9, -39).quad(0, -42, -3, -37).close();
                 cap = p;
                 break;
               }
               case 4:  // a wide brim
                 cap = Shapes{ellipse(0.5, -40, 12, 2.4), ellipse(0.5, -43, 6, 4)};
                 break;
               default: {  // bare: the hair
                 Pen p;
                 p.move(-7, -36).cubic(-8, -45, 7, -46, 8, -38).quad(2, -41, -7, -36).close();
                 cap = p;
                 break;
               }
             }
             fig.part(P(cap), hatKind == 0 ? std::string("fanHair") : hat, 1, back);
             // A phone held up to film, or a heart on a stick.
             if (d.chance(0.5)) {
               fig.part(P(rect(11, -52, 5, 8)), "phone", 0.5);
               fig.flat(P(rect(12, -51, 3, 6)), "screen");
             } else if (d.chance(0.5)) {
               fig.part(P(rect(-13.5, -60, 1.2, 16)), "phone", 0);
               Pen heart;
               heart.move(0, 3).quad(-6, -1, -4, -4).quad(-2, -6, 0, -3).quad(2, -6, 4, -4).quad(6, -1, 0, 3);
               fig.part(at(Shapes(heart), x - 13 * s, yy - 62 * s, 0, 1.4 * s, 1.4 * s), "heart", 1);
             }
           }
         })});
  }
  return out;
}

// The claw copies the frame of the shadow's Hostia: it opens a rift at the hero's feet (y 208), rises, slashes
// down on frame 4 and back on frame 9, and sinks. Placed with its left edge 80 in front of the hero and its top at y
// 80, its box (30 by 20, live from y 120 to 140) stands 55 to 85 in and 40 to 60 down.
std::vector<Sprite> claw(const Art& art) {
  std::vector<Sprite> out;
  const int n = 16;
  for (int f = 0; f < n; ++f) {
    out.push_back(
        {numbered("brodek_fireball_", f), picture(130, 136, art, [&](Figure& fig) {
           const double open = f < 2 ? 0.4 + f * 0.3 : f > 12 ? std::max(0.0, 1 - (f - 12) * 0.3) : 1;
           fig.glow(70, 128, 46 * open, "clawGlow", 0.5);
           // The rift: its far lip, then the arm rising out of it, then its near lip over the arm's root.
           if (open > 0.05) fig.part(ellipse(70, 128, 34 * open, 6 * open), "portal", 1.5);
           // Pose: how high the hand stands and how far it leans (the slash sweeps the box).
           static const double rise[] = {0,    0,    0.5,  0.9,  0.75, 0.55, 0.6, 0.85,
                                         0.95, 0.75, 0.55, 0.45, 0.3,  0.15, 0,   0};
           static const double lean[] = {0, 0, -10, -30, 35, 45, 20, -10, -25, 30, 40, 30, 20, 10, 0, 0};
           const double r = rise[f], a = lean[f];
           if (f == 4 || f == 5 || f == 9 || f == 10) {
             // The slash: a curved stroke of light from high behind to low in front, through the box.
             const double dir = f < 7 ? 1 : -1;
             Poly arc;
             for (int i = 0; i <= 12; ++i) {
               const double t = i / 12.0;
               arc.push_back({70 - dir * 48 + dir * 96 * t, 8 + 80 * t - 18 * std::sin(t * 3.14159)});
             }
             const Poly head(arc.begin() + 2, arc.end() - 2);
             const bool fresh = f == 4 || f == 9;
             fig.parts().push_back(rig::effect({stroke(arc, 0.5, 0.5), tube(head, {2, fresh ? 7.0 : 4.0, 2})},
                                               art.materials("smear")[tone::base]));
             if (fresh)
               fig.parts().push_back(rig::effect({tube(head, {1, 3, 1})}, art.materials("clawCore")[tone::base]));
           }
           if (r > 0.05) {
             const Pt wrist{70, 128 - 62 * r};
             fig.part(stroke({{70, 131}, {70 + std::sin(a * kDeg) * 10, 128 - 32 * r}, wrist}, 9, 6.5), "claw", 2);
             for (int t = -1; t <= 1; ++t) {
               const double ta = (a + t * 24 - 90) * kDeg, len = 36 + 8 * (t == 0);
               const Pt mid{wrist.x + std::cos(ta) * len * 0.55, wrist.y + std::sin(ta) * len * 0.55};
               const Pt tip{wrist.x + std::cos(ta + 0.5) * len, wrist.y + std::sin(ta + 0.5) * len};
               fig.part(tube({wrist, mid, tip}, {4.2, 2.6, 0.5}), "claw", 1.5, t != 0);
               fig.flat(tube({mid, tip}, {1, 0.2}), "clawCore");
             }
             fig.part(ellipse(wrist.x, wrist.y, 9, 8), "claw", 2.5);
             fig.flat(rect(wrist.x - 4, wrist.y - 2, 3, 2), "clawCore");
             fig.flat(rect(wrist.x + 1, wrist.y - 2, 3, 2), "clawCore");
           }
           if (open > 0.05) {
             Pen lip;
             lip.move(70 - 34 * open, 128)
                 .quad(70, 128 + 12 * open, 70 + 34 * open, 128)
                 .quad(70, 128 + 4 * open, 70 - 34 * open, 128)
                 .close();
             fig.part(lip, "portal", 0.8);
           }
         })});
  }
  return out;
}

}  // namespace bake::opponents
