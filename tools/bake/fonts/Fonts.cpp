#include "Fonts.hpp"

#include "core/Atlas.hpp"
#include "core/Lettering.hpp"

#include <cairo-ft.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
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

// A glyph's lit texels, placed against the pen (x) and the top of the line (y).
struct Mask {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<unsigned char> bits;
  int advance = 0;
  bool at(int x, int y) const {  // line coordinates
    x -= x0, y -= y0;
    return x >= 0 && y >= 0 && x < w && y < h && bits[std::size_t(y * w + x)];
  }
  // The lit rectangle, in line coordinates; empty (x1 < x0) for a blank.
  struct Box {
    int x0, y0, x1, y1;
  };
  Box ink() const {
    Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (bits[std::size_t(y * w + x)])
          b.x0 = std::min(b.x0, x + x0), b.x1 = std::max(b.x1, x + x0), b.y0 = std::min(b.y0, y + y0),
          b.y1 = std::max(b.y1, y + y0);
    return b;
  }
};

// The union of masks, each moved by its offset.
Mask merged(const std::vector<std::pair<const Mask*, std::pair<int, int>>>& parts, int advance) {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
  for (const auto& [m, d] : parts)
    x0 = std::min(x0, m->x0 + d.first), y0 = std::min(y0, m->y0 + d.second), x1 = std::max(x1, m->x0 + d.first + m->w),
    y1 = std::max(y1, m->y0 + d.second + m->h);
  Mask out{x0, y0, x1 - x0, y1 - y0, {}, advance};
  out.bits.assign(std::size_t(out.w * out.h), 0);
  for (const auto& [m, d] : parts)
    for (int y = 0; y < m->h; ++y)
      for (int x = 0; x < m->w; ++x)
        if (m->bits[std::size_t(y * m->w + x)])
          out.bits[std::size_t((y + m->y0 + d.second - y0) * out.w + x + m->x0 + d.first - x0)] = 1;
  return out;
}

// An accented letter: the mark centred over the base's lit texels, `gap` empty rows above its top, so that the
// capitals keep their full height and the mark stands clear of the ink ring.
Mask accented(const Mask& base, const Mask& mark, int gap) {
  const auto b = base.ink(), m = mark.ink();
  const int dx = (b.x0 + b.x1 + 1) / 2 - (m.x0 + m.x1 + 1) / 2;
  const int dy = b.y0 - gap - 1 - m.y1;
  return merged({{&base, {0, 0}}, {&mark, {dx, dy}}}, base.advance);
}

// The accented letters the texts use, each as its base letter and its mark.
struct Accent {
  char32_t letter, base;
  const char* mark;
};
constexpr Accent kAccents[] = {
    {U'Á', U'A', "acute"}, {U'É', U'E', "acute"},     {U'Í', U'I', "acute"},     {U'Ó', U'O', "acute"},
    {U'Ú', U'U', "acute"}, {U'Ü', U'U', "diaeresis"}, {U'Ñ', U'N', "tilde"},     {U'À', U'A', "grave"},
    {U'È', U'E', "grave"}, {U'á', U'a', "acute"},     {U'é', U'e', "acute"},     {U'í', U'ı', "acute"},
    {U'ó', U'o', "acute"}, {U'ú', U'u', "acute"},     {U'ü', U'u', "diaeresis"}, {U'ñ', U'n', "tilde"},
    {U'à', U'a', "grave"}, {U'è', U'e', "grave"},
};

// The hand-set letters of a pixel font source (see art/fonts/smallfont.txt): rows of '#' under ": CHAR [TOP]"
// headers. Row 0 of the glyphs is line row `capTop`.
std::map<std::string, Mask> readPixelFont(const std::filesystem::path& file, int capTop) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::map<std::string, Mask> out;
  std::string line, name;
  int top = 0;
  std::vector<std::string> rows;
  auto flush = [&] {
    if (name.empty()) return;
    if (rows.empty()) throw std::runtime_error(file.string() + ": '" + name + "' has no rows");
    Mask m{0, capTop + top, int(rows.front().size()), int(rows.size()), {}, 0};
    for (const auto& r : rows) {
      if (int(r.size()) != m.w) throw std::runtime_error(file.string() + ": ragged rows in '" + name + "'");
      for (char c : r) m.bits.push_back(c == '#');
    }
    m.advance = m.w + 1;
    out[name] = std::move(m);
    name.clear(), rows.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind(": ", 0) == 0) {
      flush();
      std::istringstream head(line.substr(2));
      head >> name;
      top = 0;
      head >> top;
      if (name.rfind("U+", 0) == 0) name = utf8(char32_t(std::stoul(name.substr(2), nullptr, 16)));
    } else if (line.empty() || line.find(' ') != std::string::npos) {
      flush();  // a blank line or a comment ends a glyph
    } else if (!name.empty()) {
      rows.push_back(line);
    }
  }
  flush();
  return out;
}

