#include "Brawler.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

void slapHand(Figure& f, Pt at, double angle, const std::string& kind, double size) {
  Pen h;
  if (kind == "open") {
    h.move(-3, -5)
        .quad(4, -6.4, 8, -5)
        .line(16, -5)
        .quad(18, -3, 16, -1.6)
        .line(9, -1)
        .line(17, 0.6)
        .quad(18.4, 2.6, 16, 3)
        .line(9, 2.8);
    h.line(14, 5).quad(15, 7, 12.6, 7.2).quad(4, 7, -3, 5).close();
    h + (tube({{4, -4}, {8, -10}}, {2, 1.6}));
  } else {
    h.move(-3, -5.6).quad(5, -7.4, 10, -5.2).quad(12.6, 0, 10, 5.6).quad(4, 7.4, -3, 5.6).close();
  }
  f.part(placed(h, at, -angle, size), "skin", 1.6);
}

}  // namespace

void drawBrawlerHead(Figure& f, const std::string& face, Pt at, double angle, double s, Double kind) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const auto& p) { return moved(p, at.x, at.y, s, s, angle); };
  // The hero's head: a broad skull, a swept-up quiff, a beard down to the collar.
  Pen skull;
  skull.move(-11, -14).cubic(-12, -30, 12, -32, 14, -18).cubic(15, -12, 15, -8, 13, -4).line(-9, -2).close();
  f.part(H(skull), "skin", 2.4);
  f.part(H(ellipse(-8, -12, 3, 4)), "skin", 1);
  Pen quiff;
  quiff.move(-12, -12)
      .cubic(-16, -30, 0, -40, 16, -34)
      .cubic(20, -31, 19, -26, 14, -24)
      .quad(6, -28, 0, -24)
      .quad(-6, -24, -8, -16)
      .close();
  f.part(H(quiff), "hair", 2.4);
  Pen beard;
  beard.move(-10, -12)
      .line(-6, -14)
      .cubic(-5, -6, 0, -4, 6, -5)
      .line(15, -8)
      .cubic(17, 2, 12, 12, 4, 14)
      .cubic(-4, 14, -11, 6, -10, -12)
      .close();
  f.part(H(beard), "beard", 2.6);
  for (double x : {-4.0, 2.0, 8.0})
    f.flat(H(tube({{x, -2}, {x + 1, 4}, {x, 10}}, {0.4, 0.4, 0.3})), "beard", tone::shade);
  // Eyes: the clone's are red lamps, the shadow's burn violet; both keep the hero's shape.
  if (face == "ko") {
    for (double x : {3.0, 10.0}) {
      f.flat(H(tube({{x - 2, -18}, {x + 2, -14}}, {0.6, 0.6})), "pupil");
      f.flat(H(tube({{x - 2, -14}, {x + 2, -18}}, {0.6, 0.6})), "pupil");
    }
  } else {
    const double tall = face == "hurt" || face == "shout" ? 3.4 : 2.6;
    for (double x : {3.0, 10.0}) {
      f.glow(at.x + x * s, at.y - 16 * s, 6 * s, "eyeGlow", 0.5);
      f.flat(H(ellipse(x, -16, x < 5 ? 2.8 : 2.2, tall)), "eye");
      f.flat(H(ellipse(x + 0.6, -16, 1, tall * 0.5)), kind == Double::Chrome ? "pupil" : "white");
    }
    const double frown = face == "smug" ? -1 : 1.6;
    f.part(H(tube({{-1, -21 - frown * 0.2}, {3, -22 + frown * 0.4}, {7, -20.5 + frown}}, {1, 1.6, 1})), "hair", 0.4);
    f.part(H(tube({{8, -20.5 + frown}, {11, -21.5}, {13.5, -20.5}}, {1.2, 1.4, 0.8})), "hair", 0.4);
  }
  f.part(H(ellipse(14, -11, 3.4, 3)), "skin", 1.2);
  // Moustache, and the mouth in the beard.
  if (face == "shout" || face == "hurt") {
    Pen m;
    m.move(2, -6).line(13, -7).quad(13, 1, 8, 2).quad(3, 1, 2, -6).close();
    f.part(H(m), "mouth", 0);
    f.flat(H(rect(3, -6.4, 9, 1.6)), "white");
  } else {
    Pen m;
    m.move(3, -5).quad(8, -2, 13, -6).quad(12, -1, 8, -1).quad(4, -1.4, 3, -5).close();
    f.part(H(m), "mouth", 0);
    f.flat(H(tube({{3.6, -4.6}, {8, -2.6}, {12.4, -5.4}}, {0.6, 0.8, 0.5})), "white");
  }
  f.part(H(tube({{15, -8}, {10, -7}, {4, -7}, {0, -5}}, {1.6, 2.4, 2.2, 1})), "beard", 1);
  if (kind == Double::Chrome) {
    // The seam down the middle of the clone's face and an antenna.
    f.flat(H(tube({{5, -33}, {5, -24}}, {0.4, 0.4})), "skin", tone::shade);
    f.part(H(tube({{-6, -30}, {-10, -40}}, {0.8, 0.6})), "thruster", 0.4);
    f.flat(H(ellipse(-10, -41, 1.6, 1.6)), "eye");
  }
}

