/*
 * Draws the fighter's pictures from JSON data: poses become figures, effects are laid behind and
 * over them, and the result is painted into frames. The constructor loads the data, and the
 * drawing methods then work from it. For a move, the path runs from key poses through blending to
 * the figure, then effects(), then render(), which places the picture on the common canvas.
 * Portraits, super faces and thumbnails skip render() and paint on small rasters of their own. In
 * figure coordinates the feet stand at (0, 0) and y grows downward, so heights are negative.
 */
#include "Hero.hpp"

#include "core/Lettering.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace bake::hero {

using namespace rig;

namespace {

// Comments in the JSON are accepted and malformed text throws. The ordered type keeps the keys in
// file order, which skins() and moves() follow.
nlohmann::ordered_json read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return nlohmann::ordered_json::parse(in, nullptr, true, true);
}

// Canvas of every fighter picture: the feet at (360, 310), room behind for a tumble and ahead for the beam.
constexpr int kCanvasW = 800, kCanvasH = 400;
// Measured from the feet, the canvas spans x from -360 to 440 and y from -310 to 90. render() cuts
// at these limits, so the beam's far end at 425 has to stay inside them.
constexpr double kOriginX = 360, kOriginY = 310;

Part effect(Poly p, const std::string& colour) {
  Part e;
  e.shapes = {ccw(std::move(p))};
  e.effect = hex(colour);
  e.silhouette = false;
  return e;
}

// Flame tongues round the body, licking upward: the tips above the middle rise and lean with the seed.
Poly flames(double cx, double cy, double r, int tongues, double seed) {
  // Even points are tips and odd points the valleys between them. `up` is zero below the middle
  // and 1 straight above it, where a tip at full wobble would stand 1.55 r over the centre.
  Poly p;
  const int n = tongues * 2;
  for (int k = 0; k < n; ++k) {
    const double t = 2 * std::numbers::pi * k / n;
    const double up = std::max(0.0, -std::sin(t));
    if (k % 2) {
      p.push_back({cx + std::cos(t) * r * 0.62, cy + std::sin(t) * r * 0.7});
    } else {
      // Runs from 0.7 to 1.0, so tips differ in length but none reaches past r before the upward
      // stretch is added.
      const double wobble = 0.85 + 0.15 * std::sin(seed + k * 2.39);
      p.push_back({cx + std::cos(t) * r * 0.8 * wobble + std::sin(seed + k) * 4 * up,
                   cy + std::sin(t) * r * wobble - r * 0.55 * up * up});
    }
  }
  return p;
}

}  // namespace

// Lowers the first letter and keeps the rest: "SkinTransform" gives "skinTransform". The cast
// matters because tolower is undefined for negative char values.
std::string prefixOf(const std::string& skinId) {
  std::string p = skinId;
  if (!p.empty()) p[0] = char(std::tolower(static_cast<unsigned char>(p[0])));
  return p;
}

HeroArt::HeroArt(const std::filesystem::path& root)
    : mats_(Materials::load(root / "art/common/materials.json")),
      lib_(Library::load(root / "art/rig/hero.json")),
      poses_(read(root / "art/hero/poses.json")),
      moves_(read(root / "art/hero/moves.json")),
      costumes_(read(root / "art/hero/costumes.json")) {
  // The costume and face parts join the library before the Fighter is built on it.
  lib_.merge(Library::load(root / "art/hero/wear.json"));
  lib_.merge(Library::load(root / "art/hero/faces.json"));
  fighter_ = std::make_unique<Fighter>(lib_);
  font_ = root / "assets/fonts/ArchivoBlack-Regular.ttf";
}

std::vector<std::string> HeroArt::skins() const {
  std::vector<std::string> out;
  // Keys that begin with "//" are remarks in the data, not costumes.
  for (auto it = costumes_.begin(); it != costumes_.end(); ++it)
    if (it.key().rfind("//", 0) != 0) out.push_back(it.key());
  return out;
}

std::string HeroArt::sheetOf(const std::string& skinId) const { return costumes_.at(skinId).at("sheet"); }

