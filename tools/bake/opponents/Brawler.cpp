#include "Brawler.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

Path mapped(const Path& p, Pt at, double deg, double scale = 1) { return p.mapped(at.x, at.y, scale, scale, deg); }

void slapHand(Figure& f, const Materials& k, Pt at, double angle, Hand kind, double size) {
  Path h;
  if (kind == Hand::Open) {
    h.move(-3, -5)
        .quad(4, -6.4, 8, -5)
        .line(16, -5)
        .quad(18, -3, 16, -1.6)
        .line(9, -1)
        .line(17, 0.6)
        .quad(18.4, 2.6, 16, 3)
        .line(9, 2.8);
    h.line(14, 5).quad(15, 7, 12.6, 7.2).quad(4, 7, -3, 5).close();
    h.add(taper({{4, -4}, {8, -10}}, {2, 1.6}));
  } else {
    h.move(-3, -5.6).quad(5, -7.4, 10, -5.2).quad(12.6, 0, 10, 5.6).quad(4, 7.4, -3, 5.6).close();
  }
  f.part(mapped(h, at, -angle, size), k("skin"), 1.6);
}

}  // namespace

void drawBrawlerHead(Figure& f, const Materials& k, Face face, Pt at, double angle, double s, Double kind) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const Path& p) { return p.mapped(at.x, at.y, s, s, angle); };
  // The hero's head: a broad skull, a swept-up quiff, a beard down to the collar.
  Path skull;
  skull.move(-11, -14).cubic(-12, -30, 12, -32, 14, -18).cubic(15, -12, 15, -8, 13, -4).line(-9, -2).close();
  f.part(H(skull), k("skin"), 2.4);
  f.part(H(Path::ellipse(-8, -12, 3, 4)), k("skin"), 1);
  Path quiff;
  quiff.move(-12, -12)
      .cubic(-16, -30, 0, -40, 16, -34)
      .cubic(20, -31, 19, -26, 14, -24)
      .quad(6, -28, 0, -24)
      .quad(-6, -24, -8, -16)
      .close();
  f.part(H(quiff), k("hair"), 2.4);
  Path beard;
  beard.move(-10, -12)
      .line(-6, -14)
      .cubic(-5, -6, 0, -4, 6, -5)
      .line(15, -8)
      .cubic(17, 2, 12, 12, 4, 14)
      .cubic(-4, 14, -11, 6, -10, -12)
      .close();
  f.part(H(beard), k("beard"), 2.6);
  for (double x : {-4.0, 2.0, 8.0}) f.flat(H(taper({{x, -2}, {x + 1, 4}, {x, 10}}, {0.4, 0.4, 0.3})), k("beard").shade);
  // Eyes: the clone's are red lamps, the shadow's burn violet; both keep the hero's shape.
  if (face == Face::Ko) {
    for (double x : {3.0, 10.0}) {
      f.flat(H(taper({{x - 2, -18}, {x + 2, -14}}, {0.6, 0.6})), k["pupil"]);
      f.flat(H(taper({{x - 2, -14}, {x + 2, -18}}, {0.6, 0.6})), k["pupil"]);
    }
  } else {
    const double tall = face == Face::Hurt || face == Face::Shout ? 3.4 : 2.6;
    for (double x : {3.0, 10.0}) {
      f.canvas().glow(at.x + x * s, at.y - 16 * s, 6 * s, k["eyeGlow"], 0.5);
      f.flat(H(Path::ellipse(x, -16, x < 5 ? 2.8 : 2.2, tall)), k["eye"]);
      f.flat(H(Path::ellipse(x + 0.6, -16, 1, tall * 0.5)), kind == Double::Chrome ? k["pupil"] : k["white"]);
    }
    const double frown = face == Face::Smug ? -1 : 1.6;
    f.part(H(taper({{-1, -21 - frown * 0.2}, {3, -22 + frown * 0.4}, {7, -20.5 + frown}}, {1, 1.6, 1})), k("hair"),
           0.4);
    f.part(H(taper({{8, -20.5 + frown}, {11, -21.5}, {13.5, -20.5}}, {1.2, 1.4, 0.8})), k("hair"), 0.4);
  }
  f.part(H(Path::ellipse(14, -11, 3.4, 3)), k("skin"), 1.2);
  // Moustache, and the mouth in the beard.
  if (face == Face::Shout || face == Face::Hurt) {
    Path m;
    m.move(2, -6).line(13, -7).quad(13, 1, 8, 2).quad(3, 1, 2, -6).close();
    f.part(H(m), k("mouth"), 0);
    f.flat(H(Path::rect(3, -6.4, 9, 1.6)), k["white"]);
  } else {
    Path m;
    m.move(3, -5).quad(8, -2, 13, -6).quad(12, -1, 8, -1).quad(4, -1.4, 3, -5).close();
    f.part(H(m), k("mouth"), 0);
    f.flat(H(taper({{3.6, -4.6}, {8, -2.6}, {12.4, -5.4}}, {0.6, 0.8, 0.5})), k["white"]);
  }
  f.part(H(taper({{15, -8}, {10, -7}, {4, -7}, {0, -5}}, {1.6, 2.4, 2.2, 1})), k("beard"), 1);
  if (kind == Double::Chrome) {
    // The seam down the middle of the clone's face and an antenna.
    f.flat(H(taper({{5, -33}, {5, -24}}, {0.4, 0.4})), k("skin").shade);
    f.part(H(taper({{-6, -30}, {-10, -40}}, {0.8, 0.6})), k("thruster"), 0.4);
    f.flat(H(Path::ellipse(-10, -41, 1.6, 1.6)), k["eye"]);
  }
}

