#include "Story.hpp"

#include "hero/Hero.hpp"
#include "menus/Ink.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace bake::story {

using namespace ink;

namespace {

const Rgb kWhite = rig::hex("ffffff");

// The opponents' baked atlases, read back so that the scenes show the cast exactly as the fights draw it. Frames are
// looked up by name prefix, in the atlas's own order (by name, without regard to case).
class Cast {
 public:
  explicit Cast(const std::filesystem::path& root) : root_(root) {}
  Cast(const Cast&) = delete;
  Cast& operator=(const Cast&) = delete;
  ~Cast() {
    for (auto& [name, sheet] : sheets_) cairo_surface_destroy(sheet.picture);
  }

  struct Sprite {
    cairo_surface_t* picture;
    int x, y, w, h;
  };

  // The `index`-th frame whose name begins with `prefix` (the last one when there are fewer).
  Sprite frame(const std::string& atlas, const std::string& prefix, int index = 0) const {
    const Sheet& s = sheet(atlas);
    std::vector<const nlohmann::json*> hits;
    for (const auto& f : s.frames)
      if (f.at("name").get<std::string>().rfind(prefix, 0) == 0) hits.push_back(&f);
    if (hits.empty()) throw std::runtime_error("no frame '" + prefix + "' in the atlas " + atlas);
    std::sort(hits.begin(), hits.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
      return lower(a->at("name")) < lower(b->at("name"));
    });
    const auto& f = *hits[std::size_t(std::clamp(index, 0, int(hits.size()) - 1))];
    return {s.picture, f.at("x"), f.at("y"), f.at("w"), f.at("h")};
  }

