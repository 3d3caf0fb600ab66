#include "Guru.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

void guruHand(Figure& f, Pt at, double angle, const std::string& kind, bool ring) {
  if (kind == "pistol") {
    // Here "pistol" is the phone: a slab with a lit screen, held out to take your money.
    f.part(placed(rect(0, -7, 7, 13), at, -angle), "phone", 1);
    f.part(placed(rect(1, -6, 5, 10), at, -angle), "screen", 1);
    if (ring)
      for (int i = 1; i <= 2; ++i)
        f.flat(placed(tube({{9 + i * 3.0, -6 - i * 2.0}, {11 + i * 3.0, 0}, {9 + i * 3.0, 6 + i * 2.0}}, {0.5, 0.5}),
                      at, -angle),
               "spark");
  }
  Pen h;
  if (kind == "open") {
    h.move(-1.5, -2.6)
        .quad(3, -3.6, 5, -2.6)
        .line(10, -2.4)
        .quad(11, -1, 10, 0)
        .line(5.6, 0.4)
        .line(9.4, 1.4)
        .quad(9.8, 2.8, 8.4, 3)
        .quad(2, 3.6, -1.5, 2.6)
        .close();
  } else {
    h.move(-1.5, -2.8).quad(3, -4, 6, -2.6).quad(7.4, 0, 6, 2.8).quad(2, 4, -1.5, 2.8).close();
  }
  f.part(placed(h, at, -angle), "skin", 1);
}

}  // namespace

void drawGuruHead(Figure& f, const std::string& face, Pt at, double angle, double s) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const auto& p) { return moved(p, at.x, at.y, s, s, angle); };
  // The topknot, tied high.
  f.part(H(ellipse(-1, -30, 4.5, 4)), "hair", 1.2);
  f.part(H(rect(-2.5, -27, 3, 2)), "card", 0.4);
  Pen face0;
  face0.move(-6, -14)
      .cubic(-6, -25, 11, -26, 11, -15)
      .cubic(12, -10, 12, -6, 10, -3)
      .cubic(8, 1, 3, 2, 0, 1)
      .cubic(-4, 0, -6, -6, -6, -14)
      .close();
  f.part(H(face0), "skin", 2);
  Pen hair;
  hair.move(-7, -13)
      .cubic(-8, -24, 2, -27, 10, -22)
      .line(11, -18)
      .quad(4, -21, -2, -20)
      .line(-3, -10)
      .quad(-6, -8, -7, -13)
      .close();
  f.part(H(hair), "hair", 1.4);
  f.part(H(ellipse(-3, -11, 2.2, 3)), "skin", 0.8);
  // The headset: a band over the head, an earpiece, a boom to the corner of his mouth.
  f.part(H(tube({{-5, -12}, {-3, -22}, {4, -26}}, {0.8, 0.8, 0.8})), "headset", 0.4);
  f.part(H(ellipse(-3, -11, 2.4, 2.8)), "headset", 0.6);
  f.part(H(tube({{-2, -8}, {4, -3}, {9, -3}}, {0.6, 0.6, 0.6})), "headset", 0.3);
  f.part(H(ellipse(9.5, -3, 1.4, 1.2)), "headset", 0.3);
  if (face == "ko") {
    for (double x : {4.0, 9.0}) {
      f.flat(H(tube({{x - 1.5, -14.6}, {x + 1.5, -11.4}}, {0.5, 0.5})), "eye");
      f.flat(H(tube({{x - 1.5, -11.4}, {x + 1.5, -14.6}}, {0.5, 0.5})), "eye");
    }
  } else {
    const bool wide = face == "shout" || face == "hurt";
    for (double x : {4.0, 9.0}) {
      f.flat(H(ellipse(x, -13, 1.8, wide ? 2.2 : 1.4)), "white");
      f.flat(H(ellipse(x + 0.5, -13, 0.9, wide ? 1.3 : 1)), "eye");
    }
    const double lift = face == "smug" ? -1.0 : 0.0;
    f.flat(H(tube({{2, -16 + lift}, {6, -17}}, {0.5, 0.5})), "hair", tone::base);
    f.flat(H(tube({{7.5, -17}, {11, -16 + lift}}, {0.5, 0.5})), "hair", tone::base);
  }
  f.part(H(ellipse(11.5, -9, 1.8, 2.2)), "skin", 0.6);
  if (face == "shout" || face == "hurt") {
    Pen m;
    m.move(4, -5).line(10, -5.4).quad(10, 0, 7, 0).quad(4, -0.5, 4, -5).close();
    f.part(H(m), "mouth", 0);
    f.flat(H(rect(5, -5, 4.4, 1.2)), "white");
  } else {
    // The launch smile: every tooth on display.
    Pen m;
    m.move(4, -5).quad(7.5, -3.4, 10.5, -5.6).quad(9.6, -2, 7, -2).quad(4.6, -2.4, 4, -5).close();
    f.part(H(m), "mouth", 0);
    f.flat(H(tube({{4.6, -4.6}, {7.5, -3.6}, {10, -5}}, {0.6, 0.8, 0.6})), "white");
  }
  f.part(H(Poly({{4, 0}, {9, 0}, {7, 4}})), "hair", 0.5);
}

