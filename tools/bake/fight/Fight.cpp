#include "Fight.hpp"

#include "core/Lettering.hpp"
#include "menus/Ink.hpp"
#include "rig/Paint.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace bake::fight {

namespace {

using rig::Raster;
using rig::Rgb;

using ink::bevel;
using ink::cut;
using ink::Dice;
using ink::disc;
using ink::ellipse;
using ink::fillCut;
using ink::kPi;
using ink::Pal;
using ink::plate;
using ink::rgb;
using ink::ring;

struct Kit {
  rig::Materials mats;
  nlohmann::json words;
  cairo_font_face_t* heavy = nullptr;  // the banner face
  cairo_font_face_t* pixel = nullptr;  // the 8-texel face
  Pal mat(const std::string& name) const {
    const auto& m = mats(name);
    return {m[0], m[1], m[2], m[3]};
  }
};

// A star of `n` points between radii r0 (tips) and r1 (notches), tips jittered by `jag`.
void star(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double turn, Dice* dice = nullptr,
          double jag = 0) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    const double a = turn + kPi * i / n;
    double r = i % 2 ? r1 : r0;
    if (dice && i % 2 == 0) r *= 1 - jag * dice->next();
    const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
    i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
  }
  cairo_close_path(cr);
}

// A round puff shaded by offset: shade, then the base shifted toward the light, then a glint.
void puff(cairo_t* cr, double cx, double cy, double r, const Pal& p) {
  disc(cr, cx, cy, r, p.shade);
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_clip(cr);
  disc(cr, cx - r * 0.25, cy - r * 0.3, r * 0.92, p.base);
  if (r >= 4) disc(cr, cx - r * 0.4, cy - r * 0.45, r * 0.35, p.light);
  cairo_restore(cr);
}

// The fight's lettering: the ink kit's, with smoothed shapes, mitred corners and a narrower light and shade.
void bannerWord(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double size,
                const Pal& fill, Rgb drop, double depth, double outline, double tilt = 0) {
  ink::word(cr, face, text, cx, cy, size, fill, drop, depth, outline, tilt, 1,
            {.hardEdges = false, .roundJoins = false, .light = 0.38, .shade = 0.16});
}

// ---- Count-in and knock-out -----------------------------------------------------------------------------------

std::vector<Frame> banners(const Kit& k) {
  std::vector<Frame> out;
  const Pal gold = k.mat("gold"), red = k.mat("red"), orange = k.mat("orange"), flame = k.mat("flame");
  const auto& count = k.words.at("count");
  for (std::size_t i = 0; i < count.size(); ++i) {
    // Every picture on the same canvas, so the centred clip never shifts; short enough to clear the round caption.
    Raster r(200, 46, 100, 23);
    auto* cr = r.cr();
    const bool go = i + 1 == count.size();
    Dice d{std::uint32_t(17 + i)};
    if (go) {
      // The start word bursts out of a wide explosion.
      const double layers[3][3] = {{3.2, 0.74, 0.05}, {2.9, 0.64, 0.3}, {2.5, 0.52, 0.15}};
      const Rgb tones[3] = {red.shade, red.base, orange.base};
      for (int l = 0; l < 3; ++l) {
        cairo_save(cr);
        cairo_scale(cr, layers[l][0], layers[l][1]);
        star(cr, 0, 0, 30, 20, 16, layers[l][2], &d, 0.25);
        cairo_restore(cr);
        rgb(cr, tones[l]);
        cairo_fill(cr);
      }
      bannerWord(cr, k.heavy, count[i].get<std::string>(), 0, 0, 34, gold, red.shade, 3, 2, -4);
    } else {
      // A burst wider than it is tall behind each number, turned a little further at every count.
      cairo_save(cr);
      cairo_scale(cr, 1.7, 1);
      star(cr, 0, 1, 22, 14, 12, 0.2 * double(i), &d, 0.2);
      cairo_restore(cr);
      rgb(cr, red.shade);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_scale(cr, 1.5, 0.9);
      star(cr, 0, 1, 19, 13, 12, 0.2 * double(i) + 0.26, &d, 0.15);
      cairo_restore(cr);
      rgb(cr, red.base);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_scale(cr, 1.3, 0.8);
      star(cr, 0, 1, 15, 11, 10, 0.2 * double(i) + 0.1, &d, 0.1);
      cairo_restore(cr);
      rgb(cr, orange.base);
      cairo_fill(cr);
      bannerWord(cr, k.heavy, count[i].get<std::string>(), 0, 0, 44, gold, red.shade, 3, 2);
    }
    ring(r, rig::kInk);
    out.push_back(wholeFrame("text-count_0" + std::to_string(i), r));
  }
  {
    Raster r(240, 72, 120, 36);
    auto* cr = r.cr();
    Dice d{99};
    cairo_save(cr);
    cairo_scale(cr, 2.2, 1);
    star(cr, 0, 0, 34, 22, 18, 0.05, &d, 0.3);
    cairo_restore(cr);
    rgb(cr, flame.shade);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_scale(cr, 2.0, 0.86);
    star(cr, 0, 0, 30, 21, 18, 0.22, &d, 0.25);
    cairo_restore(cr);
    rgb(cr, red.shade);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_scale(cr, 1.8, 0.7);
    star(cr, 0, 0, 26, 20, 18, 0.4, &d, 0.2);
    cairo_restore(cr);
    rgb(cr, red.base);
    cairo_fill(cr);
    bannerWord(cr, k.heavy, k.words.at("ko").get<std::string>(), 0, -1, 50, gold, red.line, 3, 2.5, -5);
    // Two glints on the burst.
    for (auto [gx, gy, gs] : {std::tuple{-84.0, -20.0, 7.0}, {80.0, 18.0, 5.0}}) {
      star(cr, gx, gy, gs, 1.5, 4, 0);
      rgb(cr, flame.light);
      cairo_fill(cr);
    }
    ring(r, rig::kInk);
    out.push_back(wholeFrame("text-ko", r));
  }
  return out;
}

