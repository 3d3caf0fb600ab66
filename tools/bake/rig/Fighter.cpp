/*
 * Turns a pose and a costume into a list of drawable parts. figure() derives the body's maps from
 * hip, lean, squash and bend, hangs arms and legs on them through solve(), and calls head() for
 * the face. Parts are appended from back to front, so the order of the calls decides what covers
 * what. Part names go through the costume's renames where it may change them, and accessories are
 * slipped in at named layers between the parts. Spin and lift come last and move the finished list
 * as a whole.
 */
#include "Fighter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::rig {

namespace {

Detail fillOf(Poly p, Tone t) {
  Detail d;
  d.path = std::move(p);
  d.tone = std::move(t);
  return d;
}
Tone plain(Rgb c) {
  Tone t;
  t.plain = c;
  return t;
}
Tone toneOf(int i, std::string mat = "") {
  Tone t;
  t.index = i;
  t.material = std::move(mat);
  return t;
}

// Poses measure y upward and the drawing measures it downward. This flip converts between them,
// and for the same reason pose angles are negated where hands, feet and spin are placed.
Pt up(Pt p) { return {p.x, -p.y}; }
const Map kSame = [](Pt p) { return p; };

// Faces: left eye, right eye, mouth, brow set.
struct Face {
  std::string left, right, mouth;
  // Runs from -1 to 1; head() adds 1 to pick a row of its brow table.
  int brows;
};
// A name not listed here gets the smug face of the last line, without an error.
Face faceOf(const std::string& f) {
  if (f == "mad") return {"mad", "mad", "grit", 1};
  if (f == "shout") return {"mad", "mad", "shout", 1};
  if (f == "hurt") return {"wince", "pop", "ow", -1};
  if (f == "ko") return {"ko", "ko", "ow", -1};
  if (f == "saint") return {"shut", "smug", "grin", 0};
  if (f == "grin") return {"mad", "smug", "grin", 1};
  return {"smug", "smug", "grin", 0};
}

// Draws one eye centred at x, y with radii a and b in head units. The names shut, wince and ko
// give ink strokes alone and return early; the rest get an eyeball. A side of -1 mirrors strokes
// and lids, but not the look offset, so both irises shift the same way.
void eye(Figure& F, const Map& T, double x, double y, double a, double b, const std::string& ex, double side,
         double look = 0.35) {
  auto inked = [&](std::vector<Poly> ps) {
    Part p = flat({}, "ink");
    for (auto& q : ps) p.shapes.push_back(ccw(mapped(T, q)));
    F.push_back(std::move(p));
  };
  // Maps a unit eye onto the radii. Strokes are thickened after this map and before T, so their
  // widths stay in head units and do not stretch with the eye's shape.
  const Map E = affine({x, y}, 0, a * side, b);
  if (ex == "shut")
    return inked(std::vector<Poly>{tube(mapped(E, parsePath("M-1,-0.1 Q0,0.9 1,-0.1")[0]), {1.4, 2.8, 1.4})});
  if (ex == "wince")
    return inked(std::vector<Poly>{tube(mapped(E, parsePath("M-1,-0.7 L0.8,0.1")[0]), {1.6, 3}),
                                   tube(mapped(E, parsePath("M-0.9,0.7 L0.8,0.1")[0]), {1.6, 3})});
  if (ex == "ko")
    return inked(std::vector<Poly>{tube(mapped(E, parsePath("M-0.7,-0.7 L0.7,0.7")[0]), {2.4, 2.4}),
                                   tube(mapped(E, parsePath("M-0.7,0.7 L0.7,-0.7")[0]), {2.4, 2.4})});
  // The pop eye is taller, wider and 2 units higher: radii of 9.5 and 11 become 11.4 and 15.95.
  Part w = flat(std::vector<Poly>{mapped(
                    T, ellipse(x, ex == "pop" ? y - 2 : y, ex == "pop" ? a * 1.2 : a, ex == "pop" ? b * 1.45 : b))},
                "white");
  w.lineWeight = ex == "pop" ? 0.9 : 0.6;
  auto det = [&](Poly p, Tone t) { w.details.push_back(fillOf(ccw(mapped(T, p)), t)); };
  if (ex == "pop") {
    det(ellipse(x + 1, y - 3, 3.4, 3.4), plain(kInk));
  } else {
    // Lid heights at the eye's outer and inner end, where -1 is its top. The smug lid is nearly
    // level at -0.35 to -0.3; otherwise it drops from -0.95 to -0.15 toward the other eye, which
    // gives the scowl.
    const double l0 = ex == "smug" ? -0.35 : -0.95, l1 = ex == "smug" ? -0.3 : -0.15;
    det(ellipse(x + a * look, y + b * 0.15, a * 0.52, b * 0.62), plain(hex("2c5ca8")));
    det(ellipse(x + a * look + 0.5, y + b * 0.15, a * 0.36, b * 0.46), plain(kInk));
    det(ellipse(x + a * look + 2, y + 1, 1.6, 1.6), plain(hex("ffffff")));
    // Skin over the part of the eye above the lid line. It comes after iris and pupil so that it
    // covers them, and the ink line then marks its edge.
    det(mapped(E, {{-1.3, l0}, {1.3, l1}, {1.3, -1.4}, {-1.3, -1.4}}), toneOf(2, "skin"));
    Detail lid = fillOf(mapped(T, mapped(E, {{-1.5, l0}, {1.5, l1}})), plain(kInk));
    lid.line = true;
    lid.width = 0.9;
    w.details.push_back(std::move(lid));
  }
  F.push_back(std::move(w));
}

}  // namespace