void drawGuru(Figure& f, const Materials& k, const GuruPose& gp, Pt o) {
  const Pose& p = gp.body;
  if (gp.launch > 0) {
    // The reveal: a hologram of the product, a slab of light that fills the room.
    const double s = gp.launch;
    const Pt c{o.x + 60 + 150 * s, o.y - 90 - 40 * s};
    f.glow(c.x, c.y, 180 * s, "glowA", 0.6);
    f.part(rect(c.x - 50 * s, c.y - 80 * s, 100 * s, 160 * s), "aura", 4 * s);
    f.part(rect(c.x - 44 * s, c.y - 72 * s, 88 * s, 144 * s), "screen", 3 * s);
    f.flat(ellipse(c.x, c.y, 18 * s, 18 * s), "logo");
    f.flat(ellipse(c.x, c.y, 12 * s, 12 * s), "screen", tone::base);
    f.flat(ellipse(c.x, c.y - 27 * s, 8 * s, 8 * s), "logo");
    for (int i = 0; i < 10; ++i)
      f.flat(star(c.x + std::cos(i * 0.628) * 90 * s, c.y + std::sin(i * 0.628) * 110 * s, 6, 1.5, 4), "spark");
    for (int i = 0; i < 8; ++i) f.part(ellipse(o.x + 70 + i * 60 * s, o.y - 20 - (i % 3) * 30 * s, 4, 4), "card", 1);
  }
  const std::size_t body = f.mark();
  const double a = p.lean * 3.14159265 / 180, c = std::cos(a), s = std::sin(a);
  auto T = [&](Pt q) {
    return Pt{o.x + p.hip.x + q.x * c - q.y * p.squash * s, o.y + p.hip.y + q.x * s + q.y * p.squash * c};
  };
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 18, 17, -1);
    guruHand(f, l.end, arm.angle, arm.hand, gp.phoneRing);
    f.part(tube({l.root, l.joint}, {3.6, 3}) + (tube({l.joint, l.end}, {3, 2.8})), "blazer", 1.4, far);
    f.part(
        tube({{l.joint.x + (l.end.x - l.joint.x) * 0.86, l.joint.y + (l.end.y - l.joint.y) * 0.86}, l.end}, {3, 2.8}),
        "shirt", 0.4, far);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Limb l = reach(T(hipLocal), at(g.ankle), 27, 26, -1);
    f.part(tube({l.root, l.joint}, {4.6, 3.4}) + (tube({l.joint, l.end}, {3.4, 2.6})), "trousers", 1.6, far);
    Pen shoe;
    shoe.move(-4, -2.6).line(4, -2.6).quad(10, -1, 12, 1).line(12, 3.4).line(-5, 3.4).close();
    f.part(placed(shoe, l.end, -g.foot), "sneaker", 1, far);
    f.flat(placed(rect(-5, 2.2, 17, 1.2), l.end, -g.foot), "logo");
  };
  arm({3, -44}, p.farArm, true);
  leg({2, 0}, p.farLeg, true);
  leg({-2, 0}, p.nearLeg, false);
  // The T-shirt with his logo, the open blazer over it.
  std::vector<Pt> tee = {T({-7, 2}), T({-9, -20}), T({-8, -42}), T({2, -47}), T({10, -43}), T({11, -20}), T({9, 2})};
  f.part(Poly(tee), "shirt", 2.5);
  f.flat(ellipse(T({5, -30}).x, T({5, -30}).y, 3, 3), "white");
  f.flat(ellipse(T({5, -30}).x, T({5, -30}).y, 1.8, 1.8), "shirt", tone::base);
  f.flat(ellipse(T({5, -35}).x, T({5, -35}).y, 1.4, 1.4), "white");
  f.part(Poly({T({-9, 4}), T({-11, -22}), T({-9, -44}), T({-1, -46}), T({-2, -20}), T({0, 4})}), "blazer", 2.5);
  f.part(Poly({T({8, -44}), T({11, -42}), T({12, -20}), T({10, 2}), T({8, 2}), T({9, -20})}), "blazer", 1.2);
  f.part(Poly({T({-2, -46}), T({2, -40}), T({-1, -32}), T({-3, -40})}), "blazer", 0.8);
  const Pt neck = T({2, -48});
  f.part(tube({T({2, -45}), neck}, {2.4, 2.2}), "skin", 0.6);
  drawGuruHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.05);
  arm({-1, -43}, p.nearArm, false);
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