// Works together with the overload below: a spec may name a base, which is looked up here again,
// so a chain of bases has to end in a spec without one.
Pose HeroArt::pose(const std::string& name) const {
  if (!poses_.contains(name)) throw std::runtime_error("no pose '" + name + "'");
  return pose(poses_[name]);
}

Pose HeroArt::pose(const nlohmann::ordered_json& spec) const {
  Pose base = spec.contains("base") ? pose(spec["base"].get<std::string>()) : Pose{};
  // "base" is taken out of the copy once it is resolved, so that override sees just the fields
  // that change the base pose.
  nlohmann::json rest = spec;
  rest.erase("base");
  return override(base, rest);
}

Costume HeroArt::costume(const std::string& skinId) const { return Costume::fromJson(skinId, costumes_.at(skinId)); }

// Each entry is [kind, k, ...], and k changes its meaning with the kind: a scale for beam, charge
// and aura, a radius in texels for blast, an x position for dust, a turn for sparks. Unknown kinds
// draw nothing. Wrists and an explicit charge centre are given with y upward, hence the minus
// signs.
void HeroArt::effects(Figure& f, const Pose& p, const nlohmann::json& list, const Costume& c) const {
  Figure fx, over;  // behind the figure, and over it (what glows in the hands or flies off the head)
  for (const auto& e : list) {
    const std::string kind = e[0];
    const double k = e.size() > 1 ? e[1].get<double>() : 1.0;
    if (kind == "beam") {
      // The Doble O: a beam from the palms to the far side of the screen, two rings riding on it.
      // A first, thinner flash reaches only part of the way.
      const double y = -62, x0 = 46, x1 = k < 0.6 ? 200 : 425;
      // A closed ribbon: 41 points along the top edge from left to right, then 41 back along the
      // bottom. The two edges ripple at different rates and phases, so they don't mirror each
      // other.
      auto band = [&](double half, double wave) {
        Poly b;
        for (int i = 0; i <= 40; ++i) {
          const double x = x0 + (x1 - x0) * i / 40.0;
          b.push_back({x, y - half - wave * std::sin(i * 1.7 + k * 3)});
        }
        for (int i = 40; i >= 0; --i) {
          const double x = x0 + (x1 - x0) * i / 40.0;
          b.push_back({x, y + half + wave * std::sin(i * 1.3 + k * 5)});
        }
        return b;
      };
      // Widest first, as later shapes cover earlier ones and the pale core must end on top. At k =
      // 1 the half-widths are 35, 31, 22 and 11.
      fx.push_back(effect(band(35 * k, 2), "e8402c"));
      fx.push_back(effect(band(31 * k, 2), "f8c238"));
      fx.push_back(effect(band(22 * k, 1.5), "ffd98c"));
      fx.push_back(effect(band(11 * k, 1), "fffdf0"));
      fx.push_back(effect(ellipse(x0, y, 30 * k, 34 * k), "ffd98c"));
      fx.push_back(effect(ellipse(x0, y, 18 * k, 22 * k), "fffdf0"));
      for (double rx : {110.0, 190.0}) {
        const Poly outer = ellipse(rx, y, 11, 40 * k), inner = ellipse(rx, y, 6, 30 * k);
        fx.push_back(effect(outer, "fff4b0"));
        fx.push_back(effect(inner, "ffd98c"));
      }
    } else if (kind == "charge") {
      // Energy gathering between the palms.
      const Pt mid =
          e.size() > 3 ? Pt{e[2].get<double>(), -e[3].get<double>()}
                       : lerp(Pt{p.farArm.wrist.x, -p.farArm.wrist.y}, Pt{p.nearArm.wrist.x, -p.nearArm.wrist.y}, 0.5);
      // The constant terms keep a small glow even at k = 0; at k = 0.5 the star's points reach 14
      // texels.
      over.push_back(effect(star(mid.x, mid.y, 6 + 16 * k, 4 + 7 * k, 9, k), "f8c238"));
      over.push_back(effect(ellipse(mid.x, mid.y, 3 + 9 * k, 3 + 9 * k), "ffd98c"));
      over.push_back(effect(ellipse(mid.x, mid.y, 2 + 5 * k, 2 + 5 * k), "fffdf0"));
    } else if (kind == "blast") {
      // A burst centred on the body, rising from the feet.
      const double r = k;
      Poly s;
      for (int i = 0; i < 22; ++i) {
        // Eleven spikes: even points lie at the full radius, odd ones at 0.45 to 0.65 of it. The
        // centre is r above the ground, so the burst never dips below the feet.
        const double t = i * std::numbers::pi / 11, rr = i % 2 ? r * (0.55 + 0.1 * std::sin(i * 1.9)) : r;
        s.push_back({std::cos(t) * rr, -r + std::sin(t) * rr});
      }
      // The smaller copies shrink toward the burst's own centre (0, -r), not the feet. With r = 40
      // and z = 0.6 the point (40, -40) moves to (24, -40).
      for (auto [col, z] : {std::pair{"e8402c", 1.0}, {"ffb428", 0.86}, {"fff8d8", 0.6}}) {
        Poly q;
        for (Pt v : s) q.push_back({v.x * z, -r + (v.y + r) * z});
        fx.push_back(effect(q, col));
      }
    } else if (kind == "aura") {
      // The picture's number in the seed makes the flames flicker from picture to picture.
      const double seed = e.size() > 2 ? e[2].get<double>() * 1.7 : 0;
      // A different seed per layer keeps the three flame outlines from having the same shape. For
      // picture 2 the seed is 3.4, so the outer layer gets 4.4.
      fx.push_back(effect(flames(0, -52, 70 * k, 9, 1 + seed), "ff9a30"));
      fx.push_back(effect(flames(0, -50, 56 * k, 9, 2 + seed), "ffe070"));
      fx.push_back(effect(flames(0, -48, 40 * k, 9, 3 + seed), "fffff0"));
    } else if (kind == "dust") {
      // The darker puffs go down first; the lighter ones sit half a texel right and one up, 0.6
      // smaller, which leaves a dark rim at the lower left.
      for (auto [col, o] : {std::pair{"b88c9c", 0.0}, {"ecc8b8", -1.0}})
        for (auto [x, y, r] : {std::array<double, 3>{0, -1, 3.6}, {-6, -3, 5.4}, {-13, -2, 4}, {-19, -7, 2.2}})
          fx.push_back(effect(ellipse(k + x - o * 0.5, y + o, r + o * 0.6, r + o * 0.6), col));
    } else if (kind == "sparks") {
      for (int i = 0; i < 4; ++i) {
        // The four stars stand 70 degrees apart on an ellipse round the head's height. k = 1 puts
        // them at 35, 105, 175 and 245 degrees.
        const double a = (i * 70 + k * 35) * std::numbers::pi / 180;
        over.push_back(effect(star(30 * std::cos(a), -96 + 18 * std::sin(a), 5, 1.6, 4, a), "fff0b0"));
      }
    }
  }
  (void)c;
  // Inserted at the front to be painted before the body. Entries keep their list order, so among
  // the effects behind, a later one covers an earlier one.
  f.insert(f.begin(), fx.begin(), fx.end());
  f.insert(f.end(), over.begin(), over.end());
}