// ---- Hit splash, block spark, dust, dash puff, shadow -----------------------------------------------------------

std::vector<Frame> effects(const Kit& k) {
  std::vector<Frame> out;
  const Pal flame = k.mat("flame"), red = k.mat("red"), glow = k.mat("glow"), cream = k.mat("cream");
  // Hit splash. Named so that its four pictures sort before any longer "kapow" name.
  for (int i = 0; i < 4; ++i) {
    Raster r(64, 64, 32, 32);
    auto* cr = r.cr();
    Dice d{std::uint32_t(300 + i)};
    const double s[] = {0.5, 1.0, 1.08, 0.9};
    const double R = 29 * s[i];
    if (i < 3) {
      star(cr, 0, 0, R, R * 0.55, 9, 0.1, &d, 0.25);
      rgb(cr, red.base);
      cairo_fill(cr);
      star(cr, 0, 0, R * 0.8, R * 0.48, 9, 0.45, &d, 0.2);
      rgb(cr, flame.shade);
      cairo_fill(cr);
      star(cr, 0, 0, R * 0.62, R * 0.4, 7, 0.2, &d, 0.15);
      rgb(cr, flame.base);
      cairo_fill(cr);
      disc(cr, 0, 0, R * 0.28, flame.light);
      if (i == 2) {
        // The burst breaks open from its centre.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        star(cr, 0, 0, R * 0.45, R * 0.3, 7, 0.6, &d, 0.2);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      }
    } else {
      for (int f = 0; f < 7; ++f) {
        const double a = 2 * kPi * f / 7 + d.in(-0.2, 0.2), dist = d.in(19, 26);
        star(cr, std::cos(a) * dist, std::sin(a) * dist, d.in(3, 5), 1.4, 4, a);
        rgb(cr, f % 2 ? flame.base : flame.shade);
        cairo_fill(cr);
      }
    }
    if (i == 1) {
      // Impact strokes round the burst.
      cairo_set_line_width(cr, 1);
      rgb(cr, flame.light);
      for (int l = 0; l < 6; ++l) {
        const double a = 2 * kPi * l / 6 + 0.5;
        cairo_move_to(cr, std::cos(a) * 26, std::sin(a) * 26);
        cairo_line_to(cr, std::cos(a) * 30, std::sin(a) * 30);
      }
      cairo_stroke(cr);
    }
    ring(r, rig::kInk);
    out.push_back(wholeFrame("kapow00" + std::to_string(i), r));
  }
  // Block spark: a hard cold flash, then a ring of shards.
  for (int i = 0; i < 2; ++i) {
    Raster r(48, 48, 24, 24);
    auto* cr = r.cr();
    if (i == 0) {
      star(cr, 0, 0, 21, 3, 4, 0);
      rgb(cr, glow.shade);
      cairo_fill(cr);
      star(cr, 0, 0, 12, 3, 4, kPi / 4);
      rgb(cr, glow.base);
      cairo_fill(cr);
      star(cr, 0, 0, 14, 2, 4, 0);
      rgb(cr, glow.light);
      cairo_fill(cr);
      disc(cr, 0, 0, 4, glow.light);
    } else {
      for (int f = 0; f < 8; ++f) {
        const double a = kPi * f / 4 + 0.2, dist = f % 2 ? 15 : 18;
        cairo_save(cr);
        cairo_translate(cr, std::cos(a) * dist, std::sin(a) * dist);
        cairo_rotate(cr, a);
        cairo_move_to(cr, -5, 0);
        cairo_line_to(cr, 0, -2);
        cairo_line_to(cr, 5, 0);
        cairo_line_to(cr, 0, 2);
        cairo_close_path(cr);
        cairo_restore(cr);
        rgb(cr, f % 2 ? glow.base : glow.light);
        cairo_fill(cr);
      }
      star(cr, 0, 0, 7, 2, 4, kPi / 4);
      rgb(cr, glow.light);
      cairo_fill(cr);
    }
    ring(r, glow.line);
    out.push_back(wholeFrame("blockapow_0" + std::to_string(i), r));
  }
  // Landing dust, centred on the ground line: it billows out to both sides and thins away.
  struct P {
    double x, y, r;
  };
  const std::vector<std::vector<P>> dust = {
      {{-6, 3, 6}, {5, 2, 7}, {0, -1, 5}, {-13, 6, 4}, {13, 6, 4}},
      {{-22, 2, 7}, {-11, -1, 9}, {2, -3, 9}, {14, 0, 8}, {25, 3, 6}, {-31, 6, 4}, {33, 6, 4}},
      {{-34, 0, 6}, {-23, -4, 7}, {-10, -6, 5}, {12, -6, 5}, {24, -3, 7}, {35, 1, 6}, {-42, 5, 3}, {43, 5, 3}},
      {{-42, -3, 4}, {-32, -8, 3}, {-18, -9, 2}, {20, -9, 2}, {33, -7, 3}, {43, -2, 4}},
  };
  for (std::size_t i = 0; i < dust.size(); ++i) {
    Raster r(100, 40, 50, 22);
    auto* cr = r.cr();
    // A low skirt of dust along the ground under the billows, and grit kicked up with them.
    const double skirt[] = {16, 34, 0, 0};
    if (skirt[i] > 0) ellipse(cr, 0, 6, skirt[i], 3, cream.shade);
    for (const auto& p : dust[i]) puff(cr, p.x, p.y, p.r, cream);
    if (i == 1 || i == 2) {
      Dice grit{std::uint32_t(700 + i)};
      rgb(cr, cream.line);
      for (int g = 0; g < 7; ++g) {
        const double gx = grit.in(-44, 44), gy = grit.in(-17, -8) - 3.0 * double(i);
        cairo_rectangle(cr, std::round(gx), std::round(gy), 1 + (g % 2), 1);
      }
      cairo_fill(cr);
    }
    ring(r, cream.line);
    out.push_back(wholeFrame("humo_0" + std::to_string(i), r));
  }
  // Dash puff, drawn for a fighter facing right: a round front and wisps trailing behind.
  const std::vector<std::vector<P>> drift = {
      {{2, 2, 6}, {-6, 4, 4}},
      {{6, 0, 8}, {-5, 2, 7}, {-15, 4, 5}, {-23, 6, 3}},
      {{8, -3, 7}, {-3, -1, 8}, {-14, 1, 6}, {-24, 3, 4}},
      {{9, -6, 4}, {-1, -5, 5}, {-12, -3, 4}, {-22, 0, 2}},
  };
  for (std::size_t i = 0; i < drift.size(); ++i) {
    Raster r(64, 40, 34, 22);
    auto* cr = r.cr();
    for (const auto& p : drift[i]) puff(cr, p.x, p.y, p.r, cream);
    if (i == 1 || i == 2) {
      // Speed strokes behind the puff.
      rgb(cr, cream.light);
      for (int l = 0; l < 3; ++l) cairo_rectangle(cr, -31 + 3 * l, -4 + 6 * l, 8 - 2 * l, 1);
      cairo_fill(cr);
    }
    ring(r, cream.line);
    out.push_back(wholeFrame("driftSmoke_0" + std::to_string(i), r));
  }
  // Shadows: frame 0 on the ground, each next one 18 units higher and smaller.
  for (int i = 0; i < 5; ++i) {
    Raster r(84, 16, 42, 8);
    const double rx = 38 - 5 * i, ry = 6 - 0.6 * i;
    ellipse(r.cr(), 0, 0, rx, ry, rig::kInk, 0.4);
    ellipse(r.cr(), 0, 0, rx * 0.7, ry * 0.66, rig::kInk, 0.25);
    out.push_back(wholeFrame("sombra_0" + std::to_string(i), r));
  }
  return out;
}

// ---- Thrown money ---------------------------------------------------------------------------------------------

// A banknote of the game's own currency: a green note with a gold seal.
void note(cairo_t* cr, double x, double y, double angle, double squash, const Pal& paper, const Pal& seal) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, 1, squash);
  cairo_rectangle(cr, -8, -5, 16, 10);
  rgb(cr, paper.shade);
  cairo_fill(cr);
  cairo_rectangle(cr, -8, -5, 15, 9);
  rgb(cr, paper.base);
  cairo_fill(cr);
  cairo_rectangle(cr, -8, -5, 16, 1);
  rgb(cr, paper.light);
  cairo_fill(cr);
  cairo_rectangle(cr, -6, -3, 12, 6);
  rgb(cr, paper.line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 2.2, 0, 2 * kPi);
  rgb(cr, seal.base);
  cairo_fill(cr);
  cairo_restore(cr);
}

