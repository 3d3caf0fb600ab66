#include "Hermit.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::opponents {

namespace {

void hermitHand(Figure& f, Pt at, double angle, const std::string& kind) {
  Pen h;
  if (kind == "open") {
    h.move(-1.5, -2.6)
        .quad(3, -3.6, 5, -2.6)
        .line(9, -2.4)
        .quad(10, -1, 9, 0)
        .line(5, 0.4)
        .line(8.6, 1.4)
        .quad(9, 2.8, 7.6, 3)
        .quad(2, 3.6, -1.5, 2.6)
        .close();
  } else {
    h.move(-1.5, -2.8).quad(3, -4, 5.5, -2.6).quad(7, 0, 5.5, 2.8).quad(2, 4, -1.5, 2.8).close();
  }
  f.part(placed(h, at, -angle), "skin", 1);
}

}  // namespace

void drawHermitHead(Figure& f, const std::string& face, Pt at, double angle, double s, double swing, bool hat) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const auto& p) { return moved(p, at.x, at.y, s, s, angle); };
  const bool angry = face == "shout";
  // The beard first, hanging from the chin and swinging with him.
  Pen beard;
  beard.move(-4, -6).quad(-7, 6, -4, 18).quad(-2, 28, 3, 34).quad(4, 26, 7, 22).quad(10, 12, 10, -6).close();
  f.part(H(moved(beard, 0, -4, 1, 1, swing)), "beard", 2);
  for (double x : {0.0, 4.0})
    f.flat(H(moved(tube({{x, 0}, {x - 1, 12}, {x + 1, 24}}, {0.4, 0.4}), 0, -4, 1, 1, swing)), "beard", tone::shade);
  // Bald dome and face.
  Pen head;
  head.move(-9, -10)
      .cubic(-10, -24, 10, -25, 11, -12)
      .cubic(12, -6, 11, -2, 8, 0)
      .line(-6, 0)
      .cubic(-9, -3, -9, -6, -9, -10)
      .close();
  f.part(H(head), "skin", 2.2);
  f.part(H(ellipse(-6, -9, 2, 3)), "skin", 0.8);
  f.part(H(ellipse(10.5, -7.5, 2.6, 2.4)), "skin", 1);
  // Eyes: shut in serenity, wide in rage.
  auto eye = [&](double x, double w) {
    if (face == "smug") {
      f.flat(H(tube({{x - w, -11}, {x, -10}, {x + w, -11}}, {0.6, 0.6})), "eye");
    } else if (face == "ko") {
      f.flat(H(tube({{x - 1.6, -12.6}, {x + 1.6, -9.4}}, {0.6, 0.6})), "eye");
      f.flat(H(tube({{x - 1.6, -9.4}, {x + 1.6, -12.6}}, {0.6, 0.6})), "eye");
    } else {
      f.part(H(ellipse(x, -11, w, 2.4)), "beard", 0);
      f.flat(H(ellipse(x + 0.6, -11, w * 0.45, 1.3)), "eye");
    }
  };
  eye(3, 2.2);
  eye(8.5, 1.5);
  // Eyebrows that droop past his cheeks, or bristle when he is angry.
  const double lift = angry ? -4 : face == "hurt" ? -2 : 2;
  f.part(H(tube({{0, -14}, {4, -15 + (angry ? 2.0 : 0.0)}, {8, -14 + (angry ? 3.0 : 0.0)}}, {1, 1.8, 1})), "beard",
         0.6);
  f.part(H(tube({{0, -14}, {-4, -12 + lift}, {-7, -6 + lift}}, {1.6, 1.4, 0.5})), "beard", 0.6);
  // Moustache over the mouth, the mouth open when he shouts.
  if (angry || face == "hurt") {
    Pen mouth;
    mouth.move(3, -3).line(10, -3).quad(10, 3, 6, 3).quad(2, 3, 3, -3).close();
    f.part(H(mouth), "mouth", 0);
    f.flat(H(ellipse(6, 2, 2.4, 1)), "tongue");
  }
  f.part(H(tube({{10, -5}, {6, -3.6}, {1, -3}, {-2, -1}}, {1.6, 2, 1.6, 0.6})), "beard", 1);
  if (angry) f.flat(H(Poly({{-2, -20}, {1, -19}, {-1, -17}, {2, -16}})), "vein");
  if (!hat) return;
  // The straw hat: a wide shallow cone with a woven band.
  Pen cone;
  cone.move(-18, -19).quad(-8, -23, 0, -34).quad(8, -23, 19, -19).quad(1, -17, -18, -19).close();
  f.part(H(cone), "straw", 2);
  for (double t = -12; t < 15; t += 5) f.flat(H(tube({{t, -19.4}, {t * 0.2, -31}}, {0.35, 0.3})), "straw", tone::shade);
  f.flat(H(tube({{-9, -21.6}, {0, -23}, {10, -21.6}}, {0.9, 0.9})), "scarf", tone::base);
}