void drawBrawler(Figure& f, const Materials& k, const BrawlerPose& bp, Pt o, Double kind) {
  const Pose& p = bp.body;
  auto* cr = f.canvas().cr();
  if (bp.aura > 0) {
    // The shadow's blast: rings of violet light, centred on his feet.
    f.canvas().glow(o.x, o.y - 60, bp.aura, k["eyeGlow"], 0.6, 1.1);
    for (int i = 0; i < 3; ++i) {
      const double r = bp.aura * (0.45 + i * 0.2);
      std::vector<Pt> ring;
      for (int j = 0; j <= 24; ++j) {
        const double a = j * 3.14159265 / 12;
        ring.push_back({o.x + std::cos(a) * r, o.y - 60 + std::sin(a) * r * 1.15});
      }
      f.flat(taper(ring, {2.5, 2.5}), i == 1 ? k["flameCore"] : k["flame"]);
    }
  }
  if (kind == Double::Shadow) {
    // The shadow gives off a light of its own, so that the dark of the rift never swallows him.
    const Pt c{o.x + p.hip.x + p.lift.x, o.y + p.hip.y + p.lift.y - 20};
    f.canvas().glow(c.x, c.y, 70, k["eyeGlow"], 0.35, 1.3);
  }
  cairo_save(cr);
  cairo_translate(cr, o.x + p.hip.x + p.lift.x, o.y + p.hip.y + p.lift.y);
  cairo_rotate(cr, p.spin * 3.14159265 / 180);
  cairo_translate(cr, -(o.x + p.hip.x), -(o.y + p.hip.y));
  const double a = p.lean * 3.14159265 / 180, c = std::cos(a), s = std::sin(a);
  auto T = [&](Pt q) {
    return Pt{o.x + p.hip.x + q.x * c - q.y * p.squash * s, o.y + p.hip.y + q.x * s + q.y * p.squash * c};
  };
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  if (!p.smear.empty()) {
    std::vector<Pt> sm;
    std::vector<double> r;
    for (std::size_t i = 0; i < p.smear.size(); ++i) {
      sm.push_back(at(p.smear[i]));
      r.push_back(p.smearWidth * std::pow(double(i) / double(p.smear.size() - 1), 1.2) * 0.6 + 0.3);
    }
    f.flat(taper(sm, r), k["smearEdge"]);
    for (auto& v : r) v *= 0.6;
    f.flat(taper(sm, r), k["smear"]);
  }
  if (kind == Double::Chrome) {
    // The thruster pack on his back, with its flame when it fires.
    const Pt pack = T({-16, -34});
    if (bp.thrust > 0) {
      const double l = 14 + 26 * bp.thrust;
      for (double dy : {-6.0, 6.0}) {
        Path flame = taper(
            {{pack.x - 4, pack.y + dy}, {pack.x - 4 - l * 0.6, pack.y + dy + 2}, {pack.x - 4 - l, pack.y + dy + 6}},
            {4, 3, 0.5});
        f.flat(flame, k["flame"]);
        f.flat(taper({{pack.x - 4, pack.y + dy}, {pack.x - 4 - l * 0.5, pack.y + dy + 2}}, {2, 0.6}), k["flameCore"]);
      }
    }
    f.part(Path::rect(pack.x - 6, pack.y - 12, 10, 24), k("thruster"), 1.5);
    for (double dy : {-6.0, 6.0}) f.part(Path::ellipse(pack.x - 6, pack.y + dy, 2.4, 3.4), k("thruster"), 0.6);
  }
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 17, 16, -1);
    f.part(taper({l.joint, l.end}, {5.2, 4.4}), k("skin"), 1.6, far);
    f.part(taper({l.root, l.joint}, {7, 5.6}), k("shirt"), 2, far);
    slapHand(f, k, l.end, arm.angle, arm.hand, arm.hand == Hand::Open ? 1.2 : 1.05);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Limb l = reach(T(hipLocal), at(g.ankle), 19, 17, -1);
    f.part(taper({l.root, l.joint}, {7, 6}).add(taper({l.joint, l.end}, {6, 5})), k("pants"), 2, far);
    Path shoe;
    shoe.move(-5, -3).line(5, -3).quad(12, -2, 15, 1.6).line(15, 4).line(-6, 4).close();
    f.part(mapped(shoe, l.end, -g.angle), k("shoe"), 1, far);
  };
  arm({10, -38}, p.far, true);
  leg({5, 0}, p.farLeg, true);
  leg({-5, 0}, p.nearLeg, false);
  // The barrel chest in a shirt, belt and tie, as the hero wears them.
  std::vector<Pt> chest = {T({-15, 2}),  T({-19, -14}), T({-20, -30}), T({-14, -42}), T({0, -46}),
                           T({16, -42}), T({22, -30}),  T({20, -14}),  T({16, 2}),    T({0, 5})};
  f.part(Path::poly(chest), k("shirt"), 5);
  f.part(Path::poly({T({-16, -2}), T({18, -3}), T({18, 3}), T({-16, 4})}), k("belt"), 1);
  f.part(Path::rect(-3, -3, 7, 6).mapped(T({8, 0}).x, T({8, 0}).y, 1, 1, p.lean), k("gold"), 0.6);
  f.part(Path::poly({T({8, -40}), T({12, -40}), T({13, -20}), T({10, -16}), T({7, -20})}), k("tie"), 1.2);
  if (bp.glitch)
    for (int i = 0; i < 3; ++i) {
      const Pt q = T({-18, -36.0 + i * 12});
      f.flat(Path::rect(q.x, q.y, 34, 1.5), k["glitch"]);
    }
  const Pt neck = T({4, -44});
  drawBrawlerHead(f, k, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.3, kind);
  arm({-8, -38}, p.near, false);
  cairo_restore(cr);
}

}  // namespace bake::opponents
