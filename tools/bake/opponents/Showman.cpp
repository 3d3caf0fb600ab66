#include "Showman.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

Path mapped(const Path& p, Pt at, double deg, double scale = 1) { return p.mapped(at.x, at.y, scale, scale, deg); }

void bigHand(Figure& f, const Materials& k, Pt at, double angle, Hand kind) {
  Path h;
  if (kind == Hand::Open) {
    h.move(-3, -4.6)
        .quad(4, -6, 8, -4.6)
        .line(15, -4)
        .quad(16.6, -2, 15, -1)
        .line(8.6, -0.6)
        .line(14, 1.4)
        .quad(14.6, 3.6, 12.6, 4);
    h.quad(4, 6, -3, 4.6).close();
  } else {
    h.move(-3, -5.4).quad(5, -7, 9.6, -5).quad(12, 0, 9.6, 5.4).quad(4, 7, -3, 5.4).close();
  }
  f.part(mapped(h, at, -angle), k("skin"), 1.6);
  if (kind != Hand::Open) {
    for (double y : {-2.5, 0.5, 3.5})
      f.flat(mapped(taper({{6, y}, {9.4, y}}, {0.4, 0.4}), at, -angle), k("skin").shade);
    f.part(mapped(Path::ellipse(3, -5, 2, 1.4), at, -angle), k("gold"), 0.4);
  }
}

void dove(Figure& f, const Materials& k, Pt at, double s) {
  Path b;
  b.move(-6, 0).quad(-4, -5, 1, -5).quad(4, -8, 7, -5).quad(8, -2, 6, 0).quad(0, 3, -6, 0).close();
  f.part(b.mapped(at.x, at.y, s, s), k("dove"), 1);
  f.part(Path::poly({{7, -4.5}, {10, -3.6}, {7, -2.8}}).mapped(at.x, at.y, s, s), k("beak"), 0);
  f.flat(Path::rect(5, -5, 1, 1).mapped(at.x, at.y, s, s), k["eye"]);
  f.part(taper({{-2, -3}, {-6, -6}, {-9, -4}}, {2, 1.6, 0.6}).mapped(at.x, at.y, s, s), k("dove"), 0.6);
}

}  // namespace

void drawShowmanHead(Figure& f, const Materials& k, Face face, Pt at, double angle, double s) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const Path& p) { return p.mapped(at.x, at.y, s, s, angle); };
  // A broad square jaw, sideburns, a towering pompadour.
  Path face0;
  face0.move(-7, -16)
      .cubic(-7, -26, 12, -27, 12, -16)
      .line(13, -6)
      .cubic(13, 0, 8, 3, 2, 3)
      .cubic(-4, 3, -8, -2, -7, -16)
      .close();
  f.part(H(face0), k("skin"), 2.4);
  f.part(H(Path::ellipse(-5, -12, 2.4, 3.4)), k("skin"), 0.8);
  f.part(H(Path::poly({{-6, -18}, {-2, -18}, {-1, -6}, {-4, -4}, {-7, -10}})), k("hair"), 1);
  Path pomp;
  pomp.move(-9, -16)
      .cubic(-12, -30, 0, -36, 12, -32)
      .cubic(18, -30, 20, -26, 16, -22)
      .quad(8, -25, 4, -22)
      .quad(-2, -22, -4, -18)
      .close();
  f.part(H(pomp), k("hair"), 2);
  f.flat(H(taper({{-4, -30}, {4, -33}, {12, -31}}, {0.6, 0.8, 0.5})), k("hair").light);
  // Pink glasses over the eyes; the eyes show only when he is hurt or out.
  if (face == Face::Ko) {
    f.flat(H(taper({{3, -15}, {7, -11}}, {0.6, 0.6})), k["eye"]);
    f.flat(H(taper({{3, -11}, {7, -15}}, {0.6, 0.6})), k["eye"]);
  } else if (face == Face::Hurt) {
    f.flat(H(Path::ellipse(5.5, -13, 2.4, 2.8)), k["white"]);
    f.flat(H(Path::ellipse(6, -13, 1, 1.2)), k["eye"]);
    f.part(H(Path::poly({{1, -20}, {12, -19}, {11, -16}, {2, -17}})), k("glasses"), 0.6);
  } else {
    f.part(H(Path::poly({{1, -16}, {12, -16}, {11.5, -11}, {7, -10.5}, {6.5, -13}, {5.5, -10.5}, {1.5, -11}})),
           k("glasses"), 1);
    f.flat(H(Path::rect(3, -15, 2, 1)), k["white"]);
    f.flat(H(taper({{-4, -15}, {1, -15}}, {0.5, 0.5})), k("gold").base);
  }
  f.part(H(Path::ellipse(12.5, -8, 2.6, 2.6)), k("skin"), 1);
  if (face == Face::Shout || face == Face::Hurt) {
    Path m;
    m.move(4, -4).line(12, -4.6).quad(12, 2, 8, 2).quad(4, 1, 4, -4).close();
    f.part(H(m), k("mouth"), 0);
    f.flat(H(Path::rect(5, -4, 6, 1.4)), k["white"]);
  } else {
    // The showman's grin, with one gold tooth.
    f.flat(H(taper({{4, -3}, {8, -1.6}, {12, -3.6}}, {0.7, 1, 0.6})), k("mouth").base);
    f.flat(H(Path::rect(7, -2.6, 1.4, 1.2)), k("gold").base);
  }
}