void drawHermit(Figure& f, const Materials& k, const HermitPose& hp, Pt o) {
  const Pose& p = hp.body;
  const std::size_t body = f.mark();
  const double a = p.lean * 3.14159265 / 180, c = std::cos(a), s = std::sin(a);
  auto T = [&](Pt q) {
    return Pt{o.x + p.hip.x + q.x * c - q.y * p.squash * s, o.y + p.hip.y + q.x * s + q.y * p.squash * c};
  };
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 13, 12, -1);
    hermitHand(f, l.end, arm.angle, arm.hand);
    f.part(tube({l.root, l.joint}, {3.4, 3.6}) + (tube({l.joint, l.end}, {3.6, 5.4})), "robe", 1.2, far);
    f.flat(
        tube({{l.joint.x + (l.end.x - l.joint.x) * 0.8, l.joint.y + (l.end.y - l.joint.y) * 0.8}, l.end}, {5.2, 5.6}),
        "trim", far ? tone::base : tone::light);
  };
  auto foot = [&](const Leg& g, bool far) {
    const Pt a0 = at(g.ankle);
    const Limb l = reach(T({0, 0}), a0, 15, 14, -1);
    f.part(tube({l.joint, l.end}, {3, 2.4}), "skin", 1, far);
    Pen sole;
    sole.move(-3, 1).line(9, 1).quad(11, 2, 9, 3.4).line(-3, 3.4).close();
    f.part(placed(sole, a0, -g.foot), "sandal", 0.6, far);
    f.part(placed(ellipse(3, -0.4, 4.5, 2.2), a0, -g.foot), "skin", 0.8, far);
  };
  arm({3, -20}, p.farArm, true);
  // Scarf tails behind him when the scarf is not in his hand.
  if (hp.scarf.empty()) {
    const Pt n = T({-2, -22});
    f.part(tube({n, {n.x - 8, n.y + 6}, {n.x - 14, n.y + 4}, {n.x - 20, n.y + 10}}, {2.6, 2.4, 2, 1.4}), "scarf", 1,
           true);
  }
  foot(p.farLeg, true);
  foot(p.nearLeg, false);
  // The robe: a bell from the shoulders to just above the ankles; its hem follows the feet.
  const Pt hemBack =
      at({std::min(p.nearLeg.ankle.x, p.farLeg.ankle.x) - 8, std::max(p.nearLeg.ankle.y, p.farLeg.ankle.y) - 4});
  const Pt hemFront =
      at({std::max(p.nearLeg.ankle.x, p.farLeg.ankle.x) + 8, std::max(p.nearLeg.ankle.y, p.farLeg.ankle.y) - 5});
  std::vector<Pt> robe = {T({-7, -24}),
                          T({-9, -12}),
                          T({-11, 0}),
                          hemBack,
                          {hemBack.x + (hemFront.x - hemBack.x) * 0.5, hemBack.y + 2},
                          hemFront,
                          T({11, 0}),
                          T({10, -12}),
                          T({8, -24}),
                          T({2, -27})};
  f.part(Poly(robe), "robe", 3);
  f.flat(tube({hemBack, {hemBack.x + (hemFront.x - hemBack.x) * 0.5, hemBack.y + 2}, hemFront}, {1.2, 1.2}), "trim",
         tone::base);
  f.part(Poly({T({-8, -2}), T({10, -2}), T({10, 1.5}), T({-8, 1.5})}), "rope", 0.5);
  f.part(tube({T({8, 0}), T({10, 6}), T({9, 12})}, {1, 0.8}), "rope", 0.4);
  f.flat(Poly({T({2, -26}), T({6, -24}), T({1, -2}), T({-1, -3})}), "trim", tone::base);
  f.part(moved(rect(-3, -3, 5, 4), T({-4, -12}).x, T({-4, -12}).y, 1, 1, p.lean), "trim", 0.5);
  // Scarf wound round his neck.
  f.part(tube({T({-5, -24}), T({2, -26}), T({7, -23})}, {2.6, 3, 2.6}), "scarf", 1);
  const Pt neck = T({1, -27});
  drawHermitHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.5 + p.head, 1, hp.beardSwing);
  arm({-1, -20}, p.nearArm, false);
  if (!hp.scarf.empty()) {
    // The whip: the scarf's end in his fist, the rest cracking out along the given line.
    std::vector<Pt> w = {at(p.nearArm.wrist)};
    std::vector<double> r = {2.4};
    for (std::size_t i = 0; i < hp.scarf.size(); ++i) {
      w.push_back(at(hp.scarf[i]));
      r.push_back(2.4 - 1.4 * double(i + 1) / double(hp.scarf.size()));
    }
    f.part(tube(w, r), "scarf", 1);
    f.flat(Poly({{w.back().x, w.back().y - 2}, {w.back().x + 5, w.back().y - 4}, {w.back().x + 4, w.back().y + 3}}),
           "trim", tone::base);
  }
  if (hp.steam) {
    const Pt top = T({1, -52});
    for (auto [dx, dy, r] : std::initializer_list<std::array<double, 3>>{{-8, -4, 3}, {4, -8, 3.6}, {-2, -14, 2.6}})
      f.part(ellipse(top.x + dx, top.y + dy, r, r), "steamPuff", 1);
  }
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
