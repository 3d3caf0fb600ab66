#include "Story.hpp"

#include "hero/Hero.hpp"
#include "menus/Ink.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace bake::story {

using namespace ink;

namespace {

const Rgb kWhite = rig::hex("ffffff");

struct Kit {
  rig::Materials mats;
  cairo_font_face_t* heavy = nullptr;
  cairo_font_face_t* pixel = nullptr;
  std::shared_ptr<hero::HeroArt> hero;
  nlohmann::json words;  // art/story/lettering.json
  Pal gold, royal, violet, ember, red, teal, cream, steel, navy, moss, skin, dark;
  Pal mat(const std::string& n) const { return pal(mats, n); }
};

Kit kit(const std::filesystem::path& root, bool withHero) {
  Kit k;
  k.mats = rig::Materials::load(root / "art/common/materials.json");
  k.heavy = typeface(root / "assets/fonts/ArchivoBlack-Regular.ttf");
  k.pixel = typeface(root / "assets/fonts/PressStart2P-Regular.ttf");
  if (withHero) k.hero = std::make_shared<hero::HeroArt>(root);
  std::ifstream in(root / "art/story/lettering.json");
  if (!in) throw std::runtime_error("cannot read art/story/lettering.json");
  k.words = nlohmann::json::parse(in);
  k.gold = k.mat("gold"), k.royal = k.mat("royal"), k.violet = k.mat("violet"), k.ember = k.mat("ember");
  k.red = k.mat("red"), k.teal = k.mat("teal"), k.cream = k.mat("cream"), k.steel = k.mat("steel");
  k.navy = k.mat("navy"), k.moss = k.mat("moss"), k.skin = k.mat("skin"), k.dark = k.mat("dark");
  return k;
}

Frame canvas(const std::string& name, int w, int h, const std::function<void(Raster&, cairo_t*)>& draw,
             bool whole = false) {
  Raster r(w, h, 0, 0);
  noAntialias(r.cr());
  draw(r, r.cr());
  return whole ? wholeFrame(name, r) : frameOf(name, r);
}

// Lays a baked frame on a picture with its feet (its canvas origin) at (x, y), mirrored when `flip`.
void blit(cairo_t* cr, const Frame& f, double x, double y, bool flip = false, double scale = 1) {
  auto* pic =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(f.texels.data())),
                                          CAIRO_FORMAT_ARGB32, f.w, f.h, f.w * 4);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, flip ? -scale : scale, scale);
  cairo_set_source_surface(cr, pic, f.ox - f.originX, f.oy - f.originY);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(pic);
}

// ---- Main-atlas frames -----------------------------------------------------------------------------------------