Frame HeroArt::render(const std::string& name, const Figure& f, const Costume& c) const {
  // Paint on a raster just round the figure, then place the trimmed picture on the common canvas.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  // Only the shapes' vertices set the bounds. The figure needs at least one, because the bounds
  // start inverted.
  for (const auto& q : f)
    for (const auto& p : q.shapes)
      for (Pt v : p) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  // Whole numbers with a margin of four, cut to the canvas. A figure from x = -20.3 to 30.2 gets
  // bounds -25 and 35, so its raster is 60 wide with the feet at column 25.
  x0 = std::max(std::floor(x0) - 4, -kOriginX), y0 = std::max(std::floor(y0) - 4, -kOriginY);
  x1 = std::min(std::ceil(x1) + 4, kCanvasW - kOriginX), y1 = std::min(std::ceil(y1) + 4, kCanvasH - kOriginY);
  Raster r(int(x1 - x0), int(y1 - y0), -x0, -y0);
  paint(r, f, mats_, c.materials);
  Frame fr = frameOf(name, r);
  // frameOf's offset counts from the raster's corner; adding the raster's place on the canvas
  // makes it count from the canvas corner. With x0 = -25 that adds 335.
  fr.ox += int(kOriginX + x0), fr.oy += int(kOriginY + y0);
  fr.cw = kCanvasW, fr.ch = kCanvasH, fr.originX = kOriginX, fr.originY = kOriginY;
  return fr;
}