std::vector<Frame> money(const Kit& k) {
  std::vector<Frame> out;
  const Pal paper = k.mat("lime"), gold = k.mat("gold");
  // On the hero's canvas: his feet at (360, 310), the open palm of his swing 72 units up and 70 ahead.
  const double hx = 70, hy = -72;
  struct Piece {
    double vx, vy, spin, a0, delay;
    bool coin;
  };
  Dice d{4242};
  std::vector<Piece> pieces;
  for (int i = 0; i < 16; ++i)
    pieces.push_back({d.in(70, 260), d.in(-230, 60), d.in(-9, 9), d.in(0, kPi), d.in(0, 0.12), i % 3 == 2});
  for (int f = 0; f < 6; ++f) {
    Raster r(800, 400, 360, 310);
    auto* cr = r.cr();
    for (const auto& p : pieces) {
      // Each piece leaves the hand a moment after the last, flies on and falls.
      const double t = 0.02 + 0.1 * f - p.delay;
      if (t <= 0) continue;
      const double x = hx + p.vx * t, y = hy + p.vy * t + 180 * t * t;
      const double a = p.a0 + p.spin * t;
      if (p.coin) {
        ellipse(cr, x, y, 3.5, std::max(1.0, 3.5 * std::fabs(std::cos(a))), gold.base);
        ellipse(cr, x - 1, y - 1, 1.2, 1, gold.light);
      } else {
        note(cr, x, y, a, std::max(0.3, std::fabs(std::cos(a * 0.7))), paper, gold);
      }
    }
    if (f == 0) {
      star(cr, hx, hy, 9, 3, 5, 0.3);
      rgb(cr, gold.light);
      cairo_fill(cr);
    }
    ring(r, rig::kInk);
    out.push_back(frameOf("money_0" + std::to_string(f), r));
  }
  return out;
}

