#include "Guru.hpp"

#include <algorithm>
#include <cmath>

namespace bake::opponents {

namespace {

void guruHand(Figure& f, Pt at, double angle, const std::string& kind, bool ring) {
  const rig::Map wrist = rig::affine(at, -angle);
  if (kind == "pistol") {
    // Here "pistol" is the phone: a slab with a lit screen, held out to take your money.
    f.add("phone", wrist);
    f.add("phone.screen", wrist);
    if (ring) f.add("phone.ring", wrist);
  }
  f.add(kind == "open" ? "hand.open" : "hand.fist", wrist);
}

}  // namespace

void drawGuruHead(Figure& f, const std::string& face, Pt at, double angle, double s) {
  const rig::Map head = rig::snapped(at, angle, 10, s);
  auto H = [&](const auto& p) { return rig::mapped(head, p); };
  // The topknot tied high, the face, the hair; then the headset: a band over the head, an earpiece, a boom to the
  // corner of his mouth.
  for (const char* part : {"head.topknot", "head.tie", "head.face", "head.hair", "head.ear", "headset.band",
                           "headset.ear", "headset.boom", "headset.mic"})
    f.add(part, head);
  if (face == "ko") {
    for (double x : {4.0, 9.0}) {
      f.flat(H(tube({{x - 1.5, -14.6}, {x + 1.5, -11.4}}, {0.5, 0.5})), "eye");
      f.flat(H(tube({{x - 1.5, -11.4}, {x + 1.5, -14.6}}, {0.5, 0.5})), "eye");
    }
  } else {
    const bool wide = face == "shout" || face == "hurt";
    for (double x : {4.0, 9.0}) {
      f.flat(H(ellipse(x, -13, 1.8, wide ? 2.2 : 1.4)), "white");
      f.flat(H(ellipse(x + 0.5, -13, 0.9, wide ? 1.3 : 1)), "eye");
    }
    const double lift = face == "smug" ? -1.0 : 0.0;
    f.flat(H(tube({{2, -16 + lift}, {6, -17}}, {0.5, 0.5})), "hair", tone::base);
    f.flat(H(tube({{7.5, -17}, {11, -16 + lift}}, {0.5, 0.5})), "hair", tone::base);
  }
  f.add("head.nose", head);
  // Open when he shouts; otherwise the launch smile, every tooth on display.
  f.add(face == "shout" || face == "hurt" ? "mouth.open" : "mouth.smile", head);
  f.add("head.goatee", head);
}

void drawGuru(Figure& f, const Materials& k, const GuruPose& gp, Pt o) {
  const Pose& p = gp.body;
  if (gp.launch > 0) {
    // The reveal: a hologram of the product, a slab of light that fills the room.
    const double s = gp.launch;
    const Pt c{o.x + 60 + 150 * s, o.y - 90 - 40 * s};
    f.glow(c.x, c.y, 180 * s, "glowA", 0.6);
    f.part(rect(c.x - 50 * s, c.y - 80 * s, 100 * s, 160 * s), "aura", 4 * s);
    f.part(rect(c.x - 44 * s, c.y - 72 * s, 88 * s, 144 * s), "screen", 3 * s);
    f.flat(ellipse(c.x, c.y, 18 * s, 18 * s), "logo");
    f.flat(ellipse(c.x, c.y, 12 * s, 12 * s), "screen", tone::base);
    f.flat(ellipse(c.x, c.y - 27 * s, 8 * s, 8 * s), "logo");
    for (int i = 0; i < 10; ++i)
      f.flat(star(c.x + std::cos(i * 0.628) * 90 * s, c.y + std::sin(i * 0.628) * 110 * s, 6, 1.5, 4), "spark");
    for (int i = 0; i < 8; ++i) f.part(ellipse(o.x + 70 + i * 60 * s, o.y - 20 - (i % 3) * 30 * s, 4, 4), "card", 1);
  }
  const auto body = f.mark();
  const rig::Map T = trunk(p, o);
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  auto arm = [&](Pt shoulder, const Arm& arm, bool far) {
    const Limb l = reach(T(shoulder), at(arm.wrist), 18, 17, -1);
    guruHand(f, l.end, arm.angle, arm.hand, gp.phoneRing);
    f.part(tube({l.root, l.joint}, {3.6, 3}) + (tube({l.joint, l.end}, {3, 2.8})), "blazer", 1.4, far);
    f.part(
        tube({{l.joint.x + (l.end.x - l.joint.x) * 0.86, l.joint.y + (l.end.y - l.joint.y) * 0.86}, l.end}, {3, 2.8}),
        "shirt", 0.4, far);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Limb l = reach(T(hipLocal), at(g.ankle), 27, 26, -1);
    f.part(tube({l.root, l.joint}, {4.6, 3.4}) + (tube({l.joint, l.end}, {3.4, 2.6})), "trousers", 1.6, far);
    f.add("sneaker", rig::affine(l.end, -g.foot), far);
  };
  arm({3, -44}, p.farArm, true);
  leg({2, 0}, p.farLeg, true);
  leg({-2, 0}, p.nearLeg, false);
  // The T-shirt with his logo, the open blazer over it.
  std::vector<Pt> tee = {T({-7, 2}), T({-9, -20}), T({-8, -42}), T({2, -47}), T({10, -43}), T({11, -20}), T({9, 2})};
  f.part(Poly(tee), "shirt", 2.5);
  f.flat(ellipse(T({5, -30}).x, T({5, -30}).y, 3, 3), "white");
  f.flat(ellipse(T({5, -30}).x, T({5, -30}).y, 1.8, 1.8), "shirt", tone::base);
  f.flat(ellipse(T({5, -35}).x, T({5, -35}).y, 1.4, 1.4), "white");
  f.part(Poly({T({-9, 4}), T({-11, -22}), T({-9, -44}), T({-1, -46}), T({-2, -20}), T({0, 4})}), "blazer", 2.5);
  f.part(Poly({T({8, -44}), T({11, -42}), T({12, -20}), T({10, 2}), T({8, 2}), T({9, -20})}), "blazer", 1.2);
  f.part(Poly({T({-2, -46}), T({2, -40}), T({-1, -32}), T({-3, -40})}), "blazer", 0.8);
  const Pt neck = T({2, -48});
  f.part(tube({T({2, -45}), neck}, {2.4, 2.2}), "skin", 0.6);
  drawGuruHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.4 + p.head, 1.05);
  arm({-1, -43}, p.nearArm, false);
  if (gp.payWave > 0) {
    // "Tap to pay": the contactless sign spreading from the phone in three widening arcs, coins sucked back along
    // them, over everything in reach.
    const Pt phone = at(p.nearArm.wrist) + Pt{6, -2};
    f.glow(phone.x + gp.payWave * 0.4, phone.y, gp.payWave, "glowA", 0.45);
    for (int i = 0; i < 3; ++i) {
      const double r = gp.payWave * (0.4 + 0.3 * i);
      Poly arc;
      for (int j = 0; j <= 12; ++j) {
        const double a = (-65 + j * 130 / 12.0) * 3.14159265 / 180;
        arc.push_back({phone.x + std::cos(a) * r, phone.y + std::sin(a) * r * 1.1});
      }
      f.part(tube(arc, {1.2, 3.2 - i * 0.5, 1.2}), "screen", 0.6);
    }
    for (int i = 0; i < 4; ++i) {
      const double a = (-40 + i * 27) * 3.14159265 / 180, r = gp.payWave * (0.55 + 0.12 * (i % 3));
      f.part(ellipse(phone.x + std::cos(a) * r, phone.y + std::sin(a) * r * 1.1, 3, 3.4), "card", 0.8);
    }
  }
  f.tumble(body, p, o);
}

}  // namespace bake::opponents
