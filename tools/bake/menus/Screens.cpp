// The menu screens' frames: the play menu (backdrop, costume cells, locks, start plate, the trophy seal), the training
// setup, the difficulty choice, the money counter, and the achievement notice and cards.
#include "Kit.hpp"

#include <functional>

namespace bake::menus {

using namespace ink;

namespace {

const Rgb kWhite = rig::hex("ffffff");

// The menus' night: a plum gradient in hard bands with a faint diagonal weave.
void night(cairo_t* cr, int w, int h) {
  static const char* cols[6] = {"2a1640", "2f1846", "341b4c", "3a1e52", "402258", "47265e"};
  for (int i = 0; i < 6; ++i) rect(cr, 0, h * i / 6.0, w, h / 6.0 + 1, rig::hex(cols[i]));
  for (int y = 0; y < h; y += 6)
    for (int x = (y / 6) % 2 * 3; x < w; x += 6) rect(cr, x, y, 1, 1, rig::hex("5a3478"), 0.5);
}

// An inset well: ink, a dark bevel (shade above, light below) and a deep face.
void well(cairo_t* cr, double x, double y, double w, double h, double c, const Pal& p) {
  fillCut(cr, x, y, w, h, c, rig::kInk);
  fillCut(cr, x + 1, y + 1, w - 2, h - 2, c, p.line);
  fillCut(cr, x + 2, y + 2, w - 3, h - 3, std::max(0.0, c - 1), p.base);
  fillCut(cr, x + 2, y + 2, w - 4, h - 4, std::max(0.0, c - 1), mix(p.shade, p.line, 0.4));
}

// Gold studs at the corners of a panel.
void studs(const Kit& k, cairo_t* cr, double x, double y, double w, double h) {
  for (auto [sx, sy] : {std::pair{x + 5, y + 5}, {x + w - 6, y + 5}, {x + 5, y + h - 6}, {x + w - 6, y + h - 6}})
    ball(cr, sx, sy, 2, k.gold);
}

// A jagged bolt from (x0, y0) to (x1, y1).
void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, Dice& d) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  const int n = 7;
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n;
    cairo_line_to(cr, x0 + (x1 - x0) * t + (i < n ? d.in(-9, 9) : 0), y0 + (y1 - y0) * t);
  }
  rgb(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

std::vector<Frame> playMenu(const Kit& k) {
  std::vector<Frame> out;
  // The start plate: a green go plate, the caption "OK" stands at its middle; the blocked one is greyed with a bar.
  auto startPlate = [&](cairo_t* cr, double x, double y, bool blocked) {
    const Pal go = blocked ? k.mat("grey") : palOf("7ad06a", "3c9a48", "24683a", "0e3420");
    plate(cr, x, y, 130, 40, 6, blocked ? k.steel : k.gold, go);
    fillCut(cr, x + 5, y + 5, 120, 13, 3, mix(go.base, go.light, 0.4));
    // A play arrow at each end.
    for (double ax : {x + 14.0, x + 116.0}) {
      fillPoly(cr, {ax - 5, y + 12, ax + 6, y + 20, ax - 5, y + 28}, rig::kInk);
      fillPoly(cr, {ax - 3, y + 15, ax + 3, y + 20, ax - 3, y + 25}, blocked ? go.light : k.cream.light);
    }
    if (blocked) {
      cairo_move_to(cr, x + 26, y + 34);
      cairo_line_to(cr, x + 104, y + 6);
      rgb(cr, k.red.base, 0.8);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  };
  out.push_back(canvas(
      "skins_bg", 384, 224,
      [&](Raster&, cairo_t* cr) {
        night(cr, 384, 224);
        // Left: the costume's stage, a spotlit floor under the preview and a name plate above it.
        plate(cr, 4, 2, 168, 172, 7, k.gold, k.violet);
        well(cr, 9, 44, 158, 96, 4, k.violet);
        // The spotlight: a cone of warm light onto the floor.
        fillPoly(cr, {60, 46, 102, 46, 132, 116, 30, 116}, k.ember.light, 0.10);
        fillPoly(cr, {70, 46, 92, 46, 112, 116, 50, 116}, k.ember.light, 0.10);
        ellipse(cr, 81, 114, 44, 9, k.violet.light, 0.35);
        ellipse(cr, 81, 114, 30, 6, k.ember.light, 0.25);
        // Floor boards.
        for (int i = 0; i < 4; ++i) rect(cr, 11, 120 + i * 5, 154, 1, k.violet.line, 0.7);
        studs(k, cr, 4, 2, 168, 172);
        // Right: the costume wardrobe, twenty cells in five columns.
        plate(cr, 175, 19, 185, 153, 7, k.gold, k.royal);
        well(cr, 179, 23, 177, 145, 4, k.royal);
        // The rail between the costumes of the story and those of the achievements.
        rect(cr, 181, 94, 173, 1, k.gold.base, 0.6);
        // Bottom: a shelf under the start plate and the mode selector.
        fillCut(cr, 8, 174, 370, 48, 6, rig::kInk, 0.85);
        rect(cr, 10, 176, 366, 1, k.violet.base);
        // The start plate, ready; its blocked look and its press light are laid over it.
        startPlate(cr, 16, 178, false);
      },
      true));
  out.push_back(canvas("skins_lightning", 384, 224, [&](Raster&, cairo_t* cr) {
    // Ready to fight: a burst of light behind the preview, clipped to the stage's well, and two sparks of power.
    cairo_save(cr);
    cut(cr, 11, 46, 154, 92, 3);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
      const double a = kPi / 8 * i + 0.1;
      fillPoly(cr,
               {81, 72, 81 + std::cos(a) * 120, 72 + std::sin(a) * 120, 81 + std::cos(a + 0.18) * 120,
                72 + std::sin(a + 0.18) * 120},
               k.teal.light, 0.16);
    }
    disc(cr, 81, 72, 34, k.teal.light, 0.12);
    disc(cr, 81, 72, 22, kWhite, 0.1);
    cairo_restore(cr);
    Dice d{3};
    for (auto [x0, x1] : {std::pair{34.0, 46.0}, {128.0, 116.0}}) bolt(cr, x0, 50, x1, 104, 2, k.teal.base, d);
    Dice e{3};
    for (auto [x0, x1] : {std::pair{34.0, 46.0}, {128.0, 116.0}}) bolt(cr, x0, 50, x1, 104, 1, kWhite, e);
  }));
  out.push_back(canvas(
      "vantorIcon", 22, 24,
      [&](Raster&, cairo_t* cr) {
        // The Vantor seal: a gold rosette with two red tails, the story beaten in this costume.
        fillPoly(cr, {6, 12, 10, 12, 8, 23, 5, 20, 2, 22}, rig::kInk);
        fillPoly(cr, {12, 12, 16, 12, 20, 22, 17, 20, 14, 23}, rig::kInk);
        fillPoly(cr, {6, 13, 9, 13, 8, 21, 5, 19, 3, 20}, k.red.base);
        fillPoly(cr, {13, 13, 16, 13, 19, 20, 17, 19, 14, 21}, k.red.shade);
        star(cr, 11, 10, 10.5, 8, 10, 0, rig::kInk);
        star(cr, 11, 10, 9.5, 7, 10, 0, k.gold.base);
        disc(cr, 11, 10, 6, k.gold.shade);
        disc(cr, 10.5, 9.5, 5, k.gold.light);
        word(cr, k.pixel, "V", 11, 10, 8, k.red, k.gold.shade, 0, 0.5);
      },
      true));
  // Locked costume: chains across the preview and a padlock in the stage's lower corner, where the figure in front
  // never hides it; the lit one flashes gold when it is bought.
  for (int lit = 0; lit < 2; ++lit)
    out.push_back(canvas(lit ? "skin_blocked_on" : "skin_blocked_off", 384, 224, [&](Raster& r, cairo_t* cr) {
      const Pal metal = lit ? k.gold : k.steel;
      for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 11; ++i) {
          const double t = i / 10.0, x = 22 + 118 * t, y = side ? 52 + 58 * t : 110 - 58 * t;
          ellipse(cr, x, y, i % 2 ? 5 : 3, i % 2 ? 3 : 5, rig::kInk);
          ellipse(cr, x, y, i % 2 ? 4 : 2, i % 2 ? 2 : 4, metal.base);
        }
      padlock(k, cr, 128, 92, 1.8, metal);
      ring(r);
      if (lit) star(cr, 156, 96, 8, 2, 4, 0, kWhite);
      // A locked costume cannot be worn into a fight: the start plate goes dark under the lock, as for a locked
      // mode. The lit frame is only the purchase's flash, after which the start is ready again.
      if (!lit) startPlate(cr, 16, 178, true);
    }));
  out.push_back(canvas("empezar_off", 384, 224, [&](Raster&, cairo_t* cr) { startPlate(cr, 16, 178, true); }));
  out.push_back(canvas(
      "empezar_on", 130, 40,
      [&](Raster&, cairo_t* cr) {
        fillCut(cr, 0, 0, 130, 40, 6, k.ember.light, 0.8);
        fillCut(cr, 4, 4, 122, 14, 3, kWhite, 0.5);
      },
      true));
  out.push_back(canvas(
      "modo_off", 207, 40, [&](Raster&, cairo_t* cr) { fillCut(cr, 0, 0, 207, 40, 6, rig::hex("161719"), 0.7); },
      true));
  // The lock over a locked mode (also over a locked mastery slot card).
  for (int lit = 0; lit < 2; ++lit)
    out.push_back(canvas(lit ? "mode_blocked_on" : "mode_blocked_off", 160, 48, [&](Raster& r, cairo_t* cr) {
      padlock(k, cr, 66, 6, 2, lit ? k.gold : k.steel);
      ring(r);
      if (lit) {
        star(cr, 90, 8, 7, 1.5, 4, 0, kWhite);
        star(cr, 62, 38, 5, 1, 4, 0, kWhite);
      }
    }));
  // Costume cells: gold for the story's ten, violet for the achievements' ten, and the bright rim of the chosen one.
  for (int b = 0; b < 2; ++b)
    out.push_back(canvas(
        b ? "skin_cuadro_B" : "skin_cuadro_A", 33, 33,
        [&](Raster&, cairo_t* cr) {
          const Pal& trim = b ? k.violet : k.gold;
          fillCut(cr, 0, 0, 33, 33, 3, rig::kInk);
          bevel(cr, 1, 1, 31, 31, 3, trim);
          fillCut(cr, 3, 3, 27, 27, 2, rig::kInk);
          bands(cr, 4, 4, 25, 25, b ? k.royal : k.mat("navy"), 4);
        },
        true));
  out.push_back(canvas(
      "skin_cuadro_on", 33, 33,
      [&](Raster&, cairo_t* cr) {
        cut(cr, 0.5, 0.5, 32, 32, 3);
        rgb(cr, kWhite);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cut(cr, 1.5, 1.5, 30, 30, 3);
        rgb(cr, k.ember.light);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        fillCut(cr, 3, 3, 27, 27, 2, k.ember.light, 0.25);
        star(cr, 28, 4, 4, 1, 4, 0, kWhite);
      },
      true));
  return out;
}