// ---- Head-up display ------------------------------------------------------------------------------------------

// The HUD is placed with its origin at the view's top centre plus 13; the frame's canvas covers the view's width
// and its top 30 rows, so canvas x = HUD x + 192 and canvas y = HUD y + 13.
std::vector<Frame> hud(const Kit& k) {
  std::vector<Frame> out;
  const Pal gold = k.mat("gold"), violet = k.mat("royal"), dark = k.mat("black"), ember = k.mat("ember"),
            red = k.mat("red");
  const Rgb life[5] = {rig::hex("ffe884"), rig::hex("ffd040"), rig::hex("f8b830"), rig::hex("f09a28"),
                       rig::hex("c86a22")};
  for (const auto& [name, label] : k.words.at("hud").items()) {
    Raster r(384, 30, 0, 0);
    auto* cr = r.cr();
    for (int side = 0; side < 2; ++side) {
      cairo_save(cr);
      if (side) {
        cairo_translate(cr, 384, 0);
        cairo_scale(cr, -1, 1);
      }
      // Struts from the bar to the centre seal.
      cairo_rectangle(cr, 168, 8, 14, 5);
      rgb(cr, rig::kInk);
      cairo_fill(cr);
      cairo_rectangle(cr, 168, 9, 14, 3);
      rgb(cr, gold.shade);
      cairo_fill(cr);
      cairo_rectangle(cr, 168, 9, 14, 1);
      rgb(cr, gold.base);
      cairo_fill(cr);
      // Name plate under the bar, slanted toward the centre: the names are engraved on it.
      const Pal plaque{gold.base, rig::hex("d08a2a"), rig::hex("a0581c"), gold.line};
      auto slant = [&](double x0, double y0, double x1, double y1, double lean, Rgb c) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y0);
        cairo_line_to(cr, x1 - lean, y1);
        cairo_line_to(cr, x0, y1);
        cairo_close_path(cr);
        rgb(cr, c);
        cairo_fill(cr);
      };
      slant(14, 13, 98, 27, 9, rig::kInk);
      slant(15, 14, 96, 26, 8, plaque.shade);
      slant(15, 14, 95, 25, 7, plaque.base);
      cairo_rectangle(cr, 15, 16, 78, 1);
      rgb(cr, plaque.light);
      cairo_fill(cr);
      // Super meter slot: two halves of 28 with a stud between, at HUD x -90..-31, y 5..7.
      fillCut(cr, 99, 15, 66, 9, 1, rig::kInk);
      fillCut(cr, 100, 16, 64, 7, 1, violet.shade);
      cairo_rectangle(cr, 102, 18, 28, 3);
      cairo_rectangle(cr, 133, 18, 28, 3);
      rgb(cr, dark.shade);
      cairo_fill(cr);
      cairo_rectangle(cr, 102, 18, 28, 1);
      cairo_rectangle(cr, 133, 18, 28, 1);
      rgb(cr, dark.line);
      cairo_fill(cr);
      disc(cr, 131.5, 19.5, 1.6, gold.base);
      // Life bar: ink, a gold rim lit from above, then the life colour in the trough at HUD x -174..-24, y -4..1.
      // The rim is one row thin on top, so that the score line above keeps its lowest row of pixels clear of it.
      fillCut(cr, 15, 7, 156, 9, 1, rig::kInk);
      cairo_rectangle(cr, 16, 8, 154, 1);
      rgb(cr, gold.light);
      cairo_fill(cr);
      cairo_rectangle(cr, 16, 9, 1, 5);
      cairo_rectangle(cr, 169, 9, 1, 5);
      rgb(cr, gold.shade);
      cairo_fill(cr);
      cairo_rectangle(cr, 17, 9, 152, 6);
      rgb(cr, dark.line);
      cairo_fill(cr);
      for (int row = 0; row < 5; ++row) {
        cairo_rectangle(cr, 18, 9 + row, 150, 1);
        rgb(cr, life[row]);
        cairo_fill(cr);
      }
      // A notch every tenth of the bar, on its lower rows.
      for (int t = 1; t < 10; ++t) cairo_rectangle(cr, 18 + 15 * t, 12, 1, 2);
      rgb(cr, life[4]);
      cairo_fill(cr);
      // Round-win socket at HUD x -187..-173, y -4..10, where the win mark sits.
      disc(cr, 12, 16, 6.5, rig::kInk);
      disc(cr, 12, 16, 5.5, gold.shade);
      disc(cr, 11.5, 15.5, 5, gold.base);
      disc(cr, 12, 16, 3.5, dark.line);
      disc(cr, 12.5, 16.5, 2.5, dark.shade);
      cairo_restore(cr);
    }
    // The centre seal with the versus mark and the meters' ribbon across its foot.
    disc(cr, 192, 11, 11.5, rig::kInk);
    disc(cr, 192, 11, 10.5, gold.shade);
    disc(cr, 191.5, 10.5, 10, gold.base);
    disc(cr, 192, 11, 8, rig::kInk);
    disc(cr, 192, 11, 7, red.shade);
    disc(cr, 191.5, 10.5, 6.5, red.base);
    for (int s = 0; s < 8; ++s) {
      const double a = kPi * s / 4 + kPi / 8;
      disc(cr, 192 + std::cos(a) * 9.2, 11 + std::sin(a) * 9.2, 0.8, gold.light);
    }
    bannerWord(cr, k.pixel, k.words.at("versus").get<std::string>(), 192, 11, 8, gold, rig::kInk, 0, 1);
    // Ribbon with swallowtails.
    cairo_move_to(cr, 162, 16);
    cairo_line_to(cr, 222, 16);
    cairo_line_to(cr, 218, 21.5);
    cairo_line_to(cr, 222, 27);
    cairo_line_to(cr, 162, 27);
    cairo_line_to(cr, 166, 21.5);
    cairo_close_path(cr);
    rgb(cr, rig::kInk);
    cairo_fill(cr);
    cairo_move_to(cr, 164, 17);
    cairo_line_to(cr, 220, 17);
    cairo_line_to(cr, 217, 21.5);
    cairo_line_to(cr, 220, 26);
    cairo_line_to(cr, 164, 26);
    cairo_line_to(cr, 167, 21.5);
    cairo_close_path(cr);
    rgb(cr, violet.base);
    cairo_fill(cr);
    cairo_rectangle(cr, 168, 17, 48, 1);
    rgb(cr, violet.light);
    cairo_fill(cr);
    cairo_rectangle(cr, 168, 25, 48, 1);
    rgb(cr, violet.shade);
    cairo_fill(cr);
    bannerWord(cr, k.pixel, label.get<std::string>(), 192, 21.5, 8, ember, rig::kInk, 0, 1);
    out.push_back(wholeFrame(name, r));
  }
  // The lagging bar: the empty trough, stretched over lost life.
  {
    Raster r(150, 5, 0, 0);
    auto* cr = r.cr();
    const Rgb rows[5] = {dark.line, dark.shade, dark.shade, dark.base, violet.line};
    for (int row = 0; row < 5; ++row) {
      cairo_rectangle(cr, 0, row, 150, 1);
      rgb(cr, rows[row]);
      cairo_fill(cr);
    }
    rgb(cr, dark.line);
    for (int x = 0; x < 150; x += 6) {
      cairo_rectangle(cr, x, 1, 1, 1);
      cairo_rectangle(cr, x + 1, 2, 1, 1);
      cairo_rectangle(cr, x + 2, 3, 1, 1);
    }
    cairo_fill(cr);
    out.push_back(wholeFrame("barra_vacia", r));
  }
  // The perfect mark: the untouched bar, polished, with glints.
  {
    Raster r(150, 5, 0, 0);
    auto* cr = r.cr();
    const Rgb rows[5] = {rig::hex("fffff0"), rig::hex("fff4b0"), rig::hex("ffe070"), rig::hex("ffd040"),
                         rig::hex("f8b830")};
    for (int row = 0; row < 5; ++row) {
      cairo_rectangle(cr, 0, row, 150, 1);
      rgb(cr, rows[row]);
      cairo_fill(cr);
    }
    rgb(cr, rig::hex("ffffff"));
    for (int x = 9; x < 150; x += 23) {
      cairo_rectangle(cr, x, 1, 5, 1);
      cairo_rectangle(cr, x + 1, 2, 2, 1);
    }
    cairo_fill(cr);
    out.push_back(wholeFrame("barra_perfect", r));
  }
  // Round-win mark: a gold medal with a star, 14 across, sitting in the socket.
  {
    Raster r(14, 14, 7, 7);
    auto* cr = r.cr();
    disc(cr, 0, 0, 6, gold.shade);
    disc(cr, -0.5, -0.5, 5.5, gold.base);
    disc(cr, -2, -2.5, 2.5, gold.light);
    star(cr, 0, 0.5, 4.5, 1.9, 5, -kPi / 2);
    rgb(cr, red.base);
    cairo_fill(cr);
    ring(r, rig::kInk);
    out.push_back(wholeFrame("roundwin", r));
  }
  return out;
}