std::vector<Frame> bubble(const Kit& k) {
  std::vector<Frame> out;
  out.push_back(canvas(
      "bocadillo", 250, 86,
      [&](Raster& r, cairo_t* cr) {
        // A comic speech balloon: its tail points up at the speaker's portrait on the left.
        const Rgb paper = rig::hex("fffaf0"), shade = rig::hex("e8dcc8");
        fillPoly(cr, {14, 26, 2, 1, 40, 24}, paper);
        fillCut(cr, 0, 22, 250, 64, 12, paper);
        rect(cr, 6, 78, 238, 4, shade);
        fillCut(cr, 4, 25, 242, 4, 2, kWhite);
        ring(r);
        // A second, softer rim for the halftone look of old comics.
        for (int y = 70; y < 80; y += 3)
          for (int x = 14 + (y % 2) * 2; x < 236; x += 5) rect(cr, x, y, 1, 1, shade);
      },
      true));
  out.push_back(canvas("text-vs", 374, 224, [&](Raster&, cairo_t* cr) {
    // The versus banner, drawn for additive blending: a fiery glow round two big letters, black where it adds nothing.
    for (int i = 0; i < 18; ++i) {
      const double a = kPi / 9 * i;
      fillPoly(cr,
               {187, 64, 187 + std::cos(a) * 150, 64 + std::sin(a) * 70, 187 + std::cos(a + 0.1) * 150,
                64 + std::sin(a + 0.1) * 70},
               rig::hex("5a1c0c"), 0.9);
    }
    disc(cr, 187, 64, 40, rig::hex("7a2c10"));
    word(cr, k.heavy, "VS", 187, 64, 60, Pal{rig::hex("fff8c0"), rig::hex("ffc840"), rig::hex("e05a20"), rig::kInk},
         rig::hex("902010"), 4, 3, -6);
  }));
  out.push_back(canvas("kapow02", 210, 120, [&](Raster& r, cairo_t* cr) {
    // A jagged impact behind the defeat and retry titles.
    Dice d{5};
    auto burst = [&](double r0, double r1, Rgb c) {
      cairo_new_path(cr);
      Dice e{5};
      for (int i = 0; i < 28; ++i) {
        const double a = kPi * i / 14, rr = (i % 2 ? r1 : r0 * (0.8 + 0.2 * e.next()));
        const double x = 105 + std::cos(a) * rr * 1.7, y = 60 + std::sin(a) * rr * 0.95;
        i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
      }
      cairo_close_path(cr);
      rgb(cr, c);
      cairo_fill(cr);
    };
    burst(60, 40, k.red.base);
    burst(52, 34, k.ember.shade);
    burst(42, 27, k.ember.base);
    burst(28, 18, k.ember.light);
    ring(r);
    for (int i = 0; i < 6; ++i) star(cr, d.in(20, 190), d.in(10, 110), 4, 1, 4, 0, kWhite);
  }));
  // Confetti: two layers, eight frames each, that fall and flutter in a seamless loop.
  for (int layer = 1; layer <= 2; ++layer) {
    Dice d{std::uint32_t(layer * 97)};
    struct Bit {
      double x, y, w, h, spin, sway;
      Pal c;
    };
    std::vector<Bit> bits;
    const Pal colours[6] = {k.gold, k.red, k.teal, k.violet, k.mat("lime"), k.mat("pink")};
    const int n = layer == 1 ? 34 : 48;
    for (int i = 0; i < n; ++i)
      bits.push_back({d.in(0, 384), d.in(0, 240), d.in(4, 6) * (layer == 1 ? 1.2 : 0.8), d.in(2, 4), d.in(0, 2 * kPi),
                      d.in(0, 2 * kPi), colours[i % 6]});
    for (int f = 0; f < 8; ++f) {
      char name[40];
      std::snprintf(name, sizeof name, "confetti%d_%02d", layer, f);
      out.push_back(canvas(
          name, 384, 224,
          [&](Raster&, cairo_t* cr) {
            for (const auto& b : bits) {
              const double t = f / 8.0;
              double y = std::fmod(b.y + t * 240, 240.0) - 12;
              const double x = b.x + std::sin(b.sway + t * 2 * kPi) * 4;
              const double turn = std::cos(b.spin + t * 2 * kPi);
              const double w = std::max(1.0, std::round(b.w * std::abs(turn)));
              rect(cr, std::round(x - w / 2), std::round(y), w, b.h, turn > 0 ? b.c.base : b.c.shade);
              if (w > 2) rect(cr, std::round(x - w / 2), std::round(y), w, 1, b.c.light);
            }
          },
          true));
    }
  }
  out.push_back(canvas("firma", 96, 44, [&](Raster&, cairo_t* cr) {
    // The hero's signature for multiply blending: a big looping scrawl in ink-blue and a little halo over it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 30);
    cairo_curve_to(cr, 10, 6, 22, 4, 18, 20);
    cairo_curve_to(cr, 14, 34, 30, 34, 30, 22);
    cairo_curve_to(cr, 30, 14, 36, 14, 38, 24);
    cairo_curve_to(cr, 40, 32, 46, 18, 50, 22);
    cairo_curve_to(cr, 54, 28, 58, 16, 62, 22);
    cairo_curve_to(cr, 66, 30, 70, 12, 74, 8);
    cairo_curve_to(cr, 72, 22, 74, 30, 80, 24);
    cairo_curve_to(cr, 84, 20, 88, 26, 92, 22);
    rgb(cr, rig::hex("27305e"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 38);
    cairo_curve_to(cr, 30, 33, 60, 34, 90, 36);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    ellipse(cr, 20, 4, 7, 2.2, rig::hex("d89a20"));
    ellipse(cr, 20, 4, 4.5, 1, rig::hex("ffffff"));
  }));
  return out;
}

// ---- Whole pictures --------------------------------------------------------------------------------------------

void writePicture(const std::filesystem::path& root, const std::string& name, Raster& r) {
  cairo_surface_flush(r.surface());
  writePng(root / "assets/pictures" / (name + ".png"), r.surface());
}

// Hard bands from `top` to `bottom`: the painted skies of the scenes.
void sky(cairo_t* cr, int w, int y0, int y1, std::initializer_list<const char*> cols) {
  const int n = int(cols.size());
  int i = 0;
  for (const char* c : cols) {
    const double a = y0 + (y1 - y0) * double(i) / n, b = y0 + (y1 - y0) * double(i + 1) / n;
    rect(cr, 0, std::floor(a), w, std::ceil(b - a) + 1, rig::hex(c));
    ++i;
  }
}

void halftone(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a, int step = 4) {
  for (int yy = 0; yy < h; yy += step)
    for (int xx = (yy / step) % 2 * (step / 2); xx < w; xx += step) rect(cr, x + xx, y + yy, 1, 1, c, a);
}

// A gold Vantor seal (the rosette with two tails) of radius r.
void seal(const Kit& k, cairo_t* cr, double cx, double cy, double r) {
  fillPoly(cr,
           {cx - r * 0.5, cy, cx - r * 0.1, cy, cx - r * 0.3, cy + r * 1.7, cx - r * 0.6, cy + r * 1.4, cx - r * 0.9,
            cy + r * 1.6},
           k.red.base);
  fillPoly(cr,
           {cx + r * 0.1, cy, cx + r * 0.5, cy, cx + r * 0.9, cy + r * 1.6, cx + r * 0.6, cy + r * 1.4, cx + r * 0.3,
            cy + r * 1.7},
           k.red.shade);
  star(cr, cx, cy, r + 1, r * 0.78 + 1, 12, 0, rig::kInk);
  star(cr, cx, cy, r, r * 0.78, 12, 0, k.gold.base);
  disc(cr, cx, cy, r * 0.62, k.gold.shade);
  disc(cr, cx - r * 0.05, cy - r * 0.05, r * 0.55, k.gold.light);
  word(cr, k.heavy, "V", cx, cy, std::max(6.0, r * 0.8), k.red, k.gold.shade, 0, 1);
}

void window(const Kit& k, cairo_t* cr, double x, double y, double w, double h, bool night) {
  fillCut(cr, x - 2, y - 2, w + 4, h + 4, 1, k.mat("brown").shade);
  rect(cr, x, y, w, h, rig::hex(night ? "2a3a6a" : "9ad0f0"));
  if (night) {
    disc(cr, x + w * 0.7, y + h * 0.3, 6, rig::hex("fff4c0"));
    disc(cr, x + w * 0.7 + 3, y + h * 0.3 - 2, 5, rig::hex("2a3a6a"));
    for (int i = 0; i < 5; ++i) rect(cr, x + 4 + i * w / 5, y + 6 + (i % 2) * 9, 1, 1, kWhite);
  }
  rect(cr, x + w / 2 - 1, y, 2, h, k.mat("brown").base);
  rect(cr, x, y + h / 2 - 1, w, 2, k.mat("brown").base);
}

// The emblem of each first-place holder, about 30 texels across: the hermit's scarf, the general's hat and baton, the
// queen's mirror, the prophet's dove, the guru's headset, the clone's chrome dome and the shadow's claw.
void emblem(const Kit& k, cairo_t* cr, int who, double cx, double cy) {
  switch (who) {
    case 0:  // hood and a scarf that whips out
      fillPoly(cr, {cx - 10, cy + 12, cx - 8, cy - 6, cx, cy - 12, cx + 8, cy - 6, cx + 10, cy + 12}, k.moss.base);
      disc(cr, cx, cy - 1, 5, k.skin.base);
      fillPoly(cr, {cx - 8, cy + 5, cx + 14, cy + 2, cx + 16, cy + 6, cx + 6, cy + 9}, k.red.base);
      break;
    case 1:  // bicorne and baton
      fillPoly(cr, {cx - 14, cy, cx - 6, cy - 10, cx + 6, cy - 10, cx + 14, cy, cx, cy - 3}, k.navy.shade);
      disc(cr, cx, cy - 9, 3, k.red.base);
      rect(cr, cx - 12, cy + 6, 24, 3, k.mat("brown").base);
      rect(cr, cx + 10, cy + 5, 4, 5, k.gold.base);
      break;
    case 2:  // hand mirror with a crown
      disc(cr, cx, cy - 2, 8, k.gold.base);
      disc(cr, cx, cy - 2, 6, rig::hex("c8f0ff"));
      rect(cr, cx - 1.5, cy + 6, 3, 8, k.gold.shade);
      fillPoly(cr,
               {cx - 6, cy - 10, cx - 6, cy - 15, cx - 3, cy - 12, cx, cy - 16, cx + 3, cy - 12, cx + 6, cy - 15,
                cx + 6, cy - 10},
               k.gold.light);
      break;
    case 3:  // the dove
      ellipse(cr, cx, cy, 8, 5, kWhite);
      fillPoly(cr, {cx - 2, cy - 2, cx - 12, cy - 12, cx + 4, cy - 4}, kWhite);
      disc(cr, cx + 8, cy - 3, 3, kWhite);
      fillPoly(cr, {cx + 10, cy - 3, cx + 14, cy - 2, cx + 10, cy - 1}, k.ember.base);
      fillPoly(cr, {cx - 8, cy, cx - 14, cy + 4, cx - 7, cy + 3}, kWhite);
      break;
    case 4:  // topknot and headset
      disc(cr, cx, cy + 1, 8, k.skin.base);
      disc(cr, cx, cy - 9, 3, k.mat("hair").base);
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy + 1, 9, kPi, 2 * kPi);
      rgb(cr, k.dark.base);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - 9, cy + 2);
      cairo_line_to(cr, cx - 3, cy + 8);
      cairo_stroke(cr);
      disc(cr, cx - 3, cy + 8, 1.5, k.dark.base);
      break;
    case 5:  // the chrome dome with its aerial
      disc(cr, cx, cy + 1, 9, k.steel.light);
      disc(cr, cx - 3, cy - 2, 3, kWhite);
      rect(cr, cx - 0.5, cy - 14, 1, 6, k.steel.shade);
      disc(cr, cx, cy - 14, 2, k.red.base);
      rect(cr, cx - 6, cy + 1, 12, 3, k.teal.light);
      break;
    default:  // the shadow's claw
      for (int i = 0; i < 3; ++i)
        fillPoly(cr, {cx - 8 + i * 7, cy + 10, cx - 6 + i * 7, cy - 10 + (i == 1 ? -3 : 0), cx - 2 + i * 7, cy + 10},
                 k.violet.light);
      ellipse(cr, cx, cy + 10, 12, 4, k.violet.shade);
      break;
  }
}

