#include "Showman.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

void bigHand(Figure& f, Pt at, double angle, const std::string& kind) {
  Pen h;
  if (kind == "open") {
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
  f.part(placed(h, at, -angle), "skin", 1.6);
  if (kind != "open") {
    for (double y : {-2.5, 0.5, 3.5})
      f.flat(placed(tube({{6, y}, {9.4, y}}, {0.4, 0.4}), at, -angle), "skin", tone::shade);
    f.part(placed(ellipse(3, -5, 2, 1.4), at, -angle), "gold", 0.4);
  }
}

void dove(Figure& f, Pt at, double s) {
  Pen b;
  b.move(-6, 0).quad(-4, -5, 1, -5).quad(4, -8, 7, -5).quad(8, -2, 6, 0).quad(0, 3, -6, 0).close();
  f.part(moved(b, at.x, at.y, s, s), "dove", 1);
  f.part(moved(Poly({{7, -4.5}, {10, -3.6}, {7, -2.8}}), at.x, at.y, s, s), "beak", 0);
  f.flat(moved(rect(5, -5, 1, 1), at.x, at.y, s, s), "eye");
  f.part(moved(tube({{-2, -3}, {-6, -6}, {-9, -4}}, {2, 1.6, 0.6}), at.x, at.y, s, s), "dove", 0.6);
}

}  // namespace

void drawShowmanHead(Figure& f, const std::string& face, Pt at, double angle, double s) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const auto& p) { return moved(p, at.x, at.y, s, s, angle); };
  // A broad square jaw, sideburns, a towering pompadour.
  Pen face0;
  face0.move(-7, -16)
      .cubic(-7, -26, 12, -27, 12, -16)
      .line(13, -6)
      .cubic(13, 0, 8, 3, 2, 3)
      .cubic(-4, 3, -8, -2, -7, -16)
      .close();
  f.part(H(face0), "skin", 2.4);
  f.part(H(ellipse(-5, -12, 2.4, 3.4)), "skin", 0.8);
  f.part(H(Poly({{-6, -18}, {-2, -18}, {-1, -6}, {-4, -4}, {-7, -10}})), "hair", 1);
  Pen pomp;
  pomp.move(-9, -16)
      .cubic(-12, -30, 0, -36, 12, -32)
      .cubic(18, -30, 20, -26, 16, -22)
      .quad(8, -25, 4, -22)
      .quad(-2, -22, -4, -18)
      .close();
  f.part(H(pomp), "hair", 2);
  f.flat(H(tube({{-4, -30}, {4, -33}, {12, -31}}, {0.6, 0.8, 0.5})), "hair", tone::light);
  // Pink glasses over the eyes; the eyes show only when he is hurt or out.
  if (face == "ko") {
    f.flat(H(tube({{3, -15}, {7, -11}}, {0.6, 0.6})), "eye");
    f.flat(H(tube({{3, -11}, {7, -15}}, {0.6, 0.6})), "eye");
  } else if (face == "hurt") {
    f.flat(H(ellipse(5.5, -13, 2.4, 2.8)), "white");
    f.flat(H(ellipse(6, -13, 1, 1.2)), "eye");
    f.part(H(Poly({{1, -20}, {12, -19}, {11, -16}, {2, -17}})), "glasses", 0.6);
  } else {
    f.part(H(Poly({{1, -16}, {12, -16}, {11.5, -11}, {7, -10.5}, {6.5, -13}, {5.5, -10.5}, {1.5, -11}})), "glasses", 1);
    f.flat(H(rect(3, -15, 2, 1)), "white");
    f.flat(H(tube({{-4, -15}, {1, -15}}, {0.5, 0.5})), "gold", tone::base);
  }
  f.part(H(ellipse(12.5, -8, 2.6, 2.6)), "skin", 1);
  if (face == "shout" || face == "hurt") {
    Pen m;
    m.move(4, -4).line(12, -4.6).quad(12, 2, 8, 2).quad(4, 1, 4, -4).close();
    f.part(H(m), "mouth", 0);
    f.flat(H(rect(5, -4, 6, 1.4)), "white");
  } else {
    // The showman's grin, with one gold tooth.
    f.flat(H(tube({{4, -3}, {8, -1.6}, {12, -3.6}}, {0.7, 1, 0.6})), "mouth", tone::base);
    f.flat(H(rect(7, -2.6, 1.4, 1.2)), "gold", tone::base);
  }
}

