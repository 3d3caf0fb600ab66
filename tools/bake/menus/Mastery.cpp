// The mastery screen and board: the screen's backdrop, the slot cards, the board's art, and one hexagonal badge per
// mastery whose picture tells what it does (a boot for the kicks, a fist for the uppercuts, a heart for healing ...),
// rimmed in its tier's metal.
#include "Kit.hpp"

#include <cstdio>
#include <functional>

namespace bake::menus {

using namespace ink;

namespace {

const Rgb kWhite = rig::hex("ffffff");

void hexPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = kPi / 3 * i;
    const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.94;
    i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void hexFill(cairo_t* cr, double cx, double cy, double r, Rgb c, double a = 1) {
  hexPath(cr, cx, cy, r);
  rgb(cr, c, a);
  cairo_fill(cr);
}

// ---- The symbols ----------------------------------------------------------------------------------------------
// Each drawn round (cx, cy) at about 24 texels, in full colour; the badge rings them in ink afterwards.

struct Sym {
  const Kit& k;
  cairo_t* cr;

  void heart(double cx, double cy, double s, double fill = 1) {
    auto path = [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy + 7 * s);
      cairo_curve_to(cr, cx - 9 * s, cy, cx - 7 * s, cy - 8 * s, cx, cy - 3.5 * s);
      cairo_curve_to(cr, cx + 7 * s, cy - 8 * s, cx + 9 * s, cy, cx, cy + 7 * s);
      cairo_close_path(cr);
    };
    path();
    rgb(cr, k.red.shade);
    cairo_fill(cr);
    cairo_save(cr);
    path();
    cairo_clip(cr);
    rect(cr, cx - 10 * s, cy + 8 * s - 15 * s * fill, 20 * s, 15 * s * fill, k.red.base);
    disc(cr, cx - 3.5 * s, cy - 3 * s, 1.6 * s, k.red.light);
    cairo_restore(cr);
  }
  void hand(double cx, double cy, double s, double turn = -0.3) {
    // An open slapping hand: palm and four fingers, thumb out.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, s, s);
    const Pal sk = k.mat("skin");
    fillCut(cr, -6, -2, 12, 11, 3, sk.base);
    for (int i = 0; i < 4; ++i) fillCut(cr, -6 + i * 3.2, -10 + (i == 0 || i == 3 ? 2 : 0), 2.8, 10, 1, sk.base);
    fillPoly(cr, {6, 2, 11, -3, 12, 0, 7, 6}, sk.base);
    rect(cr, -6, 6, 12, 3, sk.shade);
    cairo_restore(cr);
  }
  void fist(double cx, double cy, double s) {
    const Pal sk = k.mat("skin");
    fillCut(cr, cx - 7 * s, cy - 6 * s, 14 * s, 12 * s, 3 * s, sk.base);
    for (int i = 0; i < 3; ++i) rect(cr, cx - 2 * s + i * 3 * s, cy - 6 * s, std::max(1.0, s), 6 * s, sk.line);
    rect(cr, cx - 7 * s, cy + 2 * s, 14 * s, 4 * s, sk.shade);
    fillCut(cr, cx - 6 * s, cy + 6 * s, 10 * s, 6 * s, 1, k.mat("shirt").base);
  }
  void uppercut(double cx, double cy, double s) {
    // A fist rising on a curved arrow.
    cairo_new_path(cr);
    cairo_arc(cr, cx + 6 * s, cy + 8 * s, 12 * s, kPi, kPi * 1.5);
    rgb(cr, k.ember.base);
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
    fist(cx - 2 * s, cy - 4 * s, 0.8 * s);
  }
  void boot(double cx, double cy, double s, int lines) {
    const Pal sh = k.mat("shoe");
    fillPoly(cr,
             {cx - 5 * s, cy - 9 * s, cx + 2 * s, cy - 9 * s, cx + 2 * s, cy + 1 * s, cx + 10 * s, cy + 3 * s,
              cx + 10 * s, cy + 8 * s, cx - 6 * s, cy + 8 * s},
             sh.base);
    rect(cr, cx - 6 * s, cy + 6 * s, 16 * s, 2 * s, sh.shade);
    rect(cr, cx - 5 * s, cy - 9 * s, 7 * s, 3 * s, k.mat("pants").base);
    for (int i = 0; i < lines; ++i)
      rect(cr, cx - 14 * s - i * 2 * s, cy - 4 * s + i * 4 * s, 7 * s, std::max(1.0, s), kWhite);
  }
  void boltSym(double cx, double cy, double s, Rgb c) {
    fillPoly(cr,
             {cx + 2 * s, cy - 11 * s, cx - 6 * s, cy + 1 * s, cx - 1 * s, cy + 1 * s, cx - 3 * s, cy + 11 * s,
              cx + 6 * s, cy - 2 * s, cx + 1 * s, cy - 2 * s},
             c);
  }
  void beard(double cx, double cy, double s) {
    const Pal h = k.mat("hair");
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 9 * s, cy - 6 * s);
    cairo_curve_to(cr, cx - 10 * s, cy + 6 * s, cx - 3 * s, cy + 11 * s, cx, cy + 11 * s);
    cairo_curve_to(cr, cx + 3 * s, cy + 11 * s, cx + 10 * s, cy + 6 * s, cx + 9 * s, cy - 6 * s);
    cairo_close_path(cr);
    rgb(cr, h.base);
    cairo_fill(cr);
    fillCut(cr, cx - 5 * s, cy - 3 * s, 10 * s, 4 * s, 1, k.mat("mouth").base);
    fillCut(cr, cx - 4 * s, cy - 3 * s, 8 * s, 2 * s, 0, kWhite);
    for (int i = -1; i <= 1; ++i) rect(cr, cx + i * 4 * s, cy + 3 * s, std::max(1.0, s), 5 * s, h.shade);
  }
  void shield(double cx, double cy, double s) {
    fillPoly(cr,
             {cx - 7 * s, cy - 8 * s, cx + 7 * s, cy - 8 * s, cx + 7 * s, cy + 1 * s, cx, cy + 9 * s, cx - 7 * s,
              cy + 1 * s},
             k.steel.base);
    fillPoly(cr, {cx - 7 * s, cy - 8 * s, cx, cy - 8 * s, cx, cy + 9 * s, cx - 7 * s, cy + 1 * s}, k.steel.light);
  }
  void meter(double cx, double cy, double s, double fill, bool overflow) {
    fillCut(cr, cx - 10 * s, cy - 3 * s, 20 * s, 7 * s, 1, rig::kInk);
    rect(cr, cx - 9 * s, cy - 2 * s, 18 * s * fill, 5 * s, k.teal.base);
    rect(cr, cx - 9 * s, cy - 2 * s, 18 * s * fill, 2 * s, k.teal.light);
    if (overflow)
      for (int i = 0; i < 3; ++i)
        disc(cr, cx + 6 * s + i * 3 * s, cy - 6 * s - i * 3 * s, (2 - i * 0.4) * s, k.teal.light);
  }
  void arrowUp(double cx, double cy, double s, Rgb c) {
    fillPoly(cr,
             {cx, cy - 7 * s, cx + 6 * s, cy, cx + 2 * s, cy, cx + 2 * s, cy + 7 * s, cx - 2 * s, cy + 7 * s,
              cx - 2 * s, cy, cx - 6 * s, cy},
             c);
  }
  void rings(double cx, double cy, double s, int n) {
    for (int i = 0; i < n; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, cx - (n - 1) * 5 * s + i * 10 * s, cy, 6 * s, 0, 2 * kPi);
      rgb(cr, k.teal.light);
      cairo_set_line_width(cr, 3 * s);
      cairo_stroke(cr);
    }
  }
  void magnet(double cx, double cy, double s) {
    // A horseshoe magnet with its poles to the right, pulling.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 7 * s, kPi / 2, 3 * kPi / 2);
    rgb(cr, k.red.base);
    cairo_set_line_width(cr, 5 * s);
    cairo_stroke(cr);
    rect(cr, cx, cy - 9.5 * s, 4 * s, 5 * s, k.steel.light);
    rect(cr, cx, cy + 4.5 * s, 4 * s, 5 * s, k.steel.light);
  }
  void flame(double cx, double cy, double s) {
    fillPoly(cr,
             {cx, cy - 12 * s, cx + 8 * s, cy + 1 * s, cx + 5 * s, cy + 9 * s, cx - 5 * s, cy + 9 * s, cx - 8 * s,
              cy + 1 * s, cx - 3 * s, cy - 4 * s},
             k.flame.base);
    fillPoly(cr,
             {cx, cy - 4 * s, cx + 4 * s, cy + 3 * s, cx + 2 * s, cy + 8 * s, cx - 2 * s, cy + 8 * s, cx - 4 * s,
              cy + 3 * s},
             k.ember.light);
  }
  void clock(double cx, double cy, double s) {
    disc(cr, cx, cy, 9 * s, k.cream.light);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 9 * s, 0, 2 * kPi);
    rgb(cr, k.steel.shade);
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    rect(cr, cx - 0.5 * s, cy - 7 * s, std::max(1.0, s), 7 * s, rig::kInk);
    rect(cr, cx, cy - 0.5 * s, 5 * s, std::max(1.0, s), rig::kInk);
    rect(cr, cx - 2 * s, cy - 12 * s, 4 * s, 2 * s, k.steel.base);
  }
  void swirl(double cx, double cy, double s) {
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 10 * s, cy - 5 * s + i * 5 * s);
      cairo_line_to(cr, cx + 3 * s - i * 2 * s, cy - 5 * s + i * 5 * s);
      cairo_arc_negative(cr, cx + 3 * s - i * 2 * s, cy - 8 * s + i * 5 * s, 3 * s, kPi / 2, -kPi * 0.9);
      rgb(cr, k.cream.light);
      cairo_set_line_width(cr, 2 * s);
      cairo_stroke(cr);
    }
  }
  void cup(double cx, double cy, double s) {
    fillCut(cr, cx - 8 * s, cy - 5 * s, 13 * s, 13 * s, 2 * s, k.cream.light);
    rect(cr, cx - 8 * s, cy + 4 * s, 13 * s, 4 * s, k.cream.shade);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 6 * s, cy + 1 * s, 3.5 * s, -kPi / 2, kPi / 2);
    rgb(cr, k.cream.light);
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    ellipse(cr, cx - 1.5 * s, cy - 5 * s, 6.5 * s, 2 * s, k.mat("brown").shade);
    for (int i = 0; i < 2; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 4 * s + i * 5 * s, cy - 8 * s);
      cairo_curve_to(cr, cx - 6 * s + i * 5 * s, cy - 11 * s, cx - 2 * s + i * 5 * s, cy - 12 * s,
                     cx - 4 * s + i * 5 * s, cy - 15 * s);
      rgb(cr, kWhite, 0.9);
      cairo_set_line_width(cr, 1.2 * s);
      cairo_stroke(cr);
    }
  }
  void shell(double cx, double cy, double s) {
    const Pal g = k.mat("moss");
    ellipse(cr, cx, cy, 10 * s, 7 * s, g.base);
    rect(cr, cx - 11 * s, cy + 3 * s, 22 * s, 4 * s, g.shade);
    for (int i = -1; i <= 1; ++i) {
      cairo_new_path(cr);
      hexPath(cr, cx + i * 6 * s, cy - 1 * s, 3 * s);
      rgb(cr, g.light);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    disc(cr, cx + 12 * s, cy + 1 * s, 3 * s, k.mat("lime").base);
  }
  void crown(double cx, double cy, double s) {
    fillPoly(cr,
             {cx - 9 * s, cy + 5 * s, cx - 9 * s, cy - 5 * s, cx - 4 * s, cy, cx, cy - 8 * s, cx + 4 * s, cy,
              cx + 9 * s, cy - 5 * s, cx + 9 * s, cy + 5 * s},
             k.gold.light);
    rect(cr, cx - 9 * s, cy + 2 * s, 18 * s, 3 * s, k.gold.shade);
    disc(cr, cx, cy + 0.5 * s, 1.5 * s, k.red.base);
  }
  void infinity(double cx, double cy, double s) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + side * 6 * s, cy, 5 * s, 0, 2 * kPi);
      rgb(cr, k.gold.light);
      cairo_set_line_width(cr, 3.5 * s);
      cairo_stroke(cr);
    }
  }
  void tag(const std::string& t, double cx, double cy, const Pal& p) {
    word(cr, k.pixel, t, cx, cy, 8, p, k.red.shade, 1, 1);
  }
  void sparkle(double cx, double cy, double r = 5) { star(cr, cx, cy, r, r * 0.25, 4, 0, kWhite); }
};