std::vector<Frame> HeroArt::moves(const std::string& skinId) const {
  const Costume c = costume(skinId);
  const bool transformed = skinId == "SkinTransform";
  const std::string prefix = prefixOf(skinId) + "_";
  const auto& spec = costumes_.at(skinId);
  std::vector<Frame> out;
  // Finished poses by move, for later moves that reuse them through "pairs". The move they name
  // must come earlier in the file and not be skipped for this costume, or at() throws.
  std::map<std::string, std::vector<Pose>> built;
  auto boxesOf = [](const nlohmann::ordered_json& m, int i) {
    std::vector<Box> b;
    if (!m.contains("boxes")) return b;
    const auto& all = m["boxes"];
    const auto key = std::to_string(i);
    // A picture's own list replaces the "*" list rather than adding to it; with neither, the
    // picture has no boxes.
    const auto& list = all.contains(key) ? all[key] : all.contains("*") ? all["*"] : nlohmann::ordered_json::array();
    for (const auto& x : list) b.push_back({x[0] == "a", x[1], x[2], x[3], x[4]});
    return b;
  };
  auto number = [](int i) {
    std::string n = std::to_string(i);
    if (n.size() < 2) n.insert(n.begin(), '0');
    return n;
  };
  for (auto it = moves_.begin(); it != moves_.end(); ++it) {
    const std::string suffix = it.key();
    if (suffix.rfind("//", 0) == 0) continue;
    const auto& m = it.value();
    if (m.value("transformedOnly", false) && !transformed) continue;
    // The transformed hero skips moves marked "own", just as the others skip those marked
    // "transformedOnly".
    if (m.value("own", false) && transformed) continue;
    const int count = m.at("count");
    std::vector<Pose> poses;
    if (m.contains("pairs")) {
      const auto& from = built.at(m["pairs"].get<std::string>());
      // emit() below indexes one pose per picture up to `count`, so "pictures" must list at least
      // that many. The "with" pose goes straight to override, so a base named in it is not
      // resolved.
      for (const auto& i : m["pictures"]) poses.push_back(from.at(std::size_t(i.get<int>())));
      if (m.contains("with"))
        for (auto& p : poses) p = override(p, poses_.at(m["with"].get<std::string>()));
    } else {
      std::vector<std::pair<double, Pose>> keys;
      for (const auto& k : m.at("keys")) keys.push_back({k[0].get<double>(), pose(k[1].get<std::string>())});
      // Repeating the first key at `count` lets the last pictures lead back into the first. With
      // keys at 0 and 4 and count 8, picture 6 is halfway from the second key back to the first.
      if (m.value("loop", false)) keys.push_back({double(count), keys.front().second});
      for (int i = 0; i < count; ++i) {
        // Finds the last key not later than picture i, which needs the keys in ascending order.
        // Pictures before the first key or after the last hold that key's pose.
        std::size_t j = 0;
        while (j + 1 < keys.size() && keys[j + 1].first <= i) ++j;
        Pose p = keys[j].second;
        // A picture exactly on a key takes its pose unblended. Otherwise the next key is strictly
        // later, so the divisor is above zero.
        if (j + 1 < keys.size() && keys[j].first < i)
          p = blend(keys[j].second, keys[j + 1].second, (i - keys[j].first) / (keys[j + 1].first - keys[j].first));
        // Applied after blending, so a correction to one picture leaves its neighbours alone.
        if (m.contains("over") && m["over"].contains(std::to_string(i))) p = override(p, m["over"][std::to_string(i)]);
        poses.push_back(p);
      }
    }
    built[suffix] = poses;
    const std::string layerName = m.value("layer", std::string("whole"));
    const Layer layer = layerName == "upper" ? Layer::Upper : layerName == "legs" ? Layer::Legs : Layer::Whole;
    // Draws the move's poses once for a given layer and name. A move split in two calls this twice
    // on the same poses, so its upper and leg pictures match number for number.
    auto emit = [&](const std::string& sfx, Layer l, bool withFx) {
      for (int i = 0; i < count; ++i) {
        Pose p = poses[std::size_t(i)];
        // p is a copy, so the stored poses keep their smear for other passes and moves.
        if (l == Layer::Legs) p.smear.clear();
        Figure f = fighter_->figure(p, c, l);
        nlohmann::json fx = nlohmann::json::array();
        const auto key = std::to_string(i);
        if (withFx && m.contains("fx") && m["fx"].contains(key))
          for (const auto& e : m["fx"][key]) fx.push_back(nlohmann::json(e));
        if (withFx && transformed && m.contains("transformed") && m["transformed"].contains(key))
          for (const auto& e : m["transformed"][key]) fx.push_back(nlohmann::json(e));
        // The aura is appended last and so lies nearest the body among the effects behind it. The
        // picture number i drives its flicker.
        if (withFx && spec.contains("aura") && l != Layer::Legs)
          fx.push_back(nlohmann::json::array({"aura", spec["aura"].get<double>(), i}));
        effects(f, p, fx, c);
        std::string name = prefix;
        name += sfx;
        // A suffix that already ends in '_' gets no second one. The suffix must not be empty, as
        // back() needs a character.
        if (sfx.back() != '_') name += '_';
        name += number(i);
        Frame fr = render(name, f, c);
        if (l != Layer::Legs) fr.boxes = boxesOf(m, i);
        out.push_back(std::move(fr));
      }
    };
    emit(suffix, layer, layer != Layer::Legs);
    if (m.contains("legs")) emit(m["legs"].get<std::string>(), Layer::Legs, false);
  }
  return out;
}

