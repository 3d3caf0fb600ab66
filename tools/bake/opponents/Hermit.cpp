#include "Hermit.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::opponents {

namespace {

Path mapped(const Path& p, Pt at, double deg, double scale = 1) { return p.mapped(at.x, at.y, scale, scale, deg); }

void hermitHand(Figure& f, const Materials& k, Pt at, double angle, Hand kind) {
  Path h;
  if (kind == Hand::Open) {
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
  f.part(mapped(h, at, -angle), k("skin"), 1);
}

}  // namespace

void drawHermitHead(Figure& f, const Materials& k, Face face, Pt at, double angle, double s, double swing, bool hat) {
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const Path& p) { return p.mapped(at.x, at.y, s, s, angle); };
  const bool angry = face == Face::Shout;
  // The beard first, hanging from the chin and swinging with him.
  Path beard;
  beard.move(-4, -6).quad(-7, 6, -4, 18).quad(-2, 28, 3, 34).quad(4, 26, 7, 22).quad(10, 12, 10, -6).close();
  f.part(H(beard.mapped(0, -4, 1, 1, swing)), k("beard"), 2);
  for (double x : {0.0, 4.0})
    f.flat(H(taper({{x, 0}, {x - 1, 12}, {x + 1, 24}}, {0.4, 0.4}).mapped(0, -4, 1, 1, swing)), k("beard").shade);
  // Bald dome and face.
  Path head;
  head.move(-9, -10)
      .cubic(-10, -24, 10, -25, 11, -12)
      .cubic(12, -6, 11, -2, 8, 0)
      .line(-6, 0)
      .cubic(-9, -3, -9, -6, -9, -10)
      .close();
  f.part(H(head), k("skin"), 2.2);
  f.part(H(Path::ellipse(-6, -9, 2, 3)), k("skin"), 0.8);
  f.part(H(Path::ellipse(10.5, -7.5, 2.6, 2.4)), k("skin"), 1);
  // Eyes: shut in serenity, wide in rage.
  auto eye = [&](double x, double w) {
    if (face == Face::Smug) {
      f.flat(H(taper({{x - w, -11}, {x, -10}, {x + w, -11}}, {0.6, 0.6})), k["eye"]);
    } else if (face == Face::Ko) {
      f.flat(H(taper({{x - 1.6, -12.6}, {x + 1.6, -9.4}}, {0.6, 0.6})), k["eye"]);
      f.flat(H(taper({{x - 1.6, -9.4}, {x + 1.6, -12.6}}, {0.6, 0.6})), k["eye"]);
    } else {
      f.part(H(Path::ellipse(x, -11, w, 2.4)), k("beard"), 0);
      f.flat(H(Path::ellipse(x + 0.6, -11, w * 0.45, 1.3)), k["eye"]);
    }
  };
  eye(3, 2.2);
  eye(8.5, 1.5);
  // Eyebrows that droop past his cheeks, or bristle when he is angry.
  const double lift = angry ? -4 : face == Face::Hurt ? -2 : 2;
  f.part(H(taper({{0, -14}, {4, -15 + (angry ? 2.0 : 0.0)}, {8, -14 + (angry ? 3.0 : 0.0)}}, {1, 1.8, 1})), k("beard"),
         0.6);
  f.part(H(taper({{0, -14}, {-4, -12 + lift}, {-7, -6 + lift}}, {1.6, 1.4, 0.5})), k("beard"), 0.6);
  // Moustache over the mouth, the mouth open when he shouts.
  if (angry || face == Face::Hurt) {
    Path mouth;
    mouth.move(3, -3).line(10, -3).quad(10, 3, 6, 3).quad(2, 3, 3, -3).close();
    f.part(H(mouth), k("mouth"), 0);
    f.flat(H(Path::ellipse(6, 2, 2.4, 1)), k["tongue"]);
  }
  f.part(H(taper({{10, -5}, {6, -3.6}, {1, -3}, {-2, -1}}, {1.6, 2, 1.6, 0.6})), k("beard"), 1);
  if (angry) f.flat(H(Path::poly({{-2, -20}, {1, -19}, {-1, -17}, {2, -16}})), k["vein"]);
  if (!hat) return;
  // The straw hat: a wide shallow cone with a woven band.
  Path cone;
  cone.move(-18, -19).quad(-8, -23, 0, -34).quad(8, -23, 19, -19).quad(1, -17, -18, -19).close();
  f.part(H(cone), k("straw"), 2);
  for (double t = -12; t < 15; t += 5) f.flat(H(taper({{t, -19.4}, {t * 0.2, -31}}, {0.35, 0.3})), k("straw").shade);
  f.flat(H(taper({{-9, -21.6}, {0, -23}, {10, -21.6}}, {0.9, 0.9})), k("scarf").base);
}