// ---- Touch icons ----------------------------------------------------------------------------------------------

// Pale glyphs for the dark buttons; the pressed tint recolours them whole.
std::vector<Frame> icons(const Kit& k) {
  std::vector<Frame> out;
  const Pal white = k.mat("white");
  {
    // The open hand of the slap, swinging in from the left.
    Raster r(62, 50, 31, 25);
    auto* cr = r.cr();
    cairo_save(cr);
    cairo_rotate(cr, -0.25);
    fillCut(cr, -9, -4, 22, 20, 5, white.shade);
    fillCut(cr, -10, -5, 21, 19, 5, white.base);
    const double fx[] = {-9, -3.5, 2, 7.5}, fl[] = {14, 18, 17, 13};
    for (int f = 0; f < 4; ++f) {
      fillCut(cr, fx[f], -4 - fl[f], 5, fl[f] + 2, 2, white.shade);
      fillCut(cr, fx[f], -4 - fl[f], 4, fl[f] + 1, 2, white.base);
      cairo_rectangle(cr, fx[f] + 1, -3 - fl[f], 1, 3);
      rgb(cr, white.light);
      cairo_fill(cr);
    }
    cairo_move_to(cr, 10, 6);
    cairo_line_to(cr, 21, -3);
    cairo_line_to(cr, 24, 1);
    cairo_line_to(cr, 12, 13);
    cairo_close_path(cr);
    rgb(cr, white.base);
    cairo_fill(cr);
    cairo_restore(cr);
    // Swing strokes.
    rgb(cr, white.base);
    cairo_rectangle(cr, -29, -8, 12, 2);
    cairo_rectangle(cr, -27, 0, 9, 2);
    cairo_rectangle(cr, -25, 8, 7, 2);
    cairo_fill(cr);
    ring(r, rig::kInk);
    out.push_back(wholeFrame("ico_punch", r));
  }
  {
    // A boot kicking forward: shaft, laced instep, round toe cap, heel and sole.
    Raster r(54, 50, 27, 25);
    auto* cr = r.cr();
    cairo_save(cr);
    cairo_rotate(cr, -0.4);
    auto boot = [&](double dx, double dy) {
      cairo_new_path(cr);
      cairo_move_to(cr, -9 + dx, -20 + dy);
      cairo_line_to(cr, 3 + dx, -20 + dy);
      cairo_line_to(cr, 4 + dx, -4 + dy);
      cairo_line_to(cr, 12 + dx, -1 + dy);
      cairo_curve_to(cr, 20 + dx, 1 + dy, 22 + dx, 6 + dy, 21 + dx, 10 + dy);
      cairo_line_to(cr, -10 + dx, 10 + dy);
      cairo_close_path(cr);
    };
    boot(1, 1);
    rgb(cr, white.shade);
    cairo_fill(cr);
    boot(0, 0);
    rgb(cr, white.base);
    cairo_fill(cr);
    cairo_rectangle(cr, -7, -18, 2, 22);
    rgb(cr, white.light);
    cairo_fill(cr);
    // Cuff, laces, sole and heel.
    cairo_rectangle(cr, -10, -21, 14, 3);
    cairo_rectangle(cr, -10, 10, 32, 4);
    cairo_rectangle(cr, -10, 14, 8, 3);
    rgb(cr, white.shade);
    cairo_fill(cr);
    rgb(cr, white.line);
    for (int l = 0; l < 3; ++l) cairo_rectangle(cr, 1 + 3 * l, -3 + l, 2, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    rgb(cr, white.base);
    cairo_rectangle(cr, -26, 2, 9, 2);
    cairo_rectangle(cr, -24, 10, 7, 2);
    cairo_rectangle(cr, -25, -6, 6, 2);
    cairo_fill(cr);
    ring(r, rig::kInk);
    out.push_back(wholeFrame("ico_kick", r));
  }
  return out;
}

// ---- Pause menu -----------------------------------------------------------------------------------------------

std::vector<Frame> menu(const Kit& k) {
  std::vector<Frame> out;
  const Pal gold = k.mat("gold"), royal = k.mat("royal"), violet = k.mat("violet"), ember = k.mat("ember");
  {
    // A row plate: the label stands at 25 from its left edge, the state text ends 7 short of its right edge.
    Raster r(210, 36, 0, 0);
    auto* cr = r.cr();
    const Pal face{royal.base, royal.shade, mix(royal.shade, royal.line, 0.5), royal.line};
    plate(cr, 0, 0, 210, 36, 5, gold, face);
    cairo_rectangle(cr, 6, 31, 198, 1);
    rgb(cr, royal.line);
    cairo_fill(cr);
    cairo_rectangle(cr, 8, 5, 194, 1);
    rgb(cr, royal.base);
    cairo_fill(cr);
    // A gold arrow head at the left end points into the label.
    cairo_move_to(cr, 10, 12);
    cairo_line_to(cr, 17, 18);
    cairo_line_to(cr, 10, 24);
    cairo_close_path(cr);
    rgb(cr, rig::kInk);
    cairo_fill(cr);
    cairo_move_to(cr, 11, 14);
    cairo_line_to(cr, 15, 18);
    cairo_line_to(cr, 11, 22);
    cairo_close_path(cr);
    rgb(cr, gold.base);
    cairo_fill(cr);
    out.push_back(wholeFrame("stagemenu", r));
  }
  {
    // The highlight over a row: a warm glow inside a bright rim, clear enough to read the label through.
    Raster r(200, 28, 0, 0);
    auto* cr = r.cr();
    fillCut(cr, 0, 0, 200, 28, 4, ember.light, 0.2);
    fillCut(cr, 2, 2, 196, 8, 3, ember.light, 0.3);
    cut(cr, 0.5, 0.5, 199, 27, 4);
    cairo_set_line_width(cr, 1);
    rgb(cr, ember.light);
    cairo_stroke(cr);
    for (auto [sx, sy] : {std::pair{6.0, 5.0}, {193.0, 22.0}}) {
      star(cr, sx, sy, 4, 1, 4, 0);
      rgb(cr, rig::hex("ffffff"));
      cairo_fill(cr);
    }
    out.push_back(wholeFrame("stagemenu_hover", r));
  }
  {
    // The pop-up window over the whole view; the back button sits on its top right corner.
    Raster r(384, 224, 0, 0);
    auto* cr = r.cr();
    plate(cr, 16, 6, 352, 212, 8, gold, violet);
    const Pal deep{violet.shade, mix(violet.shade, violet.line, 0.55), violet.line, rig::kInk};
    fillCut(cr, 26, 16, 332, 192, 5, rig::kInk);
    bevel(cr, 27, 17, 330, 190, 4, Pal{deep.shade, deep.base, violet.base, deep.line});
    // Faint rows behind the texts.
    for (int y = 30; y < 200; y += 9) {
      cairo_rectangle(cr, 34, y, 316, 1);
      rgb(cr, deep.shade, 0.35);
      cairo_fill(cr);
    }
    for (auto [sx, sy] : {std::pair{22.0, 12.0}, {362.0, 12.0}, {22.0, 212.0}, {362.0, 212.0}}) {
      disc(cr, sx, sy, 3, rig::kInk);
      disc(cr, sx, sy, 2, gold.base);
      disc(cr, sx - 0.5, sy - 0.5, 1, gold.light);
    }
    out.push_back(wholeFrame("info_window", r));
  }
  return out;
}

// ---- Tutorial hints -------------------------------------------------------------------------------------------

// A gloved finger pointing at (0, 0) from below right.
void finger(cairo_t* cr, double x, double y, double turn, const Pal& glove) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  fillCut(cr, -3, 0, 7, 17, 2, glove.shade);
  fillCut(cr, -3, 0, 6, 16, 2, glove.base);
  fillCut(cr, -4, 12, 17, 14, 4, glove.shade);
  fillCut(cr, -4, 12, 16, 13, 4, glove.base);
  for (int f = 0; f < 3; ++f) {
    cairo_rectangle(cr, 4 + 3 * f, 13, 1, 5);
    rgb(cr, glove.shade);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, -2, 1, 2, 10);
  rgb(cr, glove.light);
  cairo_fill(cr);
  fillCut(cr, -4, 24, 16, 6, 1, glove.shade);
  cairo_restore(cr);
}