// The tier's metal: bronze, silver, gold, ruby, amethyst; the transcendence in white gold.
Pal tierMetal(const Kit& k, int tier) {
  switch (tier) {
    case 1:
      return palOf("f8c090", "c07840", "8a4a24", "4a2210");
    case 2:
      return k.silver;
    case 3:
      return k.gold;
    case 4:
      return palOf("ff9aa8", "e0384c", "9a1838", "4a0820");
    case 5:
      return palOf("e8b8ff", "a860e8", "6a2ab0", "2e0c5a");
    default:
      return palOf("ffffff", "fff4b0", "f8c238", "7a4a10");
  }
}

// The metal of each id's tier: six masteries a level, 1 to 30, and the transcendence, 31.
const int kTier[32] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6};

void symbol(Sym& g, int id) {
  const double c = 20;
  switch (id) {
    case 0:
      break;
    case 1:  // first hit heals
      g.hand(15, 19, 1.1);
      g.heart(27, 25, 0.8);
      break;
    case 2:  // hits taken fill the super meter
      g.meter(c, 25, 1, 0.6, false);
      g.arrowUp(c, 12, 1, g.k.teal.light);
      break;
    case 3:  // slap right after a block
      g.shield(14, 20, 1);
      g.hand(26, 18, 1, 0.3);
      break;
    case 4:  // faster kick rush
      g.boot(23, 19, 1, 2);
      break;
    case 5:  // the first hit bounces off the beard
      g.beard(c, 19, 1.1);
      g.sparkle(30, 10);
      break;
    case 6:  // at full health, harder hits
      g.shell(18, 22, 1);
      g.heart(c + 6, 10, 0.6);
      break;
    case 7:  // the low kick slides farther
      g.boot(24, 24, 0.9, 3);
      for (int i = 0; i < 3; ++i) ellipse(g.cr, 8 + i * 5, 32, 3, 1.5, g.k.cream.base);
      break;
    case 8:  // super overflow
      g.meter(c, 24, 1, 1, true);
      g.tag("x1.7", c, 12, g.k.cream);
      break;
    case 9:  // the first kick, three and a half times
      g.boot(23, 24, 0.8, 1);
      g.tag("x3.5", c, 10, g.k.gold);
      break;
    case 10:  // uppercut stronger when hurt
      g.uppercut(18, 22, 1);
      g.heart(29, 12, 0.55, 0.5);
      break;
    case 11:  // slaps heal at low health
      g.hand(16, 20, 1);
      g.heart(28, 26, 0.7, 0.35);
      break;
    case 12:  // more health for time left
      g.swirl(18, 22, 1);
      g.heart(29, 12, 0.55);
      break;
    case 13:  // the kick rush, even faster
      g.boot(25, 19, 1, 4);
      g.sparkle(31, 9, 4);
      break;
    case 14:  // the beam pulls in
      g.magnet(15, 20, 1);
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(g.cr);
        cairo_arc(g.cr, 12, 20, 12 + i * 5, -0.55, 0.55);
        rgb(g.cr, g.k.teal.light);
        cairo_set_line_width(g.cr, 1.5);
        cairo_stroke(g.cr);
      }
      break;
    case 15:  // transform when launched
      g.boltSym(c, 20, 1.1, g.k.gold.light);
      break;
    case 16:  // the first uppercut, three times
      g.uppercut(16, 24, 0.9);
      g.tag("x3", 27, 11, g.k.gold);
      break;
    case 17:  // a longer, bigger beam
      g.rings(c, 20, 1, 2);
      g.sparkle(33, 9);
      g.sparkle(8, 30, 4);
      break;
    case 18:  // the first hit counts as blocked
      g.beard(16, 20, 0.95);
      g.shield(29, 22, 0.7);
      break;
    case 19:  // the 25th hit of a combo
      star(g.cr, c, 20, 16, 10, 10, 0, g.k.ember.base);
      g.tag("25", c, 20, g.k.cream);
      break;
    case 20:  // reckless: harder hits, costlier blocks
      g.flame(c, 21, 1);
      g.fist(c, 26, 0.6);
      break;
    case 21:  // first hit heals and fills the meter
      g.hand(14, 16, 0.9);
      g.heart(27, 14, 0.6);
      g.meter(c, 30, 0.8, 1, false);
      break;
    case 22:  // health drains, hits heal
      g.clock(16, 21, 1);
      g.heart(29, 27, 0.6);
      break;
    case 23:  // transformed hits heal
      g.boltSym(15, 20, 0.9, g.k.gold.light);
      g.heart(27, 24, 0.7);
      break;
    case 24:  // a lot of breath
      g.swirl(16, 15, 0.8);
      g.swirl(22, 27, 0.8);
      break;
    case 25:  // uppercut at a combo of ten
      g.uppercut(16, 24, 0.9);
      g.tag("10", 28, 11, g.k.cream);
      break;
    case 26:  // ultra reckless
      g.flame(14, 22, 0.8);
      g.flame(26, 20, 1);
      break;
    case 27:  // transform at almost any hit
      g.boltSym(14, 20, 0.9, g.k.gold.light);
      g.boltSym(26, 20, 0.9, g.k.gold.light);
      break;
    case 28:  // double espresso
      g.cup(19, 24, 1.1);
      break;
    case 29:  // the master's first hit
      g.crown(c, 11, 0.8);
      g.hand(c, 26, 1, 0);
      break;
    case 30:  // the alternate form: back to normal with a Double O
      g.swirl(17, 24, 0.8);
      g.tag("OO", 26, 12, g.k.cream);
      break;
    default:  // transcendence
      g.infinity(c, 20, 1);
      g.sparkle(30, 8);
      g.sparkle(9, 31, 4);
      break;
  }
}

