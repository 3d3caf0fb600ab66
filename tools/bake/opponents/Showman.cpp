#include "Showman.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

void bigHand(Figure& f, Pt at, double angle, const std::string& kind) {
  const rig::Map wrist = rig::affine(at, -angle);
  if (kind == "open") return f.add("hand.open", wrist);
  f.add("hand.fist", wrist);
  f.add("hand.ring", wrist);
}

void dove(Figure& f, Pt at, double s) {
  const rig::Map place = rig::affine(at, 0, s);
  for (const char* part : {"dove.body", "dove.beak", "dove.wing"}) f.add(part, place);
}

}  // namespace

void drawShowmanHead(Figure& f, const std::string& face, Pt at, double angle, double s) {
  const rig::Map head = rig::snapped(at, angle, 10, s);
  auto H = [&](const auto& p) { return rig::mapped(head, p); };
  // A broad square jaw, sideburns, a towering pompadour.
  for (const char* part : {"head.face", "head.ear", "head.sideburn", "head.pompadour"}) f.add(part, head);
  // Pink glasses over the eyes; the eyes show only when he is hurt or out.
  if (face == "ko") {
    f.flat(H(tube({{3, -15}, {7, -11}}, {0.6, 0.6})), "eye");
    f.flat(H(tube({{3, -11}, {7, -15}}, {0.6, 0.6})), "eye");
  } else if (face == "hurt") {
    f.flat(H(ellipse(5.5, -13, 2.4, 2.8)), "white");
    f.flat(H(ellipse(6, -13, 1, 1.2)), "eye");
    f.add("glasses.up", head);
  } else {
    f.add("glasses", head);
    f.flat(H(tube({{-4, -15}, {1, -15}}, {0.5, 0.5})), "gold", tone::base);
  }
  f.add("head.nose", head);
  if (face == "shout" || face == "hurt") {
    f.add("mouth.open", head);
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
  const auto body = f.mark();
  const rig::Map T = trunk(p, o);
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  // The cape behind everything: hangs from the shoulders, spread like a curtain call in his Super.
  {
    const double w = 14 + sp.capeFlare * 18;
    std::vector<Pt> cape = {
        T({-8, -44}), T({-8 - w * 0.6, -20}), T({-10 - w, 8 - sp.capeFlare * 10}), T({-4, 12}), T({6, 8}), T({4, -42})};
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
    f.add("shoe", rig::affine(l.end, -g.foot), far);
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
  f.add("medallion", rig::affine(T({7, -28}), p.lean - 10));
  for (double y : {-40.0, -30.0, -20.0}) f.flat(rect(T({-6, y}).x, T({-6, y}).y, 1.2, 1.2), "gold", tone::light);
  f.part(Poly({T({-13, -4}), T({15, -6}), T({15, 0}), T({-13, 2})}), "gold", 1);
  f.add("buckle", rig::affine(T({8, -2}), p.lean));
  // The collar stands up behind the head.
  f.part(Poly({T({-10, -46}), T({-14, -58}), T({-2, -50})}), "cape", 1);
  const Pt neck = T({3, -50});
  drawShowmanHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.15);
  if (sp.doveOnShoulder) dove(f, T({-8, -52}), 1);
  arm({-6, -44}, p.nearArm, false);
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
