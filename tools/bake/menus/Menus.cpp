#include "Menus.hpp"

#include "Kit.hpp"

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace bake::menus {

using namespace ink;
using rig::affine;
using rig::Figure;
using rig::Map;
using rig::Pt;

namespace {

const Rgb kWhite = rig::hex("ffffff");

// ---- The title figure ------------------------------------------------------------------------------------------

// The hero at three times his fighting size, cut into the four parts that bounce apart: the bust, the head and two
// flexed arms with their fists beside his ears.
Figure bust(const Kit& k, const Map& at) {
  Figure f;
  k.lib->add(f, "bust.shirt", at, rig::opt(false, std::string("shirt")));
  k.lib->add(f, "bust.tie", at);
  k.lib->add(f, "bust.collar", at);
  return f;
}

void deepen(Figure& f, double by) {
  for (auto& p : f) {
    p.depth *= by;
    p.cast *= by;
    for (auto& d : p.details)
      if (d.line) d.width *= std::sqrt(by);
  }
}

Figure arm(const Kit& k, Pt shoulder, double upperDeg, double foreDeg, double s, bool far) {
  Figure f;
  const double a = upperDeg * kPi / 180, b = foreDeg * kPi / 180;
  const Pt elbow{shoulder.x + std::cos(a) * 19 * s, shoulder.y + std::sin(a) * 19 * s};
  const Pt wrist{elbow.x + std::cos(b) * 16 * s, elbow.y + std::sin(b) * 16 * s};
  const double flip = std::cos(a) < 0 ? -1 : 1;
  k.lib->add(f, "arm.fore", affine(elbow, foreDeg, s, s * flip), rig::opt(far));
  k.lib->add(f, "arm.upper", affine(shoulder, upperDeg, s, s * -flip), rig::opt(far));
  k.lib->add(f, "arm.cuff", affine(shoulder, upperDeg, s, s * -flip), rig::opt(far));
  k.lib->add(f, "hand.fist", affine(wrist, foreDeg, s * 1.15, s * 1.15 * flip), rig::opt(far));
  deepen(f, 2.4);
  return f;
}

std::vector<Frame> titleFigure(const Kit& k) {
  std::vector<Frame> out;
  const double K = 1.55;
  const Map place = [K](Pt p) { return Pt{192 + (p.x - 75) * K, 150 + (p.y - 63) * K}; };
  const Map headAt = affine({196, 104}, -4, 0.52 * K);
  auto draw = [&](const std::string& name, const std::function<Figure()>& make) {
    for (int lit = 0; lit < 2; ++lit) {
      // Taller than the view: the bounce lifts the body up to 18 units, and its foot must never show.
      Raster r(384, 256, 0, 0);
      Figure f = make();
      rig::paint(r, f, k.mats);
      if (lit) flash(r);
      Frame fr = frameOf(name + (lit ? "_01" : "_00"), r);
      out.push_back(std::move(fr));
    }
  };
  draw("cuerpo", [&] {
    Figure f = bust(k, place);
    deepen(f, 1.6);
    return f;
  });
  draw("cabeza", [&] {
    Figure f;
    k.fighter->head(f, headAt, "grin", rig::Costume{});
    deepen(f, 2.2);
    return f;
  });
  draw("brazoL", [&] { return arm(k, {112, 178}, 196, -72, 3.1, true); });
  draw("brazoR", [&] { return arm(k, {272, 178}, -16, -108, 3.1, false); });
  return out;
}

// ---- The explosion behind the title ----------------------------------------------------------------------------

// Both layers scroll upward and wrap: the backdrop every 232 texels, the overlay every 233, so everything drawn near
// one edge is drawn again a period away.
void wrapped(int period, int h, const std::function<void(double)>& at) {
  for (double dy = -period; dy <= h; dy += period) at(dy);
}

std::vector<Frame> explosion(const Kit&) {
  std::vector<Frame> out;
  {
    // Wide enough that its narrowest breath (scale 0.95) still reaches the view's right edge.
    const int W = 408, H = 464, P = 232;
    Raster r(W, H, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    const Pal sky = palOf("f8a048", "c8402c", "7a1c3c", "2a0c2c");
    // A hot core that fades out to a plum sky, in hard bands across the width, repeated every period.
    for (int y = 0; y < H; ++y) {
      const double t = std::abs(std::fmod(y, double(P)) - P / 2.0) / (P / 2.0);  // 0 mid-band, 1 at the seams
      const int band = std::min(4, int(t * 5));
      static const char* cols[5] = {"e88a44", "c8503a", "9a3040", "6a2046", "3e1640"};
      rect(cr, 0, y, W, 1, rig::hex(cols[band]));
    }
    // Billows of smoke and fire that roll upward: each shaded by offset.
    Dice d{7};
    const Pal fire = palOf("f8b860", "d86a3a", "a23c34", "5a1c2c");
    const Pal smoke = palOf("9a5a86", "6a3068", "46204e", "2a0c2c");
    std::vector<std::array<double, 4>> puffs;
    for (int i = 0; i < 44; ++i) puffs.push_back({d.in(-20, W + 20), d.in(0, P), d.in(14, 30), d.next()});
    wrapped(P, H, [&](double dy) {
      for (const auto& p : puffs) {
        const double t = std::abs(std::fmod(p[1], double(P)) - P / 2.0) / (P / 2.0);
        const Pal& c = t > 0.55 ? smoke : fire;
        // A lumpy billow: three lobes, shaded by offset, with a lit crown only on the fire.
        for (int l = 0; l < 3; ++l) {
          const double lx = p[0] + (l - 1) * p[2] * 0.7, ly = p[1] + dy + (l == 1 ? -p[2] * 0.35 : 0);
          disc(cr, lx, ly, p[2] * (l == 1 ? 1 : 0.75), c.shade);
        }
        for (int l = 0; l < 3; ++l) {
          const double lx = p[0] + (l - 1) * p[2] * 0.7 - p[2] * 0.15,
                       ly = p[1] + dy + (l == 1 ? -p[2] * 0.35 : 0) - p[2] * 0.2;
          disc(cr, lx, ly, p[2] * (l == 1 ? 0.85 : 0.6), c.base);
        }
        if (&c == &fire) disc(cr, p[0] - p[2] * 0.3, p[1] + dy - p[2] * 0.75, p[2] * 0.35, c.light, 0.8);
      }
    });
    (void)sky;
    out.push_back(wholeFrame("explo_bg", r));
  }
  {
    // Sparks and shock rings, for screen blending: black leaves the backdrop as it is.
    const int W = 410, H = 466, P = 233;
    Raster r(W, H, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    rect(cr, 0, 0, W, H, rig::hex("000000"));
    Dice d{19};
    std::vector<std::array<double, 4>> sparks;
    for (int i = 0; i < 120; ++i) sparks.push_back({d.in(0, W), d.in(0, P), d.in(1, 3.5), d.next()});
    wrapped(P, H, [&](double dy) {
      for (const auto& s : sparks) {
        const Rgb c = s[3] < 0.5 ? rig::hex("7a4010") : rig::hex("b06a20");
        if (s[2] > 2.8)
          star(cr, s[0], s[1] + dy, s[2] * 2.2, s[2] * 0.5, 4, 0, c);
        else
          rect(cr, std::round(s[0]), std::round(s[1] + dy), std::round(s[2]), std::round(s[2] * 2.5), c);
      }
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 80 + 120 * i, 60 + 70 * i + dy, 40 + 10 * i, 0, 2 * kPi);
        rgb(cr, rig::hex("5a2a18"));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
    });
    out.push_back(wholeFrame("explo_screen", r));
  }
  return out;
}

// ---- Logo and title art ----------------------------------------------------------------------------------------

std::vector<Frame> logo(const Kit& k) {
  std::vector<Frame> out;
  {
    Raster r(384, 224, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    // A burst behind the name, then the name in heavy gold, then the seal's ribbon under it; set 4 in from the left so
    // that the hall of fame, which shifts the logo 40 left, keeps its ribbon's tail.
    cairo_translate(cr, 4, 0);
    star(cr, 148, 58, 92, 62, 14, 0.1, rig::kInk);
    star(cr, 148, 58, 89, 60, 14, 0.1, k.red.base);
    star(cr, 148, 58, 82, 56, 14, 0.1, k.red.light);
    star(cr, 148, 58, 76, 52, 14, 0.1, k.ember.base);
    disc(cr, 148, 58, 50, k.ember.light);
    word(cr, k.heavy, "BRODEK", 148, 52, 44, k.gold, k.red.shade, 4, 2.5, -4);
    // Ribbon.
    const Pal rib = k.red;
    fillPoly(cr, {52, 84, 244, 80, 252, 100, 60, 104}, rig::kInk);
    fillPoly(cr, {44, 92, 60, 86, 62, 106, 36, 110, 44, 100}, rib.shade);
    fillPoly(cr, {252, 82, 268, 88, 260, 96, 272, 106, 248, 102}, rib.shade);
    fillPoly(cr, {54, 86, 242, 82, 249, 98, 61, 102}, rib.base);
    fillPoly(cr, {54, 86, 242, 82, 244, 86, 56, 90}, rib.light);
    word(cr, k.heavy, "VANTOR ZODERIV", 151, 92, 15, k.cream, k.gold.shade, 1, 1.5, -1.3);
    // Two stars on the ribbon's tails and the seal's laurel dots.
    star(cr, 42, 100, 6, 2.5, 5, -kPi / 2, k.gold.base);
    star(cr, 262, 96, 6, 2.5, 5, -kPi / 2, k.gold.base);
    ring(r);
    out.push_back(frameOf("logo", r));
  }
  {
    // The hero as the menus show him: arms folded beside the title, thumb up, a halo of his own making.
    Raster r(384, 224, 0, 0);
    const double K = 1.45;
    const Map place = [K](Pt p) { return Pt{298 + (p.x - 75) * K, 94 + (p.y - 63) * K}; };
    Figure f;
    k.lib->add(f, "bust.shirt", place, rig::opt(false, std::string("shirt")));
    k.lib->add(f, "bust.tie", place);
    k.lib->add(f, "bust.collar", place);
    const std::size_t n = f.size();
    k.fighter->head(f, affine(place({75, 63}), -7, 0.52 * K), "saint", rig::Costume{});
    deepen(f, 1.7);
    (void)n;
    k.lib->add(f, "bust.halo", [place](Pt p) { return place({p.x + 20, p.y - 6}); });
    for (const auto* part : {"bust.thumb", "bust.finger3", "bust.finger2", "bust.finger1", "bust.finger0"})
      k.lib->add(
          f, part,
          [place](Pt p) {
            return place({p.x - 6, p.y});
          },
          rig::opt(false, std::string("skin")));
    rig::paint(r, f, k.mats);
    // A glint on the thumb.
    auto* cr = r.cr();
    star(cr, place({126, 78}).x, place({126, 78}).y, 7, 1.5, 4, 0, kWhite);
    out.push_back(frameOf("brodo_vantor", r));
  }
  return out;
}

// ---- Main bar --------------------------------------------------------------------------------------------------

// A little picture for each cell, drawn in its top right corner: a fist, a trophy, a cog and a diploma.
void cellEmblem(const Kit& k, cairo_t* cr, int i, double x, double y) {
  switch (i) {
    case 0:  // play: a fist punching forward with speed lines
      for (int l = 0; l < 3; ++l) rect(cr, x - 16, y - 5 + l * 5, 9 - l * 2, 2, k.ember.light);
      fillCut(cr, x - 6, y - 8, 16, 16, 4, k.mat("skin").base);
      fillCut(cr, x - 6, y + 2, 16, 6, 3, k.mat("skin").shade);
      for (int j = 0; j < 3; ++j) rect(cr, x + 4, y - 6 + j * 4, 6, 1, k.mat("skin").line);
      rect(cr, x - 10, y - 5, 4, 10, k.mat("shirt").base);
      break;
    case 1:  // achievements: a gold cup
      fillPoly(cr, {x - 9, y - 9, x + 9, y - 9, x + 6, y + 1, x - 6, y + 1}, k.gold.base);
      fillPoly(cr, {x - 9, y - 9, x - 3, y - 9, x - 3, y + 1, x - 6, y + 1}, k.gold.light);
      rect(cr, x - 2, y + 1, 4, 4, k.gold.shade);
      rect(cr, x - 6, y + 5, 12, 3, k.gold.base);
      cairo_new_path(cr);
      cairo_arc(cr, x - 9, y - 5, 3.5, kPi / 2, 3 * kPi / 2);
      cairo_arc(cr, x + 9, y - 5, 3.5, -kPi / 2, kPi / 2);
      rgb(cr, k.gold.shade);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 2:  // options: a cog
      star(cr, x, y, 10, 7, 8, 0, k.steel.base);
      disc(cr, x, y, 6, k.steel.light);
      disc(cr, x, y, 3, k.steel.line);
      break;
    default:  // the degree: a rolled diploma with a red seal
      fillCut(cr, x - 11, y - 5, 22, 10, 2, k.cream.base);
      rect(cr, x - 11, y + 2, 22, 3, k.cream.shade);
      ellipse(cr, x - 11, y, 2.5, 5, k.cream.light);
      ellipse(cr, x + 11, y, 2.5, 5, k.cream.shade);
      disc(cr, x + 3, y + 5, 4, k.red.base);
      fillPoly(cr, {x + 1, y + 8, x + 3, y + 13, x + 5, y + 8}, k.red.shade);
      break;
  }
}

std::vector<Frame> bar(const Kit& k) {
  std::vector<Frame> out;
  {
    Raster r(700, 224, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    // The strip: a violet rail with gold trim that runs under the four cells.
    plate(cr, 6, 142, 660, 70, 8, k.gold, k.violet);
    for (int x = 18; x < 650; x += 14) rect(cr, x, 205, 6, 1, k.violet.shade);
    for (int i = 0; i < 4; ++i) {
      const double x = 23 + 161.0 * i;
      // Each cell a deep inset with a glossy top and its emblem on the right: low in the corner where a long label
      // runs the width of the cell, higher beside the play cell's record line.
      fillCut(cr, x - 1, 147, 152, 58, 5, rig::kInk);
      bevel(cr, x, 148, 150, 56, 4, Pal{k.royal.shade, k.royal.line, k.royal.base, rig::kInk});
      bands(cr, x + 2, 150, 146, 22,
            Pal{k.royal.base, mix(k.royal.base, k.royal.shade, 0.5), k.royal.shade, k.royal.line}, 3);
      rect(cr, x + 3, 151, 144, 1, k.royal.light);
      rect(cr, x + 2, 196, 146, 6, k.royal.line);
      cellEmblem(k, cr, i, x + 135, i == 0 ? 178 : 185);
      // Rivets between the cells.
      if (i < 3) {
        ball(cr, x + 156, 160, 2.5, k.gold);
        ball(cr, x + 156, 190, 2.5, k.gold);
      }
    }
    // The rail's two end caps with a grip of gold bars that say it can be dragged.
    for (double gx : {8.0, 658.0})
      for (int j = 0; j < 3; ++j) rect(cr, gx + j * 3 - 1, 165, 1, 24, k.gold.light);
    out.push_back(frameOf("menu_horizontal", r));
  }
  {
    // The highlight of a touched cell: a warm flash inside a bright rim.
    Raster r(150, 56, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    fillCut(cr, 0, 0, 150, 56, 4, k.ember.light, 0.9);
    fillCut(cr, 2, 2, 146, 52, 3, k.ember.base, 0.35);
    fillCut(cr, 2, 2, 146, 14, 3, kWhite, 0.3);
    for (auto [sx, sy] : {std::pair{8.0, 7.0}, {141.0, 48.0}}) star(cr, sx, sy, 5, 1, 4, 0, kWhite);
    out.push_back(wholeFrame("celdamenu", r));
  }
  return out;
}

// ---- Buttons ---------------------------------------------------------------------------------------------------

std::vector<Frame> buttons(const Kit& k) {
  std::vector<Frame> out;
  struct Size {
    const char* name;
    int w, h;
  };
  for (const Size& s : {Size{"XS", 129, 31}, {"S", 139, 40}, {"M", 145, 40}, {"Select", 207, 40}, {"L", 269, 40}}) {
    Raster r(s.w, s.h, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    const double c = s.h > 35 ? 6 : 5;
    plate(cr, 0, 0, s.w, s.h, c, k.gold, k.royal);
    // A glossy upper half and a darker lip at the bottom.
    fillCut(cr, 5, 5, s.w - 10, std::round((s.h - 10) * 0.42), std::max(0.0, c - 3),
            mix(k.royal.base, k.royal.light, 0.35));
    rect(cr, 7, 5, s.w - 14, 1, k.royal.light);
    rect(cr, 6, s.h - 7, s.w - 12, 2, k.royal.shade);
    if (std::string(s.name) == "Select") {
      // The two arrows that step through the values.
      for (int side = 0; side < 2; ++side) {
        const double x = side ? s.w - 12 : 12, d = side ? 1 : -1, y = s.h / 2.0;
        fillPoly(cr, {x + d * 6, y, x - d * 3, y - 8, x - d * 3, y + 8}, rig::kInk);
        fillPoly(cr, {x + d * 4, y, x - d * 2, y - 5.5, x - d * 2, y + 5.5}, k.gold.light);
      }
    } else {
      for (double sx : {9.0, s.w - 10.0}) ball(cr, sx, s.h / 2.0, 1.5, k.gold);
    }
    out.push_back(wholeFrame(std::string("boton") + s.name, r));
  }
  {
    Raster r(139, 40, 0, 0);
    auto* cr = r.cr();
    fillCut(cr, 0, 0, 139, 40, 6, k.ember.light, 0.85);
    fillCut(cr, 4, 4, 131, 32, 3, kWhite, 0.45);
    out.push_back(wholeFrame("botonOn", r));
  }
  {
    Raster r(139, 40, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    fillCut(cr, 0, 0, 139, 40, 6, rig::hex("2a2230"), 0.72);
    cairo_save(cr);
    cut(cr, 0, 0, 139, 40, 6);
    cairo_clip(cr);
    for (int x = -40; x < 139; x += 8) {
      cairo_move_to(cr, x, 40);
      cairo_line_to(cr, x + 40, 0);
    }
    rgb(cr, rig::hex("000000"), 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    out.push_back(wholeFrame("botonOff", r));
  }
  return out;
}

// ---- Icons -----------------------------------------------------------------------------------------------------

}  // namespace

// The Zovozevado coin: a gold disc with a bearded profile stamped on it.
void coin(const Kit& k, cairo_t* cr, double cx, double cy, double r) {
  disc(cr, cx, cy, r + 1, rig::kInk);
  disc(cr, cx, cy, r, k.gold.shade);
  disc(cr, cx - r * 0.12, cy - r * 0.12, r * 0.88, k.gold.base);
  disc(cr, cx, cy, r * 0.66, k.gold.shade);
  disc(cr, cx - r * 0.06, cy - r * 0.06, r * 0.6, k.gold.base);
  // Beard and hair as two darker blobs, a glint top left.
  ellipse(cr, cx + r * 0.08, cy + r * 0.18, r * 0.3, r * 0.26, k.gold.shade);
  ellipse(cr, cx - r * 0.04, cy - r * 0.26, r * 0.3, r * 0.16, k.gold.shade);
  rect(cr, std::round(cx - r * 0.62), std::round(cy - r * 0.5), std::max(1.0, std::round(r * 0.2)),
       std::max(1.0, std::round(r * 0.2)), k.gold.light);
}

// A padlock, for what is not yet bought or unlocked.
void padlock(const Kit& k, cairo_t* cr, double x, double y, double s, const Pal& metal) {
  cairo_new_path(cr);
  cairo_arc(cr, x + 6 * s, y + 7 * s, 4.5 * s, kPi, 2 * kPi);
  rgb(cr, rig::kInk);
  cairo_set_line_width(cr, 4 * s);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x + 6 * s, y + 7 * s, 4.5 * s, kPi, 2 * kPi);
  rgb(cr, k.steel.light);
  cairo_set_line_width(cr, 2 * s);
  cairo_stroke(cr);
  fillCut(cr, x - 1, y + 7 * s - 1, 12 * s + 2, 10 * s + 2, 2 * s, rig::kInk);
  bevel(cr, x, y + 7 * s, 12 * s, 10 * s, 2 * s, metal, std::max(1.0, std::round(s)));
  disc(cr, x + 6 * s, y + 11 * s, 1.6 * s, rig::kInk);
  rect(cr, x + 5.5 * s, y + 11 * s, std::max(1.0, s), 3 * s, rig::kInk);
}

void check(const Kit& k, cairo_t* cr, double x, double y, double s) {
  fillPoly(cr,
           {x, y + 8 * s, x + 4 * s, y + 4 * s, x + 7 * s, y + 7 * s, x + 13 * s, y, x + 17 * s, y + 4 * s, x + 7 * s,
            y + 15 * s},
           rig::kInk);
  fillPoly(cr,
           {x + 2 * s, y + 8 * s, x + 4 * s, y + 6 * s, x + 7 * s, y + 9 * s, x + 13 * s, y + 2 * s, x + 15 * s,
            y + 4 * s, x + 7 * s, y + 13 * s},
           k.lime.base);
}

namespace {

std::vector<Frame> icons(const Kit& k) {
  std::vector<Frame> out;
  auto one = [&](const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw, bool whole = true) {
    Raster r(w, h, 0, 0);
    noAntialias(r.cr());
    draw(r.cr());
    out.push_back(whole ? wholeFrame(name, r) : frameOf(name, r));
  };
  one("ico_small_dedezuded", 24, 31, [&](cairo_t* cr) { coin(k, cr, 11, 15, 9); });
  one("ico_big_dedezuded", 40, 40, [&](cairo_t* cr) {
    coin(k, cr, 20, 20, 16);
    star(cr, 33, 8, 5, 1, 4, 0, kWhite);
  });
  one("ico_play", 32, 32, [&](cairo_t* cr) {
    disc(cr, 16, 16, 15, rig::kInk);
    disc(cr, 16, 16, 14, k.red.shade);
    disc(cr, 15, 15, 13, k.red.base);
    fillPoly(cr, {12, 8, 24, 16, 12, 24}, rig::kInk);
    fillPoly(cr, {13, 10, 22, 16, 13, 22}, k.cream.light);
  });
  // The achievement medal, also the info badge: a milled gold rim round a cream face with a star struck lightly
  // into it, so that the button's "i" still reads over it.
  one("ico_logro", 26, 26, [&](cairo_t* cr) {
    star(cr, 13, 13, 12.9, 11.6, 16, 0, rig::kInk);
    star(cr, 13, 13, 11.9, 10.8, 16, 0, k.gold.shade);
    disc(cr, 12.5, 12.5, 10.3, k.gold.base);
    disc(cr, 11.5, 11.5, 3.5, k.gold.light, 0.55);
    disc(cr, 13, 13, 8, k.gold.line);
    disc(cr, 13, 13, 7.2, k.cream.light);
    disc(cr, 13.5, 13.5, 6.4, k.cream.base);
    star(cr, 13, 13.4, 5.6, 2.4, 5, -kPi / 2, k.cream.shade);
    star(cr, 12.6, 13, 4.2, 1.8, 5, -kPi / 2, k.cream.light);
  });
  one("ico_check", 20, 18, [&](cairo_t* cr) { check(k, cr, 1, 1, 1); });
  one("ico_bg_logro", 48, 48, [&](cairo_t* cr) {
    star(cr, 24, 24, 23.5, 19, 12, 0, rig::kInk);
    star(cr, 24, 24, 22.5, 18, 12, 0, k.gold.base);
    disc(cr, 24, 24, 17, k.gold.line);
    disc(cr, 24, 24, 16, k.violet.shade);
    disc(cr, 23, 23, 14, k.violet.base);
  });
  // The unlockables' icons: a new mode (a crossed pair of gloves on a board), a new slot, a money prize.
  one("ico_logro_modo", 40, 40, [&](cairo_t* cr) {
    plate(cr, 2, 4, 36, 32, 4, k.gold, k.teal);
    star(cr, 20, 20, 11, 5, 5, -kPi / 2, rig::kInk);
    star(cr, 20, 20, 9, 4, 5, -kPi / 2, k.gold.light);
    word(cr, k.pixel, "+", 32, 10, 8, k.cream, k.red.base, 0, 1);
  });
  one("ico_logro_slot", 40, 40, [&](cairo_t* cr) {
    fillCut(cr, 4, 6, 32, 28, 4, rig::kInk);
    bevel(cr, 5, 7, 30, 26, 3, k.violet);
    fillCut(cr, 10, 12, 20, 16, 3, k.violet.line);
    word(cr, k.heavy, "+1", 20, 20, 12, k.gold, k.red.base, 1, 1);
  });
  one("ico_logro_money", 40, 40, [&](cairo_t* cr) {
    coin(k, cr, 15, 24, 11);
    coin(k, cr, 25, 17, 11);
    star(cr, 33, 7, 5, 1, 4, 0, kWhite);
  });
  return out;
}

// ---- Pop-ups ---------------------------------------------------------------------------------------------------

std::vector<Frame> popUps(const Kit& k) {
  std::vector<Frame> out;
  {
    // The dark patterned layer under every pop-up: plum with a diagonal weave of dots.
    Raster r(384, 224, 0, 0);
    auto* cr = r.cr();
    rect(cr, 0, 0, 384, 224, rig::hex("140a1c"), 0.82);
    for (int y = 0; y < 224; y += 4)
      for (int x = (y / 4) % 2 * 2; x < 384; x += 4) rect(cr, x, y, 1, 1, rig::hex("3a2050"), 0.9);
    out.push_back(wholeFrame("bg_trama", r));
  }
  {
    // The back button in the top right corner: a red plate with a gold arrow that turns back.
    Raster r(27, 27, 0, 0);
    auto* cr = r.cr();
    noAntialias(cr);
    plate(cr, 0, 0, 27, 27, 5, k.gold, k.red);
    cairo_new_path(cr);
    cairo_arc(cr, 14, 15, 5.5, -kPi * 0.9, kPi * 0.5);
    rgb(cr, rig::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    fillPoly(cr, {4, 11, 11, 5, 12, 14}, rig::kInk);
    cairo_new_path(cr);
    cairo_arc(cr, 14, 15, 5.5, -kPi * 0.9, kPi * 0.5);
    rgb(cr, k.cream.light);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    fillPoly(cr, {6, 11, 10, 7, 11, 12}, k.cream.light);
    out.push_back(wholeFrame("back_button", r));
  }
  return out;
}

}  // namespace

Kit kit(const std::filesystem::path& root) {
  Kit k;
  k.mats = rig::Materials::load(root / "art/common/materials.json");
  k.lib = std::make_unique<rig::Library>(rig::Library::load(root / "art/rig/hero.json"));
  k.lib->merge(rig::Library::load(root / "art/hero/wear.json"));
  k.lib->merge(rig::Library::load(root / "art/hero/faces.json"));
  k.fighter = std::make_unique<rig::Fighter>(*k.lib);
  k.heavy = typeface(root / "assets/fonts/ArchivoBlack-Regular.ttf");
  k.pixel = typeface(root / "assets/fonts/PressStart2P-Regular.ttf");
  k.gold = k.mat("gold"), k.royal = k.mat("royal"), k.violet = k.mat("violet"), k.ember = k.mat("ember");
  k.red = k.mat("red"), k.teal = k.mat("teal"), k.cream = k.mat("cream"), k.steel = k.mat("steel");
  k.lime = k.mat("lime"), k.dark = k.mat("dark"), k.flame = k.mat("flame"), k.silver = k.mat("silver");
  return k;
}

std::vector<Frame> frames(const std::filesystem::path& root) {
  const Kit k = kit(root);
  std::vector<Frame> out;
  for (auto part : {titleFigure, explosion, logo, bar, buttons, icons, popUps, screens, mastery})
    for (auto& f : part(k)) out.push_back(std::move(f));
  return out;
}

void drawSheets(const std::filesystem::path& root) {
  std::vector<Frame> small, wide;
  for (auto& f : frames(root)) (f.cw >= 300 ? wide : small).push_back(std::move(f));
  contactSheet(root / "docs/sheets/menus-pieces.png", small,
               [](const Frame& f) { return f.name.substr(0, std::min<std::size_t>(3, f.name.size())); });
  contactSheet(
      root / "docs/sheets/menus-views.png", wide, [](const Frame& f) { return f.name.substr(0, 4); }, 1);
}

}  // namespace bake::menus