void drawBrawler(Figure& f, const Materials& k, const BrawlerPose& bp, Pt o, Double kind) {
  const Pose& p = bp.body;
  if (bp.aura > 0) {
    // The shadow's blast: rings of violet light, centred on his feet.
    f.glow(o.x, o.y - 60, bp.aura, "eyeGlow", 0.6, 1.1);
    for (int i = 0; i < 3; ++i) {
      const double r = bp.aura * (0.45 + i * 0.2);
      std::vector<Pt> ring;
      for (int j = 0; j <= 24; ++j) {
        const double a = j * 3.14159265 / 12;
        ring.push_back({o.x + std::cos(a) * r, o.y - 60 + std::sin(a) * r * 1.15});
      }
      f.flat(tube(ring, {2.5, 2.5}), i == 1 ? "flameCore" : "flame");
    }
  }
  if (kind == Double::Shadow) {
    // The shadow gives off a light of its own, so that the dark of the rift never swallows him.
    const Pt c{o.x + p.hip.x + p.lift.x, o.y + p.hip.y + p.lift.y - 20};
    f.glow(c.x, c.y, 70, "eyeGlow", 0.35, 1.3);
  }
  const std::size_t body = f.mark();
  const double a = p.lean * 3.14159265 / 180, c = std::cos(a), s = std::sin(a);
  auto T = [&](Pt q) {
    return Pt{o.x + p.hip.x + q.x * c - q.y * p.squash * s, o.y + p.hip.y + q.x * s + q.y * p.squash * c};
  };
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  if (kind == Double::Chrome) {
    // The thruster pack on his back, with its flame when it fires.
    const Pt pack = T({-16, -34});
    if (bp.thrust > 0) {
      const double l = 14 + 26 * bp.thrust;
      for (double dy : {-6.0, 6.0}) {
        auto flame = tube(
            {{pack.x - 4, pack.y + dy}, {pack.x - 4 - l * 0.6, pack.y + dy + 2}, {pack.x - 4 - l, pack.y + dy + 6}},
            {4, 3, 0.5});
        f.flat(flame, "flame");
        f.flat(tube({{pack.x - 4, pack.y + dy}, {pack.x - 4 - l * 0.5, pack.y + dy + 2}}, {2, 0.6}), "flameCore");
      }
    }
    f.part(rect(pack.x - 6, pack.y - 12, 10, 24), "thruster", 1.5);
    for (double dy : {-6.0, 6.0}) f.part(ellipse(pack.x - 6, pack.y + dy, 2.4, 3.4), "thruster", 0.6);
  }
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 17, 16, -1);
    f.part(tube({l.joint, l.end}, {5.2, 4.4}), "skin", 1.6, far);
    f.part(tube({l.root, l.joint}, {7, 5.6}), "shirt", 2, far);
    slapHand(f, l.end, arm.angle, arm.hand, arm.hand == "open" ? 1.2 : 1.05);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Limb l = reach(T(hipLocal), at(g.ankle), 19, 17, -1);
    f.part(tube({l.root, l.joint}, {7, 6}) + (tube({l.joint, l.end}, {6, 5})), "pants", 2, far);
    Pen shoe;
    shoe.move(-5, -3).line(5, -3).quad(12, -2, 15, 1.6).line(15, 4).line(-6, 4).close();
    f.part(placed(shoe, l.end, -g.foot), "shoe", 1, far);
  };
  arm({10, -38}, p.farArm, true);
  leg({5, 0}, p.farLeg, true);
  leg({-5, 0}, p.nearLeg, false);
  // The barrel chest in a shirt, belt and tie, as the hero wears them.
  std::vector<Pt> chest = {T({-15, 2}),  T({-19, -14}), T({-20, -30}), T({-14, -42}), T({0, -46}),
                           T({16, -42}), T({22, -30}),  T({20, -14}),  T({16, 2}),    T({0, 5})};
  f.part(Poly(chest), "shirt", 5);
  f.part(Poly({T({-16, -2}), T({18, -3}), T({18, 3}), T({-16, 4})}), "belt", 1);
  f.part(moved(rect(-3, -3, 7, 6), T({8, 0}).x, T({8, 0}).y, 1, 1, p.lean), "gold", 0.6);
  f.part(Poly({T({8, -40}), T({12, -40}), T({13, -20}), T({10, -16}), T({7, -20})}), "tie", 1.2);
  if (bp.glitch)
    for (int i = 0; i < 3; ++i) {
      const Pt q = T({-18, -36.0 + i * 12});
      f.flat(rect(q.x, q.y, 34, 1.5), "glitch");
    }
  const Pt neck = T({4, -44});
  drawBrawlerHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.3, kind);
  arm({-8, -38}, p.nearArm, false);
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