// Finds the joint by the law of cosines: x is its distance along the line from a to b, and the
// square root its distance off that line. The sign of s picks the side of the bend and its size
// scales it, so 1 or -1 keeps the bone lengths exact. The two maps put each bone's x axis along
// its limb.
Solved solve(Pt a, Pt b, double l1, double l2, double s) {
  const Pt v = b - a;
  double d = norm(v);
  // A target beyond 98.5% of the reach stretches both bones instead of being missed. Arms of 17
  // and 16 with a target 40 away get st = 40 / 33 / 0.985, about 1.23, and still keep a slight
  // bend.
  const double st = std::max(1.0, d / (l1 + l2) / 0.985);
  l1 *= st, l2 *= st;
  // Bones of unequal length cannot fold to nothing, so the distance is held just above their
  // difference: at least 1.5 for unstretched arms.
  d = std::max(d, std::abs(l1 - l2) + 0.5);
  const double x = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
  // The small term avoids a division by zero when root and target coincide; the direction is then
  // zero and the joint falls on the root.
  const Pt u = v * (1 / (norm(v) + 1e-9));
  const Pt j = a + u * x + Pt{-u.y, u.x} * (s * std::sqrt(std::max(0.0, l1 * l1 - x * x)));
  // Stretched limbs thicken less than they lengthen: at 1.23 in length the width grows by about
  // 1.17.
  const double squeeze = std::pow(st, -0.25);
  return {j, affine(a, angleOf(j - a), st, st * squeeze), affine(j, angleOf(b - j), st, st * squeeze)};
}

// Missing keys leave the defaults, and each is tested first because operator[] on a const json
// needs the key to exist. A null part becomes an empty name, which stands for leaving it out. A
// wear entry without a part throws.
Costume Costume::fromJson(const std::string& id, const nlohmann::json& j) {
  Costume c;
  c.id = id;
  if (j.contains("materials")) c.materials = j["materials"].get<Swaps>();
  if (j.contains("parts"))
    for (auto it = j["parts"].begin(); it != j["parts"].end(); ++it)
      c.parts[it.key()] = it.value().is_null() ? "" : it.value().get<std::string>();
  if (j.contains("wear"))
    for (const auto& a : j["wear"]) {
      Accessory x;
      x.part = a.at("part");
      x.at = a.value("at", std::string("body"));
      x.layer = a.value("layer", std::string("overTorso"));
      if (a.contains("shift")) x.shift = {a["shift"][0].get<double>(), a["shift"][1].get<double>()};
      x.turn = a.value("turn", 0.0);
      x.scale = a.value("scale", 1.0);
      c.accessories.push_back(x);
    }
  c.rightEye = j.value("rightEye", std::string());
  c.armMaterial = j.value("armMaterial", std::string());
  return c;
}

