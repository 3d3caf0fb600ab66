#include "Guru.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

Path mapped(const Path& p, Pt at, double deg, double scale = 1) { return p.mapped(at.x, at.y, scale, scale, deg); }

void guruHand(Figure& f, const Materials& k, Pt at, double angle, Hand kind, bool ring) {
  if (kind == Hand::Pistol) {
    // Here "pistol" is the phone: a slab with a lit screen, held out to take your money.
    f.part(mapped(Path::rect(0, -7, 7, 13), at, -angle), k("phone"), 1);
    f.part(mapped(Path::rect(1, -6, 5, 10), at, -angle), k("screen"), 1);
    if (ring)
      for (int i = 1; i <= 2; ++i)
        f.flat(mapped(taper({{9 + i * 3.0, -6 - i * 2.0}, {11 + i * 3.0, 0}, {9 + i * 3.0, 6 + i * 2.0}}, {0.5, 0.5}),
                      at, -angle),
               k["spark"]);
  }
  Path h;
  if (kind == Hand::Open) {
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
  f.part(mapped(h, at, -angle), k("skin"), 1);
}

}  // namespace

void drawGuruHead(Figure& f, const Materials& k, Face face, Pt at, double angle, double s) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const Path& p) { return p.mapped(at.x, at.y, s, s, angle); };
  // The topknot, tied high.
  f.part(H(Path::ellipse(-1, -30, 4.5, 4)), k("hair"), 1.2);
  f.part(H(Path::rect(-2.5, -27, 3, 2)), k("card"), 0.4);
  Path face0;
  face0.move(-6, -14)
      .cubic(-6, -25, 11, -26, 11, -15)
      .cubic(12, -10, 12, -6, 10, -3)
      .cubic(8, 1, 3, 2, 0, 1)
      .cubic(-4, 0, -6, -6, -6, -14)
      .close();
  f.part(H(face0), k("skin"), 2);
  Path hair;
  hair.move(-7, -13)
      .cubic(-8, -24, 2, -27, 10, -22)
      .line(11, -18)
      .quad(4, -21, -2, -20)
      .line(-3, -10)
      .quad(-6, -8, -7, -13)
      .close();
  f.part(H(hair), k("hair"), 1.4);
  f.part(H(Path::ellipse(-3, -11, 2.2, 3)), k("skin"), 0.8);
  // The headset: a band over the head, an earpiece, a boom to the corner of his mouth.
  f.part(H(taper({{-5, -12}, {-3, -22}, {4, -26}}, {0.8, 0.8, 0.8})), k("headset"), 0.4);
  f.part(H(Path::ellipse(-3, -11, 2.4, 2.8)), k("headset"), 0.6);
  f.part(H(taper({{-2, -8}, {4, -3}, {9, -3}}, {0.6, 0.6, 0.6})), k("headset"), 0.3);
  f.part(H(Path::ellipse(9.5, -3, 1.4, 1.2)), k("headset"), 0.3);
  if (face == Face::Ko) {
    for (double x : {4.0, 9.0}) {
      f.flat(H(taper({{x - 1.5, -14.6}, {x + 1.5, -11.4}}, {0.5, 0.5})), k["eye"]);
      f.flat(H(taper({{x - 1.5, -11.4}, {x + 1.5, -14.6}}, {0.5, 0.5})), k["eye"]);
    }
  } else {
    const bool wide = face == Face::Shout || face == Face::Hurt;
    for (double x : {4.0, 9.0}) {
      f.flat(H(Path::ellipse(x, -13, 1.8, wide ? 2.2 : 1.4)), k["white"]);
      f.flat(H(Path::ellipse(x + 0.5, -13, 0.9, wide ? 1.3 : 1)), k["eye"]);
    }
    const double lift = face == Face::Smug ? -1.0 : 0.0;
    f.flat(H(taper({{2, -16 + lift}, {6, -17}}, {0.5, 0.5})), k("hair").base);
    f.flat(H(taper({{7.5, -17}, {11, -16 + lift}}, {0.5, 0.5})), k("hair").base);
  }
  f.part(H(Path::ellipse(11.5, -9, 1.8, 2.2)), k("skin"), 0.6);
  if (face == Face::Shout || face == Face::Hurt) {
    Path m;
    m.move(4, -5).line(10, -5.4).quad(10, 0, 7, 0).quad(4, -0.5, 4, -5).close();
    f.part(H(m), k("mouth"), 0);
    f.flat(H(Path::rect(5, -5, 4.4, 1.2)), k["white"]);
  } else {
    // The launch smile: every tooth on display.
    Path m;
    m.move(4, -5).quad(7.5, -3.4, 10.5, -5.6).quad(9.6, -2, 7, -2).quad(4.6, -2.4, 4, -5).close();
    f.part(H(m), k("mouth"), 0);
    f.flat(H(taper({{4.6, -4.6}, {7.5, -3.6}, {10, -5}}, {0.6, 0.8, 0.6})), k["white"]);
  }
  f.part(H(Path::poly({{4, 0}, {9, 0}, {7, 4}})), k("hair"), 0.5);
}