std::vector<Frame> icons(const Kit& k) {
  std::vector<Frame> out;
  for (int id = 0; id <= 31; ++id) {
    char name[40];
    std::snprintf(name, sizeof name, "maestria_%03d", id);
    out.push_back(canvas(
        name, 40, 40,
        [&](Raster& r, cairo_t* cr) {
          const Pal metal = tierMetal(k, kTier[id]);
          hexFill(cr, 20, 20, 20, rig::kInk);
          hexFill(cr, 20, 20, 19, metal.shade);
          hexFill(cr, 19.5, 19.5, 18, metal.base);
          hexFill(cr, 19, 19, 16, metal.light, 0.6);
          hexFill(cr, 20, 20, 15, rig::kInk);
          const Pal face = id == 31 ? k.violet : k.mat("navy");
          hexFill(cr, 20, 20, 14, face.shade);
          hexFill(cr, 19.5, 19, 13, face.base);
          if (id == 0) {
            for (int i = 0; i < 6; ++i) {
              const double a = kPi / 3 * i + kPi / 6;
              disc(cr, 20 + std::cos(a) * 8, 20 + std::sin(a) * 8, 1.5, face.light);
            }
            return;
          }
          // The symbol on a raster of its own, ringed in ink, then laid on the badge.
          Raster sym(40, 40, 0, 0);
          noAntialias(sym.cr());
          Sym g{k, sym.cr()};
          symbol(g, id);
          ring(sym);
          cairo_set_source_surface(cr, sym.surface(), 0, 0);
          cairo_paint(cr);
          (void)r;
        },
        true));
  }
  return out;
}