// The frame takes the skin id unchanged as its name, unlike the move pictures. No picture number
// is passed to the aura, so its seed stays 0.
Frame HeroArt::standing(const std::string& skinId, const std::string& poseName) const {
  const Costume c = costume(skinId);
  Figure f = fighter_->figure(pose(poseName), c);
  const auto& spec = costumes_.at(skinId);
  if (spec.contains("aura")) effects(f, pose(poseName), nlohmann::json::array({{"aura", spec["aura"]}}), c);
  return render(skinId, f, c);
}

}  // namespace bake::hero

namespace bake::hero {

namespace {

// Portraits are the same head at twice the size: the shading deepens and the strokes widen with it.
void enlarge(Figure& f, std::size_t from) {
  // Parts before `from` keep their values, so callers can leave out what was added at its final
  // size, such as the shoulders.
  for (std::size_t i = from; i < f.size(); ++i) {
    f[i].depth *= 1.9;
    f[i].cast *= 1.8;
    for (auto& d : f[i].details)
      if (d.line) d.width *= 1.7;
  }
}

unsigned hexOf(const std::string& h) { return unsigned(std::stoul(h, nullptr, 16)); }

void rays(cairo_t* cr, double cx, double cy, double r, unsigned a, unsigned b) {
  auto set = [&](unsigned c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
  };
  set(a);
  cairo_paint(cr);
  set(b);
  // Fifteen wedges of 12 degrees with equal gaps fill the circle. They gather in one path and are
  // filled together after the loop.
  for (int k = 0; k < 15; ++k) {
    const double t0 = k * 2 * std::numbers::pi / 15, t1 = t0 + std::numbers::pi / 15;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(t0), cy + r * std::sin(t0));
    cairo_line_to(cr, cx + r * std::cos(t1), cy + r * std::sin(t1));
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

}  // namespace

std::vector<Frame> HeroArt::faces(const std::string& skinId) const {
  const Costume c = costume(skinId);
  const std::string prefix = prefixOf(skinId);
  std::vector<Frame> out;
  // Upright and beaten portraits: a bust with the head at twice its size, a gag for each.
  for (const bool beaten : {false, true}) {
    Raster r(150, 130, 0, 0);
    Figure f;
    // The shoulders wear what the torso wears: the costume's jacket, or its own torso part's material.
    const auto& spec = costumes_.at(skinId);
    const auto torso = c.parts.count("torso") ? c.parts.at("torso") : std::string("torso");
    // The torso part is built just to read its material, and this happens even when the costume
    // names a "bust", since the default is an ordinary argument.
    const std::string shoulders = spec.value("bust", lib_.part(torso, [](Pt p) { return p; }).material);
    lib_.add(
        f, "bust.shirt", [](Pt p) { return p; }, opt(false, shoulders));
    // An absent entry means the standard tie or collar; an entry with an empty name means the
    // costume wears none.
    if (!c.parts.count("tie") || !c.parts.at("tie").empty()) lib_.add(f, "bust.tie", [](Pt p) { return p; });
    if (!c.parts.count("collar") || !c.parts.at("collar").empty()) lib_.add(f, "bust.collar", [](Pt p) { return p; });
    const std::size_t n = f.size();
    const Map head = beaten ? affine({72, 66}, 10, 0.52) : affine({75, 63}, -7, 0.52);
    fighter_->head(f, head, beaten ? "ko" : "saint", c);
    if (beaten) {
      // These share the head's map and so tilt with it. They are added before enlarge() and get
      // the same deeper shading.
      lib_.add(f, "bust.plaster", head);
      lib_.add(f, "bust.tooth", head);
      for (auto [x, y, t] : {std::array<double, 3>{84, -34, 60}, {-60, -60, -40}})
        lib_.add(f, "fx.drop", affine({x, y}, t, 1, 1, head));
    }
    enlarge(f, n);
    if (!beaten) {
      // Anything worn over the head takes the halo's place.
      const bool hat = std::any_of(c.accessories.begin(), c.accessories.end(),
                                   [](const Accessory& a) { return a.layer == "overHead"; });
      if (!hat) lib_.add(f, "bust.halo", [](Pt p) { return Pt{p.x + 20, p.y - 6}; });
      // Added after enlarge(), so the hand keeps its normal depth. The list order is the painting
      // order, and the material follows the costume's "arms", or "skin" without one.
      for (const auto* part : {"bust.thumb", "bust.finger3", "bust.finger2", "bust.finger1", "bust.finger0"})
        lib_.add(
            f, part,
            [](Pt p) {
              return Pt{p.x - 6, p.y};
            },
            opt(false, c.materials.count("arms") ? c.materials.at("arms") : "skin"));
    }
    paint(r, f, mats_, c.materials);
    out.push_back(frameOf(prefix + (beaten ? "_cara_ko" : "_cara_ok"), r));
  }
  // The head-up display's super faces: the Doble O and the transformation, on a bevelled plate with the caption.
  for (int k = 0; k < 2; ++k) {
    Raster r(120, 76, 0, 0);
    cairo_t* cr = r.cr();
    cairo_save(cr);
    cairo_move_to(cr, 10, 2);
    cairo_line_to(cr, 120, 2);
    cairo_line_to(cr, 110, 66);
    cairo_line_to(cr, 0, 66);
    cairo_close_path(cr);
    cairo_clip(cr);
    rays(cr, 62, 34, 120, k ? 0xffb428 : 0xe87c48, k ? 0xfff0b0 : 0xffd890);
    Figure f;
    const Map head = affine({58, 34}, k ? -6 : 6, 0.4);
    // The second face shows the transformed hero whatever the skin, so painting must use the
    // materials of `worn`, not of `c`.
    const Costume worn = k ? Costume::fromJson("SkinTransform", costumes_.at("SkinTransform")) : c;
    fighter_->head(f, head, "shout", worn);
    enlarge(f, 0);
    paint(r, f, mats_, worn.materials);
    // The clip has to end here: the trim straddles the plate's edge, and the caption reaches down
    // to row 75, below the plate's end at 66.
    cairo_restore(cr);
    // Gold trim round the plate.
    cairo_set_line_width(cr, 2);
    // The side corners sit one texel inside the plate's, because half of the two-texel line would
    // otherwise fall off the raster at x = 0 and 120.
    cairo_move_to(cr, 10, 2);
    cairo_line_to(cr, 119, 2);
    cairo_line_to(cr, 109, 66);
    cairo_line_to(cr, 1, 66);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0xf8 / 255.0, 0xc2 / 255.0, 0x38 / 255.0);
    cairo_stroke(cr);
    caption(r, "\u00a1HUMILDAD!");
    std::string name = prefix + "_super_face_0" + std::to_string(k);
    out.push_back(wholeFrame(name, r));
  }
  return out;
}

void HeroArt::caption(Raster& r, const std::string& text) const {
  cairo_t* cr = r.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 56);
  cairo_line_to(cr, 116, 56);
  cairo_line_to(cr, 112, 75);
  cairo_line_to(cr, 2, 75);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0x1d / 255.0, 0x0f / 255.0, 0x24 / 255.0);
  // Keeps the path, which the red border then strokes.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0xe0 / 255.0, 0x2c / 255.0, 0x34 / 255.0);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  LetterStyle s;
  s.size = 13;
  s.tilt = -3;
  s.outline = 1;
  s.fill = hexOf("fff4b0");
  s.drop = hexOf("f8c238");
  // x = 59 is the middle of the caption plate, which spans 2 to 116.
  letter(cr, typeface(font_), text, 59, 64, s);
}