void drawShowman(Figure& f, const Materials& k, const ShowmanPose& sp, Pt o) {
  const Pose& p = sp.body;
  if (sp.beamTo > sp.beamFrom) {
    // The miracle: a ground-hugging wave of stage light and sequins, thrown forward out of his hands.
    // Its band matches the blow's box: from 27 to 82 above the floor.
    const double y0 = o.y - 82, y1 = o.y - 27, x0 = o.x + sp.beamFrom, x1 = o.x + sp.beamTo, mid = (y0 + y1) / 2;
    f.part(Poly({{x0, mid - 10}, {x1 - 10, y0}, {x1 + 8, mid}, {x1 - 10, y1}, {x0, mid + 10}}), "beam", 6);
    for (double x = x0 + 10; x < x1 - 6; x += 13) f.flat(star(x, mid + std::sin(x) * 12, 4, 1, 4), "sparkle");
  }
  const std::size_t body = f.mark();
  const double a = p.lean * 3.14159265 / 180, c = std::cos(a), s = std::sin(a);
  auto T = [&](Pt q) {
    return Pt{o.x + p.hip.x + q.x * c - q.y * p.squash * s, o.y + p.hip.y + q.x * s + q.y * p.squash * c};
  };
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  // The cape behind everything: hangs from the shoulders, spread like a curtain call in his Super.
  {
    const double w = 14 + sp.capeFlare * 30;
    std::vector<Pt> cape = {
        T({-8, -44}), T({-8 - w * 0.6, -20}), T({-10 - w, 8 + sp.capeFlare * 6}), T({-4, 12}), T({6, 8}), T({4, -42})};
    const auto cp = Poly(cape);
    f.part(cp, "lining", 1.5, true);
    f.part(moved(cp, 1.5, -1), "cape", 3);
    for (int i = 0; i < 24; ++i) {
      const double t = (i * 0.618) - std::floor(i * 0.618), u = (i * 0.382) - std::floor(i * 0.382);
      const Pt q = T({-8 - w * t * 0.9 + 4, -40 + 50 * u});
      f.flat(rect(q.x, q.y, 1, 1), "sequin");
    }
  }
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 17, 16, -1);
    f.part(tube({l.root, l.joint}, {6.4, 5.2}) + (tube({l.joint, l.end}, {5.2, 4.6})), "suit", 2, far);
    for (double t : {0.3, 0.6}) {
      const Pt q{l.joint.x + (l.end.x - l.joint.x) * t, l.joint.y + (l.end.y - l.joint.y) * t};
      f.flat(rect(q.x, q.y, 1.2, 1.2), "gold", tone::base);
    }
    bigHand(f, l.end, arm.angle, arm.hand);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Limb l = reach(T(hipLocal), at(g.ankle), 24, 23, -1);
    // Flares, wide at the ankle.
    f.part(tube({l.root, l.joint}, {7.2, 6}) + (tube({l.joint, l.end}, {6, 7.6})), "suit", 2, far);
    Pen shoe;
    shoe.move(-4, -2).line(6, -2.4).quad(12, -1, 13, 2).line(13, 3.4).line(-5, 3.4).close();
    f.part(placed(shoe, l.end, -g.foot), "shoe", 1, far);
  };
  arm({6, -44}, p.farArm, true);
  leg({4, 0}, p.farLeg, true);
  leg({-4, 0}, p.nearLeg, false);
  // The torso: a barrel in a white jacket open to a hairy chest, a gold chain and its ticket medallion.
  std::vector<Pt> torso = {T({-12, 2}),  T({-15, -14}), T({-14, -36}), T({-10, -46}), T({2, -50}),
                           T({14, -46}), T({18, -30}),  T({16, -10}),  T({12, 2}),    T({0, 5})};
  f.part(Poly(torso), "suit", 4);
  f.part(Poly({T({2, -46}), T({12, -44}), T({8, -24}), T({4, -26})}), "skin", 1.5);
  f.flat(tube({T({2, -45}), T({7, -30}), T({12, -44})}, {0.6, 0.6, 0.6}), "gold", tone::base);
  f.part(moved(rect(-3, -2.4, 6, 4.8), T({7, -28}).x, T({7, -28}).y, 1, 1, p.lean - 10), "gold", 0.6);
  f.flat(moved(rect(-2, -1.2, 4, 2.4), T({7, -28}).x, T({7, -28}).y, 1, 1, p.lean - 10), "ticket");
  for (double y : {-40.0, -30.0, -20.0}) f.flat(rect(T({-6, y}).x, T({-6, y}).y, 1.2, 1.2), "gold", tone::light);
  f.part(Poly({T({-13, -4}), T({15, -6}), T({15, 0}), T({-13, 2})}), "gold", 1);
  f.part(moved(rect(-4, -3, 8, 6), T({8, -2}).x, T({8, -2}).y, 1, 1, p.lean), "gold", 0.8);
  // The collar stands up behind the head.
  f.part(Poly({T({-10, -46}), T({-14, -58}), T({-2, -50})}), "cape", 1);
  const Pt neck = T({3, -50});
  drawShowmanHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.15);
  if (sp.doveOnShoulder) dove(f, T({-8, -52}), 1);
  arm({-6, -44}, p.nearArm, false);
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