std::vector<Frame> cards(const Kit& k) {
  std::vector<Frame> out;
  out.push_back(canvas(
      "celda_maestria", 160, 48,
      [&](Raster&, cairo_t* cr) {
        plate(cr, 0, 0, 160, 48, 6, k.gold, k.mat("navy"));
        fillCut(cr, 4, 4, 152, 14, 2, mix(k.mat("navy").base, k.mat("navy").light, 0.3));
        // The icon's socket on the left.
        fillCut(cr, 3, 3, 42, 42, 4, rig::kInk, 0.6);
      },
      true));
  out.push_back(canvas(
      "reborde_maestria", 44, 44,
      [&](Raster&, cairo_t* cr) {
        for (int i = 0; i < 2; ++i) {
          hexPath(cr, 22, 22, 21 - i);
          rgb(cr, i ? k.ember.light : kWhite);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        }
        for (int i = 0; i < 6; ++i) {
          const double a = kPi / 3 * i;
          star(cr, 22 + std::cos(a) * 21, 22 + std::sin(a) * 19.7, 3, 0.8, 4, 0, kWhite);
        }
      },
      true));
  out.push_back(canvas(
      "maestria_brillo", 160, 48,
      [&](Raster&, cairo_t* cr) {
        fillCut(cr, 0, 0, 160, 48, 6, k.ember.base, 0.6);
        fillCut(cr, 4, 4, 152, 40, 4, k.ember.light, 0.5);
      },
      true));
  out.push_back(canvas(
      "transcendencia_hud", 72, 26,
      [&](Raster& r, cairo_t* cr) {
        plate(cr, 0, 0, 72, 26, 5, k.gold, k.violet);
        Sym g{k, cr};
        g.infinity(14, 13, 0.6);
        (void)r;
      },
      true));
  return out;
}