void arrow(cairo_t* cr, double x, double y, double turn, double len, const Pal& p) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  // Pointing along +x with its tip at (0, 0).
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, -9, -7);
  cairo_line_to(cr, -9, -3);
  cairo_line_to(cr, -len, -3);
  cairo_line_to(cr, -len, 3);
  cairo_line_to(cr, -9, 3);
  cairo_line_to(cr, -9, 7);
  cairo_close_path(cr);
  rgb(cr, p.shade);
  cairo_fill(cr);
  cairo_move_to(cr, -1, -1);
  cairo_line_to(cr, -9, -7);
  cairo_line_to(cr, -9, -3);
  cairo_line_to(cr, -len, -3);
  cairo_line_to(cr, -len, 1);
  cairo_close_path(cr);
  rgb(cr, p.base);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A dark band with gold rules behind a caption of two smallfont rows centred on `cx`.
void band(cairo_t* cr, double cx, double y, double w, const Pal& gold) {
  fillCut(cr, cx - w / 2, y, w, 20, 4, rig::kInk, 0.72);
  cairo_rectangle(cr, cx - w / 2 + 4, y, w - 8, 1);
  cairo_rectangle(cr, cx - w / 2 + 4, y + 19, w - 8, 1);
  rgb(cr, gold.base);
  cairo_fill(cr);
}

