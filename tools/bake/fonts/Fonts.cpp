#include "Fonts.hpp"

#include "core/Atlas.hpp"
#include "core/Lettering.hpp"

#include <cairo-ft.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <stdexcept>
#include <vector>

namespace bake::fonts {

namespace {

// Every letter the game writes: printable ASCII, the Spanish letters and marks, curly quotes and the infinity of the
// transformed hero's name. The texts themselves are read too, so a new letter in a line is never left out.
std::set<char32_t> letters(const std::filesystem::path& root) {
  std::set<char32_t> out;
  for (char32_t c = 32; c < 127; ++c) out.insert(c);
  for (char32_t c : std::u32string(U"¡¿ÁÉÍÓÚÜÑáéíóúüñ“”‘’«»∞…–—·ºª°")) out.insert(c);
  std::vector<std::filesystem::path> files;
  for (const auto* dir : {"assets/texts", "src/texts"})
    if (std::filesystem::exists(root / dir))
      for (const auto& e : std::filesystem::recursive_directory_iterator(root / dir))
        if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), {});
    for (std::size_t i = 0; i < s.size();) {
      const unsigned char b = static_cast<unsigned char>(s[i]);
      const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
      char32_t c = n == 1 ? b : b & (0x7f >> n);
      for (int k = 1; k < n && i + std::size_t(k) < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3f);
      if (c >= 0xa0 && c < 0x2300) out.insert(c);
      i += std::size_t(n);
    }
  }
  return out;
}

std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xc0 | (c >> 6)), s += char(0x80 | (c & 0x3f));
  } else {
    s += char(0xe0 | (c >> 12)), s += char(0x80 | ((c >> 6) & 0x3f)), s += char(0x80 | (c & 0x3f));
  }
  return s;
}

struct Style {
  std::string name, typeface;
  double size;
  int outline;       // texels of ink round each letter
  bool drop, bevel;  // an ink drop below; the lower half of the face a shade darker
};

// One glyph: its fill mask rasterised without anti-aliasing, ringed and dropped in ink.
void bake(const std::filesystem::path& root, const Style& st) {
  auto* face = typeface(root / "assets/fonts" / st.typeface);
  auto* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
  auto* pc = cairo_create(probe);
  cairo_set_font_face(pc, face);
  cairo_set_font_size(pc, st.size);
  cairo_font_extents_t fe;
  cairo_font_extents(pc, &fe);
  auto* scaled = cairo_get_scaled_font(pc);
  FT_Face ft = cairo_ft_scaled_font_lock_face(scaled);
  const int pad = st.outline + (st.drop ? 1 : 0) + 1;
  const int ascent = int(std::ceil(fe.ascent)), lineHeight = int(std::ceil(fe.ascent + fe.descent)) + st.outline + 1;
  struct Glyph {
    char32_t id;
    Frame frame;
    int xoffset, yoffset, xadvance;
  };
  std::vector<Glyph> glyphs;
  for (char32_t c : letters(root)) {
    if (c != ' ' && FT_Get_Char_Index(ft, c) == 0) continue;
    const std::string text = utf8(c);
    cairo_text_extents_t e;
    cairo_text_extents(pc, text.c_str(), &e);
    const int w = std::max(1, int(std::ceil(e.width)) + 2 * pad + 2),
              h = ascent + int(std::ceil(fe.descent)) + 2 * pad + 2;
    rig::Raster r(w, h, 0, 0);
    auto* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    auto* mc = cairo_create(mask);
    cairo_set_antialias(mc, CAIRO_ANTIALIAS_NONE);
    auto* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(mc, opts);
    cairo_font_options_destroy(opts);
    cairo_set_font_face(mc, face);
    cairo_set_font_size(mc, st.size);
    const double penX = pad - std::floor(e.x_bearing);
    cairo_move_to(mc, penX, pad + ascent);
    cairo_show_text(mc, text.c_str());
    cairo_surface_flush(mask);
    const auto* m = cairo_image_surface_get_data(mask);
    const int ms = cairo_image_surface_get_stride(mask);
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && m[y * ms + x] > 127; };
    auto near = [&](int x, int y, int d) {
      for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
          if (std::abs(dx) + std::abs(dy) <= d + (d > 1 ? 0 : 1) && on(x + dx, y + dy)) return true;
      return false;
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t px = 0;
        if (on(x, y)) {
          const bool lower = st.bevel && y > pad + ascent - int(fe.ascent * 0.42);
          px = lower ? 0xffd8d4e8u : 0xffffffffu;
          if (st.bevel && !on(x, y - 1)) px = 0xffffffffu;
        } else if (near(x, y, st.outline) || (st.drop && near(x, y - 1, st.outline))) {
          px = 0xff1d0f24u;
        }
        r.row(y)[x] = px;
      }
    cairo_surface_mark_dirty(r.surface());
    cairo_destroy(mc);
    cairo_surface_destroy(mask);
    Frame f = frameOf(st.name + "_" + std::to_string(std::uint32_t(c)), r);
    const int adv = int(std::lround(e.x_advance)) + (c == ' ' ? 0 : st.outline);
    glyphs.push_back({c, std::move(f), 0, 0, adv});
    auto& g = glyphs.back();
    g.xoffset = g.frame.ox - int(penX);
    g.yoffset = g.frame.oy - pad;
  }
  cairo_ft_scaled_font_unlock_face(scaled);
  cairo_destroy(pc);
  cairo_surface_destroy(probe);
  // Pack the glyphs in shelves of one picture.
  std::vector<Frame> frames;
  for (const auto& g : glyphs) frames.push_back(g.frame);
  const auto dir = root / "assets/fonts";
  writeAtlas(dir, st.name, frames);
  std::ifstream in(dir / (st.name + ".json"));
  const auto packed = nlohmann::json::parse(in);
  std::map<std::string, nlohmann::json> at;
  for (const auto& f : packed["frames"]) at[f["name"]] = f;
  nlohmann::ordered_json chars = nlohmann::ordered_json::array();
  for (const auto& g : glyphs) {
    const auto& p = at.at(g.frame.name);
    const bool blank = g.id == ' ';
    chars.push_back({{"id", std::uint32_t(g.id)},
                     {"x", p["x"]},
                     {"y", p["y"]},
                     {"w", blank ? 0 : p["w"].get<int>()},
                     {"h", blank ? 0 : p["h"].get<int>()},
                     {"xoffset", g.xoffset},
                     {"yoffset", g.yoffset},
                     {"xadvance", g.xadvance}});
  }
  nlohmann::ordered_json font{{"size", int(st.size)},
                              {"lineHeight", lineHeight},
                              {"base", ascent},
                              {"chars", chars},
                              {"kernings", nlohmann::ordered_json::array()}};
  std::ofstream out(dir / (st.name + ".json"));
  out << font.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + st.name + ".json");
}

}  // namespace

