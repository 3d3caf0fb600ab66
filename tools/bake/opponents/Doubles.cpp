#include "Doubles.hpp"

#include "Brawler.hpp"
#include "Clips.hpp"

#include <cmath>

namespace bake::opponents {

namespace {

BrawlerPose stance(const Art& art) { return BrawlerPose::of(art.pose("stance")); }

BrawlerPose hurt(const Art& art) { return BrawlerPose::of(art.pose("hurt")); }

BrawlerPose slap(const Art& art, double reach, double height, bool near, std::vector<Pt> smear) {
  BrawlerPose b = stance(art);
  b.body.face = "shout";
  b.body.lean = 16;
  b.body.hip = {4, -35};
  Arm& a = near ? b.body.nearArm : b.body.farArm;
  a = grip({reach, height}, 20, "open");
  b.body.smear = std::move(smear);
  b.body.smearWidth = 14;
  b.body.nearLeg = {{-14, -4}, 0};
  b.body.farLeg = {{20, -4}, 0};
  return b;
}

// What both doubles share: standing, walking, guarding, hurt, launched, down and jumping.
void common(const Art& art, std::vector<Clip<BrawlerPose>>& out, const Box& stand, int standCount, int jumpCount,
            Pt lying, Pt walking, bool chrome) {
  const Pt feet{360, 310};
  {
    std::vector<BrawlerPose> ps;
    for (int i = 0; i < standCount; ++i) {
      BrawlerPose b = stance(art);
      const double t = std::sin(i / double(standCount) * 2 * 3.14159265);
      b.body.hip.y += t * 0.8;
      b.body.squash = 1 + t * 0.02;
      b.body.farArm.wrist.y += t;
      b.glitch = chrome && i == 3;
      ps.push_back(b);
    }
    out.push_back({"brodek_stand_", feet, ps, {{stand}, {stand}, {stand}}});
  }
  {
    std::vector<BrawlerPose> ps;
    for (int i = 0; i < 6; ++i) {
      BrawlerPose b = stance(art);
      const double t = i / 6.0 * 2 * 3.14159265;
      b.body.hip = {0, -36 + std::abs(std::sin(t)) * 1.5};
      b.body.nearLeg = {{14 * std::cos(t), -4 - std::max(0.0, std::sin(t)) * 8}, std::max(0.0, std::sin(t)) * 15};
      b.body.farLeg = {{-14 * std::cos(t), -4 - std::max(0.0, -std::sin(t)) * 8}, std::max(0.0, -std::sin(t)) * 15};
      b.body.nearArm = grip({8 - 10 * std::cos(t), -48}, 10, "fist");
      b.body.farArm = grip({20 + 8 * std::cos(t), -54}, 30, "fist");
      ps.push_back(b);
    }
    out.push_back({"brodek_walk_", walking, ps, {{stand}, {stand}}});
  }
  {
    BrawlerPose c = stance(art);
    c.body.hip = {-4, -24};
    c.body.lean = 18;
    c.body.squash = 0.9;
    c.body.head = -10;
    c.body.nearArm = grip({14, -38}, 30, "fist");
    c.body.farArm = grip({24, -44}, 40, "fist");
    c.body.nearLeg = {{-14, -4}, 0};
    c.body.farLeg = {{16, -4}, 0};
    BrawlerPose c2 = c;
    c2.body.hip.y += 1;
    out.push_back({"brodek_crouch_", feet, {c, c2}, {{body(0, 0, 38, 60)}, {body(0, 0, 38, 60)}}});
    BrawlerPose g = c;
    g.body.face = "hurt";
    g.body.nearArm = grip({16, -58}, 90, "fist");
    g.body.farArm = grip({20, -62}, 90, "fist");
    out.push_back({"brodek_crouchblock_", feet, {g}, {{body(0, 0, 38, 60)}}});
    BrawlerPose b = stance(art);
    b.body.face = "hurt";
    b.body.lean = -6;
    b.body.nearArm = grip({16, -84}, 90, "fist");
    b.body.farArm = grip({22, -78}, 90, "fist");
    out.push_back({"brodek_block_", feet, {b}, {{stand}}});
  }
  {
    BrawlerPose a = hurt(art), b = hurt(art), c = hurt(art);
    b.body.lean = -12;
    c.body.lean = -4;
    c.body.face = "shout";
    out.push_back({"brodek_hit_", feet, {a, b, c}, {{}, {body(-10, 0, 35, 110)}}});
  }
  {
    BrawlerPose h = hurt(art);
    out.push_back({"brodek_launch_", feet, launched(h, {{{0, -8}, {8, -12}, {14, -8}, {18, -2}, {20, 6}, {20, 20}}}),
                   launchBoxes()});
  }
  {
    BrawlerPose l = turned(hurt(art), -90, {14, 28}, "ko"), b = turned(hurt(art), -84, {14, 22}, "hurt");
    l = flatOnBack(l);
    b = flatOnBack(b);
    BrawlerPose up = turned(stance(art), -50, {10, 14}, "hurt"), kneel = turned(stance(art), -20, {4, 4}, "shout");
    out.push_back({"brodek_suelo_", lying, {l, b, l, up, kneel}, {{body(0, 0, 100, 60)}}});
  }
  {
    std::vector<BrawlerPose> ps;
    for (int i = 0; i < jumpCount; ++i) {
      BrawlerPose b = stance(art);
      b.body.face = "shout";
      const int phase = i % 4;
      if (phase == 0) b.body.hip = {-2, -26}, b.body.squash = 0.9;
      if (phase == 1)
        b.body.hip = {0, -42}, b.body.nearLeg = {{-8, -6}, -30}, b.body.farLeg = {{6, -10}, -20},
        b.body.nearArm = grip({12, -98}, 90, "fist");
      if (phase >= 2) b.body.hip = {0, -40}, b.body.nearLeg = {{4, -22}, 10}, b.body.farLeg = {{14, -24}, 20};
      if (phase == 3) b.body.face = "smug";
      if (i >= 4) b.body.spin = (i - 3) * -90, b.body.lift = {0, -10};  // the shadow's drop: a tumble in from above
      b.thrust = chrome && phase == 1 ? 0.5 : 0;
      ps.push_back(b);
    }
    out.push_back(
        {"brodek_jump_",
         feet,
         ps,
         {{body(0, 0, chrome ? 60 : 40, chrome ? 100 : 90)}, {body(0, 0, chrome ? 60 : 40, chrome ? 100 : 90)}}});
  }
}

void portrait(Figure& f, bool beaten, Double kind) {
  const rig::Map same = rig::affine({});
  f.add("portrait.shoulders", same);
  f.add("portrait.tie", same);
  drawBrawlerHead(f, beaten ? "ko" : "smug", {58, 100}, beaten ? -10 : 0, 2.0, kind);
  if (kind == Double::Chrome && beaten)
    for (int i = 0; i < 4; ++i) f.flat(rect(10, 30.0 + i * 18, 108, 2), "glitch");
  if (kind == Double::Chrome && !beaten) {
    // The gag: a thumbs-up, copied slightly wrong (the thumb points sideways).
    f.add("portrait.thumbsUp", same);
    f.add("portrait.thumb", same);
  }
  // The shadow's claw, flexing beside his smile.
  if (kind == Double::Shadow && !beaten) f.add("portrait.claw", same);
}

std::vector<Sprite> render(const std::vector<Clip<BrawlerPose>>& clips, const Art& art, Boxes& boxes, Double kind,
                           const std::array<std::string, 2>& words) {
  std::vector<Sprite> out;
  drawClips(out, boxes, clips, art, {-110, -180, 260, 200},
            [&](Figure& f, const BrawlerPose& p, Pt o) { drawBrawler(f, art.materials, p, o, kind); });
  SuperFace super;
  super.head = [kind](Figure& f) { drawBrawlerHead(f, "shout", {50, 76}, -10, 1.5, kind); };
  super.words = words;
  addFaces(
      out, art, [kind](Figure& f, bool beaten) { portrait(f, beaten, kind); }, super);
  return out;
}

}  // namespace

std::vector<Sprite> br0dekFrames(const Art& art, Boxes& boxes) {
  std::vector<Clip<BrawlerPose>> clips;
  const Box stand = body(0, 0, 60, 110);
  common(art, clips, stand, 6, 4, {360, 310}, {360, 310}, true);
  const Box slapBox = attack(50, -60, 70, 60);
  // The slap: thrusters on, three open-handed slaps (the third from the appended copies of pictures 0 to 5).
  {
    std::vector<BrawlerPose> ps = {slap(art, 10, -70, true, {}),
                                   slap(art, 20, -86, true, {}),
                                   slap(art, 56, -64, true, {{-6, -96}, {20, -96}, {44, -84}, {60, -66}}),
                                   slap(art, 44, -50, true, {}),
                                   slap(art, 14, -80, false, {}),
                                   slap(art, 10, -76, false, {}),
                                   slap(art, 20, -86, false, {}),
                                   slap(art, 40, -80, false, {}),
                                   slap(art, 58, -62, false, {{2, -94}, {26, -94}, {48, -80}, {62, -64}}),
                                   slap(art, 40, -54, false, {}),
                                   stance(art)};
    for (auto& b : ps) b.thrust = 0.6;
    clips.push_back({"brodek_slap_",
                     {360, 310},
                     ps,
                     {{stand},
                      {body(0, 0, 55, 110)},
                      {body(0, 0, 55, 110), slapBox},
                      {body(0, 0, 55, 110)},
                      {},
                      {},
                      {},
                      {},
                      {body(0, 0, 55, 110), slapBox},
                      {body(0, 0, 60, 110)}}});
  }
  {
    // The rocket jump: a crouch with the fist cocked low behind him, then the thrusters lift him after a fist
    // driven up through the box, hip first off the floor, and he comes down.
    std::vector<BrawlerPose> ps;
    const Pt fist[] = {{-4, -40}, {38, -64}, {38, -100}, {32, -120}, {22, -116}, {18, -104}};
    const Pt hip[] = {{-4, -28}, {12, -32}, {14, -50}, {14, -58}, {6, -48}, {0, -40}};
    const double lean[] = {-8, 15, 10, 6, 0, 0};
    for (int i = 0; i < 6; ++i) {
      BrawlerPose b = stance(art);
      b.body.face = "shout";
      b.body.nearArm = grip(fist[i], i == 0 ? 200 : 80, "fist");
      b.body.hip = hip[i];
      b.body.lean = lean[i];
      if (i >= 2) b.body.nearLeg = {{-6, -8 + hip[i].y + 40}, -30}, b.body.farLeg = {{8, -12 + hip[i].y + 40}, -20};
      b.thrust = i >= 1 ? 1 : 0;
      if (i == 2) b.body.smear = {{34, -50}, {34, -70}, {30, -92}};
      ps.push_back(b);
    }
    clips.push_back({"brodek_soryuken_",
                     {360, 310},
                     ps,
                     {{stand},
                      {stand, attack(40, -50, 20, 30)},
                      {stand, attack(40, -76, 20, 50)},
                      {stand, attack(35, -90, 20, 60)}}});
  }
  {
    // The thrust slide, feet first along the floor, warned by a sit-back: hip down and back, the fist drawn behind
    // him and the thrusters coughing into life.
    BrawlerPose wind = stance(art);
    wind.body.face = "shout";
    wind.body.hip = {-8, -26};
    wind.body.lean = -14;
    wind.body.nearArm = grip({-24, -52}, 200, "fist");
    wind.body.nearLeg = {{10, -4}, 0};
    wind.thrust = 0.3;
    BrawlerPose slide = stance(art);
    slide.body.face = "shout";
    slide.body.spin = -70;
    slide.body.lift = {60, 18};
    slide.body.nearLeg = {{2, -4}, 60};
    slide.body.farLeg = {{-6, -10}, 40};
    slide.thrust = 1;
    BrawlerPose rise = stance(art);
    rise.body.hip = {0, -30};
    clips.push_back({"brodek_patada_crouch_",
                     {360, 310},
                     {wind, wind, slide, slide, rise, stance(art)},
                     {{stand},
                      {stand},
                      {body(20, 0, 90, 40), attack(65, 0, 80, 30)},
                      {body(20, 0, 90, 40), attack(65, 0, 80, 30)},
                      {body(20, 0, 80, 60)}}});
  }
  {
    // Super: the rocket charge. He crouches, the pack glows, and he goes, shoulder first.
    std::vector<BrawlerPose> ps;
    for (int i = 0; i < 11; ++i) {
      BrawlerPose b = stance(art);
      b.body.face = "shout";
      if (i < 6) {
        b.body.hip = {-4, -30.0 + (i % 2)};
        b.thrust = i * 0.15;
        b.glitch = i == 3;
      } else {
        b.body.lean = 40;
        b.body.hip = {10, -40};
        b.body.nearArm = grip({44, -60}, 0, "fist");
        b.body.farArm = grip({40, -70}, 10, "fist");
        b.body.nearLeg = {{-20, -20}, -40};
        b.body.farLeg = {{-10, -10}, -30};
        b.thrust = 1.4;
        b.body.smear = {{-40, -40}, {-10, -46}, {20, -52}};
      }
      ps.push_back(b);
    }
    clips.push_back({"super_",
                     {360, 310},
                     ps,
                     {{body(0, 0, 60, 100)},
                      {body(0, 0, 60, 100)},
                      {},
                      {},
                      {},
                      {},
                      {body(0, 0, 45, 90), attack(30, -30, 100, 90)}}});
  }
  return render(clips, art, boxes, Double::Chrome, {"¡COPIA!", "COPY!"});
}

std::vector<Sprite> kedorbFrames(const Art& art, Boxes& boxes) {
  std::vector<Clip<BrawlerPose>> clips;
  const Box stand = body(0, 0, 42, 110);
  common(art, clips, stand, 6, 8, {360, 305}, {360, 314}, false);
  {
    // Hostia: he does not come to you. His hands rake the air and the claw does it where you stand, in step with
    // them: the far hand lifts, palm up, as the claw climbs out of the rift (pictures 1 to 3), rakes down and forward
    // on the first strike (4) and runs on low (5); the near hand comes up in front (6 to 8), pulls down and back
    // toward him on the second (9) and runs on into his chest (10); both settle (11, 12) into the lifted far hand
    // that the clip's last frames return through (1, then 0). The far arm passes behind the head, so the raised hand
    // never hides the face.
    struct Rake {
      Pt near, far;
      double nearAngle, farAngle, lean;
      Pt hip;
      std::vector<Pt> smear;
    };
    const Rake rakes[] = {
        {{6, -50}, {24, -62}, 20, 50, 3, {-3, -36}, {}},
        {{6, -50}, {26, -72}, 20, 70, 2, {-3, -36}, {}},
        {{4, -52}, {30, -86}, 20, 95, -3, {-4, -36}, {}},
        {{2, -54}, {34, -100}, 20, 120, -8, {-6, -37}, {}},
        {{-2, -52}, {44, -54}, 20, -40, 12, {1, -35}, {{44, -114}, {56, -96}, {58, -74}, {48, -56}}},
        {{0, -50}, {36, -38}, 20, -60, 16, {2, -34}, {}},
        {{14, -62}, {26, -56}, 50, 40, 8, {0, -35}, {}},
        {{28, -74}, {24, -58}, 60, 40, 2, {-2, -36}, {}},
        {{40, -86}, {22, -60}, 80, 40, -2, {-3, -36}, {}},
        {{16, -50}, {26, -62}, -120, 40, -6, {-5, -36}, {{50, -96}, {46, -78}, {32, -60}, {18, -52}}},
        {{-6, -50}, {28, -62}, 170, 40, -8, {-6, -36}, {}},
        {{2, -54}, {24, -60}, 60, 40, -2, {-4, -36}, {}},
        {{6, -50}, {24, -66}, 20, 60, 1, {-3, -36}, {}},
    };
    std::vector<BrawlerPose> ps;
    for (int i = 0; i < 13; ++i) {
      const Rake& r = rakes[i];
      BrawlerPose b = stance(art);
      b.body.face = i == 4 || i == 5 || (i >= 8 && i <= 10) ? "shout" : "smug";
      b.body.nearArm = grip(r.near, r.nearAngle, i >= 6 && i <= 11 ? "open" : "fist");
      b.body.farArm = grip(r.far, r.farAngle, i <= 5 || i == 12 ? "open" : "fist");
      b.body.lean = r.lean;
      b.body.hip = r.hip;
      b.body.smear = r.smear;
      ps.push_back(b);
    }
    clips.push_back({"brodek_slap_", {360, 310}, ps, {{body(0, 0, 55, 110)}, {body(0, 0, 55, 110)}}});
  }
  {
    // The kick from a jump (and from the ground, as his uppercut): knee up, the foot snapped out and up.
    std::vector<BrawlerPose> ps;
    // The low box (pictures 1 and 2) holds the boot skimming in; the high one (3 and 4) the snap up.
    const Pt foot[] = {{8, -20}, {26, -14}, {34, -20}, {46, -52}, {40, -56}, {24, -40}, {12, -24}, {4, -10}};
    for (int i = 0; i < 8; ++i) {
      BrawlerPose b = stance(art);
      b.body.face = "shout";
      b.body.hip = {-2, -40};
      b.body.lean = i >= 2 && i <= 4 ? -20 : -6;
      b.body.nearLeg = {foot[i], 30};
      b.body.farLeg = {{-6, -6}, 0};
      if (i == 2) b.body.smear = {{12, -6}, {26, -10}, {36, -20}};
      if (i == 3) b.body.smear = {{42, -20}, {50, -38}, {48, -56}};
      ps.push_back(b);
    }
    clips.push_back({"brodek_patada_jump_",
                     {360, 310},
                     ps,
                     {{body(0, 0, 35, 100)},
                      {body(0, 0, 35, 100), attack(25, 0, 30, 30)},
                      {body(0, 0, 35, 100), attack(25, 0, 30, 30)},
                      {body(0, 0, 35, 100), attack(40, -50, 30, 30)},
                      {body(0, 0, 35, 100), attack(40, -50, 30, 30)},
                      {body(0, 0, 35, 100)}}});
  }
  {
    // The low sweep, warned by a sit-back with the near hand drawn behind him.
    BrawlerPose wind = stance(art);
    wind.body.face = "shout";
    wind.body.hip = {-8, -26};
    wind.body.lean = -14;
    wind.body.nearArm = grip({-24, -50}, 200, "open");
    wind.body.nearLeg = {{10, -4}, 0};
    BrawlerPose low = stance(art);
    low.body.face = "shout";
    low.body.hip = {-6, -18};
    low.body.lean = -30;
    low.body.nearLeg = {{40, -6}, 10};
    low.body.farLeg = {{-20, -4}, 0};
    low.body.nearArm = grip({-20, -30}, 160, "open");
    low.body.smear = {{10, -4}, {30, -4}, {48, -8}};
    BrawlerPose out = low;
    // The slide carries him through: the hip travels after the boot so that the sole lands in the box.
    out.body.hip = {26, -16};
    out.body.nearLeg = {{62, -8}, 10};
    out.body.farLeg = {{-4, -4}, 0};
    out.body.smear = {};
    BrawlerPose rise = stance(art);
    rise.body.hip = {0, -30};
    clips.push_back({"brodek_patada_crouch_",
                     {360, 310},
                     {wind, low, out, out, rise, stance(art)},
                     {{stand},
                      {body(0, 0, 90, 30), attack(25, 0, 30, 30)},
                      {body(0, 0, 90, 30), attack(65, 0, 30, 30)},
                      {body(0, 0, 90, 30), attack(65, 0, 30, 30)}}});
  }
  {
    // Super: arms out, the dark gathers, and four pulses, each wider than the last.
    std::vector<BrawlerPose> ps;
    const double aura[] = {0, 0, 0, 20, 40, 90, 60, 110, 80, 140, 100, 170, 40, 0};
    for (int i = 0; i < 14; ++i) {
      BrawlerPose b = stance(art);
      b.body.face = i >= 4 ? "shout" : "smug";
      b.body.nearArm = grip({30, -100}, 80, "open");
      b.body.farArm = grip({-10, -104}, 120, "open");
      b.body.lean = -10;
      b.aura = aura[i];
      ps.push_back(b);
    }
    clips.push_back({"brodek_doble_l_",
                     {360, 310},
                     ps,
                     {{},
                      {body(0, 0, 60, 100)},
                      {},
                      {},
                      {},
                      {attack(0, 0, 160, 300)},
                      {},
                      {attack(0, 0, 200, 300)},
                      {},
                      {attack(0, 0, 250, 350)},
                      {},
                      {attack(0, 0, 300, 350)},
                      {body(0, 0, 45, 100)}}});
  }
  return render(clips, art, boxes, Double::Shadow, {"¡ORGULLO!", "PRIDE!"});
}

}  // namespace bake::opponents