// Taps: short gold strokes round a button of radius 23.
void taps(cairo_t* cr, double cx, double cy, const Pal& p) {
  cairo_set_line_width(cr, 2);
  rgb(cr, p.base);
  for (double a : {-2.4, -1.57, -0.75}) {
    cairo_move_to(cr, cx + std::cos(a) * 26, cy + std::sin(a) * 26);
    cairo_line_to(cr, cx + std::cos(a) * 32, cy + std::sin(a) * 32);
  }
  cairo_stroke(cr);
}

// Holding: a charge arc three quarters round a button, brightening as it fills.
void charge(cairo_t* cr, double cx, double cy, const Pal& p) {
  cairo_set_line_width(cr, 3);
  for (int s = 0; s < 9; ++s) {
    const double a0 = -kPi / 2 + s * kPi / 6, a1 = a0 + kPi / 6 - 0.12;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 27, a0, a1);
    rgb(cr, s < 3 ? p.shade : s < 6 ? p.base : p.light);
    cairo_stroke(cr);
  }
}

std::vector<Frame> hints(const Kit& k) {
  std::vector<Frame> out;
  const Pal gold = k.mat("gold"), glove = k.mat("white"), ember = k.mat("ember");
  // In the overlay's units the joystick stands at (50, 190), the kick button at (285, 190) and the punch button at
  // (345, 190); the punch and kick hints are placed 3 to the right, the transform hint 2 lower.
  auto finish = [&](Raster& r, const std::string& name) { out.push_back(frameOf(name, r)); };
  {
    Raster r(384, 224, 0, 0);
    auto* cr = r.cr();
    band(cr, 48, 205, 100, gold);
    arrow(cr, 8, 190, kPi, 14, gold);
    arrow(cr, 92, 190, 0, 14, gold);
    arrow(cr, 50, 148, -kPi / 2, 14, gold);
    arrow(cr, 20, 160, -3 * kPi / 4, 12, gold);
    arrow(cr, 80, 160, -kPi / 4, 12, gold);
    finger(cr, 58, 192, -0.5, glove);
    ring(r, rig::kInk);
    finish(r, "tuto_movimiento");
  }
  for (auto [name, cx, w] : {std::tuple{"tuto_punetazo", 342.0, 76.0}, {"tuto_patada", 282.0, 58.0}}) {
    Raster r(384, 224, 0, 0);
    auto* cr = r.cr();
    band(cr, cx, 205, w, gold);
    taps(cr, cx, 190, gold);
    finger(cr, cx + 6, 194, -0.4, glove);
    ring(r, rig::kInk);
    finish(r, name);
  }
  {
    Raster r(384, 224, 0, 0);
    auto* cr = r.cr();
    // The news banner, pointing up at the hero's meter under the life bar. It starts right of the meter's middle,
    // clear of the combo counter that stands at the left edge under the bars.
    band(cr, 268, 31, 230, gold);
    arrow(cr, 150, 27, -2.4, 14, ember);
    // Hold the punch button.
    band(cr, 250, 205, 300, gold);
    charge(cr, 345, 190, ember);
    finger(cr, 351, 194, -0.4, glove);
    ring(r, rig::kInk);
    finish(r, "tuto_super");
  }
  for (int f = 0; f < 2; ++f) {
    Raster r(384, 224, 0, 0);
    auto* cr = r.cr();
    if (f == 0) {
      // The lesson's panel behind its title and the explanation.
      fillCut(cr, 42, 6, 316, 76, 6, rig::kInk, 0.78);
      cut(cr, 44.5, 8.5, 311, 71, 5);
      cairo_set_line_width(cr, 1);
      rgb(cr, gold.base);
      cairo_stroke(cr);
      cairo_rectangle(cr, 48, 24, 300, 1);
      rgb(cr, gold.shade);
      cairo_fill(cr);
    }
    band(cr, 196, 204, 300, gold);
    charge(cr, 285, 188, ember);
    finger(cr, 291, 192, -0.4, glove);
    ring(r, rig::kInk);
    finish(r, "tuto_transform_0" + std::to_string(f));
  }
  return out;
}