// The screen's and the board's backdrops: a few frames each, their stars twinkling in turn.
std::vector<Frame> backdrops(const Kit& k) {
  std::vector<Frame> out;
  for (int f = 0; f < 4; ++f) {
    char name[40];
    std::snprintf(name, sizeof name, "maestria_menu_%02d", f);
    out.push_back(canvas(
        name, 384, 224,
        [&](Raster&, cairo_t* cr) {
          // The dojo of the masters: a violet night, a great halo behind the slots, the title's board on the left.
          static const char* cols[6] = {"1a1030", "20143a", "261844", "2c1c4c", "322054", "38245c"};
          for (int i = 0; i < 6; ++i) rect(cr, 0, 224 * i / 6.0, 384, 38, rig::hex(cols[i]));
          Dice d{41};
          for (int i = 0; i < 40; ++i) {
            const double x = d.in(0, 384), y = d.in(0, 224), tw = d.next();
            const bool on = int(tw * 4) == f;
            rect(cr, std::round(x), std::round(y), 1, 1, on ? kWhite : k.violet.base);
            if (on) star(cr, x, y, 3, 0.6, 4, 0, kWhite);
          }
          // Halo behind the three slots.
          for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, 302, 112, 86 - i * 6, 0, 2 * kPi);
            rgb(cr, k.gold.base, 0.18 - i * 0.05);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
          }
          // Title board on the left.
          plate(cr, 4, 4, 208, 166, 7, k.gold, k.violet);
          fillCut(cr, 9, 9, 198, 156, 4, rig::kInk, 0.45);
          // The masters' crest, faint under the title and its description: a fist in a hexagon.
          hexFill(cr, 108, 100, 52, k.violet.base, 0.18);
          hexFill(cr, 108, 100, 44, k.violet.shade, 0.25);
          Sym crest{k, cr};
          cairo_push_group(cr);
          crest.fist(108, 96, 3);
          cairo_pop_group_to_source(cr);
          cairo_paint_with_alpha(cr, 0.14);
          // Rails for the three slots.
          for (int i = 0; i < 3; ++i) fillCut(cr, 216, 26 + 55 * i, 166, 56, 6, rig::kInk, 0.35);
        },
        true));
  }
  for (int f = 0; f < 4; ++f) {
    char name[40];
    std::snprintf(name, sizeof name, "maestria_popup_%02d", f);
    out.push_back(canvas(
        name, 384, 224,
        [&](Raster&, cairo_t* cr) {
          // The board: the hive of masteries on the left, the chosen one's card and description on the right.
          plate(cr, 2, 2, 208, 220, 7, k.gold, k.mat("navy"));
          fillCut(cr, 7, 7, 198, 210, 4, rig::kInk, 0.55);
          plate(cr, 212, 20, 168, 202, 7, k.gold, k.violet);
          fillCut(cr, 218, 74, 156, 98, 3, rig::kInk, 0.45);
          Dice d{77};
          for (int i = 0; i < 24; ++i) {
            const double x = d.in(10, 200), y = d.in(10, 212), tw = d.next();
            if (int(tw * 4) == f) star(cr, x, y, 3, 0.6, 4, 0, kWhite, 0.7);
          }
        },
        true));
  }
  for (int f = 0; f < 4; ++f) {
    char name[40];
    std::snprintf(name, sizeof name, "transcender_%02d", f);
    out.push_back(canvas(
        name, 176, 76,
        [&](Raster& r, cairo_t* cr) {
          // The gate beyond the fifth tier: rays of white gold turning round the transcendence's own hexagon,
          // which the board lays over (cx, cy), and a wide gold ring behind it; the top rows stay clear for the
          // row's caption.
          const double cx = 81, cy = 43;
          for (int i = 0; i < 12; ++i) {
            const double a = kPi / 6 * i + f * kPi / 24;
            fillPoly(cr,
                     {cx, cy, cx + std::cos(a) * 90, cy + std::sin(a) * 30, cx + std::cos(a + 0.12) * 90,
                      cy + std::sin(a + 0.12) * 30},
                     k.gold.light, 0.35);
          }
          hexFill(cr, cx, cy, 27, rig::kInk);
          hexFill(cr, cx, cy, 26, k.gold.base);
          hexFill(cr, cx, cy, 22, k.gold.light, 0.6);
          hexFill(cr, cx, cy, 21, rig::kInk);
          (void)r;
        },
        true));
  }
  return out;
}

}  // namespace

std::vector<Frame> mastery(const Kit& k) {
  std::vector<Frame> out;
  for (auto part : {icons, cards, backdrops})
    for (auto& f : part(k)) out.push_back(std::move(f));
  return out;
}

}  // namespace bake::menus