void drawHermit(Figure& f, const Materials& k, const HermitPose& hp, Pt o) {
  const Pose& p = hp.body;
  auto* cr = f.canvas().cr();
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
    const Limb l = reach(T(shoulder), at(arm.wrist), 13, 12, -1);
    hermitHand(f, k, l.end, arm.angle, arm.hand);
    f.part(taper({l.root, l.joint}, {3.4, 3.6}).add(taper({l.joint, l.end}, {3.6, 5.4})), k("robe"), 1.2, far);
    f.flat(
        taper({{l.joint.x + (l.end.x - l.joint.x) * 0.8, l.joint.y + (l.end.y - l.joint.y) * 0.8}, l.end}, {5.2, 5.6}),
        far ? k("trim").base : k("trim").light);
  };
  auto foot = [&](const Leg& g, bool far) {
    const Pt a0 = at(g.ankle);
    const Limb l = reach(T({0, 0}), a0, 15, 14, -1);
    f.part(taper({l.joint, l.end}, {3, 2.4}), k("skin"), 1, far);
    Path sole;
    sole.move(-3, 1).line(9, 1).quad(11, 2, 9, 3.4).line(-3, 3.4).close();
    f.part(mapped(sole, a0, -g.angle), k("sandal"), 0.6, far);
    f.part(mapped(Path::ellipse(3, -0.4, 4.5, 2.2), a0, -g.angle), k("skin"), 0.8, far);
  };
  arm({3, -20}, p.far, true);
  // Scarf tails behind him when the scarf is not in his hand.
  if (hp.scarf.empty()) {
    const Pt n = T({-2, -22});
    f.part(taper({n, {n.x - 8, n.y + 6}, {n.x - 14, n.y + 4}, {n.x - 20, n.y + 10}}, {2.6, 2.4, 2, 1.4}), k("scarf"), 1,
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
  f.part(Path::poly(robe), k("robe"), 3);
  f.flat(taper({hemBack, {hemBack.x + (hemFront.x - hemBack.x) * 0.5, hemBack.y + 2}, hemFront}, {1.2, 1.2}),
         k("trim").base);
  f.part(Path::poly({T({-8, -2}), T({10, -2}), T({10, 1.5}), T({-8, 1.5})}), k("rope"), 0.5);
  f.part(taper({T({8, 0}), T({10, 6}), T({9, 12})}, {1, 0.8}), k("rope"), 0.4);
  f.flat(Path::poly({T({2, -26}), T({6, -24}), T({1, -2}), T({-1, -3})}), k("trim").base);
  f.part(Path::rect(-3, -3, 5, 4).mapped(T({-4, -12}).x, T({-4, -12}).y, 1, 1, p.lean), k("trim"), 0.5);
  // Scarf wound round his neck.
  f.part(taper({T({-5, -24}), T({2, -26}), T({7, -23})}, {2.6, 3, 2.6}), k("scarf"), 1);
  const Pt neck = T({1, -27});
  drawHermitHead(f, k, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.5 + p.head, 1,
                 hp.beardSwing);
  arm({-1, -20}, p.near, false);
  if (!hp.scarf.empty()) {
    // The whip: the scarf's end in his fist, the rest cracking out along the given line.
    std::vector<Pt> w = {at(p.near.wrist)};
    std::vector<double> r = {2.4};
    for (std::size_t i = 0; i < hp.scarf.size(); ++i) {
      w.push_back(at(hp.scarf[i]));
      r.push_back(2.4 - 1.4 * double(i + 1) / double(hp.scarf.size()));
    }
    f.part(taper(w, r), k("scarf"), 1);
    f.flat(
        Path::poly({{w.back().x, w.back().y - 2}, {w.back().x + 5, w.back().y - 4}, {w.back().x + 4, w.back().y + 3}}),
        k("trim").base);
  }
  if (hp.steam) {
    const Pt top = T({1, -52});
    for (auto [dx, dy, r] : std::initializer_list<std::array<double, 3>>{{-8, -4, 3}, {4, -8, 3.6}, {-2, -14, 2.6}})
      f.part(Path::ellipse(top.x + dx, top.y + dy, r, r), {k["steam"], k["steam"], k("beard").shade, k("beard").line},
             1);
  }
  cairo_restore(cr);
}

}  // namespace bake::opponents