struct Style {
  std::string name;
  std::string typeface;  // a packaged face, rasterised
  std::string pixels;    // or hand-set letters under art/
  double size;
  int outline;       // texels of ink round each letter
  bool drop, bevel;  // an ink drop below; the lower half of the face a shade darker
  int spacing = 0;   // texels added to the face's own advance
};

// The masks of a typeface at `size`, without anti-aliasing, one per letter it holds; `base` is its baseline.
std::map<char32_t, Mask> typefaceMasks(const std::filesystem::path& root, const Style& st,
                                       const std::set<char32_t>& want, int& base, int& lineHeight) {
  auto* face = typeface(root / "assets/fonts" / st.typeface);
  auto* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
  auto* pc = cairo_create(probe);
  cairo_set_font_face(pc, face);
  cairo_set_font_size(pc, st.size);
  cairo_font_extents_t fe;
  cairo_font_extents(pc, &fe);
  auto* scaled = cairo_get_scaled_font(pc);
  FT_Face ft = cairo_ft_scaled_font_lock_face(scaled);
  base = int(std::ceil(fe.ascent));
  lineHeight = int(std::ceil(fe.ascent + fe.descent)) + st.outline + 1;
  std::map<char32_t, Mask> out;
  for (char32_t c : want) {
    if (c != ' ' && FT_Get_Char_Index(ft, c) == 0) continue;
    const std::string text = utf8(c);
    const double size = c == U'∞' ? st.size * 1.6 : st.size;
    cairo_set_font_size(pc, size);
    cairo_text_extents_t e;
    cairo_text_extents(pc, text.c_str(), &e);
    const int room = 8;  // above the ascent, for marks that reach past it
    const int w = std::max(1, int(std::ceil(e.width)) + 4), h = room + base + int(std::ceil(fe.descent)) + 4;
    auto* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    auto* mc = cairo_create(mask);
    cairo_set_antialias(mc, CAIRO_ANTIALIAS_NONE);
    auto* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(mc, opts);
    cairo_font_options_destroy(opts);
    cairo_set_font_face(mc, face);
    cairo_set_font_size(mc, size);
    const int penX = 2 - int(std::floor(e.x_bearing));
    cairo_move_to(mc, penX, room + base);
    cairo_show_text(mc, text.c_str());
    cairo_surface_flush(mask);
    const auto* m = cairo_image_surface_get_data(mask);
    const int ms = cairo_image_surface_get_stride(mask);
    Mask g{-penX, -room, w, h, {}, int(std::lround(e.x_advance)) + (c == ' ' ? 0 : st.spacing)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) g.bits.push_back(m[y * ms + x] > 127);
    out[c] = std::move(g);
    cairo_destroy(mc);
    cairo_surface_destroy(mask);
  }
  cairo_ft_scaled_font_unlock_face(scaled);
  cairo_destroy(pc);
  cairo_surface_destroy(probe);
  return out;
}

