#include "Queen.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

void queenHand(Figure& f, Pt at, double angle, const std::string& kind, bool flash) {
  if (kind == "mirror") {
    // The hand mirror: a gold-rimmed oval on a handle, its glass toward her.
    f.part(placed(tube({{-3, 0}, {8, 0}}, {1.4, 1.2}), at, -angle), "gold", 0.6);
    const auto rim = placed(ellipse(14, 0, 6.5, 5), at, -angle);
    f.part(rim, "gold", 1.2);
    f.part(placed(ellipse(14, 0, 4.8, 3.6), at, -angle), "glass", 1.4);
    if (flash) {
      const Pt c{at.x + std::cos(-angle * 0.01745) * 14, at.y + std::sin(-angle * 0.01745) * 14};
      f.flat(star(c.x, c.y, 14, 3, 8), "flash");
      f.flat(star(c.x, c.y, 7, 2, 4), "sparkle");
    }
  }
  Pen h;
  if (kind == "open") {
    h.move(-1.5, -2.4)
        .quad(3, -3.4, 5, -2.4)
        .line(10, -2.2)
        .quad(11, -1, 10, 0)
        .line(5.6, 0.4)
        .line(9.4, 1.4)
        .quad(9.8, 2.8, 8.4, 3);
    h.quad(2, 3.4, -1.5, 2.4).close();
  } else {
    h.move(-1.5, -2.6).quad(3, -3.8, 5.5, -2.4).quad(7, 0, 5.5, 2.6).quad(2, 3.8, -1.5, 2.6).close();
  }
  f.part(placed(h, at, -angle), "skin", 1);
}

}  // namespace

void drawQueenHead(Figure& f, const std::string& face, Pt at, double angle, double s) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const auto& p) { return moved(p, at.x, at.y, s, s, angle); };
  // Hair behind: a glossy bob to the jaw.
  Pen back;
  back.move(-10, -4)
      .cubic(-13, -18, -6, -27, 3, -27)
      .cubic(10, -27, 13, -22, 12, -16)
      .line(-2, -14)
      .line(-3, -2)
      .quad(-7, 0, -10, -4)
      .close();
  f.part(H(back), "hair", 2);
  Pen face0;
  face0.move(-4, -12)
      .cubic(-4, -22, 10, -23, 11, -14)
      .cubic(12, -10, 13, -8, 11, -6)
      .cubic(10, -2, 7, 1, 3, 1)
      .cubic(-1, 1, -4, -4, -4, -12)
      .close();
  f.part(H(face0), "skin", 2);
  f.flat(H(ellipse(5, -6, 2.2, 1.3)), "blush", tone::base, 0.8);
  // Kohl-lined eye with a wing, and lashes.
  if (face == "ko") {
    f.flat(H(tube({{4, -13}, {8, -10}}, {0.6, 0.6})), "eye");
    f.flat(H(tube({{4, -10}, {8, -13}}, {0.6, 0.6})), "eye");
  } else if (face == "hurt") {
    f.flat(H(tube({{4, -13}, {8, -11.6}, {4, -10}}, {0.6, 0.6})), "eye");
  } else {
    const bool lid = face == "smug";
    f.flat(H(ellipse(6.5, -11.6, 3, lid ? 1.4 : 2.2)), "white");
    f.flat(H(ellipse(7.2, -11.6, 1.4, lid ? 1.2 : 1.8)), "iris");
    f.flat(H(ellipse(7.4, -11.6, 0.7, 1)), "eye");
    f.flat(H(tube({{3, -13}, {6.5, -14 + (lid ? 1.0 : 0.0)}, {10, -13}, {12, -15}}, {0.6, 0.8, 0.6, 0.3})), "kohl");
    f.flat(H(tube({{3.5, -10}, {10, -10.4}}, {0.4, 0.4})), "kohl");
  }
  const double arch = face == "shout" ? 1.5 : face == "smug" ? -1 : 0;
  f.flat(H(tube({{3, -16 - arch * 0.3}, {7, -17.5 + arch * 0.4}, {10.5, -16.6 + arch}}, {0.4, 0.8, 0.4})), "kohl");
  // Lips: pursed when pleased, open when shouting.
  if (face == "shout" || face == "hurt") {
    Pen m;
    m.move(6, -4.4).line(11, -4.6).quad(11, -0.6, 8.4, -0.4).quad(6, -0.6, 6, -4.4).close();
    f.part(H(m), "mouth", 0);
    f.part(H(tube({{6, -4.8}, {11, -5}}, {0.8, 0.8})), "lips", 0);
  } else {
    f.part(H(ellipse(9.2, -3.6, 2, 1.4)), "lips", 0.6);
  }
  // Fringe and the front of the bob.
  Pen fringe;
  fringe.move(-5, -12)
      .cubic(-6, -22, 4, -26, 11, -19)
      .line(11.5, -15.6)
      .quad(4, -16, -1, -13)
      .line(-1, -2)
      .quad(-4, -1, -5, -4)
      .close();
  f.part(H(fringe), "hair", 1.6);
  f.flat(H(tube({{0, -22}, {6, -23}}, {0.5, 0.5})), "hair", tone::light);
  // The crown: a gold band, a fan of rays and a mirror-disc at its heart, and a heavy earring.
  f.part(H(Poly({{-6, -22}, {11, -22}, {10, -26}, {-5, -26}})), "gold", 1);
  for (int i = 0; i < 5; ++i) {
    const double a = -150 + i * 30;
    const double r = 14;
    const Pt tip{2.5 + std::cos(a * 0.01745) * r, -26 + std::sin(a * 0.01745) * r};
    f.part(H(tube({{2.5, -26}, tip}, {1.8, 0.8})), "gold", 0.6);
  }
  f.part(H(ellipse(2.5, -31, 4, 4)), "gold", 1);
  f.part(H(ellipse(2.5, -31, 2.6, 2.6)), "lapis", 0.8);
  f.part(H(ellipse(0, -2, 1.6, 2.6)), "gold", 0.6);
}

