#include "Brawler.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

void slapHand(Figure& f, Pt at, double angle, const std::string& kind, double size) {
  f.add(kind == "open" ? "hand.open" : "hand.fist", rig::affine(at, -angle, size));
}

}  // namespace

void drawBrawlerHead(Figure& f, const std::string& face, Pt at, double angle, double s, Double kind) {
  const rig::Map head = rig::snapped(at, angle, 10, s);
  auto H = [&](const auto& p) { return rig::mapped(head, p); };
  at = head({0, 0});
  // The hero's head: a broad skull, a swept-up quiff, a beard down to the collar.
  for (const char* part : {"head.skull", "head.ear", "head.quiff", "head.beard"}) f.add(part, head);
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
  f.add("head.nose", head);
  // Moustache, and the mouth in the beard.
  f.add(face == "shout" || face == "hurt" ? "mouth.open" : "mouth.grin", head);
  f.add("head.moustache", head);
  // The seam down the middle of the clone's face and an antenna.
  if (kind == Double::Chrome)
    for (const char* part : {"chrome.seam", "chrome.antenna", "chrome.lamp"}) f.add(part, head);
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
  const auto body = f.mark();
  const rig::Map T = trunk(p, o);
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
    f.add("thruster.pack", rig::affine(pack));
    f.add("thruster.nozzles", rig::affine(pack));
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
    f.add("shoe", rig::affine(l.end, -g.foot), far);
  };
  arm({10, -38}, p.farArm, true);
  leg({5, 0}, p.farLeg, true);
  leg({-5, 0}, p.nearLeg, false);
  // The barrel chest in a shirt, belt and tie, as the hero wears them.
  std::vector<Pt> chest = {T({-15, 2}),  T({-19, -14}), T({-20, -30}), T({-14, -42}), T({0, -46}),
                           T({16, -42}), T({22, -30}),  T({20, -14}),  T({16, 2}),    T({0, 5})};
  f.part(Poly(chest), "shirt", 5);
  f.part(Poly({T({-16, -2}), T({18, -3}), T({18, 3}), T({-16, 4})}), "belt", 1);
  f.add("buckle", rig::affine(T({8, 0}), p.lean));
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