void bake(const std::filesystem::path& root, const Style& st) {
  const auto want = letters(root);
  std::map<char32_t, Mask> masks;
  int base = 0, lineHeight = 0;
  if (!st.pixels.empty()) {
    // The pixel letters: capitals from line row 1 to the baseline under row 7, descenders to row 9.
    constexpr int capTop = 1;
    auto all = readPixelFont(root / st.pixels, capTop);
    base = capTop + 7, lineHeight = 10;
    for (char32_t c : want)
      if (auto it = all.find(utf8(c)); it != all.end()) masks[c] = it->second;
    for (const auto& a : kAccents) {
      const auto b = all.find(utf8(a.base));
      const auto m = all.find(std::string("mark.") + a.mark);
      if (b != all.end() && m != all.end() && want.count(a.letter)) masks[a.letter] = accented(b->second, m->second, 1);
    }
  } else {
    std::set<char32_t> wanted = want;
    for (const auto& a : kAccents) wanted.insert(a.base);
    for (char32_t c : {U'´', U'`', U'¨', U'˜', U'ı'}) wanted.insert(c);
    masks = typefaceMasks(root, st, wanted, base, lineHeight);
    // The face squeezes its accented capitals to the height of its small letters at this size; set them again
    // from the full capital and the face's own spacing mark, so that they read as capitals.
    const std::map<std::string, char32_t> marks{{"acute", U'´'}, {"grave", U'`'}, {"diaeresis", U'¨'}, {"tilde", U'˜'}};
    for (const auto& a : kAccents) {
      if (!want.count(a.letter) || a.letter > U'Ý') continue;  // the capitals only: the small letters read well
      const auto b = masks.find(a.base), m = masks.find(marks.at(a.mark));
      if (b != masks.end() && m != masks.end()) masks[a.letter] = accented(b->second, m->second, 1);
    }
    // At this size the dot of the i runs into its stem: set it one clear row above the dotless stem.
    if (const auto i = masks.find(U'i'), stem = masks.find(U'ı'); i != masks.end() && stem != masks.end()) {
      Mask dot = i->second;
      const int stemTop = stem->second.ink().y0;
      for (int y = 0; y < dot.h; ++y)
        for (int x = 0; x < dot.w; ++x)
          if (y + dot.y0 >= stemTop - 1) dot.bits[std::size_t(y * dot.w + x)] = 0;
      if (dot.ink().x1 >= dot.ink().x0) i->second = accented(stem->second, dot, 1);
    }
    // The infinity of the transformed hero's name stands as tall as the capitals round it.
    if (const auto inf = masks.find(U'∞'), o = masks.find(U'O'); inf != masks.end() && o != masks.end()) {
      const auto a = inf->second.ink(), b = o->second.ink();
      inf->second.y0 += (b.y0 + b.y1) / 2 - (a.y0 + a.y1) / 2;
    }
    for (auto it = masks.begin(); it != masks.end();) it = want.count(it->first) ? std::next(it) : masks.erase(it);
  }
  for (char32_t c : want)
    if (!masks.count(c))
      std::cerr << "bake: " << st.name << " has no letter U+" << std::hex << std::uint32_t(c) << std::dec << '\n';

  struct Glyph {
    char32_t id;
    Frame frame;
    int xoffset, yoffset, xadvance;
  };
  std::vector<Glyph> glyphs;
  const int pad = st.outline + (st.drop ? 1 : 0) + 1;
  for (const auto& [c, g] : masks) {
    // Paint the letter with its ring on a raster just round the mask; the raster's (0, 0) is line (lx, ly).
    const int lx = g.x0 - pad, ly = g.y0 - pad;
    const int w = g.w + 2 * pad, h = g.h + 2 * pad;
    rig::Raster r(w, h, 0, 0);
    auto on = [&](int x, int y) { return g.at(x + lx, y + ly); };
    auto near = [&](int x, int y, int d) {
      for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
          if (std::abs(dx) + std::abs(dy) <= d + (d > 1 ? 0 : 1) && on(x + dx, y + dy)) return true;
      return false;
    };
    const auto box = g.ink();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t px = 0;
        if (on(x, y)) {
          // The bevel shades the lower part of the letter body; marks above the capitals stay light.
          const bool lower = st.bevel && y + ly > base - int(base * 0.42) && y + ly >= box.y0;
          px = lower ? 0xffd8d4e8u : 0xffffffffu;
          if (st.bevel && !on(x, y - 1)) px = 0xffffffffu;
        } else if (near(x, y, st.outline) || (st.drop && near(x, y - 1, st.outline))) {
          px = 0xff1d0f24u;
        }
        r.row(y)[x] = px;
      }
    cairo_surface_mark_dirty(r.surface());
    Frame f = frameOf(st.name + "_" + std::to_string(std::uint32_t(c)), r);
    const int xo = f.ox + lx, yo = f.oy + ly;
    glyphs.push_back({c, std::move(f), xo, yo, g.advance});
  }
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
                              {"base", base},
                              {"chars", chars},
                              {"kernings", nlohmann::ordered_json::array()}};
  std::ofstream out(dir / (st.name + ".json"));
  out << font.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + st.name + ".json");
}

}  // namespace

void bakeFonts(const std::filesystem::path& root) {
  // The big font of titles, buttons and name plates: heavy capitals with an ink ring and drop; white, so that a
  // text field can tint it. The small font of help texts, captions and lists: hand-set letters five texels wide,
  // so that a long caption fits its bar at the font's own size.
  bake(root, {"brodekfont", "ArchivoBlack-Regular.ttf", "", 13, 1, true, true, 0});
  bake(root, {"smallfont", "", "art/fonts/smallfont.txt", 8, 1, false, false});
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