Kit kit(const std::filesystem::path& root) {
  Kit k;
  k.mats = rig::Materials::load(root / "art/common/materials.json");
  std::ifstream in(root / "art/fight/fight.json");
  if (!in) throw std::runtime_error("cannot read art/fight/fight.json");
  k.words = nlohmann::json::parse(in, nullptr, true, true);
  k.heavy = typeface(root / "assets/fonts/ArchivoBlack-Regular.ttf");
  k.pixel = typeface(root / "assets/fonts/PressStart2P-Regular.ttf");
  return k;
}

}  // namespace

std::vector<Frame> frames(const std::filesystem::path& root) {
  const Kit k = kit(root);
  std::vector<Frame> out;
  for (auto part : {banners, effects, money, hud, icons, menu, hints})
    for (auto& f : part(k)) out.push_back(std::move(f));
  return out;
}

namespace {

// The part (x0, y0, w, h) of a frame's canvas as an untrimmed picture.
Frame window(const Frame& f, int x0, int y0, int w, int h) {
  Frame g;
  g.name = f.name;
  g.w = g.cw = w, g.h = g.ch = h;
  g.originX = f.originX - x0, g.originY = f.originY - y0;
  g.texels.assign(std::size_t(w) * std::size_t(h), 0);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const int tx = f.ox + x - x0, ty = f.oy + y - y0;
      if (tx >= 0 && ty >= 0 && tx < w && ty < h)
        g.texels[std::size_t(ty) * std::size_t(w) + std::size_t(tx)] =
            f.texels[std::size_t(y) * std::size_t(f.w) + std::size_t(x)];
    }
  return g;
}

}  // namespace

void drawSheet(const std::filesystem::path& root) {
  std::vector<Frame> small, wide;
  for (auto& f : frames(root)) {
    // The money flies on the hero's wide canvas: show the part round the throw, the hero's feet at its lower left.
    if (f.name.rfind("money", 0) == 0) f = window(f, 340, 160, 240, 160);
    (f.ch >= 224 ? wide : small).push_back(std::move(f));
  }
  contactSheet(root / "docs/sheets/fight-art.png", small, [](const Frame& f) {
    const std::string family = f.name.substr(0, f.name.find_first_of("_0123456789"));
    if (family == "text-count" || family == "text-ko") return std::string("banners");
    if (family == "hud" || family == "barra" || family == "roundwin") return std::string("hud");
    if (family == "ico" || family == "stagemenu") return std::string("menu");
    return family;
  });
  contactSheet(
      root / "docs/sheets/fight-art-views.png", wide,
      [](const Frame& f) { return f.name.rfind("tuto_transform", 0) == 0 || f.name == "tuto_super" ? "b" : "a"; }, 1);
}

}  // namespace bake::fight
