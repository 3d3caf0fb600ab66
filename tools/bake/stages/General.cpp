#include "General.hpp"

#include <array>
#include <cmath>

namespace bake::opponents {

namespace {

Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double lerp(double a, double b, double t) { return a + (b - a) * t; }

struct Frame {
  Pt o;
  double c, s, sq;
  Pt operator()(Pt p) const { return {o.x + p.x * c - p.y * sq * s, o.y + p.x * s + p.y * sq * c}; }
};

Path mapped(const Path& p, Pt at, double deg, double scale = 1) { return p.mapped(at.x, at.y, scale, scale, deg); }

double angleOf(Pt a, Pt b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265; }

void hand(Figure& f, const Materials& k, const Arm& a, bool far) {
  const Material& glove = k("white");
  const double deg = -a.angle;
  switch (a.hand) {
    case Hand::Baton: {
      // The field marshal's baton, held by its middle third, pointing where the hand points.
      f.part(mapped(taper({{-7, 0}, {22, 0}}, {1.9, 1.6}), a.wrist, deg), k("hat"), 0.8, far);
      for (double t : {4.0, 12.0}) f.flat(mapped(Path::rect(t, -1.9, 1.2, 3.8), a.wrist, deg), k("gold").base);
      f.part(mapped(Path::ellipse(22, 0, 2.4, 2.4), a.wrist, deg), k("gold"), 0.8, far);
      f.part(mapped(Path::ellipse(-7, 0, 2, 2), a.wrist, deg), k("gold"), 0.8, far);
      break;
    }
    case Hand::Pistol: {
      f.part(mapped(taper({{0, 0}, {17, -1}}, {2, 1.6}), a.wrist, deg), k("steel"), 0.8, far);
      f.part(mapped(Path::poly({{-3, -2}, {4, -2}, {2, 6}, {-3, 7}}), a.wrist, deg), k("wood"), 1, far);
      f.part(mapped(Path::rect(3, -3, 3, 2.4), a.wrist, deg), k("gold"), 0.5, far);
      break;
    }
    case Hand::Bottle: {
      f.part(mapped(Path::ellipse(8, -1, 4.5, 5.5), a.wrist, deg), k("bottle"), 1.5, far);
      f.part(mapped(Path::rect(11, -3, 5, 3), a.wrist, deg), k("gold"), 0.5, far);
      f.part(mapped(Path::ellipse(-2, 3, 3, 3), a.wrist, deg), k("sash"), 1, far);
      break;
    }
    default:
      break;
  }
  if (a.hand == Hand::Open) {
    Path palm;
    palm.move(-2, -3.4).quad(3, -4.4, 7, -3.6).quad(9, 0, 7, 3.8).quad(2, 4.6, -2, 3.4).close();
    for (double y : {-2.6, -0.6, 1.4, 3.2}) palm.add(taper({{5, y}, {10.5, y + y * 0.25}}, {1.4, 1.2}));
    palm.add(taper({{2, -3}, {5, -7}}, {1.4, 1.2}));
    f.part(mapped(palm, a.wrist, deg, 1.2), glove, 1, far);
  } else {
    Path fist;
    fist.move(-2, -3.6).quad(3, -5, 6.5, -3.6).quad(8.4, 0, 6.5, 3.8).quad(2, 5, -2, 3.6).close();
    f.part(mapped(fist, a.wrist, deg, 1.2), glove, 1.2, far);
    f.part(mapped(taper({{1, -3.4}, {5, -4.6}}, {1.4, 1.2}), a.wrist, deg, 1.2), glove, 0, far);
  }
}

}  // namespace

void drawUpright(Figure& f, const Materials& k, const Pose& p, Pt o);

Pose blend(const Pose& a, const Pose& b, double t) {
  Pose p = t < 0.5 ? a : b;
  p.hip = lerp(a.hip, b.hip, t);
  p.lean = lerp(a.lean, b.lean, t);
  p.squash = lerp(a.squash, b.squash, t);
  p.head = lerp(a.head, b.head, t);
  p.headShift = lerp(a.headShift, b.headShift, t);
  p.far.wrist = lerp(a.far.wrist, b.far.wrist, t), p.far.angle = lerp(a.far.angle, b.far.angle, t);
  p.near.wrist = lerp(a.near.wrist, b.near.wrist, t), p.near.angle = lerp(a.near.angle, b.near.angle, t);
  p.farLeg.ankle = lerp(a.farLeg.ankle, b.farLeg.ankle, t), p.farLeg.angle = lerp(a.farLeg.angle, b.farLeg.angle, t);
  p.nearLeg.ankle = lerp(a.nearLeg.ankle, b.nearLeg.ankle, t),
  p.nearLeg.angle = lerp(a.nearLeg.angle, b.nearLeg.angle, t);
  p.tail = lerp(a.tail, b.tail, t);
  p.hatTilt = lerp(a.hatTilt, b.hatTilt, t);
  p.spin = lerp(a.spin, b.spin, t);
  p.lift = lerp(a.lift, b.lift, t);
  return p;
}

void drawGeneralHead(Figure& f, const Materials& k, Face face, Pt at, double angle, double s, double hatTilt) {
  // Snapped to whole texels and to steps of ten degrees, so that the face never boils between frames.
  at = {std::round(at.x), std::round(at.y)};
  angle = std::round(angle / 10) * 10;
  auto H = [&](const Path& p) { return p.mapped(at.x, at.y, s, s, angle); };
  const bool soot = face == Face::Soot;
  const Material& skin = soot ? k("soot") : k("skin");
  f.part(H(Path::poly({{-8, -18}, {-14, -16}, {-12, -12}, {-15, -8}, {-11, -5}, {-12, -1}, {-6, -3}})), k("white"),
         0.8);
  Path face0;
  face0.move(-8, -14)
      .cubic(-8, -26, 12, -27, 12, -14)
      .cubic(13, -8, 12, -4, 10, 1)
      .cubic(8, 5, 0, 5, -3, 1)
      .cubic(-7, -3, -8, -8, -8, -14)
      .close();
  f.part(H(face0), skin, 2.2);
  f.part(H(Path::ellipse(-6, -11, 2.4, 3.4)), skin, 0.8);
  if (face == Face::Shout || face == Face::Hurt) {
    Path mouth;
    mouth.move(3, -3).line(11, -4).quad(12, 3, 7, 4).quad(2, 3, 3, -3).close();
    f.part(H(mouth), k("mouth"), 0);
    f.flat(H(Path::ellipse(7, 3, 3, 1.4)), k["tongue"]);
  }
  // Eyes: the near one behind a gold monocle.
  auto eye = [&](Pt c, double rx, double ry, bool monocle) {
    if (face == Face::Ko) {
      f.flat(H(taper({{c.x - 2, c.y - 2}, {c.x + 2, c.y + 2}}, {0.7, 0.7})), k["eye"]);
      f.flat(H(taper({{c.x - 2, c.y + 2}, {c.x + 2, c.y - 2}}, {0.7, 0.7})), k["eye"]);
      return;
    }
    if (face == Face::Hurt && !monocle) {
      f.flat(H(taper({{c.x - 2, c.y - 1.5}, {c.x + 1.5, c.y}, {c.x - 2, c.y + 1.5}}, {0.7, 0.7})), k["eye"]);
      return;
    }
    const double pop = face == Face::Hurt ? 1.35 : 1;
    f.part(H(Path::ellipse(c.x, c.y, rx * pop, ry * pop)), k("white"), 0);
    f.flat(H(Path::ellipse(c.x + 0.8, c.y + 0.3, rx * 0.5, ry * 0.55)), k["iris"]);
    f.flat(H(Path::ellipse(c.x + 1, c.y + 0.3, rx * 0.3, ry * 0.35)), k["eye"]);
    if (face == Face::Smug) f.flat(H(Path::rect(c.x - rx, c.y - ry, rx * 2, ry * 0.8)), skin.shade);
    if (monocle) {
      Path ring = Path::ellipse(c.x, c.y, rx + 1.6, ry + 1.6);
      f.canvas().save();
      f.canvas().clip(H(Path::ellipse(c.x, c.y, rx + 1.6, ry + 1.6)));
      f.flat(H(ring), k("gold").base);
      f.flat(H(Path::ellipse(c.x, c.y, rx + 0.6, ry + 0.6)), k("white").light, 0.0);
      f.canvas().restore();
      f.canvas().save();
      f.canvas().clip(H(Path::ellipse(c.x, c.y, rx + 0.7, ry + 0.7)));
      f.flat(H(Path::ellipse(c.x, c.y, rx * pop, ry * pop)), k("white").light);
      f.flat(H(Path::ellipse(c.x + 0.8, c.y + 0.3, rx * 0.5, ry * 0.55)), k["iris"]);
      f.flat(H(Path::ellipse(c.x + 1, c.y + 0.3, rx * 0.3, ry * 0.35)), k["eye"]);
      f.flat(H(Path::rect(c.x - rx, c.y - ry - 1, 1.2, 1.2)), k["flashCore"]);
      f.canvas().restore();
      f.flat(H(taper({{c.x - rx - 1, c.y + ry}, {c.x - rx - 3, c.y + ry + 6}}, {0.4, 0.4})), k("gold").shade);
    }
  };
  eye({3, -15}, 2.6, 3, true);
  eye({9.5, -15}, 1.8, 2.6, false);
  // Brows: bushy and white, frowning unless he is pleased with himself.
  const double frown = face == Face::Smug ? -1 : 1.5;
  f.part(H(taper({{-1, -19 - frown * 0.3}, {3, -20 + frown * 0.2}, {7, -18.5 + frown}}, {1, 2, 1.4})), k("white"), 0.5);
  f.part(H(taper({{8, -18.5 + frown}, {11, -19.5}, {13, -18.5}}, {1.2, 1.6, 0.8})), k("white"), 0.5);
  // Nose, then the moustache over it.
  f.part(H(Path::ellipse(12.5, -9.5, 4.6, 3.6)), k("nose"), 1.4);
  f.flat(H(Path::ellipse(13.8, -10.5, 1.2, 0.8)), k("nose").light);
  const double droop = face == Face::Hurt || face == Face::Ko ? 3 : 0;
  f.part(H(taper({{10, -6}, {4, -4.5 + droop * 0.5}, {-2, -4 + droop}, {-6, -7 + droop}, {-5, -10 + droop}},
                 {2.6, 3, 2.2, 1.4, 0.8})),
         soot ? k("soot") : k("white"), 1.2);
  f.part(H(taper({{10, -6}, {15, -5 + droop * 0.5}, {19, -7 + droop}, {20, -10 + droop}}, {2.6, 2.4, 1.5, 0.7})),
         soot ? k("soot") : k("white"), 1.2);
  // The bicorne, plume and cockade.
  auto hatT = [&](const Path& p) { return p.mapped(0, 0, 1, 1, hatTilt).mapped(at.x, at.y, s, s, angle); };
  Path plume = taper({{-1, -34}, {-5, -40}, {-11, -43}, {-16, -41}}, {1.6, 3, 2.6, 0.6});
  f.part(hatT(plume), k("sash"), 1);
  f.part(hatT(taper({{0, -34}, {-4, -38}, {-9, -40}}, {1, 1.6, 0.6})), k("gold"), 0.6);
  Path hat;
  hat.move(-17, -19)
      .quad(-12, -25, -8, -31)
      .quad(0, -40, 8, -31)
      .quad(12, -25, 18, -20)
      .quad(8, -23, 1, -23)
      .quad(-8, -23, -17, -19)
      .close();
  f.part(hatT(hat), k("hat"), 1.8);
  f.flat(hatT(taper({{-16, -19.5}, {-8, -22.4}, {1, -22.6}, {9, -22.4}, {17, -20}}, {0.9, 0.9})), k("gold").base);
  f.part(hatT(Path::ellipse(4, -27, 2.8, 2.8)), k("sash"), 0.6);
  f.flat(hatT(Path::ellipse(4, -27, 1.2, 1.2)), k("gold").light);
}

void drawGeneral(Figure& f, const Materials& k, const Pose& p, Pt o) {
  auto* cr = f.canvas().cr();
  cairo_save(cr);
  cairo_translate(cr, o.x + p.hip.x + p.lift.x, o.y + p.hip.y + p.lift.y);
  cairo_rotate(cr, p.spin * 3.14159265 / 180);
  cairo_translate(cr, -(o.x + p.hip.x), -(o.y + p.hip.y));
  drawUpright(f, k, p, o);
  cairo_restore(cr);
  if (p.flash) {
    // The backfire: a burst at the wrong end of the pistol, right under his nose, and its smoke.
    const Pt c{o.x + p.near.wrist.x - 6, o.y + p.near.wrist.y};
    f.flat(Path::star(c.x, c.y, 16, 6, 9), k["flash"]);
    f.flat(Path::star(c.x, c.y, 9, 4, 7), k["flashCore"]);
    for (auto [dx, dy, r] : std::initializer_list<std::array<double, 3>>{{-14, -10, 5}, {-6, -18, 4}, {4, -14, 3.5}})
      f.part(
          Path::ellipse(c.x + dx, c.y + dy, r, r),
          {k["flashCore"], k["smoke"], stages::mix(k["smoke"], k["ink"], 0.3), stages::mix(k["smoke"], k["ink"], 0.5)},
          1.2);
  }
}

void drawUpright(Figure& f, const Materials& k, const Pose& p, Pt o) {
  const double a = p.lean * 3.14159265 / 180;
  const Frame T{{o.x + p.hip.x, o.y + p.hip.y}, std::cos(a), std::sin(a), p.squash};
  auto at = [&](Pt q) { return Pt{o.x + q.x, o.y + q.y}; };
  if (!p.smear.empty()) {
    std::vector<Pt> s;
    for (auto q : p.smear) s.push_back(at(q));
    std::vector<double> r;
    for (std::size_t i = 0; i < s.size(); ++i)
      r.push_back(p.smearWidth * std::pow(double(i) / double(s.size() - 1), 1.2) * 0.6 + 0.3);
    f.flat(taper(s, r), k["smearEdge"]);
    std::vector<double> r2;
    for (double v : r) r2.push_back(v * 0.6);
    f.flat(taper(s, r2), k["smear"]);
  }
  auto arm = [&](Pt shoulderLocal, const Arm& a, bool far) {
    const Pt sh = T(shoulderLocal);
    const Limb l = reach(sh, at(a.wrist), 15, 14, -1);
    const Material& coat = k("coat");
    f.part(taper({l.root, l.joint}, {5, 4}).add(taper({l.joint, l.end}, {4, 3.4})), coat, 1.8, far);
    const double cuffAngle = angleOf(l.joint, l.end);
    hand(f, k, {l.end, a.angle, a.hand}, far);
    f.part(mapped(Path::rect(-4.5, -3.4, 4, 6.8), l.end, cuffAngle), k("sash"), 0.6, far);
    f.flat(mapped(Path::rect(-4.5, -3.4, 1.2, 6.8), l.end, cuffAngle), k("gold").base);
  };
  auto leg = [&](Pt hipLocal, const Leg& g, bool far) {
    const Pt h = T(hipLocal);
    const Limb l = reach(h, at(g.ankle), 24, 22, -1);
    f.part(taper({l.root, l.joint}, {5.2, 4}).add(Path::ellipse(l.joint.x, l.joint.y, 4, 4)), k("breeches"), 2, far);
    f.flat(taper({lerp(l.root, l.joint, 0.15), l.joint}, {0.7, 0.6}), k("sash").base);
    Path foot;
    foot.move(-4, -3).line(3, -3).quad(6, 0, 12, 0.4).quad(14, 1, 13, 3.6).line(-4.5, 3.6).close();
    f.part(taper({l.joint, l.end}, {4.4, 3.4}), k("boot"), 1.5, far);
    f.part(mapped(foot, l.end, -g.angle), k("boot"), 1, far);
    f.part(taper({lerp(l.joint, l.end, -0.08), lerp(l.joint, l.end, 0.18)}, {5, 4.4}), k("boot"), 1, far);
  };
  if (!p.farArmFront) arm({3, -28}, p.far, true);
  // Coat tails behind the legs.
  for (int i = 0; i < 2; ++i) {
    Path tail;
    tail.move(-6, -2).line(2, -2).cubic(0, 8, -4, 18, -10, 26).cubic(-12, 16, -10, 6, -6, -2).close();
    const Pt root = T({-2, -2});
    f.part(tail.mapped(root.x + 2 - i * 2, root.y, 1, 1, p.lean + p.tail + (i ? 8 : -4)), i ? k("coat") : k("sash"),
           1.5, i == 0);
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
  f.part(Path::poly(outline), k("coat"), 3.5);
  f.part(Path::poly({P(-9, -26), P(-5, -28), P(10, -6), P(9, -2)}), k("sash"), 1);
  for (int i = 0; i < 3; ++i) {
    const double y = -21 + i * 3.6;
    f.flat(taper({P(6 - i * 0.3, y), P(10, y + 1), P(13 - i, y - 0.4)}, {0.7, 0.7}), k("gold").base);
  }
  f.part(Path::poly({P(-8, -1), P(10, -2), P(10, 2), P(-8, 3)}), k("white"), 0.6);
  f.part(Path::rect(-2, -2.4, 4, 4.6).mapped(P(3, 0).x, P(3, 0).y, 1, 1, p.lean), k("gold"), 0.6);
  f.part(Path::poly({P(-4, -30), P(-5, -36), P(6, -35), P(7, -29)}), k("sash"), 0.8);
  // Epaulette on the near shoulder.
  f.part(Path::ellipse(0, 0, 6.5, 2.6).mapped(P(-2, -28).x, P(-2, -28).y, 1, 1, p.lean - 10), k("gold"), 1);
  for (double t : {-4.5, -2.0, 0.5, 3.0})
    f.flat(taper({P(-2 + t, -27), P(-2.6 + t, -23)}, {0.5, 0.5}), k("gold").shade);
  if (p.farArmFront) arm({3, -28}, p.far, true);
  const Pt neck = T({2, -33});
  drawGeneralHead(f, k, p.face, {neck.x + p.headShift.x, neck.y + p.headShift.y}, p.lean * 0.5 + p.head, 1, p.hatTilt);
  arm({-3, -27}, p.near, false);
}

}  // namespace bake::opponents
