#include "DanKorvel.hpp"

#include "Clips.hpp"
#include "Guru.hpp"

#include <cmath>

namespace bake::opponents {

namespace {

GuruPose pitching(const Art& art) { return GuruPose::of(art.pose("pitching")); }

GuruPose guard(const Art& art) { return GuruPose::of(art.pose("guard")); }

GuruPose hurt(const Art& art) { return GuruPose::of(art.pose("hurt")); }

std::vector<Clip<GuruPose>> clips(const Art& art) {
  std::vector<Clip<GuruPose>> out;
  const Box stand = body(0, 0, 45, 110), wide = body(0, 0, 55, 110);
  {
    // Stand: the pitch. One hand counts off features in the air, the other stays in his pocket.
    std::vector<GuruPose> ps;
    for (int i = 0; i < 6; ++i) {
      GuruPose g = pitching(art);
      const double t = std::sin(i / 6.0 * 2 * 3.14159265);
      g.body.nearArm = grip({16 + t * 4, -92 - t * 4}, 70 + t * 20, "open");
      g.body.head = t * 4;
      g.body.hip.y += std::abs(t) * 0.6;
      ps.push_back(g);
    }
    out.push_back({"stand_", kFeet, ps, {{stand}, {stand}, {stand}}});
  }
  {
    std::vector<GuruPose> ps;
    for (int i = 0; i < 6; ++i) {
      GuruPose g = pitching(art);
      const double t = i / 6.0 * 2 * 3.14159265;
      g.body.hip = {0, -53 + std::abs(std::sin(t)) * 1.5};
      g.body.nearLeg = {{14 * std::cos(t), -4 - std::max(0.0, std::sin(t)) * 8}, std::max(0.0, std::sin(t)) * 20};
      g.body.farLeg = {{-14 * std::cos(t), -4 - std::max(0.0, -std::sin(t)) * 8}, std::max(0.0, -std::sin(t)) * 20};
      g.body.nearArm = grip({10 - 6 * std::cos(t), -62}, -70, "fist");
      ps.push_back(g);
    }
    out.push_back({"walk_", kFeet, ps, {{stand}, {stand}}});
  }
  {
    GuruPose a = hurt(art), b = hurt(art), c = hurt(art);
    b.body.lean = -10;
    c.body.lean = -4;
    c.body.face = "shout";
    out.push_back({"hit_", kFeet, {a, b, c}, {{}, {body(-10, 0, 35, 110)}}});
  }
  {
    GuruPose h = hurt(art);
    out.push_back(
        {"launch_", kFeet, launched(h, {{{0, -8}, {8, -12}, {16, -8}, {24, -2}, {26, 6}, {26, 24}}}), launchBoxes()});
  }
  {
    GuruPose c = guard(art), up = guard(art), tuck = guard(art), top = guard(art);
    c.body.hip = {-2, -42};
    up.body.hip = {0, -58};
    up.body.nearLeg = {{-6, -8}, -30};
    up.body.farLeg = {{6, -12}, -20};
    up.body.nearArm = grip({12, -126}, 90, "fist");
    tuck.body.hip = {0, -54};
    tuck.body.nearLeg = {{6, -28}, 10};
    tuck.body.farLeg = {{16, -32}, 20};
    top = tuck;
    top.body.face = "smug";
    out.push_back({"jump_", kFeet, {c, up, tuck, top}, {{body(0, 0, 40, 90)}, {body(0, 0, 40, 90)}}});
  }
  {
    GuruPose l = turned(hurt(art), -90, {16, 40}, "ko"), b = turned(hurt(art), -84, {16, 34}, "hurt");
    l = flatOnBack(l);
    b = flatOnBack(b);
    GuruPose up = turned(pitching(art), -50, {12, 20}, "hurt"), kneel = turned(pitching(art), -20, {4, 6}, "shout");
    out.push_back({"suelo_", kFeet, {l, b, l, up, kneel}, {{body(0, 0, 100, 60)}}});
  }
  {
    // Hostia: quick jabs with the phone, head height.
    auto jab = [&](Pt hand, std::vector<Pt> smear) {
      GuruPose g = guard(art);
      g.body.nearArm = grip(hand, 0, "pistol");
      g.body.smear = std::move(smear);
      return g;
    };
    std::vector<GuruPose> ps = {
        jab({16, -86}, {}), jab({-2, -92}, {}), jab({58, -84}, {{16, -90}, {34, -88}, {52, -84}}),
        jab({30, -86}, {}), jab({18, -88}, {}), jab({16, -86}, {}),
        jab({16, -86}, {}), jab({-2, -92}, {}), jab({58, -84}, {{16, -88}, {34, -86}, {52, -82}}),
        jab({24, -86}, {})};
    for (auto& g : ps) {
      // The jab steps in: hip and shoulders after the phone, so the arm's reach carries it into the box.
      const bool out = g.body.nearArm.wrist.x > 40;
      // Before each jab he draws the phone back past his ear, leaning away: the tell.
      const bool cocked = g.body.nearArm.wrist.x < 0;
      g.body.lean = out ? 20 : cocked ? -6 : 6;
      if (out) g.body.hip.x += 8;
    }
    out.push_back({"hostia_",
                   kFeet,
                   ps,
                   {{},
                    {wide},
                    {wide, attack(60, -60, 25, 40)},
                    {wide},
                    {},
                    {},
                    {},
                    {},
                    {wide, attack(60, -60, 25, 40)},
                    {stand}}});
  }
  {
    // Air hostia: a sneaker kicked out low in front, twice. The knee is drawn up to the chest (pictures 1 and 2),
    // the foot snaps out through the box (3) and runs on a little higher as he leans away (4), the knee folds back
    // (5, 6), comes up again (7), the second kick (8) folds back (9), and the wrap tucks him as he came in (0).
    struct Kick {
      Pt foot;
      double angle, lean;
      Pt nearFist, farFist;
      std::vector<Pt> smear;
    };
    const Kick kicks[] = {
        {{10, -30}, 10, 0, {16, -86}, {22, -94}, {}},
        {{6, -38}, 20, -4, {20, -84}, {24, -92}, {}},
        {{8, -48}, 30, -8, {22, -88}, {24, -96}, {}},
        {{46, -40}, 30, -14, {8, -92}, {14, -100}, {{8, -20}, {28, -24}, {48, -40}}},
        {{50, -48}, 36, -18, {4, -94}, {12, -102}, {}},
        {{30, -42}, 24, -10, {10, -90}, {18, -98}, {}},
        {{14, -36}, 14, -4, {16, -86}, {22, -94}, {}},
        {{8, -46}, 28, -8, {22, -88}, {24, -96}, {}},
        {{46, -40}, 30, -14, {8, -92}, {14, -100}, {{10, -24}, {30, -28}, {48, -40}}},
        {{30, -38}, 22, -8, {12, -88}, {20, -96}, {}},
    };
    std::vector<GuruPose> ps;
    for (const Kick& k : kicks) {
      GuruPose g = guard(art);
      g.body.hip = {0, -56};
      g.body.nearLeg = {k.foot, k.angle};
      g.body.farLeg = {{4, -24}, 0};
      g.body.nearArm = grip(k.nearFist, 40, "fist");
      g.body.farArm = grip(k.farFist, 60, "fist");
      g.body.smear = k.smear;
      g.body.lean = k.lean;
      ps.push_back(g);
    }
    const Box b = body(0, 0, 45, 90);
    out.push_back({"air_hostia_",
                   kFeet,
                   ps,
                   {{}, {b}, {b}, {b, attack(50, -30, 25, 30)}, {b}, {}, {}, {}, {b, attack(50, -30, 25, 30)}, {b}}});
  }
  {
    // Uppercut: a low swing that takes him off his feet, fist and phone over his head.
    std::vector<GuruPose> ps;
    const Pt fists[] = {{10, -60},  {20, -44},  {38, -56},  {40, -84}, {34, -120},
                        {28, -136}, {24, -130}, {20, -110}, {16, -96}};
    for (int i = 0; i < 9; ++i) {
      GuruPose g = guard(art);
      g.body.nearArm = grip(fists[i], 80, "fist");
      g.body.hip = {0, i >= 3 && i <= 6 ? -62.0 : -50.0};
      g.body.lean = i < 3 ? 20 : 0;
      if (i >= 3 && i <= 6) g.body.nearLeg = {{-4, -12}, -20}, g.body.farLeg = {{8, -16}, -10};
      if (i == 2) g.body.smear = {{8, -36}, {26, -40}, {40, -56}};
      if (i == 4) g.body.smear = {{42, -70}, {40, -96}, {34, -124}};
      ps.push_back(g);
    }
    out.push_back({"uppercut_",
                   kFeet,
                   ps,
                   {{stand},
                    {stand},
                    {stand, attack(40, -30, 50, 50)},
                    {stand},
                    {stand},
                    {stand},
                    {stand, attack(30, -80, 50, 60)},
                    {stand}}});
  }
  {
    // Movil: "tap to pay". The phone held out, ringing, and the hero's money goes.
    std::vector<GuruPose> ps;
    for (int i = 0; i < 13; ++i) {
      GuruPose g = pitching(art);
      const double t = std::min(1.0, i / 5.0);
      g.body.nearArm = grip({16 + 22 * t, -70 - 10 * t}, 0, "pistol");
      g.body.lean = 8 * t;
      g.body.face = i >= 6 && i <= 11 ? "shout" : "smug";
      g.phoneRing = i >= 6 && i <= 11 && i % 2 == 0;
      if (i > 10) g.body.nearArm = grip({24, -72}, 0, "pistol");
      // The payment goes through while the blow is open: the pulse spreads to the edge of its box.
      if (i == 6 || i == 7) g.payWave = i == 6 ? 48 : 72, g.phoneRing = true;
      ps.push_back(g);
    }
    out.push_back(
        {"movil_",
         kFeet,
         ps,
         {{}, {stand}, {}, {}, {}, {}, {stand, attack(50, -30, 130, 130)}, {stand, attack(50, -30, 130, 130)}}});
  }
  {
    // Super: the keynote. A slow build, "one more thing", and the product thrown up in light over the whole stage.
    std::vector<GuruPose> ps;
    for (int i = 0; i < 16; ++i) {
      GuruPose g = pitching(art);
      if (i < 7) g.body.nearArm = grip({16 + (i % 2) * 6.0, -96 - (i % 3) * 4.0}, 70, "open");
      if (i == 7) g.body.nearArm = grip({18, -118}, 90, "open"), g.body.face = "shout";
      if (i >= 8) {
        g.body.nearArm = grip({26, -124}, 80, "open");
        g.body.farArm = grip({30, -116}, 70, "open");
        g.body.face = "shout";
        g.body.lean = -10;
        g.launch = i < 10 ? 0.4 + (i - 8) * 0.25 : i <= 12 ? 1.0 : 1.0 - (i - 12) * 0.25;
      }
      ps.push_back(g);
    }
    out.push_back({"super_",
                   kFeet,
                   ps,
                   {{body(0, 0, 60, 100)},
                    {body(0, 0, 60, 100)},
                    {},
                    {},
                    {},
                    {},
                    {},
                    {},
                    {},
                    {},
                    {stand, attack(50, -30, 630, 330)}}});
  }
  {
    GuruPose c = guard(art);
    c.body.hip = {-4, -32};
    c.body.lean = 22;
    c.body.squash = 0.9;
    c.body.head = -16;
    c.body.nearArm = grip({16, -50}, 40, "fist");
    c.body.farArm = grip({22, -56}, 40, "fist");
    GuruPose c2 = c;
    c2.body.hip.y += 1;
    out.push_back({"crouch_", kFeet, {c, c2}, {{body(0, 0, 38, 60)}, {body(0, 0, 38, 60)}}});
    GuruPose g = c;
    g.body.face = "hurt";
    g.body.nearArm = grip({14, -66}, 90, "fist");
    out.push_back({"crouchblock_", kFeet, {g}, {{body(0, 0, 38, 60)}}});
    GuruPose b = guard(art);
    b.body.face = "hurt";
    b.body.lean = -6;
    b.body.nearArm = grip({14, -108}, 90, "fist");
    b.body.farArm = grip({18, -100}, 90, "fist");
    out.push_back({"block_", kFeet, {b}, {{stand}}});
  }
  return out;
}

void portrait(Figure& f, bool beaten) {
  const rig::Map same = rig::affine({});
  f.add("portrait.shoulders", same);
  f.add("portrait.blazer", same);
  drawGuruHead(f, beaten ? "ko" : "smug", {60, 100}, beaten ? -10 : 0, 2.3);
  // The gag: the phone held up with a price on its screen; beaten, its screen is cracked.
  f.add("portrait.phone", same);
  f.add("portrait.screen", same);
  if (!beaten)
    f.add("portrait.card", same);
  else
    f.flat(tube({{101, 64}, {106, 72}, {103, 76}, {110, 82}}, {0.6, 0.6}), "ink");
  f.add("portrait.hand", same);
}

}  // namespace

std::vector<Sprite> danKorvelFrames(const Art& art, Boxes& boxes) {
  const Materials& k = art.materials;
  std::vector<Sprite> out;
  drawClips(out, boxes, clips(art), art, {-100, -170, 240, 190},
            [&](Figure& f, const GuruPose& p, Pt o) { drawGuru(f, k, p, o); });
  SuperFace super;
  super.head = [](Figure& f) { drawGuruHead(f, "shout", {52, 72}, -10, 1.6); };
  super.words = {"¡LANZAMIENTO!", "LAUNCH!"};
  super.size = {12, 17};
  super.x = 122;
  addFaces(out, art, portrait, super);
  return out;
}

}  // namespace bake::opponents
