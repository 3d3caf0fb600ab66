/*
 * Builds the queen's moves as lists of rig poses and turns them into named atlas sprites with
 * their hit boxes. Each move starts from fresh copies of a few key poses in the art data, shifts
 * hips, limbs, face or smear, and is stored with a name prefix, the canvas point of her feet and
 * its rows of boxes. The entry function draws those clips into one sprite list, fills the caller's
 * box map, then adds the portraits and the super's face. Pose offsets count from her feet, x
 * growing forwards and y downwards, so a raised hand has a negative y.
 */
#include "Nefira.hpp"

#include "Clips.hpp"
#include "Queen.hpp"

#include <cmath>

namespace bake::opponents {

namespace {

// Each call returns a new pose by value, so a clip can bend its copy without touching another
// picture. The name has to match a key pose in the data that bakeOpponents loads into art.poses.
QueenPose haughty(const Art& art) { return QueenPose::of(art.pose("haughty")); }

QueenPose fierce(const Art& art) { return QueenPose::of(art.pose("fierce")); }

QueenPose hurt(const Art& art) { return QueenPose::of(art.pose("hurt")); }

// Rows of boxes go by picture index, the first row for picture 0, and a clip may have fewer rows
// than pictures. Adding or moving a picture therefore shifts the drawing against its boxes unless
// the rows move with it.
std::vector<Clip<QueenPose>> clips(const Art& art) {
  const Pt feet{360, 310}, lying{360, 300}, walking{360, 305};
  const Box stand = body(0, 0, 40, 100), wide = body(0, 0, 55, 110);
  std::vector<Clip<QueenPose>> out;
  {
    std::vector<QueenPose> ps;
    // Six pictures, since a landing enters the stand at its frame 5: she tilts the mirror to catch her good side.
    for (int i = 0; i < 6; ++i) {
      // The pose is fetched anew in each turn because the lines below add to it; a shared one
      // would drift. In picture 1 the sine is 0.87, so the arm turns 6.9, the wrist rises 0.87 and
      // the head tilts 3.5. Picture 6 would equal picture 0, so the loop closes without a doubled
      // frame.
      QueenPose q = haughty(art);
      const double t = std::sin(i / 6.0 * 2 * 3.14159265);
      q.body.nearArm.angle += t * 8;
      q.body.nearArm.wrist.y -= t;
      q.body.head = t * 4;
      q.body.hip.x += t * 0.6;
      ps.push_back(q);
    }
    out.push_back({"nefira_stand_", feet, ps, {{stand}, {stand}, {stand}}});
  }
  {
    // The catwalk: a sway of the hips, one foot placed in front of the other.
    std::vector<QueenPose> ps;
    for (int i = 0; i < 6; ++i) {
      QueenPose q = haughty(art);
      const double t = i / 6.0 * 2 * 3.14159265, sw = std::sin(t);
      q.body.hip = {sw * 2, -51 + std::abs(sw) * 1.2};
      q.body.lean = -6;
      // The max keeps a foot on the floor (y -3) for the half cycle in which its sine is negative,
      // so the feet lift in turn. In picture 1 the near foot is at x -5, raised to about -8.2 and
      // tipped 17, while the far one stands at x 5. The near foot travels forwards only while it
      // is lifted.
      q.body.nearLeg = {{-10 * std::cos(t), -3 - std::max(0.0, std::sin(t)) * 6}, std::max(0.0, std::sin(t)) * 20};
      q.body.farLeg = {{10 * std::cos(t), -3 - std::max(0.0, -std::sin(t)) * 6}, std::max(0.0, -std::sin(t)) * 20};
      q.body.farArm = grip({-4 + 6 * std::cos(t), -50}, -80, "open");
      ps.push_back(q);
    }
    out.push_back({"nefira_walk_", walking, ps, {{stand}, {stand}}});
  }
  {
    QueenPose a = hurt(art), b = hurt(art), c = hurt(art);
    b.body.lean = -10;
    c.body.lean = -4;
    c.body.face = "shout";
    out.push_back({"nefira_hit_", feet, {a, b, c}, {{}, {body(-10, 0, 35, 110)}}});
  }
  {
    QueenPose h = hurt(art);
    // The six points climb to -12 at the second and fall to 24 at the last, with x growing
    // throughout or holding: up, over and down.
    out.push_back({"nefira_launch_", feet, launched(h, {{{0, -8}, {8, -12}, {16, -8}, {22, -2}, {24, 6}, {24, 24}}}),
                   launchBoxes()});
  }
  {
    QueenPose c = fierce(art), up = fierce(art), tuck = fierce(art), top = fierce(art);
    c.body.hip = {-2, -40};
    c.body.nearLeg = {{-12, -3}, 0};
    c.body.farLeg = {{12, -3}, 0};
    up.body.hip = {0, -56};
    up.body.nearLeg = {{-6, -6}, -30};
    up.body.farLeg = {{4, -10}, -20};
    up.body.farArm = grip({10, -104}, 90, "open");
    tuck.body.hip = {0, -52};
    tuck.body.nearLeg = {{4, -26}, 10};
    tuck.body.farLeg = {{14, -30}, 20};
    // The copy is taken after the tuck is finished, so the last picture differs only in its face.
    // A change to the tuck made below this line would not reach it.
    top = tuck;
    top.body.face = "smug";
    out.push_back({"nefira_jump_", feet, {c, up, tuck, top}, {{body(0, 0, 40, 90)}, {body(0, 0, 40, 90)}}});
  }
  {
    QueenPose l = turned(hurt(art), -90, {14, 40}, "ko");
    l = flatOnBack(l);
    // Even flat on her back she holds the mirror up to her face.
    l.body.nearArm = grip({10, -84}, 60, "mirror");
    // Built from the lying pose once the mirror grip is set, so the bounce starts from that same
    // grip. The rising pose starts from the haughty one instead.
    QueenPose b = turned(l, -84, {14, 34}, "hurt");
    QueenPose up = turned(haughty(art), -50, {12, 20}, "hurt");
    out.push_back({"nefira_suelo_", lying, {l, b, l, up}, {{body(0, 0, 100, 60)}}});
  }
  {
    // Hostia: a backhand with the mirror hand swung up and through, then a second, quicker one.
    QueenPose wind = fierce(art);
    wind.body.lean = -8;
    wind.body.farArm = grip({-16, -84}, 150, "open");
    QueenPose swing = fierce(art);
    swing.body.lean = 14;
    swing.body.farArm = grip({36, -76}, 10, "open");
    swing.body.smear = {{-8, -92}, {14, -90}, {34, -82}, {46, -72}};
    // The poses of this move are chained copies: each inherits lean, face and smear from the one
    // before unless they are set again. That is why the follow-through has to empty its smear, or
    // the streak of the upswing would stay on screen.
    QueenPose up = swing;
    up.body.farArm = grip({30, -100}, 70, "open");
    up.body.smear = {{44, -70}, {44, -88}, {36, -106}};
    QueenPose follow = up;
    follow.body.smear = {};
    follow.body.farArm = grip({28, -108}, 95, "open");
    QueenPose back = fierce(art);
    QueenPose wind2 = wind;
    wind2.body.farArm = grip({-8, -78}, 150, "open");
    QueenPose jab = swing;
    jab.body.farArm = grip({34, -74}, 0, "open");
    jab.body.smear = {{10, -84}, {26, -80}, {40, -74}};
    // Nine pictures and nine rows: blows are open on pictures 2 to 4 and again on 8, the jab. The
    // wind-ups and the recovery carry no attack box.
    out.push_back({"nefira_hostia_",
                   feet,
                   {wind, wind, swing, up, follow, back, back, wind2, jab},
                   {{stand},
                    {wide},
                    {wide, attack(40, -60, 30, 30)},
                    {wide, attack(30, -90, 10, 30)},
                    {wide, attack(30, -90, 10, 30)},
                    {wide},
                    {},
                    {},
                    {wide, attack(38, -60, 20, 30)}}});
  }
  {
    // The air slap: knees up, the hand swung down in front of her.
    QueenPose a = fierce(art);
    a.body.hip = {0, -54};
    a.body.nearLeg = {{2, -26}, 10};
    a.body.farLeg = {{12, -30}, 20};
    QueenPose b = a;
    b.body.farArm = grip({-10, -100}, 140, "open");
    QueenPose c = a;
    c.body.farArm = grip({20, -72}, 30, "open");
    QueenPose d = a;
    d.body.farArm = grip({26, -46}, -40, "open");
    d.body.smear = {{22, -96}, {30, -76}, {28, -54}};
    // Only the last picture strikes, and it is also the one with the smear; the three before it
    // are wind-up and swing.
    out.push_back({"nefira_hostia_air_",
                   feet,
                   {a, b, c, d},
                   {{}, {body(0, 0, 35, 70)}, {body(0, 0, 35, 70)}, {body(0, 0, 35, 70), attack(20, -30, 25, 30)}}});
  }
  {
    // Uppercut: the mirror brought up from the hip in a rising arc, through the blow's box at chest height while it
    // is open, then over her head.
    std::vector<QueenPose> ps;
    // One point for each of the nine pictures. The attack rows are 1 to 5, and over those the
    // mirror stays between y -44 and -56; only at picture 6, when the box has closed, does it jump
    // to -92. Moving the high points earlier would take the mirror out of the open box.
    const Pt path[] = {{6, -46},  {26, -44}, {30, -50}, {24, -52}, {20, -56},
                       {28, -54}, {14, -92}, {12, -88}, {14, -86}};
    for (int i = 0; i < 9; ++i) {
      QueenPose q = fierce(art);
      // The lean runs 16, 12, 8 in the first three pictures, then 1, 0, -1 and on to -4, so she
      // comes upright quickly and ends tipped back. The hip is 4 higher on pictures 2 to 5 only.
      q.body.lean = i < 3 ? 16 - i * 4 : 4 - i;
      q.body.hip.y = -49 - (i > 1 && i < 6 ? 4 : 0);
      q.body.nearArm = grip(path[i], 40.0 + i * 8, "mirror");
      if (i == 1) q.body.smear = {{4, -40}, {18, -44}, {30, -56}};
      if (i == 4) q.body.smear = {{36, -40}, {36, -54}, {30, -70}};
      ps.push_back(q);
    }
    out.push_back({"nefira_uppercut_",
                   feet,
                   ps,
                   {{stand},
                    {stand, attack(35, -40, 25, 30)},
                    {stand, attack(35, -40, 25, 30)},
                    {stand, attack(25, -40, 25, 30)},
                    {stand, attack(25, -40, 25, 30)},
                    {stand, attack(25, -40, 25, 30)},
                    {stand}}});
  }
  {
    // Patada: she drops into a slide, near leg out through the slit, flat along the floor.
    QueenPose wind = fierce(art);
    wind.body.hip = {-4, -42};
    QueenPose slide = fierce(art);
    slide.body.spin = -70;
    slide.body.lift = {26, 30};
    slide.body.hip = {0, -51};
    slide.body.nearLeg = {{4, -3}, 60};
    slide.body.farLeg = {{-8, -10}, 40};
    slide.body.nearArm = grip({-10, -60}, 160, "mirror");
    slide.body.farArm = grip({-20, -70}, 170, "open");
    QueenPose hold = slide;
    hold.body.face = "smug";
    QueenPose rise = fierce(art);
    rise.body.hip = {0, -40};
    rise.body.nearLeg = {{14, -3}, 0};
    // The held slide is shown twice, but the blow is open only on pictures 2 and 3: the second
    // hold keeps the low body box without an attack. The last two pictures, getting up, have no
    // row of their own.
    out.push_back({"nefira_patada_crouch_",
                   feet,
                   {wind, wind, slide, hold, hold, rise, fierce(art)},
                   {{stand},
                    {stand},
                    {body(0, 0, 90, 30), attack(65, 0, 30, 30)},
                    {body(0, 0, 90, 30), attack(65, 0, 30, 30)},
                    {body(0, 0, 90, 30)}}});
  }
  {
    // Super: the selfie. Mirror up, pose, flash (her followers come running), kisses, a wave and a long bow.
    std::vector<QueenPose> ps;
    // Every picture is computed from its index alone, and later conditions overwrite what earlier
    // lines set. The mirror hand rises during the first four steps and then holds: at picture 2, t
    // is 0.5, giving (17, -96) at angle 130, and from picture 4 on (20, -106) at 160.
    for (int i = 0; i < 17; ++i) {
      const double odd = i % 2, late = i - 8;
      QueenPose q = haughty(art);
      const double t = std::min(1.0, i / 4.0);
      q.body.nearArm = grip({14 + 6 * t, -86 - 20 * t}, 100.0 + 60 * t, "mirror");
      q.body.head = -10 * t;
      q.body.lean = -4 - 4 * t;
      // The comma keeps both assignments under the one condition: the shout lasts pictures 4 to 7,
      // while the flash is true on 6 alone.
      if (i >= 4 && i <= 7) q.flash = i == 6, q.body.face = "shout";
      if (i >= 8 && i <= 10) {
        q.body.farArm = grip({18, -92 + late * 2}, 60, "open");
        q.kiss = i == 9;
      }
      // The wave alternates with the parity of the index: pictures 11 and 13 hold the hand at -114
      // and angle 110, picture 12 at -118 and 90.
      if (i >= 11 && i <= 13) q.body.farArm = grip({22, -118 + odd * 4}, 90 + odd * 20, "open");
      if (i == 14) q.body.farArm = grip({26, -112}, 70, "open"), q.body.face = "shout";
      if (i >= 15) q.body.nearArm = grip({14, -86}, 100, "mirror"), q.body.head = 0;
      ps.push_back(q);
    }
    out.push_back({"nefira_super_", feet, ps, {{body(0, 0, 40, 100)}, {body(0, 0, 60, 100)}}});
  }
  {
    QueenPose c = fierce(art);
    c.body.hip = {-4, -30};
    c.body.lean = 20;
    c.body.squash = 0.9;
    c.body.head = -20;
    c.body.nearLeg = {{10, -3}, 0};
    c.body.farLeg = {{-10, -3}, 0};
    c.body.nearArm = grip({12, -46}, 40, "mirror");
    c.body.farArm = grip({18, -40}, 20, "fist");
    // A breath of one pixel: the hip sinks by 1 and the rest stays. The crouching block below is
    // also a copy of the first crouch, so changes to the crouch carry over to it.
    QueenPose c2 = c;
    c2.body.hip.y += 1;
    out.push_back({"nefira_crouch_", feet, {c, c2}, {{body(0, 0, 38, 60)}, {body(0, 0, 38, 60)}}});
    QueenPose g = c;
    g.body.face = "hurt";
    g.body.nearArm = grip({14, -58}, 90, "mirror");
    out.push_back({"nefira_crouchblock_", feet, {g}, {{body(0, 0, 38, 60)}}});
    QueenPose b = haughty(art);
    b.body.face = "hurt";
    b.body.lean = -8;
    b.body.nearArm = grip({16, -96}, 90, "mirror");
    b.body.farArm = grip({18, -84}, 70, "open");
    out.push_back({"nefira_block_", feet, {b}, {{stand}}});
  }
  return out;
}

// Parts are added from back to front: shoulders and collar, the head over them, then the mirror in
// front. The crack has to come last, since the glass would cover it.
void portrait(Figure& f, bool beaten) {
  const rig::Map same = rig::affine({});
  f.add("portrait.shoulders", same);
  f.add("portrait.collar", same);
  drawQueenHead(f, beaten ? "ko" : "smug", {60, 104}, beaten ? -10 : 0, 2.4);
  // The gag: she checks herself in the mirror even in a portrait; beaten, the glass is cracked.
  for (const char* part : {"portrait.mirrorRim", "portrait.mirrorGlass", "portrait.mirrorHandle"}) f.add(part, same);
  if (beaten) f.flat(tube({{100, 70}, {106, 76}, {103, 80}, {110, 84}}, {0.6, 0.6}), "ink");
}

}  // namespace

// Clips come first in the returned list and the faces follow. Her clips give no canvas size, so
// the one set of four numbers passed here serves them all.
std::vector<Sprite> nefiraFrames(const Art& art, Boxes& boxes) {
  const Materials& k = art.materials;
  std::vector<Sprite> out;
  drawClips(out, boxes, clips(art), art, {-100, -160, 230, 180},
            [&](Figure& f, const QueenPose& p, Pt o) { drawQueen(f, k, p, o); });
  SuperFace super;
  super.head = [](Figure& f) { drawQueenHead(f, "shout", {50, 70}, -10, 1.6); };
  super.words = {"¡SEGUIDME!", "FOLLOW ME!"};
  addFaces(out, art, portrait, super);
  return out;
}

}  // namespace bake::opponents