// Intro, first picture: the hero at home, proud before a wall of the seals he has awarded; the slide reveals the top
// 70 rows last (it starts 70 up).
void intro0(const Kit& k, Raster& r) {
  auto* cr = r.cr();
  const int W = r.width(), H = r.height();
  const double floorY = 150;
  sky(cr, W, 0, floorY, {"4a2c48", "52304e", "5a3454", "62385a", "6a3c5e"});
  // Wallpaper stripes and a picture rail.
  for (int x = 0; x < W; x += 16) rect(cr, x, 0, 6, floorY, rig::hex("7a4866"), 0.35);
  rect(cr, 0, 8, W, 3, k.mat("brown").base);
  rect(cr, 0, 11, W, 1, k.mat("brown").shade);
  rect(cr, 0, floorY - 8, W, 8, k.mat("brown").shade);
  rect(cr, 0, floorY - 8, W, 2, k.mat("brown").base);
  // The wall of honour round the hero: framed emblems of the holders, each with its seal, under little lamps.
  const char* frames[7] = {"moss", "teal", "gold", "royal", "red", "steel", "violet"};
  const double spots[7][2] = {{8, 22}, {56, 22}, {8, 76}, {56, 76}, {236, 22}, {284, 22}, {236, 76}};
  for (int i = 0; i < 7; ++i) {
    const double x = spots[i][0], y = spots[i][1];
    fillPoly(cr, {x + 14, y - 10, x + 30, y - 10, x + 46, y + 44, x - 2, y + 44}, k.ember.light, 0.08);
    fillCut(cr, x, y, 44, 44, 2, rig::kInk);
    bevel(cr, x + 1, y + 1, 42, 42, 2, k.gold);
    rect(cr, x + 4, y + 4, 36, 36, k.mat(frames[i]).shade);
    halftone(cr, x + 4, y + 4, 36, 36, k.mat(frames[i]).base, 0.8, 3);
    Raster em(44, 44, 0, 0);
    noAntialias(em.cr());
    emblem(k, em.cr(), i, 22, 21);
    ring(em);
    cairo_set_source_surface(cr, em.surface(), x, y);
    cairo_paint(cr);
    seal(k, cr, x + 36, y + 36, 6);
  }
  // The gag: the one empty frame, still waiting for its owner.
  fillCut(cr, 284, 76, 44, 44, 2, rig::kInk);
  bevel(cr, 285, 77, 42, 42, 2, k.gold);
  rect(cr, 288, 80, 36, 36, rig::hex("2a1630"));
  word(cr, k.heavy, "?", 306, 98, 22, k.cream, k.red.base, 1, 1.5);
  window(k, cr, 336, 30, 40, 80, true);
  // The humble armchair behind him and the rug under his feet.
  fillCut(cr, 110, 64, 90, 70, 10, rig::kInk);
  fillCut(cr, 111, 65, 88, 68, 9, k.red.shade);
  fillCut(cr, 116, 70, 78, 40, 8, k.red.base);
  fillCut(cr, 104, 104, 102, 40, 8, rig::kInk);
  fillCut(cr, 105, 105, 100, 38, 7, k.red.base);
  rect(cr, 107, 108, 96, 2, k.red.light);
  // The floor: boards that darken toward the bottom, where the narration is read.
  sky(cr, W, floorY, H, {"5a3424", "4a2a1e", "3c2218", "301a14", "261410", "1e100c"});
  for (int x = -40; x < W + 120; x += 40) {
    cairo_move_to(cr, x, floorY);
    cairo_line_to(cr, x - 60, H);
  }
  rgb(cr, rig::hex("1a0c08"), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ellipse(cr, 156, floorY + 6, 70, 9, k.royal.shade);
  ellipse(cr, 156, floorY + 5, 60, 6, k.royal.base);
  ellipse(cr, 156, floorY + 7, 28, 4, rig::kInk, 0.35);
  blit(cr, k.hero->standing("SkinBrodek", "stance"), 156, floorY + 8);
}

// Intro, second picture: the list of the firsts has come, and he is not on it. The hero's lines are read in a
// bubble at the bottom left, so he stands on the right and the list hangs above the bubble.
void intro1(const Kit& k, Raster& r) {
  auto* cr = r.cr();
  const int W = r.width(), H = r.height();
  rect(cr, 0, 0, W, H, rig::hex("3a1c4a"));
  for (int i = 0; i < 24; ++i) {
    const double a = kPi / 12 * i;
    fillPoly(cr,
             {300, 100, 300 + std::cos(a) * 500, 100 + std::sin(a) * 500, 300 + std::cos(a + 0.13) * 500,
              100 + std::sin(a + 0.13) * 500},
             rig::hex(i % 2 ? "5a2a5e" : "4a2456"));
  }
  // The scroll: seven rows of seals with each holder's emblem, the eighth row empty but for a question mark.
  const double sx = 24, sy = 22, sw = 200, sh = 120;
  fillCut(cr, sx - 1, sy - 1, sw + 2, sh + 2, 3, rig::kInk);
  rect(cr, sx, sy, sw, sh, k.cream.light);
  halftone(cr, sx, sy, sw, sh, k.cream.shade, 0.5, 3);
  ellipse(cr, sx + sw / 2, sy, sw / 2 + 4, 5, k.cream.shade);
  seal(k, cr, sx + 20, sy + 14, 8);
  for (int j = 0; j < 6; ++j) rect(cr, sx + 40 + j * 22, sy + 11, 16, 4, k.red.shade, 0.8);
  for (int i = 0; i < 8; ++i) {
    const double col = i < 4 ? 0 : 100, yy = sy + 32 + (i % 4) * 22;
    if (i < 7) {
      seal(k, cr, sx + 12 + col, yy + 4, 4);
      cairo_save(cr);
      cairo_translate(cr, sx + 86 + col, yy + 4);
      cairo_scale(cr, 0.5, 0.5);
      emblem(k, cr, i, 0, 0);
      cairo_restore(cr);
      for (int j = 0; j < 3; ++j) rect(cr, sx + 22 + col + j * 18, yy + 2, 14 - (j % 2) * 4, 4, k.navy.base, 0.8);
    } else {
      word(cr, k.heavy, "?", sx + 12 + col, yy + 4, 12, k.red, k.red.shade, 0, 1);
      for (int j = 0; j < 3; ++j) rect(cr, sx + 22 + col + j * 18, yy + 2, 12, 4, k.cream.shade);
    }
    rect(cr, sx + 6 + col, yy + 12, 90, 1, k.cream.shade);
  }
  // The hero recoils from it, on the right.
  blit(cr, k.hero->standing("SkinBrodek", "hit.b"), 300, 214, true);
  star(cr, 236, 40, 22, 12, 9, 0.2, rig::kInk);
  star(cr, 236, 40, 20, 11, 9, 0.2, k.ember.base);
  word(cr, k.heavy, "!", 236, 40, 24, k.cream, k.red.base, 1, 1.5);
}

// Game over: the hero flat on the floor of an empty hall; on the podium the cup he did not win.
void loseImg(const Kit& k, Raster& r) {
  auto* cr = r.cr();
  const int W = r.width(), H = r.height();
  sky(cr, W, 0, 160, {"141020", "1a1428", "201830", "281c38", "302040"});
  // A lone spotlight onto the podium.
  fillPoly(cr, {250, 0, 290, 0, 360, 160, 180, 160}, rig::hex("fff0c0"), 0.12);
  fillPoly(cr, {260, 0, 280, 0, 330, 160, 210, 160}, rig::hex("fff0c0"), 0.1);
  sky(cr, W, 160, H, {"3a2a3a", "322434", "2a1e2c"});
  for (int x = 0; x < W; x += 24) rect(cr, x, 160, 1, H - 160, rig::hex("221828"));
  // The podium: 2, 1, 3, and the gold cup on the top step.
  const double px = 210, py = 104;
  auto step = [&](double x, double y, double w, const char* num) {
    fillCut(cr, x, y, w, 160 - y + 4, 2, rig::kInk);
    bevel(cr, x + 1, y + 1, w - 2, 160 - y + 2, 2, k.steel);
    word(cr, k.heavy, num, x + w / 2, y + 16, 14, k.cream, k.steel.shade, 1, 1);
  };
  step(px - 50, py + 20, 50, "2");
  step(px + 60, py + 30, 50, "3");
  step(px, py, 60, "1");
  fillPoly(cr, {px + 18, py - 34, px + 42, py - 34, px + 38, py - 16, px + 22, py - 16}, rig::kInk);
  fillPoly(cr, {px + 19, py - 33, px + 41, py - 33, px + 37, py - 17, px + 23, py - 17}, k.gold.base);
  fillPoly(cr, {px + 19, py - 33, px + 27, py - 33, px + 26, py - 17, px + 23, py - 17}, k.gold.light);
  rect(cr, px + 27, py - 17, 6, 8, k.gold.shade);
  rect(cr, px + 20, py - 9, 20, 9, k.gold.base);
  star(cr, px + 40, py - 34, 6, 1.5, 4, 0, kWhite);
  // The hero on the floor in front, a bump rising on his head.
  ellipse(cr, 130, 200, 70, 8, rig::kInk, 0.4);
  blit(cr, k.hero->standing("SkinBrodek", "ground.down"), 130, 204);
  // A forgotten banner strung across the hall, half fallen.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 20);
  cairo_curve_to(cr, 120, 60, 240, 40, 300, 70);
  rgb(cr, k.cream.shade);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 10; ++i) {
    const double t = i / 10.0, x = t * 300, y = 20 + 40 * std::sin(t * kPi) * 0.9 + t * 20;
    fillPoly(cr, {x, y, x + 12, y, x + 6, y + 12}, k.mat(i % 2 ? "red" : "gold").base);
  }
}