std::vector<Frame> setupMenus(const Kit& k) {
  std::vector<Frame> out;
  out.push_back(canvas(
      "training_menu", 384, 224,
      [&](Raster&, cairo_t* cr) {
        night(cr, 384, 224);
        // Tip board at the top, the chosen opponent's corner on the right, the gym's floor under the buttons.
        plate(cr, 4, 4, 344, 62, 6, k.gold, k.teal);
        well(cr, 9, 9, 334, 52, 3, k.teal);
        plate(cr, 218, 70, 160, 150, 7, k.gold, k.red);
        well(cr, 223, 75, 150, 140, 4, k.red);
        // Ring ropes behind the opponent.
        for (int i = 0; i < 3; ++i) rect(cr, 225, 110 + i * 22, 146, 2, k.cream.base, 0.35);
        // A punching bag hanging on the left, behind the buttons' column.
        rect(cr, 247, 75, 1, 4, rig::kInk);
        studs(k, cr, 218, 70, 160, 150);
        // Labels' rails for the two selectors.
        for (double y : {72.0, 120.0}) {
          fillCut(cr, 6, y, 215, 50, 5, rig::kInk, 0.5);
          rect(cr, 8, y + 48, 211, 1, k.teal.base, 0.6);
        }
      },
      true));
  out.push_back(canvas("dificultad_menu", 384, 224, [&](Raster& r, cairo_t* cr) {
    // Beside each level its emblem: the halo of humility, and the horned crown of the boss.
    const double y1 = 104, y2 = 149;
    cairo_new_path(cr);
    // Humility: the hero's own head, eyes shut in a modest smile, under a floating halo.
    const Pal skin = k.mat("skin"), hair = k.mat("hair");
    ellipse(cr, 40, y1 - 13, 11, 4, rig::kInk);
    ellipse(cr, 40, y1 - 13, 10, 3, k.gold.base);
    ellipse(cr, 40, y1 - 14, 9, 1.5, k.gold.light);
    ellipse(cr, 40, y1 - 12.5, 6.5, 1.5, rig::kInk);
    ellipse(cr, 40, y1 + 1, 9, 10, skin.base);
    ellipse(cr, 41.5, y1 + 2, 7.5, 8.5, skin.base);
    ellipse(cr, 37.5, y1 + 0, 6, 7, skin.light);
    // Swept hair with its quiff, and the full beard round the jaw.
    fillPoly(cr, {31, y1 - 2, 32, y1 - 6, 36, y1 - 9, 42, y1 - 10, 47, y1 - 8,
                  49, y1 - 4, 49, y1 - 1, 46, y1 - 5, 41, y1 - 6,  35, y1 - 6},
             hair.base);
    fillPoly(cr, {35, y1 - 9, 42, y1 - 10, 39, y1 - 8}, hair.light);
    fillPoly(cr, {31, y1 + 3, 34, y1 + 4, 36, y1 + 8,  40, y1 + 9,  44, y1 + 8,  46, y1 + 4,
                  49, y1 + 3, 49, y1 + 8, 45, y1 + 13, 40, y1 + 15, 35, y1 + 13, 31, y1 + 8},
             hair.base);
    fillPoly(cr, {35, y1 + 11, 40, y1 + 12, 45, y1 + 11, 43, y1 + 13, 40, y1 + 14, 37, y1 + 13}, hair.shade);
    // Moustache, closed eyes and the blush of modesty.
    fillPoly(cr, {35, y1 + 6, 38, y1 + 4, 40, y1 + 5, 42, y1 + 4, 45, y1 + 6, 42, y1 + 6, 40, y1 + 6.5, 38, y1 + 6},
             hair.shade);
    rect(cr, 40, y1 + 7, 1, 1, rig::hex("8a2a22"));
    for (double ex : {35.0, 43.0}) {
      rect(cr, ex, y1 - 1, 1, 1, rig::kInk);
      rect(cr, ex + 1, y1, 2, 1, rig::kInk);
      rect(cr, ex + 3, y1 - 1, 1, 1, rig::kInk);
    }
    rect(cr, 33, y1 + 2, 2, 1, rig::hex("f08a7a"));
    rect(cr, 45, y1 + 2, 2, 1, rig::hex("f08a7a"));
    star(cr, 53, y1 - 16, 4, 1, 4, 0, kWhite);
    fillPoly(cr, {28, y2 + 8, 28, y2 - 8, 34, y2 - 1, 40, y2 - 12, 46, y2 - 1, 52, y2 - 8, 52, y2 + 8}, k.gold.base);
    fillPoly(cr, {28, y2 + 4, 52, y2 + 4, 52, y2 + 8, 28, y2 + 8}, k.gold.shade);
    for (double x : {34.0, 40.0, 46.0}) disc(cr, x, y2 + 1, 1.5, k.red.base);
    fillPoly(cr, {26, y2 - 6, 20, y2 - 16, 28, y2 - 10}, k.flame.base);
    fillPoly(cr, {54, y2 - 6, 60, y2 - 16, 52, y2 - 10}, k.flame.base);
    ring(r);
  }));
  return out;
}