void drawGuru(Figure& f, const Materials& k, const GuruPose& gp, Pt o) {
  const Pose& p = gp.body;
  auto* cr = f.canvas().cr();
  if (gp.launch > 0) {
    // The reveal: a hologram of the product, a slab of light that fills the room.
    const double s = gp.launch;
    const Pt c{o.x + 60 + 150 * s, o.y - 90 - 40 * s};
    f.canvas().glow(c.x, c.y, 180 * s, k["glowA"], 0.6);
    f.part(Path::rect(c.x - 50 * s, c.y - 80 * s, 100 * s, 160 * s), {k["spark"], k["glowA"], k["glowB"], k["glowB"]},
           4 * s);
    f.part(Path::rect(c.x - 44 * s, c.y - 72 * s, 88 * s, 144 * s), k("screen"), 3 * s);
    f.flat(Path::ellipse(c.x, c.y, 18 * s, 18 * s), k["logo"]);
    f.flat(Path::ellipse(c.x, c.y, 12 * s, 12 * s), k("screen").base);
    f.flat(Path::ellipse(c.x, c.y - 27 * s, 8 * s, 8 * s), k["logo"]);
    for (int i = 0; i < 10; ++i)
      f.flat(Path::star(c.x + std::cos(i * 0.628) * 90 * s, c.y + std::sin(i * 0.628) * 110 * s, 6, 1.5, 4),
             k["spark"]);
    for (int i = 0; i < 8; ++i)
      f.part(Path::ellipse(o.x + 70 + i * 60 * s, o.y - 20 - (i % 3) * 30 * s, 4, 4), k("card"), 1);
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
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 18, 17, -1);
    guruHand(f, k, l.end, arm.angle, arm.hand, gp.phoneRing);
    f.part(taper({l.root, l.joint}, {3.6, 3}).add(taper({l.joint, l.end}, {3, 2.8})), k("blazer"), 1.4, far);
    f.part(
        taper({{l.joint.x + (l.end.x - l.joint.x) * 0.86, l.joint.y + (l.end.y - l.joint.y) * 0.86}, l.end}, {3, 2.8}),
        k("shirt"), 0.4, far);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Limb l = reach(T(hipLocal), at(g.ankle), 27, 26, -1);
    f.part(taper({l.root, l.joint}, {4.6, 3.4}).add(taper({l.joint, l.end}, {3.4, 2.6})), k("trousers"), 1.6, far);
    Path shoe;
    shoe.move(-4, -2.6).line(4, -2.6).quad(10, -1, 12, 1).line(12, 3.4).line(-5, 3.4).close();
    f.part(mapped(shoe, l.end, -g.angle), k("sneaker"), 1, far);
    f.flat(mapped(Path::rect(-5, 2.2, 17, 1.2), l.end, -g.angle), k["logo"]);
  };
  arm({3, -44}, p.far, true);
  leg({2, 0}, p.farLeg, true);
  leg({-2, 0}, p.nearLeg, false);
  // The T-shirt with his logo, the open blazer over it.
  std::vector<Pt> tee = {T({-7, 2}), T({-9, -20}), T({-8, -42}), T({2, -47}), T({10, -43}), T({11, -20}), T({9, 2})};
  f.part(Path::poly(tee), k("shirt"), 2.5);
  f.flat(Path::ellipse(T({5, -30}).x, T({5, -30}).y, 3, 3), k["white"]);
  f.flat(Path::ellipse(T({5, -30}).x, T({5, -30}).y, 1.8, 1.8), k("shirt").base);
  f.flat(Path::ellipse(T({5, -35}).x, T({5, -35}).y, 1.4, 1.4), k["white"]);
  f.part(Path::poly({T({-9, 4}), T({-11, -22}), T({-9, -44}), T({-1, -46}), T({-2, -20}), T({0, 4})}), k("blazer"),
         2.5);
  f.part(Path::poly({T({8, -44}), T({11, -42}), T({12, -20}), T({10, 2}), T({8, 2}), T({9, -20})}), k("blazer"), 1.2);
  f.part(Path::poly({T({-2, -46}), T({2, -40}), T({-1, -32}), T({-3, -40})}), k("blazer"), 0.8);
  const Pt neck = T({2, -48});
  f.part(taper({T({2, -45}), neck}, {2.4, 2.2}), k("skin"), 0.6);
  drawGuruHead(f, k, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.05);
  arm({-1, -43}, p.near, false);
  cairo_restore(cr);
}

}  // namespace bake::opponents