void drawQueen(Figure& f, const Materials& k, const QueenPose& qp, Pt o) {
  const Pose& p = qp.body;
  const std::size_t body = f.mark();
  const double a = p.lean * 3.14159265 / 180, c = std::cos(a), s = std::sin(a);
  auto T = [&](Pt q) {
    return Pt{o.x + p.hip.x + q.x * c - q.y * p.squash * s, o.y + p.hip.y + q.x * s + q.y * p.squash * c};
  };
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 16, 15, -1);
    f.part(tube({l.root, l.joint}, {3, 2.6}) + (tube({l.joint, l.end}, {2.6, 2.1})), "skin", 1.2, far);
    f.part(tube({{l.joint.x + (l.end.x - l.joint.x) * 0.7, l.joint.y + (l.end.y - l.joint.y) * 0.7},
                 {l.joint.x + (l.end.x - l.joint.x) * 0.85, l.joint.y + (l.end.y - l.joint.y) * 0.85}},
                {2.8, 2.6}),
           "gold", 0.5, far);
    f.part(tube({{l.root.x + (l.joint.x - l.root.x) * 0.3, l.root.y + (l.joint.y - l.root.y) * 0.3},
                 {l.root.x + (l.joint.x - l.root.x) * 0.42, l.root.y + (l.joint.y - l.root.y) * 0.42}},
                {3.3, 3.2}),
           "gold", 0.5, far);
    queenHand(f, l.end, arm.angle, arm.hand, qp.flash && !far);
  };
  auto leg = [&](const Leg& g, bool far) {
    const Limb l = reach(T({far ? 2.0 : -2.0, 0}), at(g.ankle), 27, 25, -1);
    f.part(
        tube({l.root, l.joint}, {6.6, 5}) + tube({l.joint, l.end}, {5, 3.2}) + ellipse(l.joint.x, l.joint.y, 4.8, 4.8),
        "skin", 1.8, far);
    Pen foot;
    foot.move(-2, -2).quad(4, -2.4, 9, 0.6).quad(10, 2.6, 8, 2.6).line(-2.5, 2.6).close();
    f.part(placed(foot, l.end, -g.foot), "skin", 0.8, far);
    f.flat(placed(tube({{-1, -1.6}, {3, 1}, {7, 2.4}}, {0.6, 0.6}), l.end, -g.foot), "sandal", tone::base);
  };
  arm({3, -40}, p.farArm, true);
  leg(p.farLeg, true);
  leg(p.nearLeg, false);
  // The gown: fitted to the hips, flaring to the ankles, split up the front so a kick shows the leg.
  const Pt knee = T({4, 28});
  const double low = std::max(p.nearLeg.ankle.y, p.farLeg.ankle.y) - 6;
  const Pt hemB = at({std::min(p.nearLeg.ankle.x, p.farLeg.ankle.x) - 10, low}),
           hemF = {knee.x + 6, std::max(knee.y + 8, o.y + low - 8)};
  std::vector<Pt> gown = {
      T({-6, -40}), T({-8, -28}), T({-9, -4}), T({-10, 6}), hemB,         {(hemB.x + hemF.x) / 2, hemB.y + 2},
      hemF,         T({10, 4}),   T({8, -6}),  T({9, -26}), T({10, -36}), T({4, -42})};
  f.part(Poly(gown), "gown", 3);
  f.flat(tube({hemB, {(hemB.x + hemF.x) / 2, hemB.y + 2}, hemF}, {1.1, 1.1}), "gold", tone::base);
  // A jewelled belt and a broad collar.
  f.part(Poly({T({-9, -4}), T({9, -6}), T({9, -1}), T({-9, 1})}), "gold", 0.8);
  f.part(tube({T({8, -4}), T({6, 10}), T({8, 22})}, {1.6, 1.2, 0.8}), "lapis", 0.6);
  f.part(tube({T({-6, -40}), T({2, -36}), T({10, -38})}, {3.4, 4.4, 3.4}), "gold", 1.2);
  f.flat(tube({T({-4, -39}), T({2, -35.6}), T({8, -37})}, {1, 1, 1}), "lapis", tone::base);
  const Pt neck = T({2, -44});
  f.part(tube({T({1, -40}), neck}, {2.6, 2.4}), "skin", 0.8);
  drawQueenHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1);
  arm({-1, -39}, p.nearArm, false);
  if (qp.kiss) {
    const Pt m = T({16, -48});
    Pen heart;
    heart.move(0, 3).quad(-6, -1, -4, -4).quad(-2, -6, 0, -3).quad(2, -6, 4, -4).quad(6, -1, 0, 3).close();
    f.part(moved(heart, m.x + 6, m.y - 6, 1, 1), "heartCharm", 0.8);
  }
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