// Falls back to the part's own name when the costume does not rename it. The result may be empty,
// which callers test for hair, sleeve, cuff, buckle, collar and tie.
std::string Fighter::name(const Costume& c, const std::string& part) const {
  const auto it = c.parts.find(part);
  return it == c.parts.end() ? part : it->second;
}

// An accessory whose bone is not in the caller's map is skipped silently. The head passes just the
// "head" bone, so an entry on "overHead" that keeps the default "body" is not drawn.
void Fighter::accessories(Figure& f, const Costume& c, const std::string& layer,
                          const std::map<std::string, Map>& bones) const {
  for (const auto& a : c.accessories) {
    if (a.layer != layer) continue;
    const auto bone = bones.find(a.at);
    if (bone == bones.end()) continue;
    lib_.add(f, a.part, affine(a.shift, a.turn, a.scale, a.scale, bone->second));
  }
}

void Fighter::head(Figure& F, const Map& T, const std::string& faceName, const Costume& c, double) const {
  const Face fc = faceOf(faceName);
  const bool open = fc.mouth == "shout" || fc.mouth == "ow";
  const double jaw = open ? 12 : 0;
  // Opens the jaw by sliding the lower face down: nothing above y 20, the full 12 from y 60 on,
  // and 6 at y 40. The beard follows it, and so does a mouth the library marks as warping with the
  // jaw.
  const Map J = [jaw](Pt p) { return Pt{p.x, p.y + jaw * std::clamp((p.y - 20) / 40, 0.0, 1.0)}; };
  // Bends the moustache down in a parabola about x 28, by 24 units at x -14 and x 70.
  const Map droop = [](Pt p) { return Pt{p.x, p.y + std::pow((p.x - 28) / 42, 2) * 24}; };
  const std::map<std::string, Map> bones{{"head", T}};
  accessories(F, c, "behindHead", bones);
  lib_.add(F, name(c, "head.skull"), T);
  lib_.add(F, name(c, "head.beard"), T, opt(false, std::nullopt, J));
  lib_.add(F, "mouth." + fc.mouth, T, opt(false, std::nullopt, lib_.warps("mouth." + fc.mouth, "jaw") ? J : Map{}));
  lib_.add(F, name(c, "head.moustache"), T, opt(false, std::nullopt, fc.mouth == "ow" ? droop : Map{}));
  if (const auto hair = name(c, "head.hair"); !hair.empty()) lib_.add(F, hair, T);
  lib_.add(F, "head.ear", T);
  eye(F, T, 3, -19, 13, 11.5, fc.left, 1);
  if (c.rightEye.empty()) eye(F, T, 37, -19, 9.5, 11, fc.right, -1);
  // Rows for brows of -1, 0 and 1. With y downward, the first raises the inner ends for pain and
  // the last lowers them for anger.
  static const char* kBrows[3][2] = {{"M-14,-32 Q4,-34 16,-45", "M28,-50 Q42,-50 52,-40"},
                                     {"M-14,-33 Q0,-38 17,-31", "M29,-39 Q42,-52 53,-39"},
                                     {"M-14,-40 Q2,-37 18,-26", "M28,-27 Q40,-36 52,-39"}};
  const auto& br = kBrows[fc.brows + 1];
  Part brows = flat(std::vector<Poly>{mapped(T, tube(parsePath(br[0])[0], {2.5, 5, 4.5})),
                                      mapped(T, tube(parsePath(br[1])[0], {4.2, 4.6, 2.2}))},
                    c.materials.count("brow") ? c.materials.at("brow") : "belt");
  F.push_back(std::move(brows));
  lib_.add(F, "head.nose", T);
  // The knocked-out face shares this mouth, so the face name is tested as well to keep the drops
  // to "hurt".
  if (fc.mouth == "ow" && faceName == "hurt")
    for (auto [x, y, r] : {std::array<double, 3>{84, -34, 60}, {92, 2, 95}}) {
      Part drop = lib_.part("fx.drop", affine({x, y}, r, 1, 1, T));
      F.push_back(std::move(drop));
    }
  accessories(F, c, "overHead", bones);
}

