#include "Hermit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake::opponents {

void drawHermitHead(Figure& f, const std::string& face, Pt at, double angle, double s, double swing, bool hat) {
  const rig::Map head = rig::snapped(at, angle, 10, s);
  auto H = [&](const auto& p) { return rig::mapped(head, p); };
  const bool angry = face == "shout";
  // The beard first, hanging from the chin and swinging with him; then the bald dome and the face.
  f.add("head.beard", rig::affine({0, -4}, swing, 1, 1, head));
  for (const char* part : {"head.dome", "head.ear", "head.nose"}) f.add(part, head);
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
  if (angry || face == "hurt") f.add("mouth.open", head);
  f.add("head.moustache", head);
  if (angry) f.add("head.vein", head);
  // The straw hat: a wide shallow cone with a woven band.
  if (hat) f.add("hat.straw", head);
}

void drawHermit(Figure& f, const Materials& k, const HermitPose& hp, Pt o) {
  const Pose& p = hp.body;
  const auto body = f.mark();
  const rig::Map T = trunk(p, o);
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 13, 12, -1);
    f.add(arm.hand == "open" ? "hand.open" : "hand.fist", rig::affine(l.end, -arm.angle));
    f.part(tube({l.root, l.joint}, {3.4, 3.6}) + (tube({l.joint, l.end}, {3.6, 5.4})), "robe", 1.2, far);
    f.flat(
        tube({{l.joint.x + (l.end.x - l.joint.x) * 0.8, l.joint.y + (l.end.y - l.joint.y) * 0.8}, l.end}, {5.2, 5.6}),
        "trim", far ? tone::base : tone::light);
  };
  auto foot = [&](const Leg& g, bool far) {
    const Pt a0 = at(g.ankle);
    const Limb l = reach(T({0, 0}), a0, 15, 14, -1);
    f.part(tube({l.joint, l.end}, {3, 2.4}), "skin", 1, far);
    f.add("foot.sole", rig::affine(a0, -g.foot), far);
    f.add("foot.toes", rig::affine(a0, -g.foot), far);
  };
  arm({3, -20}, p.farArm, true);
  // Scarf tails behind him when the scarf is not in his hand: they trail back and hang as far as the turn of his
  // body lets them, flat along the floor when he lies on it.
  if (hp.scarf.empty()) {
    const Pt n = T({-2, -22});
    const double hang = std::abs(std::cos(p.spin * std::numbers::pi / 180));
    const rig::Map back = rig::affine(n, -p.spin);
    f.part(tube({n, back({-8, 6 * hang}), back({-14, 4 * hang}), back({-20, 10 * hang})}, {2.6, 2.4, 2, 1.4}), "scarf",
           1, true);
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
  f.add("robe.knot", rig::affine(T({-4, -12}), p.lean));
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
  if (hp.steam) f.add("fx.steam", rig::affine(T({1, -52})));
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