void drawShowman(Figure& f, const Materials& k, const ShowmanPose& sp, Pt o) {
  const Pose& p = sp.body;
  auto* cr = f.canvas().cr();
  if (sp.beamTo > sp.beamFrom) {
    // The miracle: a ground-hugging wave of stage light and sequins, thrown forward out of his hands.
    // Its band matches the blow's box: from 27 to 82 above the floor.
    const double y0 = o.y - 82, y1 = o.y - 27, x0 = o.x + sp.beamFrom, x1 = o.x + sp.beamTo, mid = (y0 + y1) / 2;
    f.part(Path::poly({{x0, mid - 10}, {x1 - 10, y0}, {x1 + 8, mid}, {x1 - 10, y1}, {x0, mid + 10}}), k("beam"), 6);
    for (double x = x0 + 10; x < x1 - 6; x += 13) f.flat(Path::star(x, mid + std::sin(x) * 12, 4, 1, 4), k["sparkle"]);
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
  // The cape behind everything: hangs from the shoulders, spread like a curtain call in his Super.
  {
    const double w = 14 + sp.capeFlare * 30;
    std::vector<Pt> cape = {
        T({-8, -44}), T({-8 - w * 0.6, -20}), T({-10 - w, 8 + sp.capeFlare * 6}), T({-4, 12}), T({6, 8}), T({4, -42})};
    const Path cp = Path::poly(cape);
    f.part(cp, k("lining"), 1.5, true);
    f.part(cp.mapped(1.5, -1), k("cape"), 3);
    for (int i = 0; i < 24; ++i) {
      const double t = (i * 0.618) - std::floor(i * 0.618), u = (i * 0.382) - std::floor(i * 0.382);
      const Pt q = T({-8 - w * t * 0.9 + 4, -40 + 50 * u});
      f.flat(Path::rect(q.x, q.y, 1, 1), k["sequin"]);
    }
  }
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 17, 16, -1);
    f.part(taper({l.root, l.joint}, {6.4, 5.2}).add(taper({l.joint, l.end}, {5.2, 4.6})), k("suit"), 2, far);
    for (double t : {0.3, 0.6}) {
      const Pt q{l.joint.x + (l.end.x - l.joint.x) * t, l.joint.y + (l.end.y - l.joint.y) * t};
      f.flat(Path::rect(q.x, q.y, 1.2, 1.2), k("gold").base);
    }
    bigHand(f, k, l.end, arm.angle, arm.hand);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Limb l = reach(T(hipLocal), at(g.ankle), 24, 23, -1);
    // Flares, wide at the ankle.
    f.part(taper({l.root, l.joint}, {7.2, 6}).add(taper({l.joint, l.end}, {6, 7.6})), k("suit"), 2, far);
    Path shoe;
    shoe.move(-4, -2).line(6, -2.4).quad(12, -1, 13, 2).line(13, 3.4).line(-5, 3.4).close();
    f.part(mapped(shoe, l.end, -g.angle), k("shoe"), 1, far);
  };
  arm({6, -44}, p.far, true);
  leg({4, 0}, p.farLeg, true);
  leg({-4, 0}, p.nearLeg, false);
  // The torso: a barrel in a white jacket open to a hairy chest, a gold chain and its ticket medallion.
  std::vector<Pt> torso = {T({-12, 2}),  T({-15, -14}), T({-14, -36}), T({-10, -46}), T({2, -50}),
                           T({14, -46}), T({18, -30}),  T({16, -10}),  T({12, 2}),    T({0, 5})};
  f.part(Path::poly(torso), k("suit"), 4);
  f.part(Path::poly({T({2, -46}), T({12, -44}), T({8, -24}), T({4, -26})}), k("skin"), 1.5);
  f.flat(taper({T({2, -45}), T({7, -30}), T({12, -44})}, {0.6, 0.6, 0.6}), k("gold").base);
  f.part(Path::rect(-3, -2.4, 6, 4.8).mapped(T({7, -28}).x, T({7, -28}).y, 1, 1, p.lean - 10), k("gold"), 0.6);
  f.flat(Path::rect(-2, -1.2, 4, 2.4).mapped(T({7, -28}).x, T({7, -28}).y, 1, 1, p.lean - 10), k["ticket"]);
  for (double y : {-40.0, -30.0, -20.0}) f.flat(Path::rect(T({-6, y}).x, T({-6, y}).y, 1.2, 1.2), k("gold").light);
  f.part(Path::poly({T({-13, -4}), T({15, -6}), T({15, 0}), T({-13, 2})}), k("gold"), 1);
  f.part(Path::rect(-4, -3, 8, 6).mapped(T({8, -2}).x, T({8, -2}).y, 1, 1, p.lean), k("gold"), 0.8);
  // The collar stands up behind the head.
  f.part(Path::poly({T({-10, -46}), T({-14, -58}), T({-2, -50})}), k("cape"), 1);
  const Pt neck = T({3, -50});
  drawShowmanHead(f, k, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.15);
  if (sp.doveOnShoulder) dove(f, k, T({-8, -52}), 1);
  arm({-6, -44}, p.near, false);
  cairo_restore(cr);
}

}  // namespace bake::opponents
