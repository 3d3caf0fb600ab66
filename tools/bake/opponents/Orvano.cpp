/*
 * Builds the prophet's moves as lists of rig poses and turns them into named atlas sprites with
 * their hit boxes. Unlike a fighter on one shared canvas, each clip here brings its own width,
 * height and origin, so a long blow or a beam gets the room it needs. Poses start from two key
 * poses in the art data and are then bent picture by picture. The entry function draws the clips,
 * which also fills the caller's box map, and adds the portraits and the super's face last. Offsets
 * count from the origin, x growing forwards and y downwards.
 */
#include "Orvano.hpp"

#include "Clips.hpp"
#include "Showman.hpp"

#include <cmath>

namespace bake::opponents {

namespace {

ShowmanPose standing(const Art& art) { return ShowmanPose::of(art.pose("standing")); }

ShowmanPose hurt(const Art& art) { return ShowmanPose::of(art.pose("hurt")); }

// Placement by size: the canvas centred on dx with its bottom at dy.
Pt at(int w, int h, double dx, double dy) { return {w / 2.0 - dx, h - dy}; }

// unused
std::vector<Clip<ShowmanPose>> clips(const Art& art) {
  std::vector<Clip<ShowmanPose>> out;
  // Puts one finished clip at the end of the list. Width and height come last because the clip
  // holds them after its boxes; the callers give them next to the prefix, where they are easier to
  // check against the origin.
  auto add = [&](const std::string& prefix, int w, int h, Pt origin, std::vector<ShowmanPose> poses,
                 std::vector<std::vector<Box>> boxes) {
    out.push_back({prefix, origin, std::move(poses), std::move(boxes), w, h});
  };
  const Box stand = body(0, 0, 48, 107);
  {
    // Stand: arms open to the crowd, a slow bow of the pompadour.
    std::vector<ShowmanPose> ps;
    for (int i = 0; i < 6; ++i) {
      // A fresh pose in each turn, since the lines below add to it. The hands move against each
      // other: in picture 1 the sine is 0.87, so the near wrist rises by 1.7 and the far one drops
      // by as much.
      ShowmanPose s = standing(art);
      const double t = std::sin(i / 6.0 * 2 * 3.14159265);
      s.body.hip.y += t;
      s.body.nearArm.wrist.y -= t * 2;
      s.body.farArm.wrist.y += t * 2;
      s.body.head = t * 4;
      ps.push_back(s);
    }
    // The origin comes out at (80, 167): 150 / 2 + 5 and 170 - 3. A negative dx therefore moves
    // him to the right on the canvas.
    add("orvano-stand_", 150, 170, at(150, 170, -5, 3), ps, {{stand}, {stand}, {stand}});
  }
  {
    std::vector<ShowmanPose> ps;
    for (int i = 0; i < 4; ++i) {
      ShowmanPose s = standing(art);
      const double t = i / 4.0 * 2 * 3.14159265;
      s.body.hip = {0, -46 + std::abs(std::sin(t)) * 1.5};
      // The max lets a foot leave the floor (y -4) only while its own sine is positive. In picture
      // 1 the near foot is raised to -12 and the far one stands; in picture 3 they change places.
      s.body.nearLeg = {{14 * std::cos(t), -4 - std::max(0.0, std::sin(t)) * 8}, 0};
      s.body.farLeg = {{-14 * std::cos(t), -4 - std::max(0.0, -std::sin(t)) * 8}, 0};
      ps.push_back(s);
    }
    add("orvano-walk_", 150, 170, {150 - 41.0, 170 - 2.0}, ps, {{stand}, {stand}});
  }
  {
    ShowmanPose a = hurt(art), b = hurt(art), c = hurt(art);
    b.body.lean = -10;
    c.body.lean = -4;
    c.body.face = "shout";
    add("orvano-hit_", 150, 190, at(150, 190, -7, 26), {a, b, c}, {{}, {stand}});
  }
  {
    ShowmanPose h = hurt(art);
    add("orvano-launch_", 190, 190, at(190, 190, -7, 23),
        launched(h, {{{0, -8}, {8, -12}, {16, -8}, {22, -2}, {24, 6}, {24, 22}}}), launchBoxes());
  }
  {
    ShowmanPose c = standing(art), up = standing(art), tuck = standing(art), top = standing(art);
    c.body.hip = {-2, -36};
    c.body.face = "shout";
    up.body.hip = {0, -50};
    up.body.nearLeg = {{-6, -8}, -30};
    up.body.farLeg = {{6, -12}, -20};
    up.body.nearArm = grip({14, -120}, 90, "fist");
    tuck.body.hip = {0, -48};
    tuck.body.nearLeg = {{6, -24}, 10};
    tuck.body.farLeg = {{16, -28}, 20};
    tuck.body.face = "shout";
    top = tuck;
    top.body.nearArm = grip({22, -100}, 60, "fist");
    add("orvano-jump_", 150, 200, at(150, 200, 30, 40), {c, up, tuck, top},
        {{body(0, 0, 60, 100)}, {body(0, 0, 60, 100)}});
  }
  {
    ShowmanPose l = turned(hurt(art), -90, {16, 36}, "ko"), b = turned(hurt(art), -84, {16, 30}, "hurt");
    l = flatOnBack(l);
    b = flatOnBack(b);
    // Getting up: hunched on bent knees, so that his pompadour stays inside the picture.
    ShowmanPose up = turned(standing(art), -50, {12, 18}, "hurt"), kneel = turned(standing(art), -8, {2, 0}, "shout");
    // A positive y lowers the hip. These shifts add to whatever height turned() left, so they have
    // to follow it.
    up.body.hip.y += 20;
    kneel.body.hip.y += 32;
    kneel.body.lean = 22;
    kneel.body.squash = 0.9;
    // The hands are placed on their own and do not follow the hip, so they are brought down with
    // it. The loop runs over pointers to change the pose itself and not a copy.
    for (auto* hand : {&kneel.body.nearArm, &kneel.body.farArm}) hand->wrist = hand->wrist + Pt{10, 38};
    for (auto* q : {&up, &kneel}) {
      q->body.head = 10;
      q->body.headShift = {2, 4};
    }
    up.doveOnShoulder = kneel.doveOnShoulder = false;
    add("orvano-suelo_", 190, 130, at(190, 130, -7, 30), {l, b, l, up, kneel}, {{body(0, 0, 100, 60)}});
  }
  {
    // Hostia: the hammer of heaven. Both fists up behind the pompadour, over the top in an arc, down in front.
    auto smash = [&](Pt fist, double lean, std::vector<Pt> smear) {
      ShowmanPose s = standing(art);
      s.body.face = "shout";
      s.body.lean = lean;
      s.body.nearArm = grip(fist, 90, "fist");
      s.body.farArm = grip({fist.x - 4, fist.y + 4}, 90, "fist");
      s.body.smear = std::move(smear);
      s.body.nearLeg = {{-16, -4}, 0};
      s.body.farLeg = {{18, -4}, 0};
      s.body.smearWidth = 16;
      return s;
    };
    std::vector<ShowmanPose> ps = {smash({-4, -110}, -8, {}),
                                   smash({-14, -124}, -14, {}),
                                   smash({-6, -140}, -10, {}),
                                   smash({6, -150}, -6, {{-20, -136}, {-10, -150}, {6, -158}}),
                                   smash({44, -140}, 8, {{0, -160}, {24, -160}, {46, -148}}),
                                   smash({86, -54}, 30, {{56, -140}, {78, -112}, {90, -80}, {88, -50}}),
                                   smash({104, -28}, 36, {{80, -70}, {96, -50}, {108, -30}}),
                                   smash({76, -30}, 28, {}),
                                   smash({60, -44}, 20, {}),
                                   smash({40, -60}, 10, {}),
                                   smash({24, -70}, 2, {}),
                                   smash({18, -68}, -4, {})};
    // Numbers 5 and 6 are the pictures where the fists reach furthest, to x 86 and 104. The far
    // foot steps out from 18 to 28 and 30 to carry that lean; reordering the list above means
    // changing these indices too.
    ps[5].body.farLeg = {{28, -4}, 0};
    ps[6].body.farLeg = {{30, -4}, 0};
    const int w = 260, h = 230;
    // Attack boxes are open on pictures 3 to 6 and follow the fists over the top and down. The
    // five recovery pictures after them have no row.
    add("orvano-hostia_", w, h, at(w, h, 38, 30), ps,
        {{stand},
         {stand},
         {stand},
         {body(0, 0, 68, 117), attack(-10, -120, 40, 40)},
         {body(0, 0, 68, 117), attack(50, -120, 70, 60)},
         {body(20, -10, 68, 90), attack(90, -20, 80, 70)},
         {body(15, -20, 68, 80), attack(117, 2, 50, 50)}});
    // HostiaBaja: a low charging uppercut, placed by the Hostia canvas.
    std::vector<ShowmanPose> low;
    // While the close box is open (pictures 1 to 3) the fist is cocked low at his belt buckle, inside it.
    const Pt fists[] = {{10, -40},  {4, -50},   {8, -46},  {12, -44}, {78, -30},
                        {110, -60}, {104, -80}, {90, -86}, {60, -80}, {30, -70}};
    for (int i = 0; i < 10; ++i) {
      ShowmanPose s = standing(art);
      s.body.face = "shout";
      // The hip is set first because the far arm and both feet are placed from it. In picture 5 it
      // stands at x 38, so the feet land at 20 and 54, while the near fist has a fixed place of
      // its own at 110. From picture 7 the hip is back at 0.
      s.body.hip = {i >= 4 && i <= 6 ? 30.0 + (i - 4) * 8 : 0.0, i < 4 ? -38.0 : -46.0};
      s.body.lean = i < 5 ? 24 : 8;
      s.body.nearArm = grip(fists[i], 70, "fist");
      s.body.farArm = grip({s.body.hip.x - 10, -60}, -40, "fist");
      s.body.nearLeg = {{s.body.hip.x - 18, -4}, 0};
      s.body.farLeg = {{s.body.hip.x + 16, -4}, 0};
      if (i == 4) s.body.smear = {{40, -14}, {64, -16}, {80, -26}};
      if (i == 5) s.body.smear = {{78, -24}, {100, -36}, {114, -60}};
      low.push_back(s);
    }
    // The origin is (92, 197), the same x as the Hostia's and 3 higher. The prefix has no
    // "orvano-" in front, unlike his other clips, and the frames are found in the box map under
    // that name.
    add("hostiabaja_", w, h, {w / 2.0 - 38, h - 33.0}, low,
        {{},
         {body(0, 0, 53, 107), attack(0, -40, 20, 20)},
         {body(0, 0, 53, 107), attack(0, -40, 20, 20)},
         {body(0, 0, 53, 107), attack(0, -40, 20, 20)},
         {body(20, 0, 48, 107), attack(70, -10, 40, 40)},
         {body(20, 0, 48, 107), attack(110, -40, 70, 60)},
         {body(35, 0, 58, 102)}});
  }
  {
    // Lanzar: the dove, taken from the shoulder and thrown like a sermon.
    ShowmanPose a = standing(art), b = standing(art), c = standing(art);
    a.body.nearArm = grip({-10, -100}, 120, "open");
    b.body.nearArm = grip({30, -80}, 20, "open");
    b.body.face = "shout";
    b.body.smear = {{-6, -104}, {14, -100}, {32, -86}};
    // The dove leaves the shoulder in the same picture in which the hand opens forwards, and stays
    // gone in the next. The bird in flight is a separate set of sprites, drawn by dove().
    b.doveOnShoulder = false;
    c.body.nearArm = grip({36, -74}, 0, "open");
    c.doveOnShoulder = false;
    add("orvano-lanzar_", 170, 190, at(170, 190, 32, 33), {a, b, c},
        {{}, {stand, attack(42, -60, 25, 30)}, {stand, attack(42, -60, 45, 30)}});
  }
  {
    // Super: the miracle. The cape spreads, light gathers in his hands, a wave of sequins rolls along the floor.
    std::vector<ShowmanPose> ps;
    for (int i = 0; i < 17; ++i) {
      ShowmanPose s = standing(art);
      s.body.face = i < 2 ? "smug" : "shout";
      // The cape opens over 0, 0.5 and 1 in the first three pictures and then stays full.
      s.capeFlare = std::min(1.0, i / 2.0);
      s.body.nearArm = grip({30, -56}, 0, "open");
      s.body.farArm = grip({34, -62}, 10, "open");
      if (i < 3) s.body.nearArm = grip({-20, -110}, 140, "open"), s.body.farArm = grip({30, -112}, 60, "open");
      s.body.lean = i < 3 ? -10 : 10;
      if (i == 3) s.beamFrom = 15, s.beamTo = 185;
      // The far end flickers between 300 on even pictures and 385 on odd ones.
      if (i >= 4 && i <= 10) s.beamFrom = 15, s.beamTo = i % 2 ? 385 : 300;
      if (i >= 11) {
        const double t = i - 11;
        // The near end moves faster than the far end, so the wave rolls away and shortens: 120 to
        // 470 at picture 11, 370 to 494 at picture 16.
        s.beamFrom = 120 + t * 50, s.beamTo = 470 + t * 4;
      }
      ps.push_back(s);
    }
    const int w = 560, h = 180;
    // The boxes match the beam: 100 plus and minus half of 170 gives 15 and 185, as in picture 3,
    // and 200 with 370 gives 15 and 385, as in picture 5. Change the beam and the boxes together.
    // Right of the origin the canvas has 514 pixels, enough for the far end at 494.
    add("orvano-super_", w, h, {46, h - 4.0}, ps,
        {{body(0, 0, 60, 100)},
         {body(0, 0, 60, 100)},
         {},
         {attack(100, -27, 170, 55)},
         {},
         {attack(200, -27, 370, 55)}});
  }
  {
    ShowmanPose c = standing(art);
    c.body.hip = {-4, -30};
    c.body.lean = 20;
    c.body.squash = 0.9;
    c.body.head = -16;
    c.body.face = "shout";
    c.body.nearArm = grip({16, -44}, 40, "fist");
    c.body.farArm = grip({22, -50}, 40, "fist");
    ShowmanPose c2 = c;
    c2.body.hip.y += 1;
    add("orvano-crouch_", 150, 170, at(150, 170, -7, 26), {c, c2}, {{body(0, 0, 38, 60)}, {body(0, 0, 38, 60)}});
    // Starts from the crouch, so only the face and the raised fists differ, and it uses the same
    // canvas and origin to keep him from jumping when he blocks.
    ShowmanPose g = c;
    g.body.face = "hurt";
    g.body.nearArm = grip({14, -60}, 90, "fist");
    g.body.farArm = grip({18, -66}, 90, "fist");
    add("orvano-crouchblock_", 150, 170, at(150, 170, -7, 26), {g}, {{body(0, 0, 38, 60)}});
    ShowmanPose b = standing(art);
    b.body.face = "hurt";
    b.body.nearArm = grip({16, -100}, 90, "fist");
    b.body.farArm = grip({20, -92}, 90, "fist");
    add("orvano-block_", 150, 170, at(150, 170, 0, 3), {b}, {{stand}});
  }
  return out;
}

// Drawn from back to front: the chest and its trimmings, then the head, then the prop. The hand
// follows the ticket so that the fingers lie over it, and the dove follows the head it sits on.
void portrait(Figure& f, bool beaten) {
  const rig::Map same = rig::affine({});
  for (const char* part : {"portrait.shoulders", "portrait.chest", "portrait.collar", "portrait.medallion"})
    f.add(part, same);
  drawShowmanHead(f, beaten ? "ko" : "smug", {60, 98}, beaten ? -10 : 0, 2.2);
  // The gag: he holds up a ticket for the next show; beaten, the dove sits on his head.
  if (!beaten) {
    f.add("portrait.ticket", same);
    f.add("portrait.hand", same);
  } else {
    f.add("dove.body", rig::affine({70, 22}, 0, 2));
  }
}

}  // namespace

// The empty braces stand where the queen passes one shared set of numbers; his clips already carry
// their own sizes.
std::vector<Sprite> orvanoFrames(const Art& art, Boxes& boxes) {
  const Materials& k = art.materials;
  std::vector<Sprite> out;
  drawClips(out, boxes, clips(art), art, {}, [&](Figure& f, const ShowmanPose& p, Pt o) { drawShowman(f, k, p, o); });
  SuperFace super;
  super.head = [](Figure& f) { drawShowmanHead(f, "shout", {50, 72}, -10, 1.6); };
  super.words = {"¡MILAGRO!", "MIRACLE!"};
  super.size = {16, 16};
  addFaces(out, art, portrait, super);
  return out;
}

}  // namespace bake::opponents