std::vector<Frame> money(const Kit& k) {
  std::vector<Frame> out;
  // The counter at the top: a dark pill with the coin on its right end; the amount ends just left of the coin.
  for (int lit = 0; lit < 2; ++lit)
    out.push_back(canvas(
        lit ? "money_on_hud" : "money_hud", 98, 18,
        [&](Raster&, cairo_t* cr) {
          if (lit) {
            fillCut(cr, 0, 0, 98, 18, 5, k.ember.light, 0.85);
            return;
          }
          fillCut(cr, 0, 0, 98, 18, 5, rig::kInk);
          bevel(cr, 1, 1, 96, 16, 4, k.gold);
          fillCut(cr, 3, 3, 92, 12, 3, rig::hex("1a1024"));
          coin(k, cr, 88, 9, 7);
        },
        true));
  return out;
}

std::vector<Frame> achievements(const Kit& k) {
  std::vector<Frame> out;
  // The notice's banner: six frames that unroll a ribbon with a cup, hold it, and shine once.
  const int kW = 174, kH = 44;
  for (int i = 0; i < 8; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "logro_%02d", i);
    out.push_back(canvas(
        name, kW, kH,
        [&](Raster&, cairo_t* cr) {
          const double open = std::min(1.0, (i + 1) / 5.0);
          const double w = std::round(40 + (kW - 40) * open);
          plate(cr, 0, 2, w, 40, 6, k.gold, k.royal);
          fillCut(cr, 5, 7, w - 10, 12, 3, mix(k.royal.base, k.royal.light, 0.35));
          // The cup on its medallion at the left end.
          disc(cr, 18, 22, 15, rig::kInk);
          disc(cr, 18, 22, 14, k.gold.shade);
          disc(cr, 17, 21, 12, k.gold.base);
          fillPoly(cr, {11, 14, 25, 14, 23, 23, 13, 23}, k.cream.light);
          rect(cr, 16, 23, 4, 4, k.cream.base);
          rect(cr, 12, 27, 12, 3, k.cream.light);
          if (i >= 5) {
            const double sx = 30 + (i - 5) * 60;
            fillPoly(cr, {sx, 6, sx + 10, 6, sx - 8, 40, sx - 18, 40}, kWhite, 0.35);
          }
          if (i == 5) star(cr, 30, 8, 6, 1.5, 4, 0, kWhite);
        },
        true));
  }
  out.push_back(canvas(
      "celda_ventana", 300, 52,
      [&](Raster&, cairo_t* cr) {
        fillCut(cr, 0, 0, 300, 52, 5, rig::kInk);
        bevel(cr, 1, 1, 298, 50, 4, k.violet);
        fillCut(cr, 3, 3, 294, 46, 3, k.violet.line);
        bands(cr, 4, 4, 292, 44,
              Pal{mix(k.violet.shade, k.violet.base, 0.3), k.violet.shade, mix(k.violet.shade, k.violet.line, 0.5),
                  k.violet.line},
              4);
        rect(cr, 6, 5, 288, 1, k.violet.base);
        // A cream tab under the reward line's label ("PREMIO: " and "REWARD: " are both eight letters at 7 units
        // from x 52), so that its dark brown reads on the darkest band.
        fillCut(cr, 49, 38, 59, 11, 2, k.gold.shade);
        fillCut(cr, 50, 39, 57, 9, 2, k.cream.base);
        rect(cr, 51, 39, 55, 1, k.cream.light);
      },
      true));
  out.push_back(canvas(
      "box_reward", 300, 60,
      [&](Raster&, cairo_t* cr) {
        plate(cr, 0, 0, 300, 60, 7, k.gold, k.red);
        fillCut(cr, 5, 5, 290, 18, 3, mix(k.red.base, k.red.light, 0.35));
        // Ribbon folds at the ends.
        for (double x : {10.0, 284.0}) star(cr, x + 3, 30, 4, 1.5, 4, 0, k.gold.light);
      },
      true));
  return out;
}

}  // namespace

std::vector<Frame> screens(const Kit& k) {
  std::vector<Frame> out;
  for (auto part : {playMenu, setupMenus, money, achievements})
    for (auto& f : part(k)) out.push_back(std::move(f));
  return out;
}

}  // namespace bake::menus