// The ending: the hero crowned on the highest step, the seal in his hand, the crowd's flashes.
void winImg(const Kit& k, Raster& r) {
  auto* cr = r.cr();
  const int W = r.width(), H = r.height();
  rect(cr, 0, 0, W, H, rig::hex("f8b040"));
  for (int i = 0; i < 20; ++i) {
    const double a = kPi / 10 * i;
    fillPoly(cr,
             {192, 90, 192 + std::cos(a) * 500, 90 + std::sin(a) * 500, 192 + std::cos(a + 0.16) * 500,
              90 + std::sin(a + 0.16) * 500},
             rig::hex("ffd870"));
  }
  disc(cr, 192, 90, 60, rig::hex("fff0b0"));
  // The crowd below: a row of heads and raised arms, with camera flashes.
  Dice d{23};
  for (int i = 0; i < 30; ++i) {
    const double x = i * 14 + d.in(-3, 3), y = 196 + d.in(-4, 4);
    ellipse(cr, x, y + 22, 9, 16, rig::hex("4a2456"));
    disc(cr, x, y, 6, rig::hex("5a2c60"));
    if (i % 3 == 0) rect(cr, x + 4, y - 12, 3, 12, rig::hex("5a2c60"));
    if (i % 5 == 2) star(cr, x, y - 10, 7, 1.5, 4, 0.4, kWhite);
  }
  // The podium and the hero on it.
  fillCut(cr, 142, 150, 100, 60, 3, rig::kInk);
  bevel(cr, 143, 151, 98, 58, 3, k.gold);
  word(cr, k.heavy, "1", 192, 176, 24, k.cream, k.red.base, 2, 1.5);
  blit(cr, k.hero->standing("SkinBrodek", "upper.peak"), 192, 152);
  // The seal in the sky, handed to himself.
  seal(k, cr, 300, 40, 16);
  for (int i = 0; i < 4; ++i) star(cr, 300 + std::cos(i * 1.6) * 26, 40 + std::sin(i * 1.6) * 22, 5, 1, 4, 0, kWhite);
}

