#include "Queen.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::opponents {

namespace {

void queenHand(Figure& f, Pt at, double angle, const std::string& kind, bool flash) {
  const rig::Map wrist = rig::affine(at, -angle);
  if (kind == "mirror") {
    // The hand mirror: a gold-rimmed oval on a handle, its glass toward her.
    for (const char* part : {"mirror.handle", "mirror.rim", "mirror.glass"}) f.add(part, wrist);
    if (flash) {
      // The selfie's flash: the glass blazes, and the light washes over the whole stage.
      const Pt c = wrist({14, 0});
      f.glow(c.x, c.y, 90, "flash", 0.55);
      f.flat(star(c.x, c.y, 30, 5, 12), "flash");
      f.flat(star(c.x, c.y, 14, 3, 8), "sparkle");
      for (auto [dx, dy, r] : {std::array<double, 3>{-26, -30, 5}, {30, -22, 4}, {22, 30, 3.5}, {-30, 20, 3}})
        f.flat(star(c.x + dx, c.y + dy, r, r * 0.3, 4), "sparkle");
    }
  }
  f.add(kind == "open" ? "hand.open" : "hand.fist", wrist);
}

}  // namespace

void drawQueenHead(Figure& f, const std::string& face, Pt at, double angle, double s) {
  const rig::Map head = rig::snapped(at, angle, 10, s);
  auto H = [&](const auto& p) { return rig::mapped(head, p); };
  // Hair behind: a glossy bob to the jaw.
  f.add("hair.back", head);
  f.add("head.face", head);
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
    f.add("mouth.open", head);
    f.add("mouth.lip", head);
  } else {
    f.add("mouth.pursed", head);
  }
  // Fringe and the front of the bob.
  // The fringe and the front of the bob; the crown, a gold band with a fan of rays and a mirror-disc at its heart;
  // and a heavy earring.
  for (const char* part : {"hair.fringe", "crown.band", "crown.rays", "crown.disc", "crown.jewel", "head.earring"})
    f.add(part, head);
}

void drawQueen(Figure& f, const Materials& k, const QueenPose& qp, Pt o) {
  const Pose& p = qp.body;
  const auto body = f.mark();
  const rig::Map T = trunk(p, o);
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
    f.add("foot", rig::affine(l.end, -g.foot), far);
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
  // Standing or crouching, the hem sweeps the floor but never sinks through it.
  Poly hem = {hemB, {(hemB.x + hemF.x) / 2, hemB.y + 2}, hemF};
  if (p.spin == 0)
    for (auto* points : {&gown, &hem})
      for (auto& q : *points) q.y = std::min(q.y, o.y - 2.5);
  f.part(Poly(gown), "gown", 3);
  f.flat(tube(hem, {1.1, 1.1}), "gold", tone::base);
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
    f.add("fx.heart", rig::affine({m.x + 6, m.y - 6}));
  }
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
