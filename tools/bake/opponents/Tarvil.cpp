/*
 * Builds the sprites of one opponent by editing copies of three base poses from the art data.
 * clips() turns those copies into named frame lists with their boxes, and tarvilFrames() gives the
 * lists to drawClips together with a callback that draws a single pose. The portrait function and
 * a super face then go to addFaces with the same output list. Poses are plain values, so changing
 * a frame leaves the base pose and the other frames alone. In these poses a more negative y is
 * higher.
 */
#include "Tarvil.hpp"

#include "Clips.hpp"
#include "Hermit.hpp"

#include <cmath>

namespace bake::opponents {

namespace {

HermitPose calm(const Art& art) { return HermitPose::of(art.pose("calm")); }

HermitPose angry(const Art& art) { return HermitPose::of(art.pose("angry")); }

HermitPose hurt(const Art& art) { return HermitPose::of(art.pose("hurt")); }

// His beard swings against a turn of his body.
HermitPose turned(HermitPose h, double spin, Pt lift, const std::string& face) {
  // The qualified name picks the function declared directly in bake::opponents. An unqualified
  // call would also find this one, which takes the same arguments, and could recurse without end.
  h = bake::opponents::turned(h, spin, lift, face);
  // The beard turns the other way by three tenths of the spin: a spin of -90 gives a swing of 27.
  h.beardSwing = spin * -0.3;
  return h;
}
// Reads the spin already stored in each pose, so it must run on a finished list. The first frame
// keeps its own swing, and an empty list passes through unchanged.
std::vector<HermitPose> swung(std::vector<HermitPose> hs) {
  for (std::size_t i = 1; i < hs.size(); ++i) hs[i].beardSwing = hs[i].body.spin * -0.3;
  return hs;
}

std::vector<Clip<HermitPose>> clips(const Art& art) {
  std::vector<Clip<HermitPose>> out;
  const Box stand = body(0, 0, 31, 100), big = body(0, 0, 48, 107);
  {
    // Calm: the breath of a man who has waited sixty years for the kettle.
    std::vector<HermitPose> ps;
    for (int i = 0; i < 6; ++i) {
      HermitPose h = calm(art);
      // One sine period over six frames: 0, 0.87, 0.87, 0, -0.87, -0.87. A seventh frame would
      // equal the first, so the loop closes without a jump. The beard moves against the hip.
      const double t = std::sin(i / 6.0 * 2 * 3.14159265);
      h.body.hip.y += t * 0.8;
      h.body.head = i == 2 ? 6 : 0;
      h.beardSwing = -4 * t;
      ps.push_back(h);
    }
    out.push_back({"tarvil_stand_", kFeet, ps, {{stand}, {stand}, {stand}}});
  }
  {
    HermitPose a = hurt(art), b = hurt(art), c = hurt(art);
    b.body.lean = -12;
    b.body.head = -10;
    c.body.lean = -6;
    c.body.face = "shout";
    out.push_back({"tarvil_hit_", kFeet, {a, b, c}, {{}, {big}}});
  }
  {
    HermitPose h = hurt(art);
    h.body.farArm = grip({6, -60}, 120, "open");
    // The lift rises to -12 and then falls to 18, below its start. swung() goes outside launched()
    // because it needs the poses of the whole flight.
    out.push_back({"tarvil_launch_", kFeet,
                   swung(launched(h, {{{0, -8}, {6, -12}, {12, -10}, {16, -4}, {18, 4}, {16, 18}}})), launchBoxes()});
  }
  {
    // The jump: a crouch, a spring with the beard trailing, tucked at the top.
    HermitPose c = angry(art), up = angry(art), tuck = angry(art), top = angry(art);
    // The hip climbs from -20 in the crouch to -34 in the spring and -36 in the tuck.
    c.body.hip = {-2, -20};
    c.body.squash = 0.85;
    up.body.hip = {0, -34};
    up.body.farLeg = {{4, -8}, -20};
    up.body.nearLeg = {{-6, -4}, -30};
    up.beardSwing = 25;
    tuck.body.hip = {0, -36};
    tuck.body.farLeg = {{10, -20}, 10};
    tuck.body.nearLeg = {{2, -18}, 0};
    tuck.body.farArm = grip({18, -52}, 60, "fist");
    // Copies the whole tuck, replacing the angry pose it began with, so the last two frames differ
    // just in face and beard.
    top = tuck;
    top.body.face = "smug";
    top.beardSwing = -10;
    out.push_back({"jump_", kFeet, {c, up, tuck, top}, {{body(0, 0, 60, 100)}, {body(0, 0, 60, 100)}}});
  }
  {
    // Spins run -90, -84, -90, -50, -20: down, a small bounce, down again, then up in two stages.
    // The first pose is used twice in the list.
    HermitPose l = turned(hurt(art), -90, {14, 13}, "ko");
    HermitPose b = turned(hurt(art), -84, {14, 8}, "hurt");
    l = flatOnBack(l);
    b = flatOnBack(b);
    HermitPose up = turned(calm(art), -50, {10, 12}, "hurt");
    HermitPose sit = turned(calm(art), -20, {4, 6}, "smug");
    out.push_back({"tarvil_suelo_", kFeet, {l, b, l, up, sit}, {{body(0, 0, 100, 60)}}});
  }
  {
    // Hostias: a lunge and four open-handed slaps, alternating hands, each filling the box in front of him.
    HermitPose wind = angry(art);
    wind.body.lean = -6;
    wind.body.nearArm = grip({-10, -44}, 150, "open");
    wind.body.farArm = grip({-4, -40}, 140, "open");
    HermitPose dash = angry(art);
    dash.body.lean = 26;
    dash.body.hip = {6, -24};
    dash.body.nearLeg = {{-14, -3}, 0};
    dash.body.farLeg = {{16, -3}, 0};
    std::vector<HermitPose> ps = {wind, dash};
    // Even turns use the near arm and odd ones the far arm, each 4 lower than the last: wrist y is
    // -50, -46, -42, -38. A drawn-back frame follows each slap, which puts the slaps at indices 2,
    // 4, 6 and 8.
    for (int i = 0; i < 4; ++i) {
      HermitPose s = dash;
      // A reference into s itself, so the grip set through it is part of the pose when s is copied
      // into the list.
      Arm& slap = i % 2 ? s.body.farArm : s.body.nearArm;
      const double dy = 4.0 * i;
      slap = grip({40, -50 + dy}, 10, "open");
      s.body.smear = {{8, -66 + dy}, {24, -64 + dy}, {40, -54 + dy}, {48, -46 + dy}};
      s.beardSwing = i % 2 ? 10 : -10;
      HermitPose back = dash;
      back.body.nearArm = grip({12, -44}, 40, "open");
      back.body.farArm = grip({18, -46}, 40, "open");
      ps.push_back(s);
      ps.push_back(back);
    }
    HermitPose rec = angry(art);
    ps.push_back(rec);
    const Box hb = attack(50, -25, 55, 50);
    // The box lists go by frame index: the attack box stands at 2, 4, 6 and 8, where the slaps
    // are. Adding or removing a frame before them means shifting these entries too.
    out.push_back({"hostias_", kFeet, ps, {{}, {}, {big, hb}, {}, {big, hb}, {}, {big, hb}, {}, {big, hb}}});
  }
  {
    // Latigazo: the scarf unwound, swung round overhead and cracked out to its full length.
    HermitPose base = angry(art);
    base.body.lean = 4;
    std::vector<HermitPose> ps;
    // Each frame starts from a fresh copy of base, and the lean passed in replaces the one set
    // there.
    auto whip = [&](Pt hand, std::vector<Pt> line, double lean) {
      HermitPose w = base;
      w.body.nearArm = grip(hand, 20, "fist");
      w.body.lean = lean;
      w.scarf = std::move(line);
      return w;
    };
    ps.push_back(whip({10, -40}, {{12, -30}, {8, -22}}, 4));
    ps.push_back(whip({-8, -60}, {{-20, -62}, {-30, -54}, {-34, -44}}, -6));
    ps.push_back(whip({-4, -70}, {{-16, -80}, {-2, -88}, {14, -82}}, -8));
    ps.push_back(whip({4, -72}, {{20, -84}, {34, -76}, {30, -62}}, -4));
    ps.push_back(whip({22, -56}, {{40, -56}, {60, -50}, {80, -46}}, 12));
    ps.push_back(whip({26, -52}, {{56, -50}, {100, -46}, {148, -44}}, 18));
    ps.push_back(whip({28, -54}, {{70, -56}, {120, -58}, {172, -60}}, 20));
    ps.push_back(whip({24, -50}, {{60, -44}, {96, -36}, {120, -26}}, 14));
    ps.push_back(whip({18, -46}, {{40, -36}, {60, -22}, {66, -10}}, 10));
    ps.push_back(whip({14, -42}, {{26, -30}, {34, -18}, {30, -8}}, 6));
    ps.push_back(whip({10, -40}, {{14, -30}, {10, -20}}, 4));
    // The attack boxes sit at indices 4, 5 and 6, the frames where the scarf's tip is at x 80, 148
    // and 172. They move along with it, and the wind-up before them has none.
    out.push_back(
        {"latigazo_",
         kFeet,
         ps,
         {{}, {}, {}, {}, {attack(70, -30, 44, 40)}, {attack(100, -30, 100, 40)}, {attack(150, -50, 50, 20)}}});
  }
  {
    // stand_B: the angry stance, fists shaking; also his Super's rage and his crouch.
    std::vector<HermitPose> ps;
    for (int i = 0; i < 6; ++i) {
      HermitPose h = angry(art);
      // The shake changes sign each frame and grows: -1, 1.3, -1.6, 1.9, -2.2, 2.5. The wrists
      // take it with opposite signs, so one fist goes up as the other goes down.
      const double shake = (i % 2 ? 1 : -1) * (1 + i * 0.3);
      h.body.hip.x += shake * 0.5;
      h.body.farArm.wrist.y += shake;
      h.body.nearArm.wrist.y -= shake;
      h.beardSwing = shake * 3;
      h.steam = i % 2 == 0;
      ps.push_back(h);
    }
    out.push_back({"stand_B_", kFeet, ps, {{stand}, {stand}, {stand}}});
  }
  return out;
}

// Adds the shoulders and scarf before the head, and the hat of the beaten version after it. The
// cup and its three steam puffs, each higher and wider than the one before, go in just when he is
// not beaten.
void portrait(Figure& f, bool beaten) {
  const rig::Map same = rig::affine({});
  f.add("portrait.shoulders", same);
  f.add("portrait.scarf", same);
  // The gag: a cup of tea, held as carefully as an egg, or spilt over him.
  if (!beaten) {
    f.add("portrait.cup", same);
    f.add("portrait.cupRim", same);
    for (int i = 0; i < 3; ++i) f.flat(ellipse(92 + i * 3, 100 - i * 5, 2 + i * 0.5, 1.6), "steam", tone::base, 0.6);
  }
  drawHermitHead(f, beaten ? "ko" : "smug", {62, 100}, beaten ? 10 : 0, 2.4, beaten ? 10 : 0, !beaten);
  if (beaten) f.add("portrait.hat", same);
}

}  // namespace

std::vector<Sprite> tarvilFrames(const Art& art, Boxes& boxes) {
  const Materials& k = art.materials;
  std::vector<Sprite> out;
  drawClips(out, boxes, clips(art), art, {-110, -150, 300, 170},
            [&](Figure& f, const HermitPose& p, Pt o) { drawHermit(f, k, p, o); });
  SuperFace super;
  super.burstX = 56;
  super.head = [](Figure& f) { drawHermitHead(f, "shout", {54, 62}, -10, 1.6, 10, false); };
  super.words = {"¡PACIENCIA!", "PATIENCE!"};
  addFaces(out, art, portrait, super);
  return out;
}

}  // namespace bake::opponents