struct NewsText {
  std::string masthead, date, headline1, headline2, caption, second, third;
};

// The ending's front page: a masthead, the headline, a hole where the hero's own portrait shows through, and the
// columns of a paper that talks of nothing else.
void news(const Kit& k, Raster& r, const NewsText& t) {
  auto* cr = r.cr();
  const int W = r.width(), H = r.height();
  const Rgb paper = rig::hex("f2ead8"), ink = rig::hex("2a2226"), grey = rig::hex("8a8078");
  rect(cr, 0, 0, W, H, paper);
  halftone(cr, 0, 0, W, H, rig::hex("d8cdb8"), 0.7, 3);
  // Masthead.
  word(cr, k.heavy, t.masthead, W / 2.0, 22, 26, Pal{rig::hex("3a3236"), ink, ink, ink}, grey, 0, 0.5);
  rect(cr, 10, 38, W - 20, 2, ink);
  print(cr, k.pixel, t.date, 12, 48, 8, ink);
  rect(cr, 10, 52, W - 20, 1, ink);
  // Headline in two lines.
  word(cr, k.heavy, t.headline1, W / 2.0, 70, 22, Pal{ink, ink, ink, ink}, grey, 0, 0.5);
  word(cr, k.heavy, t.headline2, W / 2.0, 93, 22, Pal{k.red.shade, k.red.shade, k.red.shade, ink}, grey, 0, 0.5);
  // The photo: a frame with its middle cut out, so the hero's own face (drawn behind) fills it.
  const double hx = 56, hy = 108, hw = 132, hh = 118;
  rect(cr, hx - 4, hy - 4, hw + 8, hh + 8, ink);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, hx, hy, hw, hh);
  cairo_fill(cr);
  cairo_restore(cr);
  print(cr, k.pixel, t.caption, hx - 4, hy + hh + 14, 8, ink);
  // The columns beside and under the photo.
  Dice d{31};
  auto column = [&](double x, double y, double w, int lines) {
    for (int i = 0; i < lines; ++i) {
      const double len = (i % 7 == 6) ? w * d.in(0.3, 0.6) : w - d.in(0, 6);
      rect(cr, x, y + i * 6, std::round(len), 2, grey);
    }
  };
  column(200, 110, 172, 20);
  rect(cr, 10, 250, W - 20, 1, ink);
  word(cr, k.heavy, t.second, W / 2.0, 262, 12, Pal{ink, ink, ink, ink}, grey, 0, 0.5);
  rect(cr, 10, 272, W - 20, 1, ink);
  column(12, 280, 114, 17);
  column(136, 280, 114, 17);
  column(260, 280, 112, 17);
  // A small second photo: the seal, and a cut-out advert for a book of humility.
  fillCut(cr, 260, 390 - 4, 112, 70, 1, ink);
  rect(cr, 262, 388, 108, 66, rig::hex("c8bca8"));
  seal(k, cr, 316, 414, 16);
  print(cr, k.pixel, t.third, 12, 398, 8, ink);
  column(12, 406, 238, 8);
  rect(cr, 10, H - 8, W - 20, 2, ink);
}