void bakeFonts(const std::filesystem::path& root) {
  // The big font of titles, buttons and name plates: heavy capitals with an ink ring and drop; white, so that a
  // text field can tint it. The small font of help texts: the pixel face at its own 8-texel grid.
  bake(root, {"brodekfont", "ArchivoBlack-Regular.ttf", 13, 1, true, true});
  bake(root, {"smallfont", "PressStart2P-Regular.ttf", 8, 1, false, false});
}

void bakeScanLines(const std::filesystem::path& root, const std::string& name) {
  // Both overlays are multiplied over the whole screen and stretched to it. The first holds the scan lines: one
  // faint dark band under every row of the game's 224, laid 600 units tall (two units a row), drawn with four texels
  // a band in a smooth raised-cosine profile. Whole rows only, no columns and no dither, and no hard edge, so a
  // stretch to any height only softens the bands and never beats them into a moire. The second is a soft vignette
  // of smooth gradients at the game's own 384 by 224, which no window size can make shimmer.
  const bool lines = name == "PixelTrama";
  const int w = lines ? 4 : 384, h = lines ? 1200 : 224;
  rig::Raster r(w, h, 0, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double a;
      if (lines) {
        a = 0.065 * (1 - std::cos((y % 4 + 0.5) * std::numbers::pi / 2));
      } else {
        const double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
        const double d = std::sqrt(dx * dx * 0.8 + dy * dy * 0.9);
        a = 0.2 * std::clamp((d - 0.55) / 0.75, 0.0, 1.0);
        a = a * a / 0.2;
      }
      // Premultiplied ink at this alpha.
      const auto alpha = std::uint32_t(a * 255 + 0.5);
      r.row(y)[x] =
          alpha << 24 | std::uint32_t(0x1d * a) << 16 | std::uint32_t(0x0f * a) << 8 | std::uint32_t(0x24 * a);
    }
  cairo_surface_mark_dirty(r.surface());
  writePng(root / "assets/pictures" / (name + ".png"), r.surface());
}

}  // namespace bake::fonts
