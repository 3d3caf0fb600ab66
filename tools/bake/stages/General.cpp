/*
 * Draws the general from a pose, as a list of named-material parts laid down from back to front.
 * The trunk's map places shoulders, hips and coat, while wrists and ankles come straight from the
 * pose, and the limbs are solved between the two. The head has its own map, with the hat's built
 * on top of it, so each can tilt separately. `drawGeneral` wraps the upright drawing with the
 * tumble and the pistol's flash, and the statue reuses it all with a single stone material.
 */
#include "General.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::opponents {

namespace {

void hand(Figure& f, Pt wrist, double angle, const std::string& held, bool far) {
  const std::string glove = "white";
  // Pose angles run opposite to those `placed` takes, hence the sign. The cuff's angle in
  // `drawUpright` comes from angleOf and is passed as it is.
  const double deg = -angle;
  // Props go down before the glove so that the fist closes over them. Their x axis runs along the
  // pointing direction from the wrist, so the baton's 22 is its far tip and -7 its butt. Any other
  // name, such as "fist", adds no prop and falls through to the closed hand.
  if (held == "baton") {
    // The field marshal's baton, held by its middle third, pointing where the hand points.
    f.part(placed(tube({{-7, 0}, {22, 0}}, {1.9, 1.6}), wrist, deg), "hat", 0.8, far);
    for (double t : {4.0, 12.0}) f.flat(placed(rect(t, -1.9, 1.2, 3.8), wrist, deg), "gold", tone::base);
    f.part(placed(ellipse(22, 0, 2.4, 2.4), wrist, deg), "gold", 0.8, far);
    f.part(placed(ellipse(-7, 0, 2, 2), wrist, deg), "gold", 0.8, far);
  } else if (held == "pistol") {
    f.part(placed(tube({{0, 0}, {17, -1}}, {2, 1.6}), wrist, deg), "steel", 0.8, far);
    f.part(placed(Poly({{-3, -2}, {4, -2}, {2, 6}, {-3, 7}}), wrist, deg), "wood", 1, far);
    f.part(placed(rect(3, -3, 3, 2.4), wrist, deg), "gold", 0.5, far);
  } else if (held == "bottle") {
    f.part(placed(ellipse(8, -1, 4.5, 5.5), wrist, deg), "bottle", 1.5, far);
    f.part(placed(rect(11, -3, 5, 3), wrist, deg), "gold", 0.5, far);
    f.part(placed(ellipse(-2, 3, 3, 3), wrist, deg), "sash", 1, far);
  }
  if (held == "open") {
    Pen pen;
    pen.move(-2, -3.4).quad(3, -4.4, 7, -3.6).quad(9, 0, 7, 3.8).quad(2, 4.6, -2, 3.4).close();
    Shapes palm = pen;
    // Each finger ends a quarter further from the middle than it starts, -2.6 going to -3.25 and
    // 3.2 to 4, so the fingers spread. They join the palm's shape list and are passed on as one
    // part.
    for (double y : {-2.6, -0.6, 1.4, 3.2}) palm.push_back(tube({{5, y}, {10.5, y + y * 0.25}}, {1.4, 1.2}));
    palm.push_back(tube({{2, -3}, {5, -7}}, {1.4, 1.2}));
    f.part(placed(palm, wrist, deg, 1.2), glove, 1, far);
  } else {
    Pen fist;
    fist.move(-2, -3.6).quad(3, -5, 6.5, -3.6).quad(8.4, 0, 6.5, 3.8).quad(2, 5, -2, 3.6).close();
    f.part(placed(fist, wrist, deg, 1.2), glove, 1.2, far);
    // The thumb is a separate flat part, so it stands out against the shaded fist.
    f.part(placed(tube({{1, -3.4}, {5, -4.6}}, {1.4, 1.2}), wrist, deg, 1.2), glove, 0, far);
  }
}

}  // namespace