Frame HeroArt::superFaceLettering() const {
  // The same raster size as the super faces, so the caption lands on the same texels as theirs;
  // nothing else is painted.
  Raster r(120, 76, 0, 0);
  caption(r, "HUMILITY!");
  return wholeFrame("skinBrodek_super_face1", r);
}

Frame HeroArt::thumbnail(const std::string& skinId) const {
  // The costume's own upper body in its stance, head and shoulders with whatever it wears there (hats, sashes,
  // capes, packs, bare shoulders), so that costumes that share the head differ in outline even in a small cell.
  const Costume c = costume(skinId);
  const auto& spec = costumes_.at(skinId);
  Figure f = fighter_->figure(pose(spec.value("thumbPose", std::string("thumb"))), c);
  const double k = spec.value("thumbScale", 0.4), cx = spec.value("thumbX", 2.0), bottom = spec.value("thumbY", 50.0);
  // Maps (cx, -bottom) to the middle of the cell's lower edge. With the defaults, (2, -50) goes to
  // (15, 30), and the cell shows x from -35.5 to 39.5 and y from -125 to -50, so the legs fall
  // outside.
  auto place = [&](Pt v) { return Pt{15 + (v.x - cx) * k, 30 + (v.y + bottom) * k}; };
  // The figure is already built at full size, so every coordinate list and every width or depth is
  // scaled by hand. One left out would stay at full size and drift from the rest.
  for (auto& part : f) {
    for (auto& shape : part.shapes)
      for (auto& v : shape) v = place(v);
    for (auto& shape : part.ghost)
      for (auto& v : shape) v = place(v);
    if (part.open)
      for (auto& v : *part.open) v = place(v);
    for (auto& d : part.details) {
      for (auto& v : d.path) v = place(v);
      d.width *= k;
    }
    part.depth *= k;
    part.cast *= k;
  }
  Raster r(30, 30, 0, 0);
  paint(r, f, mats_, c.materials);
  return wholeFrame("skin_cuadro_" + skinId, r);
}

}  // namespace bake::hero