 private:
  struct Sheet {
    cairo_surface_t* picture = nullptr;
    nlohmann::json frames;
  };
  static std::string lower(std::string t) {
    for (auto& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
  }
  const Sheet& sheet(const std::string& atlas) const {
    auto it = sheets_.find(atlas);
    if (it != sheets_.end()) return it->second;
    const auto base = root_ / "assets/atlases" / atlas;
    Sheet s;
    s.picture = cairo_image_surface_create_from_png((base.string() + ".png").c_str());
    if (cairo_surface_status(s.picture) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot read the atlas picture " + atlas);
    std::ifstream in(base.string() + ".json");
    if (!in) throw std::runtime_error("cannot read the atlas list " + atlas);
    s.frames = nlohmann::json::parse(in).at("frames");
    return sheets_.emplace(atlas, std::move(s)).first->second;
  }
  std::filesystem::path root_;
  mutable std::map<std::string, Sheet> sheets_;
};

struct Kit {
  std::shared_ptr<Cast> cast;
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
  if (withHero) k.cast = std::make_shared<Cast>(root);
  std::ifstream in(root / "art/story/lettering.json");
  if (!in) throw std::runtime_error("cannot read art/story/lettering.json");
  k.words = nlohmann::json::parse(in);
  k.gold = k.mat("gold"), k.royal = k.mat("royal"), k.violet = k.mat("violet"), k.ember = k.mat("ember");
  k.red = k.mat("red"), k.teal = k.mat("teal"), k.cream = k.mat("cream"), k.steel = k.mat("steel");
  k.navy = k.mat("navy"), k.moss = k.mat("moss"), k.skin = k.mat("skin"), k.dark = k.mat("dark");
  return k;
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

// Lays one of the cast's frames with the bottom centre of its picture at (x, y): mirrored when `flip`, scaled by
// `scale` (halves keep every other texel's worth by averaging, then snap the edge back to whole texels), darkened
// toward `tint` by `dim`.
void put(const Kit& k, cairo_t* cr, const std::string& atlas, const std::string& prefix, int index, double x, double y,
         bool flip = false, double scale = 1, double dim = 0, Rgb tint = rig::kInk) {
  const auto f = k.cast->frame(atlas, prefix, index);
  auto* sub = cairo_surface_create_for_rectangle(f.picture, f.x, f.y, f.w, f.h);
  // Painted first on a layer of its own, so that a scaled copy can have its edge made crisp again.
  const int lw = int(std::ceil(f.w * scale)) + 2, lh = int(std::ceil(f.h * scale)) + 2;
  Raster layer(lw, lh, 0, 0);
  auto* lc = layer.cr();
  cairo_translate(lc, 1, 1);
  cairo_scale(lc, scale, scale);
  cairo_set_source_surface(lc, sub, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(lc), scale == 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(lc);
  cairo_surface_flush(layer.surface());
  for (int yy = 0; yy < lh; ++yy) {
    std::uint32_t* row = layer.row(yy);
    for (int xx = 0; xx < lw; ++xx) {
      const std::uint32_t px = row[xx];
      const std::uint32_t a = px >> 24;
      if (a == 0 || a == 255) continue;
      if (a < 110) {
        row[xx] = 0;
        continue;
      }
      // Un-premultiply to a solid texel of the same colour.
      auto ch = [&](int sh) { return std::min<std::uint32_t>(255, ((px >> sh) & 255) * 255 / a); };
      row[xx] = 0xff000000u | ch(16) << 16 | ch(8) << 8 | ch(0);
    }
  }
  if (dim > 0) {
    auto* dc = layer.cr();
    cairo_save(dc);
    cairo_identity_matrix(dc);
    cairo_set_operator(dc, CAIRO_OPERATOR_ATOP);
    rgb(dc, tint, dim);
    cairo_paint(dc);
    cairo_restore(dc);
  }
  cairo_surface_mark_dirty(layer.surface());
  cairo_save(cr);
  const double left = std::round(x - lw / 2.0), top = std::round(y - lh + 1);
  if (flip) {
    cairo_translate(cr, left + lw, top);
    cairo_scale(cr, -1, 1);
  } else {
    cairo_translate(cr, left, top);
  }
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(sub);
}

// The seven holders of a first place, in stage order, with the atlas of each.
const std::array<const char*, 7> kHolders = {"Tarvil", "Kranzer", "Nefira", "Orvano", "DanKorvel", "Br0dek", "Kedorb"};

// ---- Main-atlas frames -----------------------------------------------------------------------------------------

std::vector<Frame> bubble(const Kit& k) {
  std::vector<Frame> out;
  out.push_back(canvas(
      "bocadillo", 250, 86,
      [&](Raster& r, cairo_t* cr) {
        // A comic speech balloon: its tail points up at the speaker's portrait on the left, a slim spike along the
        // balloon's edge that stays outside the speaker's name plate, mirrored or not.
        const Rgb paper = rig::hex("fffaf0"), shade = rig::hex("e8dcc8");
        fillPoly(cr, {3, 31, 1, 0, 8, 15, 30, 23}, paper);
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
    // The hero's signature for multiply blending: a towering B, the rest of the name dashed off, an underline that
    // loops back on itself, and a little halo over it all.
    const Rgb inkBlue = rig::hex("27305e");
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto stroke = [&](double width) {
      rgb(cr, inkBlue);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    };
    // B: the stem, then two bowls, the lower one fuller.
    cairo_move_to(cr, 9, 35);
    cairo_curve_to(cr, 11, 24, 12, 14, 12, 6);
    cairo_curve_to(cr, 24, 2, 31, 9, 14, 18);
    cairo_curve_to(cr, 32, 17, 34, 30, 9, 35);
    stroke(2.2);
    // r o d e k.
    cairo_move_to(cr, 33, 31);
    cairo_curve_to(cr, 34, 27, 35, 23, 37, 22);
    cairo_curve_to(cr, 39, 21, 41, 22, 42, 23);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 47, 27);
    cairo_scale(cr, 3.6, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 56, 27);
    cairo_scale(cr, 3.6, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_move_to(cr, 60, 9);
    cairo_curve_to(cr, 60, 18, 59, 26, 60, 31);
    cairo_move_to(cr, 63, 28);
    cairo_line_to(cr, 69, 27);
    cairo_curve_to(cr, 68, 22, 62, 23, 63, 28);
    cairo_curve_to(cr, 64, 32, 68, 32, 70, 30);
    cairo_move_to(cr, 73, 11);
    cairo_curve_to(cr, 73, 20, 72, 27, 72, 32);
    cairo_move_to(cr, 80, 20);
    cairo_curve_to(cr, 76, 24, 73, 26, 73, 26);
    cairo_curve_to(cr, 76, 27, 79, 30, 82, 32);
    stroke(1.6);
    // The flourish: a long underline that swings back in a loop under the B.
    cairo_move_to(cr, 4, 39);
    cairo_curve_to(cr, 30, 35, 70, 36, 90, 35);
    cairo_curve_to(cr, 96, 35, 92, 42, 80, 41);
    cairo_curve_to(cr, 60, 40, 30, 42, 16, 41);
    stroke(1.4);
    // A dot for humility, and the halo.
    disc(cr, 87, 22, 1.6, inkBlue);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 18, 3.5);
    cairo_scale(cr, 8, 2.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    rgb(cr, rig::hex("d89a20"));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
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
  // The wall of honour round the hero: the framed portrait of every holder he has honoured, each with its seal and a
  // little lamp; the eighth frame still waits for its owner.
  const char* frames[8] = {"moss", "teal", "gold", "royal", "red", "steel", "violet", "violet"};
  const double spots[8][2] = {{6, 14}, {70, 14}, {6, 80}, {70, 80}, {254, 14}, {318, 14}, {254, 80}, {318, 80}};
  for (int i = 0; i < 8; ++i) {
    const double x = spots[i][0], y = spots[i][1], w = 60, h = 62;
    fillPoly(cr, {x + 22, y - 8, x + 38, y - 8, x + w + 4, y + h, x - 4, y + h}, k.ember.light, 0.07);
    rect(cr, x + 26, y - 6, 8, 3, k.gold.shade);
    fillCut(cr, x, y, w, h, 2, rig::kInk);
    bevel(cr, x + 1, y + 1, w - 2, h - 2, 2, k.gold);
    rect(cr, x + 4, y + 4, w - 8, h - 8, k.mat(frames[i]).shade);
    halftone(cr, x + 4, y + 4, w - 8, h - 8, k.mat(frames[i]).base, 0.8, 3);
    if (i < 7) {
      cairo_save(cr);
      cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
      cairo_clip(cr);
      put(k, cr, kHolders[std::size_t(i)], "cara_ok", 0, x + w / 2, y + h - 4, i % 2 == 1, 0.5);
      cairo_restore(cr);
      seal(k, cr, x + w - 8, y + h - 8, 6);
    } else {
      // The gag: his own frame, empty but for a question mark and a seal waiting on a nail.
      rect(cr, x + 4, y + 4, w - 8, h - 8, rig::hex("2a1630"));
      word(cr, k.heavy, "?", x + w / 2, y + h / 2 - 2, 24, k.cream, k.red.base, 1, 1.5);
      rect(cr, x + w - 12, y + h - 22, 2, 3, k.steel.base);
      seal(k, cr, x + w - 11, y + h - 14, 6);
    }
  }
  // Above the armchair, the shelf of seals still to award, in a row, polished.
  rect(cr, 146, 40, 92, 3, k.mat("brown").base);
  rect(cr, 146, 43, 92, 2, k.mat("brown").shade);
  for (int i = 0; i < 5; ++i) seal(k, cr, 156 + i * 18, 30, 6);
  // The humble armchair behind him and the rug under his feet.
  fillCut(cr, 147, 64, 90, 70, 10, rig::kInk);
  fillCut(cr, 148, 65, 88, 68, 9, k.red.shade);
  fillCut(cr, 153, 70, 78, 40, 8, k.red.base);
  fillCut(cr, 141, 104, 102, 40, 8, rig::kInk);
  fillCut(cr, 142, 105, 100, 38, 7, k.red.base);
  rect(cr, 144, 108, 96, 2, k.red.light);
  // The floor: boards that darken toward the bottom, where the narration is read.
  sky(cr, W, floorY, H, {"5a3424", "4a2a1e", "3c2218", "301a14", "261410", "1e100c"});
  for (int x = -40; x < W + 120; x += 40) {
    cairo_move_to(cr, x, floorY);
    cairo_line_to(cr, x - 60, H);
  }
  rgb(cr, rig::hex("1a0c08"), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ellipse(cr, 192, floorY + 6, 70, 9, k.royal.shade);
  ellipse(cr, 192, floorY + 5, 60, 6, k.royal.base);
  ellipse(cr, 192, floorY + 7, 28, 4, rig::kInk, 0.35);
  blit(cr, k.hero->standing("SkinBrodek", "stance"), 192, floorY + 8);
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
  // The official list of the firsts, pinned up like a poster: the seven holders' faces, each with its seal, and in
  // the eighth place the hero's own outline, struck out in red.
  const double sx = 14, sy = 6, sw = 236, sh = 122;
  fillCut(cr, sx - 1, sy - 1, sw + 2, sh + 2, 3, rig::kInk);
  rect(cr, sx, sy, sw, sh, k.cream.light);
  halftone(cr, sx, sy, sw, sh, k.cream.shade, 0.5, 3);
  for (double px : {sx + 6, sx + sw - 10}) {
    disc(cr, px + 2, sy + 4, 3, rig::kInk);
    disc(cr, px + 2, sy + 4, 2, k.red.base);
  }
  seal(k, cr, sx + 22, sy + 14, 8);
  seal(k, cr, sx + sw - 22, sy + 14, 8);
  for (int j = 0; j < 7; ++j) rect(cr, sx + 44 + j * 22, sy + 11, 16, 5, k.red.shade, 0.9);
  rect(cr, sx + 40, sy + 20, sw - 80, 1, k.cream.shade);
  for (int i = 0; i < 8; ++i) {
    const double cx = sx + 30 + (i % 4) * 58, bottom = sy + 72 + (i / 4) * 48;
    fillCut(cr, cx - 25, bottom - 44, 50, 45, 2, k.cream.shade);
    rect(cr, cx - 23, bottom - 42, 46, 41, rig::hex(i < 7 ? "d8c8a8" : "e8d8b8"));
    cairo_save(cr);
    cairo_rectangle(cr, cx - 23, bottom - 42, 46, 41);
    cairo_clip(cr);
    if (i < 7) {
      put(k, cr, kHolders[std::size_t(i)], "cara_ok", 0, cx, bottom, false, 0.4);
    } else {
      put(k, cr, "SheetAtlas3", "skinBrodek_cara_ok", 0, cx, bottom, false, 0.32, 0.85, rig::hex("8a7a70"));
    }
    cairo_restore(cr);
    if (i < 7) {
      seal(k, cr, cx + 18, bottom - 8, 5);
    } else {
      cairo_set_line_width(cr, 3);
      rgb(cr, k.red.base);
      cairo_move_to(cr, cx - 20, bottom - 38);
      cairo_line_to(cr, cx + 20, bottom - 4);
      cairo_move_to(cr, cx + 20, bottom - 38);
      cairo_line_to(cr, cx - 20, bottom - 4);
      cairo_stroke(cr);
    }
  }
  // The hero recoils from it, on the right.
  blit(cr, k.hero->standing("SkinBrodek", "hit.b"), 300, 214, true);
  star(cr, 272, 40, 22, 12, 9, 0.2, rig::kInk);
  star(cr, 272, 40, 20, 11, 9, 0.2, k.ember.base);
  word(cr, k.heavy, "!", 272, 40, 24, k.cream, k.red.base, 1, 1.5);
}

// Game over: the hero flat on the floor of the hall while the firsts he came to unseat pose on the podium, the guru
// films his fall for his followers and the hermit sips his tea. The scene shows columns 80 on and rises by 65 rows.
void loseImg(const Kit& k, Raster& r) {
  auto* cr = r.cr();
  const int W = r.width();
  const double H = r.height(), floorY = 262;
  sky(cr, W, 0, floorY, {"120e1c", "161222", "1a1428", "1e162c", "221830", "281c38", "2e2040"});
  // The hall's back wall: tall dark curtains in folds.
  for (int x = 0; x < W; x += 18) {
    rect(cr, x, 0, 9, floorY, rig::hex("2a1a36"), 0.7);
    rect(cr, x + 9, 0, 2, floorY, rig::hex("3a2448"), 0.6);
  }
  // Two spotlights on the podium and a cold one on the hero.
  fillPoly(cr, {286, 0, 326, 0, 400, floorY, 220, floorY}, rig::hex("fff0c0"), 0.1);
  fillPoly(cr, {296, 0, 316, 0, 370, floorY, 250, floorY}, rig::hex("fff0c0"), 0.08);
  fillPoly(cr, {110, 0, 126, 0, 230, H, 110, H}, rig::hex("a0c0ff"), 0.06);
  sky(cr, W, floorY, H, {"3a2a3a", "322434", "2a1e2c", "241a26"});
  for (int x = 0; x < W; x += 24) rect(cr, x, floorY, 1, H - floorY, rig::hex("221828"));
  // Bunting strung across the hall, a cheer for someone else.
  cairo_new_path(cr);
  cairo_move_to(cr, 80, 22);
  cairo_curve_to(cr, 200, 64, 340, 64, 464, 18);
  rgb(cr, k.cream.shade);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 14; ++i) {
    const double t = (i + 0.5) / 14, x = 80 + t * 384, y = 22 + 36 * std::sin(t * kPi) + (18 - 22) * t;
    fillPoly(cr, {x - 6, y, x + 6, y, x, y + 12}, k.mat(i % 3 == 0 ? "red" : i % 3 == 1 ? "gold" : "teal").base);
  }
  // The podium: 2, 1, 3.
  auto step = [&](double x, double top, double w, const char* num) {
    fillCut(cr, x, top, w, floorY - top + 4, 2, rig::kInk);
    bevel(cr, x + 1, top + 1, w - 2, floorY - top + 2, 2, k.steel);
    word(cr, k.heavy, num, x + w / 2, top + 20, 16, k.cream, k.steel.shade, 1, 1);
  };
  step(228, 212, 58, "2");
  step(346, 222, 58, "3");
  step(284, 196, 64, "1");
  // The firsts: the general on top, the queen admiring herself, the prophet with his dove.
  put(k, cr, "Nefira", "nefira_stand_", 0, 257, 213, false);
  put(k, cr, "Orvano", "orvano-stand", 0, 375, 223, true);
  put(k, cr, "Kranzer", "kranzer-stand", 0, 316, 197, false);
  // The guru films the fall; the hermit sips his tea.
  put(k, cr, "DanKorvel", "movil", 5, 112, floorY + 2, false);
  put(k, cr, "Tarvil", "tarvil_stand", 0, 436, floorY + 2, true);
  // The hero on the floor in front, a bump rising on his head.
  ellipse(cr, 190, H - 10, 70, 7, rig::kInk, 0.4);
  blit(cr, k.hero->standing("SkinBrodek", "ground.down"), 190, H - 6);
  // The phone's flash on him.
  star(cr, 134, floorY - 92, 9, 2, 4, 0.4, kWhite);
}

// The ending: the hero on the highest step with the seal he awarded himself, the crowd's flashes, and round the
// podium the firsts he unseated, battered, made to clap. The scene shows it from row 0 and rises by 140 rows.
void winImg(const Kit& k, Raster& r) {
  auto* cr = r.cr();
  const int W = r.width();
  const double H = r.height(), floorY = 336;
  rect(cr, 0, 0, W, H, rig::hex("f8b040"));
  for (int i = 0; i < 20; ++i) {
    const double a = kPi / 10 * i;
    fillPoly(cr,
             {192, 180, 192 + std::cos(a) * 600, 180 + std::sin(a) * 600, 192 + std::cos(a + 0.16) * 600,
              180 + std::sin(a + 0.16) * 600},
             rig::hex("ffd870"));
  }
  disc(cr, 192, 180, 74, rig::hex("ffe49a"));
  disc(cr, 192, 180, 58, rig::hex("fff0b0"));
  // The seal in the sky, handed to himself, with its sparkles.
  seal(k, cr, 192, 70, 22);
  for (int i = 0; i < 6; ++i) star(cr, 192 + std::cos(i * 1.05) * 40, 74 + std::sin(i * 1.05) * 30, 5, 1, 4, 0, kWhite);
  // Streamers from the top corners.
  for (int i = 0; i < 9; ++i) {
    const double x = 10 + i * 44;
    fillPoly(cr, {x, 0, x + 10, 0, x + 16, 20.0 + (i % 3) * 8, x + 6, 20.0 + (i % 3) * 8},
             k.mat(i % 3 == 0   ? "red"
                   : i % 3 == 1 ? "teal"
                                : "violet")
                 .base);
  }
  // The podium: the others' steps empty, his own gold.
  auto step = [&](double x, double top, double w, const char* num, const Pal& p) {
    fillCut(cr, x, top, w, floorY - top + 4, 3, rig::kInk);
    bevel(cr, x + 1, top + 1, w - 2, floorY - top + 2, 3, p);
    word(cr, k.heavy, num, x + w / 2, top + 22, num[0] == '1' ? 24 : 16, k.cream, p.shade, 1, 1.5);
  };
  step(86, 286, 66, "2", k.steel);
  step(232, 298, 66, "3", k.ember);
  step(150, 256, 84, "1", k.gold);
  // The unseated: the general and the queen slumped on the lower steps, the rest battered along the front.
  put(k, cr, "Kranzer", "kranzer-hit", 1, 119, 287, false);
  put(k, cr, "Nefira", "nefira_hit_", 1, 266, 299, true);
  put(k, cr, "Tarvil", "tarvil_hit", 1, 34, floorY + 6, false);
  put(k, cr, "Orvano", "orvano-hit", 1, 350, floorY + 6, true);
  blit(cr, k.hero->standing("SkinBrodek", "upper.peak"), 192, 258);
  // The crowd below: a row of heads and raised arms, with camera flashes.
  Dice d{23};
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 30; ++i) {
      const double x = i * 14 + d.in(-3, 3) + row * 7, y = H - 36 + row * 16 + d.in(-3, 3);
      const Rgb body = rig::hex(row ? "3a1a46" : "4a2456"), head = rig::hex(row ? "4a2052" : "5a2c60");
      ellipse(cr, x, y + 22, 9, 16, body);
      disc(cr, x, y, 6, head);
      if (i % 3 == row) rect(cr, x + 4, y - 12, 3, 12, head);
      if (i % 5 == 2 + row) star(cr, x, y - 10, 7, 1.5, 4, 0.4, kWhite);
    }
  }
}

// The number of letters of a UTF-8 text.
std::size_t letters(const std::string& text) {
  return std::size_t(
      std::count_if(text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// Small print in the 8-texel face on the story's papers. The face squeezes its accented capitals to the height of its
// small letters, so they are set again as the full capital under the face's own spacing mark, one clear row above it.
void printPixel(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double x, double y, double size, Rgb c) {
  struct Mark {
    const char* letter;
    const char* base;
    const char* mark;
  };
  static const Mark marks[] = {{"\u00C1", "A", "\u00B4"}, {"\u00C9", "E", "\u00B4"}, {"\u00CD", "I", "\u00B4"},
                               {"\u00D3", "O", "\u00B4"}, {"\u00DA", "U", "\u00B4"}, {"\u00DC", "U", "\u00A8"},
                               {"\u00D1", "N", "\u02DC"}};
  cairo_save(cr);
  noAntialias(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  rgb(cr, c);
  double pen = x;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    std::string letter = text.substr(i, n), mark;
    i += n;
    for (const Mark& m : marks)
      if (letter == m.letter) letter = m.base, mark = m.mark;
    cairo_text_extents_t e;
    cairo_text_extents(cr, letter.c_str(), &e);
    cairo_move_to(cr, pen, y);
    cairo_show_text(cr, letter.c_str());
    if (!mark.empty()) {
      cairo_text_extents_t m;
      cairo_text_extents(cr, mark.c_str(), &m);
      const double dx = std::round(e.x_bearing + e.width / 2 - (m.x_bearing + m.width / 2));
      const double dy = std::round(e.y_bearing - 1 - (m.y_bearing + m.height));
      cairo_move_to(cr, pen + dx, y + dy);
      cairo_show_text(cr, mark.c_str());
    }
    pen += e.x_advance;
  }
  cairo_restore(cr);
}

struct NewsText {
  std::string masthead, date, headline1, headline2, caption, second, third, fourth;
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
  rect(cr, 10, 35, W - 20, 2, ink);  // high enough to leave the date's accents a clear row
  printPixel(cr, k.pixel, t.date, 12, 48, 8, ink);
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
  printPixel(cr, k.pixel, t.caption, hx - 4, hy + hh + 17, 8, ink);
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
  word(cr, k.heavy, t.second, W / 2.0, 262, 14, Pal{ink, ink, ink, ink}, paper, 0, 0);
  rect(cr, 10, 272, W - 20, 1, ink);
  column(12, 280, 114, 17);
  column(260, 280, 112, 17);
  // The middle column's photo: the former firsts, looking the worse for it.
  rect(cr, 136, 280, 114, 80, ink);
  rect(cr, 138, 282, 110, 76, rig::hex("b8ac98"));
  cairo_save(cr);
  cairo_rectangle(cr, 138, 282, 110, 76);
  cairo_clip(cr);
  const char* beaten[3] = {"Kranzer", "Nefira", "Orvano"};
  for (int i = 0; i < 3; ++i)
    put(k, cr, beaten[i], "cara_ko", 0, 157 + i * 36, 358, i == 2, 0.36, 0.25, rig::hex("6a5a48"));
  cairo_restore(cr);
  printPixel(cr, k.pixel, t.fourth, 138, 372, 8, ink);
  column(136, 380, 114, 1);
  // A small second photo: the seal, and a cut-out advert for a book of humility.
  fillCut(cr, 260, 390 - 4, 112, 70, 1, ink);
  rect(cr, 262, 388, 108, 66, rig::hex("c8bca8"));
  // The advert: his book on humility, his own face on the cover, and the seal he gave it.
  fillCut(cr, 276, 391, 42, 58, 1, ink);
  rect(cr, 277, 392, 40, 56, k.red.shade);
  rect(cr, 277, 392, 4, 56, k.red.base);
  rect(cr, 284, 396, 28, 3, k.gold.base);
  rect(cr, 286, 401, 24, 2, k.gold.shade);
  cairo_save(cr);
  cairo_rectangle(cr, 282, 404, 34, 40);
  cairo_clip(cr);
  put(k, cr, "SheetAtlas3", "skinBrodek_cara_ok", 0, 298, 444, false, 0.27);
  cairo_restore(cr);
  seal(k, cr, 342, 414, 14);
  printPixel(cr, k.pixel, t.third, 12, 398, 8, ink);
  column(12, 406, 238, 8);
  rect(cr, 10, H - 8, W - 20, 2, ink);
}

struct MailText {
  std::string from, subject, intro1, intro2, firstIn, sign;
  std::array<std::string, 5> fields, holders;
};

// The trophy mail: a head, then one entry per stage whose first place the hero took; the signature is stamped on the
// entry's line, 40 rows lower in the versions whose head runs longer.
//
// The mail drifts left as it scrolls, a tenth of a unit per row, so the page is set slanted: each entry stands a tenth
// of its distance below the head further right (15.7 units an entry), and comes to rest at the view's left margin
// with the signature on its line. The sheet is 360 units wide; the paper runs on to the canvas's right edge so that
// it still fills the view when the last entry has drifted 100 units left.
void mail(const Kit& k, Raster& r, const MailText& t, bool censored, int lineDrop) {
  auto* cr = r.cr();
  const int W = 360, paperW = r.width(), H = r.height();
  const Rgb paper = rig::hex("fbf6ea"), ink = rig::hex("2a2430"), rule = rig::hex("c9b8a0");
  rect(cr, 0, 0, paperW, H, rig::kInk);
  rect(cr, 2, 0, paperW - 4, H, paper);
  // Head: the window's title bar, the sender and the subject, the seal.
  rect(cr, 2, 0, paperW - 4, 22, k.royal.base);
  rect(cr, 2, 0, paperW - 4, 3, k.royal.light);
  for (int i = 0; i < 3; ++i) ball(cr, W + 10 - i * 12, 11, 3, i == 0 ? k.red : k.gold);
  printPixel(cr, k.pixel, "ZEVORAR MAIL", 10, 15, 8, kWhite);
  printPixel(cr, k.pixel, t.from, 12, 40, 8, ink);
  printPixel(cr, k.pixel, t.subject, 12, 54, 8, ink);
  rect(cr, 10, 62, W - 20, 1, rule);
  seal(k, cr, W - 40, 96, 22);
  printPixel(cr, k.pixel, t.intro1, 12, 82, 8, ink);
  printPixel(cr, k.pixel, t.intro2, 12, 96, 8, ink);
  Dice d{11};
  for (int i = 0; i < 8; ++i) rect(cr, 12, 110 + i * 8, std::round(d.in(180, 250)), 2, rule);
  if (censored) {
    rect(cr, 12, 134, 200, 10, rig::kInk);
    printPixel(cr, k.pixel, "########", 70, 143, 8, kWhite);
  }
  // The entries, each shifted right by its drift (and 6 more, a margin in from the view's edge).
  for (int e = 0; e < 5; ++e) {
    const double top = 210 + 157.0 * e - 3 + lineDrop;
    const double y0 = 210 + 157.0 * e - 20;
    cairo_save(cr);
    cairo_translate(cr, std::round(15.7 * (e + 1)) + 6, 0);
    rect(cr, 10, y0, W - 20, 1, rule);
    printPixel(cr, k.pixel, t.firstIn, 14, y0 + 16, 8, rig::hex("8a7a6a"));
    printPixel(cr, k.pixel, t.fields[std::size_t(e)], 14, y0 + 28, 8, k.red.shade);
    // The holder until now, struck through by the signature's line.
    printPixel(cr, k.pixel, t.holders[std::size_t(e)], 150, y0 + 28, 8, ink);
    rect(cr, 146, y0 + 24, letters(t.holders[std::size_t(e)]) * 8 + 8, 1, k.red.base);
    // The signature line the stamp lands on.
    rect(cr, 14, top + 40, 110, 1, ink);
    printPixel(cr, k.pixel, t.sign, 14, top + 52, 8, rig::hex("8a7a6a"));
    // A little picture of the field: frame and emblem.
    static const char* mats[5] = {"moss", "teal", "gold", "royal", "steel"};
    const Pal m = k.mat(mats[e]);
    fillCut(cr, W - 88, y0 + 40, 72, 72, 3, rig::kInk);
    rect(cr, W - 86, y0 + 42, 68, 68, m.shade);
    halftone(cr, W - 86, y0 + 42, 68, 68, m.base, 0.9, 3);
    // The holder's own face, about to lose the title.
    cairo_save(cr);
    cairo_rectangle(cr, W - 86, y0 + 42, 68, 68);
    cairo_clip(cr);
    put(k, cr, kHolders[std::size_t(e)], "cara_ok", 0, W - 52, y0 + 110, false, 0.56);
    cairo_restore(cr);
    seal(k, cr, W - 24, y0 + 104, 9);
    for (int i = 0; i < 4; ++i) rect(cr, 14, y0 + (lineDrop ? 40 : 80) + i * 8, std::round(d.in(140, 220)), 2, rule);
    cairo_restore(cr);
  }
  const double footShift = std::round(15.7 * 5) + 6;
  rect(cr, 10 + footShift, H - 40, W - 20, 1, rule);
  seal(k, cr, footShift + W / 2.0, H - 20, 10);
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
          j.at("caption"),  j.at("second"), j.at("third"),          j.at("fourth")};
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
      {"LoseImg", 464, 290, loseImg},
      {"WinImg", 384, 364, winImg},
      {"NewsImg", 384, 470, [](const Kit& k, Raster& r) { news(k, r, newsText(k, "es")); }},
      {"NewsImgENG", 384, 470, [](const Kit& k, Raster& r) { news(k, r, newsText(k, "en")); }},
      {"ZevorarMail", 480, 1240, [](const Kit& k, Raster& r) { mail(k, r, mailText(k, "es"), false, 0); }},
      {"ZevorarMailCensored", 480, 1240, [](const Kit& k, Raster& r) { mail(k, r, mailText(k, "es"), true, 40); }},
      {"ZevorarENG", 480, 1240, [](const Kit& k, Raster& r) { mail(k, r, mailText(k, "en"), false, 40); }},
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