// Declared here because `drawGeneral` calls it before its definition.
void drawUpright(Figure& f, const Materials& k, const Pose& p, Pt o);

// All shapes are in head coordinates: up is negative y and the face looks toward positive x. The
// order matters, as features overlap: hair, face, eyes, brows, nose, moustache and then the hat
// over the brow. `face` selects the expression by name, and a name that no test matches gives the
// plain frowning face.
void drawGeneralHead(Figure& f, const std::string& face, Pt at, double angle, double s, double hat) {
  const rig::Map head = rig::snapped(at, angle, 10, s);
  auto H = [&](const auto& p) { return rig::mapped(head, p); };
  const bool soot = face == "soot";
  const std::string skin = soot ? "soot" : "skin";
  // The hair comes before the face, which covers its front edge and leaves only the tufts at the
  // back.
  f.part(H(Poly({{-8, -18}, {-14, -16}, {-12, -12}, {-15, -8}, {-11, -5}, {-12, -1}, {-6, -3}})), "white", 0.8);
  Pen face0;
  face0.move(-8, -14)
      .cubic(-8, -26, 12, -27, 12, -14)
      .cubic(13, -8, 12, -4, 10, 1)
      .cubic(8, 5, 0, 5, -3, 1)
      .cubic(-7, -3, -8, -8, -8, -14)
      .close();
  f.part(H(face0), skin, 2.2);
  f.part(H(ellipse(-6, -11, 2.4, 3.4)), skin, 0.8);
  if (face == "shout" || face == "hurt") {
    Pen mouth;
    mouth.move(3, -3).line(11, -4).quad(12, 3, 7, 4).quad(2, 3, 3, -3).close();
    f.part(H(mouth), "mouth", 0);
    f.flat(H(ellipse(7, 3, 3, 1.4)), "tongue");
  }
  // Eyes: the near one behind a gold monocle.
  auto eye = [&](Pt c, double rx, double ry, bool monocle) {
    // Knocked out, both eyes become crosses and the early return drops the monocle as well.
    if (face == "ko") {
      f.flat(H(tube({{c.x - 2, c.y - 2}, {c.x + 2, c.y + 2}}, {0.7, 0.7})), "eye");
      f.flat(H(tube({{c.x - 2, c.y + 2}, {c.x + 2, c.y - 2}}, {0.7, 0.7})), "eye");
      return;
    }
    // In pain the far eye squeezes into a chevron, so past this point "hurt" can only mean the eye
    // behind the monocle, and that one pops wide.
    if (face == "hurt" && !monocle) {
      f.flat(H(tube({{c.x - 2, c.y - 1.5}, {c.x + 1.5, c.y}, {c.x - 2, c.y + 1.5}}, {0.7, 0.7})), "eye");
      return;
    }
    const double pop = face == "hurt" ? 1.35 : 1;
    f.part(H(ellipse(c.x, c.y, rx * pop, ry * pop)), "white", 0);
    f.flat(H(ellipse(c.x + 0.8, c.y + 0.3, rx * 0.5, ry * 0.55)), "iris");
    f.flat(H(ellipse(c.x + 1, c.y + 0.3, rx * 0.3, ry * 0.35)), "eye");
    // The lid covers the top 0.8 of a height of 2 ry, that is 40% of the eye.
    if (face == "smug") f.flat(H(rect(c.x - rx, c.y - ry, rx * 2, ry * 0.8)), skin, tone::shade);
    if (monocle) {
      // The eye seen through the glass: a gold rim, the white brightened inside it.
      f.flat(H(ellipse(c.x, c.y, rx + 1.6, ry + 1.6)), "gold", tone::base);
      // The cap keeps some rim showing when the eye pops: 2.6 * 1.35 would be 3.51, but the white
      // stops at 3.3 inside a gold disc of 4.2, leaving 0.9.
      f.flat(H(ellipse(c.x, c.y, std::min(rx * pop, rx + 0.7), std::min(ry * pop, ry + 0.7))), "white", tone::light);
      f.flat(H(ellipse(c.x + 0.8, c.y + 0.3, rx * 0.5, ry * 0.55)), "iris");
      f.flat(H(ellipse(c.x + 1, c.y + 0.3, rx * 0.3, ry * 0.35)), "eye");
      f.flat(H(tube({{c.x - rx - 1, c.y + ry}, {c.x - rx - 3, c.y + ry + 6}}, {0.4, 0.4})), "gold", tone::shade);
    }
  };
  eye({3, -15}, 2.6, 3, true);
  eye({9.5, -15}, 1.8, 2.6, false);
  // Brows: bushy and white, frowning unless he is pleased with himself.
  const double frown = face == "smug" ? -1 : 1.5;
  f.part(H(tube({{-1, -19 - frown * 0.3}, {3, -20 + frown * 0.2}, {7, -18.5 + frown}}, {1, 2, 1.4})), "white", 0.5);
  f.part(H(tube({{8, -18.5 + frown}, {11, -19.5}, {13, -18.5}}, {1.2, 1.6, 0.8})), "white", 0.5);
  // Nose, then the moustache over it.
  f.part(H(ellipse(12.5, -9.5, 4.6, 3.6)), "nose", 1.4);
  f.flat(H(ellipse(13.8, -10.5, 1.2, 0.8)), "nose", tone::light);
  // Only the middle and tips sink, by up to 3; the root under the nose stays put, so the moustache
  // hangs instead of sliding down the face.
  const double droop = face == "hurt" || face == "ko" ? 3 : 0;
  f.part(H(tube({{10, -6}, {4, -4.5 + droop * 0.5}, {-2, -4 + droop}, {-6, -7 + droop}, {-5, -10 + droop}},
                {2.6, 3, 2.2, 1.4, 0.8})),
         soot ? "soot" : "white", 1.2);
  f.part(H(tube({{10, -6}, {15, -5 + droop * 0.5}, {19, -7 + droop}, {20, -10 + droop}}, {2.6, 2.4, 1.5, 0.7})),
         soot ? "soot" : "white", 1.2);
  // The bicorne, plume and cockade.
  const rig::Map tilted = rig::affine({}, hat, 1, 1, head);
  auto hatT = [&](const auto& p) { return rig::mapped(tilted, p); };
  auto plume = tube({{-1, -34}, {-5, -40}, {-11, -43}, {-16, -41}}, {1.6, 3, 2.6, 0.6});
  // The plume's foot at -34 lies below the hat's crown at about -35.5, so the bicorne drawn later
  // hides where it starts.
  f.part(hatT(plume), "sash", 1);
  f.part(hatT(tube({{0, -34}, {-4, -38}, {-9, -40}}, {1, 1.6, 0.6})), "gold", 0.6);
  Pen bicorne;
  bicorne.move(-17, -19)
      .quad(-12, -25, -8, -31)
      .quad(0, -40, 8, -31)
      .quad(12, -25, 18, -20)
      .quad(8, -23, 1, -23)
      .quad(-8, -23, -17, -19)
      .close();
  f.part(hatT(bicorne), "hat", 1.8);
  f.flat(hatT(tube({{-16, -19.5}, {-8, -22.4}, {1, -22.6}, {9, -22.4}, {17, -20}}, {0.9, 0.9})), "gold", tone::base);
  f.part(hatT(ellipse(4, -27, 2.8, 2.8)), "sash", 0.6);
  f.flat(hatT(ellipse(4, -27, 1.2, 1.2)), "gold", tone::light);
}