struct MailText {
  std::string from, subject, intro1, intro2, firstIn, sign;
  std::array<std::string, 5> fields, holders;
};

// The trophy mail: a head, then one entry per stage whose first place the hero took; the signature is stamped on the
// entry's line, 40 rows lower in the versions whose head runs longer.
void mail(const Kit& k, Raster& r, const MailText& t, bool censored, int lineDrop) {
  auto* cr = r.cr();
  const int W = r.width(), H = r.height();
  const Rgb paper = rig::hex("fbf6ea"), ink = rig::hex("2a2430"), rule = rig::hex("c9b8a0");
  rect(cr, 0, 0, W, H, rig::kInk);
  rect(cr, 2, 0, W - 4, H, paper);
  // Head: the window's title bar, the sender and the subject, the seal.
  rect(cr, 2, 0, W - 4, 22, k.royal.base);
  rect(cr, 2, 0, W - 4, 3, k.royal.light);
  for (int i = 0; i < 3; ++i) ball(cr, W - 14 - i * 12, 11, 3, i == 0 ? k.red : k.gold);
  print(cr, k.pixel, "ZEVORAR MAIL", 10, 15, 8, kWhite);
  print(cr, k.pixel, t.from, 12, 40, 8, ink);
  print(cr, k.pixel, t.subject, 12, 54, 8, ink);
  rect(cr, 10, 62, W - 20, 1, rule);
  seal(k, cr, W - 40, 96, 22);
  print(cr, k.pixel, t.intro1, 12, 82, 8, ink);
  print(cr, k.pixel, t.intro2, 12, 96, 8, ink);
  Dice d{11};
  for (int i = 0; i < 8; ++i) rect(cr, 12, 110 + i * 8, std::round(d.in(180, 250)), 2, rule);
  if (censored) {
    rect(cr, 12, 134, 200, 10, rig::kInk);
    print(cr, k.pixel, "########", 70, 143, 8, kWhite);
  }
  // The entries.
  for (int e = 0; e < 5; ++e) {
    const double top = 210 + 157.0 * e - 3 + lineDrop;
    const double y0 = 210 + 157.0 * e - 20;
    rect(cr, 10, y0, W - 20, 1, rule);
    print(cr, k.pixel, t.firstIn, 14, y0 + 16, 8, rig::hex("8a7a6a"));
    print(cr, k.pixel, t.fields[std::size_t(e)], 14, y0 + 28, 8, k.red.shade);
    // The holder until now, struck through by the signature's line.
    print(cr, k.pixel, t.holders[std::size_t(e)], 150, y0 + 28, 8, ink);
    rect(cr, 146, y0 + 24, t.holders[std::size_t(e)].size() * 8 + 8, 1, k.red.base);
    // The signature line the stamp lands on.
    rect(cr, 14, top + 40, 110, 1, ink);
    print(cr, k.pixel, t.sign, 14, top + 52, 8, rig::hex("8a7a6a"));
    // A little picture of the field: frame and emblem.
    static const char* mats[5] = {"moss", "teal", "gold", "royal", "steel"};
    const Pal m = k.mat(mats[e]);
    fillCut(cr, W - 88, y0 + 40, 72, 72, 3, rig::kInk);
    rect(cr, W - 86, y0 + 42, 68, 68, m.shade);
    halftone(cr, W - 86, y0 + 42, 68, 68, m.base, 0.9, 3);
    Raster em(68, 68, 0, 0);
    noAntialias(em.cr());
    cairo_save(em.cr());
    cairo_translate(em.cr(), 34, 34);
    cairo_scale(em.cr(), 1.6, 1.6);
    emblem(k, em.cr(), e, 0, 0);
    cairo_restore(em.cr());
    ring(em);
    cairo_set_source_surface(cr, em.surface(), W - 86, y0 + 42);
    cairo_paint(cr);
    seal(k, cr, W - 24, y0 + 104, 9);
    for (int i = 0; i < 4; ++i) rect(cr, 14, y0 + (lineDrop ? 40 : 80) + i * 8, std::round(d.in(140, 220)), 2, rule);
  }
  rect(cr, 10, H - 40, W - 20, 1, rule);
  seal(k, cr, W / 2.0, H - 20, 10);
}