Figure Fighter::figure(const Pose& p, const Costume& c, Layer layer) const {
  Figure F;
  const double sq = p.squash;
  // Squashing widens the body as it shortens it: a squash of 0.85 gives a width of about 1.10.
  const Map B = affine(up(p.hip), p.lean, std::pow(sq, -0.6), sq);
  const double b = p.bend * std::numbers::pi / 180, h = 40;
  // Bends the body progressively above the hip: no turn at or below it, the full angle 40 units up
  // and at most 1.2 times that higher still. A bend of 10 degrees turns the shoulders, 31 up, by
  // 7.75.
  const Map T = [B, b, h](Pt q) {
    const double a = b * std::clamp(-q.y / h, 0.0, 1.2);
    return B({q.x * std::cos(a) - q.y * std::sin(a * 0.6), q.x * std::sin(a) + q.y * std::cos(a * 0.6)});
  };
  const bool upper = layer != Layer::Legs, legs = layer != Layer::Upper;
  const std::map<std::string, Map> bones{{"body", T}, {"hip", B}};

  // The smear goes in first and so lies behind the body. It widens from nothing at its start to
  // the full width at its end, with a paler, narrower core that skips the first points; a path of
  // four points starts its core at the third.
  if (!p.smear.empty() && upper) {
    Poly s = p.smear;
    for (auto& q : s) q = up(q);
    std::vector<double> g(25), g2(25);
    for (int k = 0; k < 25; ++k) g[std::size_t(k)] = std::pow(k / 24.0, 1.6) * p.smearWidth;
    for (int k = 0; k < 25; ++k) g2[std::size_t(k)] = g[std::size_t(k)] * 0.66;
    auto scaled = g;
    for (auto& v : scaled) v *= 0.85;
    Part a = flat(std::vector<Poly>{tube(s, scaled)}, "ink");
    a.effect = hex("ffd98c");
    F.push_back(a);
    Part c2 = flat(std::vector<Poly>{tube(
                       Poly(s.begin() + std::min<std::ptrdiff_t>(4, std::ptrdiff_t(s.size()) - 2), s.end()), g2)},
                   "ink");
    c2.effect = hex("fffdf0");
    F.push_back(c2);
  }

  auto hand = [&](const Map& H, const std::string& kind, const std::string& mat, bool far) {
    lib_.add(F, "hand." + kind, H, opt(far, mat));
    if (kind == "fist" || kind == "point") lib_.add(F, "hand.thumb", H, opt(far, mat));
  };
  const std::string skin = c.materials.count("arms") ? c.materials.at("arms") : "skin";
  auto arm = [&](Pt shoulder, const Arm& a, bool far) {
    const Pt s = T(shoulder), w = up(a.wrist);
    const Solved k = solve(s, w, 17, 16, a.elbow);
    // The far arm is dimmed unless its hand is enlarged to 1.4 or more.
    const bool dim = far && a.scale < 1.4;
    auto lower = [&]() {
      const auto foreName = name(c, "arm.fore");
      Part fore = lib_.part(foreName, k.lower, opt(dim, skin));
      // The last stretch of the upper bone and a disc at the elbow join the forearm's own shapes,
      // so the bent joint shows no gap.
      fore.shapes.push_back(ccw(mapped(k.upper, tube({{12, 0}, {17, 0}}, {6, 5.2}))));
      fore.shapes.push_back(ccw(ellipse(k.joint.x, k.joint.y, 5.6, 5.6)));
      F.push_back(std::move(fore));
    };
    auto upperArm = [&]() {
      if (const auto n = name(c, "arm.upper"); !n.empty()) {
        Part u = lib_.part(n, k.upper, opt(dim));
        if (far) u.open.reset();
        if (!c.armMaterial.empty()) u.material = c.armMaterial;
        F.push_back(std::move(u));
      }
      if (const auto n = name(c, "arm.cuff"); !n.empty()) lib_.add(F, n, k.upper, opt(dim));
    };
    lower();
    upperArm();
    // Normally the upper arm covers the forearm. When the near wrist comes within 19 of the
    // shoulder the arm is folded, and the forearm is added again to lie on top.
    if (norm(w - s) < 19 && !far) lower();
    accessories(F, c, far ? "farArm" : "nearArm", {{far ? "farArm" : "nearArm", k.lower}});
    hand(affine(w, -a.angle, a.scale, a.scale * a.mirror), a.hand, skin, dim);
  };
  auto leg = [&](Pt hipAt, const Leg& l, bool far) {
    const Pt s = T(hipAt);
    Pt a = up(l.ankle);
    // A scale of zero or less turns the shoe round at a fixed width of 0.8, while its size still
    // sets the height.
    const double fs = std::abs(l.scale), fx = l.scale > 0 ? l.scale : -0.8;
    const Map probe = affine(a, -l.foot, fx, fs);
    // Lifts the ankle until neither heel nor toe is below the ground at y 0. A flat foot of scale
    // 1 with its ankle at -3 has its sole at 2, so the ankle moves to -5. A foot in the air is not
    // pulled down. The final map S must be built after this.
    a.y -= std::max(0.0, std::max(probe({-6, 5}).y, probe({16, 5}).y));
    const Map S = affine(a, -l.foot, fx, fs);
    const Solved k = solve(s, S({0, -1.5}), 17.5, 15, l.knee);
    lib_.add(F, name(c, "leg.shoe"), S, opt(far));
    Part thigh = lib_.part(name(c, "leg.thigh"), k.upper, opt(far));
    Part shin = lib_.part(name(c, "leg.shin"), k.lower, opt(far));
    thigh.shapes.push_back(ccw(ellipse(k.joint.x, k.joint.y, 6.6, 6.6)));
    // Thigh, knee and shin become one part, so the leg is drawn as a single shape.
    thigh.shapes.insert(thigh.shapes.end(), shin.shapes.begin(), shin.shapes.end());
    thigh.details.insert(thigh.details.end(), shin.details.begin(), shin.details.end());
    if (!far) {
      thigh.open = mapped(k.upper, ellipse(-2, 0, 12, 12));
      thigh.ghost = std::vector<Poly>{ccw(mapped(T, ellipse(2, 0, 14, 9)))};
    }
    F.push_back(std::move(thigh));
    accessories(F, c, far ? "farShin" : "nearShin", {{far ? "farShin" : "nearShin", k.lower}, {"foot", S}});
  };

  if (upper) accessories(F, c, "back", bones);
  if (upper) arm({15, -31}, p.farArm, true);
  if (legs) {
    leg({8, 2}, p.farLeg, true);
    lib_.add(F, name(c, "pelvis"), T);
    accessories(F, c, "overPelvis", bones);
    leg({-7, 2}, p.nearLeg, false);
  }
  // Outside both layer tests, so the belt and buckle appear in the legs alone and in the upper
  // body alone.
  lib_.add(F, name(c, "belt"), T);
  if (const auto n = name(c, "buckle"); !n.empty()) lib_.add(F, n, T);
  if (legs) accessories(F, c, "overBelt", bones);
  if (upper) {
    lib_.add(F, name(c, "torso"), T);
    accessories(F, c, "overTorso", bones);
    if (const auto n = name(c, "collar"); !n.empty()) lib_.add(F, n, T);
    if (const auto n = name(c, "tie"); !n.empty()) lib_.add(F, n, affine({12, -29}, p.tie, 1, 1, T));
    accessories(F, c, "overTie", bones);
    // Adding the near arm here puts it behind the head; otherwise it is added after the head and
    // covers it.
    if (p.nearArmBack) arm({-15, -31}, p.nearArm, false);
    // The head snaps to whole texels and to steps of 6 degrees, so the face is drawn alike in every frame.
    head(F, snapped(T(Pt{6, -45} + p.headShift), p.head, 6, 0.25), p.face, c);
    if (!p.nearArmBack) arm({-15, -31}, p.nearArm, false);
  }
  // Runs after the limbs are solved, since the ground test for the feet belongs to the upright
  // pose. It turns the smear and accessories too.
  if (p.spin != 0 || p.lift.x != 0 || p.lift.y != 0) transform(F, tumble(up(p.hip), -p.spin, up(p.lift)));
  return F;
}

}  // namespace bake::rig