void drawGeneral(Figure& f, const Materials& k, const Pose& p, Pt o) {
  // The mark is taken before the first body part and handed to `tumble` once the body is complete.
  // The flash is added afterwards and so takes no part in that call.
  const auto body = f.mark();
  drawUpright(f, k, p, o);
  f.tumble(body, p, o);
  if (p.flag("flash")) {
    // The backfire: a burst at the wrong end of the pistol, right under his nose, and its smoke.
    const Pt c{o.x + p.nearArm.wrist.x - 6, o.y + p.nearArm.wrist.y};
    f.flat(star(c.x, c.y, 16, 6, 9), "flash");
    f.flat(star(c.x, c.y, 9, 4, 7), "flashCore");
    for (auto [dx, dy, r] : std::initializer_list<std::array<double, 3>>{{-14, -10, 5}, {-6, -18, 4}, {4, -14, 3.5}})
      f.part(ellipse(c.x + dx, c.y + dy, r, r), "puff", 1.2);
  }
}

void drawUpright(Figure& f, const Materials& k, const Pose& p, Pt o) {
  const rig::Map T = trunk(p, o);
  // Wrists and ankles are offsets from o and bypass the trunk's map. A change of lean therefore
  // moves the shoulders and hips while hands and feet stay where the pose put them, and `reach`
  // bends elbows and knees to fit.
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  f.smear(p, o, k);
  auto arm = [&](Pt shoulderLocal, const Arm& a, bool far) {
    const Pt sh = T(shoulderLocal);
    const Limb l = reach(sh, at(a.wrist), 15, 14, -1);
    f.part(tube({l.root, l.joint}, {5, 4}) + (tube({l.joint, l.end}, {4, 3.4})), "coat", 1.8, far);
    // The cuff follows the forearm, while the hand has its own angle and can bend at the wrist.
    // The cuff is drawn after the glove to cover its back edge.
    const double cuffAngle = rig::angleOf(l.end - l.joint);
    hand(f, l.end, a.angle, a.hand, far);
    f.part(placed(rect(-4.5, -3.4, 4, 6.8), l.end, cuffAngle), "sash", 0.6, far);
    f.flat(placed(rect(-4.5, -3.4, 1.2, 6.8), l.end, cuffAngle), "gold", tone::base);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Pt h = T(hipLocal);
    // With side -1 a leg pointing down bends its knee toward positive x, the way the face looks.
    // Thigh and shin total 46; an ankle beyond about 45.3 stretches them slightly.
    const Limb l = reach(h, at(g.ankle), 24, 22, -1);
    f.part(tube({l.root, l.joint}, {5.2, 4}) + (ellipse(l.joint.x, l.joint.y, 4, 4)), "breeches", 2, far);
    f.flat(tube({rig::lerp(l.root, l.joint, 0.15), l.joint}, {0.7, 0.6}), "sash", tone::base);
    Pen foot;
    // The sole lies 3.6 below the ankle, so a foot flat on the ground needs its ankle about that
    // much above it.
    foot.move(-4, -3).line(3, -3).quad(6, 0, 12, 0.4).quad(14, 1, 13, 3.6).line(-4.5, 3.6).close();
    f.part(tube({l.joint, l.end}, {4.4, 3.4}), "boot", 1.5, far);
    f.part(placed(foot, l.end, -g.foot), "boot", 1, far);
    // The boot's top starts at -0.08, a little above the knee, to cover the joint between breeches
    // and boot.
    f.part(tube({rig::lerp(l.joint, l.end, -0.08), rig::lerp(l.joint, l.end, 0.18)}, {5, 4.4}), "boot", 1, far);
  };
  // Either this call or the one after the torso runs, never both: the flag decides whether the far
  // arm passes behind the coat or across it.
  if (!p.farArmFront) arm({3, -28}, p.farArm, true);
  // Coat tails behind the legs.
  for (int i = 0; i < 2; ++i) {
    Pen tail;
    tail.move(-6, -2).line(2, -2).cubic(0, 8, -4, 18, -10, 26).cubic(-12, 16, -10, 6, -6, -2).close();
    const Pt root = T({-2, -2});
    // The red tail goes first as a far part, the coat's over it; their swing differs by 12
    // degrees, so the red shows beside the coat.
    f.part(moved(tail, root.x + 2 - i * 2, root.y, 1, 1, p.lean + p.tail + (i ? 8 : -4)), i ? "coat" : "sash", 1.5,
           i == 0);
  }
  leg({2, 1}, p.farLeg, true);
  leg({-2, 1}, p.nearLeg, false);
  // The coat: chest thrown out, a red sash across it, gold frogging and a belt.
  auto P = [&](double x, double y) { return T({x, y}); };
  // The torso goes through the body frame point by point, so that lean and squash bend it as one.
  std::vector<Pt> outline;
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{-8, 3},
                                                                      {-9, -4},
                                                                      {-11, -12},
                                                                      {-11, -20},
                                                                      {-10, -26},
                                                                      {-7, -30},
                                                                      {-2, -32},
                                                                      {4, -31},
                                                                      {9, -28},
                                                                      {13, -24},
                                                                      {14, -18},
                                                                      {13, -12},
                                                                      {9, -5},
                                                                      {10, 3},
                                                                      {1, 5}})
    outline.push_back(P(x, y));
  f.part(Poly(outline), "coat", 3.5);
  f.part(Poly({P(-9, -26), P(-5, -28), P(10, -6), P(9, -2)}), "sash", 1);
  // Rows sit at y = -21, -17.4 and -13.8, and each gets a little narrower toward the waist.
  for (int i = 0; i < 3; ++i) {
    const double y = -21 + i * 3.6;
    f.flat(tube({P(6 - i * 0.3, y), P(10, y + 1), P(13 - i, y - 0.4)}, {0.7, 0.7}), "gold", tone::base);
  }
  f.part(Poly({P(-8, -1), P(10, -2), P(10, 2), P(-8, 3)}), "white", 0.6);
  f.part(moved(rect(-2, -2.4, 4, 4.6), P(3, 0).x, P(3, 0).y, 1, 1, p.lean), "gold", 0.6);
  f.part(Poly({P(-4, -30), P(-5, -36), P(6, -35), P(7, -29)}), "sash", 0.8);
  // Epaulette on the near shoulder.
  f.part(moved(ellipse(0, 0, 6.5, 2.6), P(-2, -28).x, P(-2, -28).y, 1, 1, p.lean - 10), "gold", 1);
  for (double t : {-4.5, -2.0, 0.5, 3.0})
    f.flat(tube({P(-2 + t, -27), P(-2.6 + t, -23)}, {0.5, 0.5}), "gold", tone::shade);
  if (p.farArmFront) arm({3, -28}, p.farArm, true);
  const Pt neck = T({2, -33});
  // The head takes half the lean plus its own angle, so it stays more upright than the trunk: the
  // statue's -6 and -8 give -11.
  drawGeneralHead(f, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.5 + p.head, 1, p.hat);
  // The near arm comes last so that a raised hand passes in front of the face.
  arm({-3, -27}, p.nearArm, false);
}

void drawStatue(Canvas& c, const std::array<stages::Rgb, 4>& stone, Pt feet, double scale) {
  Pose p;
  p.hip = {-1, -49};
  p.lean = -6;
  p.head = -8;
  p.farArm = grip({22, -96}, 70, "baton");
  p.nearArm = grip({-9, -50}, -30, "fist");
  p.farLeg = {{14, -4}, 0};
  p.nearLeg = {{-14, -4}, 0};
  rig::Material m;
  // The four stone colours fill the material's slots in order, so the caller must list them in
  // that same order.
  for (std::size_t i = 0; i < 4; ++i) m[i] = {stone[i].r, stone[i].g, stone[i].b};
  const Art statue{Materials::uniform(m), {}, {}};
  Figure f(c, statue);
  // The figure is posed around (0, 0), its ground point, so the turn can scale it there and carry
  // that point to `feet`. Painting comes after the turn, once the parts are in place.
  drawGeneral(f, statue.materials, p, {0, 0});
  f.turn({}, rig::affine(feet, 0, scale));
  f.paint();
}

}  // namespace bake::opponents