MailText mailText(const Kit& k, const char* lang) {
  const auto& j = k.words.at("mail").at(lang);
  MailText t{
      j.at("from"), j.at("subject"), j.at("intro").at(0), j.at("intro").at(1), j.at("firstIn"), j.at("sign"), {}, {}};
  for (std::size_t i = 0; i < 5; ++i) t.fields[i] = j.at("fields").at(i), t.holders[i] = j.at("holders").at(i);
  return t;
}

NewsText newsText(const Kit& k, const char* lang) {
  const auto& j = k.words.at("news").at(lang);
  return {j.at("masthead"), j.at("date"),   j.at("headline").at(0), j.at("headline").at(1),
          j.at("caption"),  j.at("second"), j.at("third")};
}

}  // namespace

std::vector<Frame> frames(const std::filesystem::path& root) { return bubble(kit(root, false)); }

const std::vector<std::string>& pictureNames() {
  static const std::vector<std::string> names = {"Intro0",    "Intro1",     "LoseImg",     "WinImg",
                                                 "NewsImg",   "NewsImgENG", "ZevorarMail", "ZevorarMailCensored",
                                                 "ZevorarENG"};
  return names;
}

namespace {

struct Pic {
  std::string name;
  int w, h;
  std::function<void(const Kit&, Raster&)> draw;
};

const std::vector<Pic>& pictures() {
  static const std::vector<Pic> pics = {
      {"Intro0", 384, 294, intro0},
      {"Intro1", 384, 224, intro1},
      {"LoseImg", 464, 224, loseImg},
      {"WinImg", 384, 224, winImg},
      {"NewsImg", 384, 470, [](const Kit& k, Raster& r) { news(k, r, newsText(k, "es")); }},
      {"NewsImgENG", 384, 470, [](const Kit& k, Raster& r) { news(k, r, newsText(k, "en")); }},
      {"ZevorarMail", 360, 1240, [](const Kit& k, Raster& r) { mail(k, r, mailText(k, "es"), false, 0); }},
      {"ZevorarMailCensored", 360, 1240, [](const Kit& k, Raster& r) { mail(k, r, mailText(k, "es"), true, 40); }},
      {"ZevorarENG", 360, 1240, [](const Kit& k, Raster& r) { mail(k, r, mailText(k, "en"), false, 40); }},
  };
  return pics;
}

}  // namespace

void bakePictures(const std::filesystem::path& root, const std::vector<std::string>& names) {
  const Kit k = kit(root, true);
  for (const auto& p : pictures()) {
    if (!names.empty() && std::count(names.begin(), names.end(), p.name) == 0) continue;
    Raster r(p.w, p.h, 0, 0);
    noAntialias(r.cr());
    p.draw(k, r);
    writePicture(root, p.name, r);
  }
}

void drawSheets(const std::filesystem::path& root) {
  contactSheet(
      root / "docs/sheets/story-art.png", frames(root), [](const Frame& f) { return f.name.substr(0, 5); }, 1);
  // The scenes' pictures at their own size, the tall ones cut to their first 470 rows.
  const Kit k = kit(root, true);
  std::vector<Frame> pics;
  for (const auto& p : pictures()) {
    Raster r(p.w, std::min(p.h, 470), 0, 0);
    noAntialias(r.cr());
    p.draw(k, r);
    pics.push_back(wholeFrame(p.name, r));
  }
  contactSheet(
      root / "docs/sheets/story-pictures.png", pics,
      [](const Frame& f) { return f.h > 300 ? std::string("tall") : std::string("view"); }, 1);
}

}  // namespace bake::story
