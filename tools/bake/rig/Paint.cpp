/*
 * Loads colours, builds parts and paints a figure onto a cairo surface. The painter works in
 * passes: effects behind, an ink ring under everything, then each part with its line, shading,
 * details and received shadows, then the outer ink again, and last the effects in front. Clips
 * only ever narrow, so nested save and restore pairs undo them between parts. Between cairo
 * drawing and direct texel access the surface has to be flushed, and marked dirty after texels are
 * written.
 */
#include "Paint.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake::rig {

const Rgb kInk = hex("1d0f24");

// Takes six hex digits with or without a leading '#' and scales each pair to 0..1: "1d" is 29,
// giving 29 / 255, about 0.114. Other lengths throw.
Rgb hex(std::string_view t) {
  if (!t.empty() && t[0] == '#') t.remove_prefix(1);
  if (t.size() != 6) throw std::runtime_error("bad colour " + std::string(t));
  auto byte = [&](int i) { return std::stoi(std::string(t.substr(std::size_t(i), 2)), nullptr, 16) / 255.0; };
  return {byte(0), byte(2), byte(4)};
}
Rgb mix(Rgb a, Rgb b, double t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)}; }

Materials Materials::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  Materials m;
  const auto doc = nlohmann::json::parse(in, nullptr, true, true);
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key().rfind("//", 0) == 0) continue;
    std::istringstream words(it.value().get<std::string>());
    std::vector<Rgb> tones;
    for (std::string w; words >> w;) tones.push_back(hex(w));
    // A single colour fills all four tones, which makes the material look flat; two, three or more
    // than four colours are refused.
    if (tones.size() == 1) tones.assign(4, tones[0]);
    if (tones.size() != 4) throw std::runtime_error(file.string() + ": '" + it.key() + "' needs one colour or four");
    m.m_[it.key()] = {tones[0], tones[1], tones[2], tones[3]};
  }
  return m;
}

void Materials::merge(const Materials& o) {
  for (const auto& [k, v] : o.m_) m_[k] = v;
}

// Once `every_` is set the lookup answers before it reaches the map, so no name can throw.
Materials Materials::uniform(const Material& m) {
  Materials out;
  out.every_ = m;
  return out;
}

const Material& Materials::operator()(const std::string& name) const {
  if (every_) return *every_;
  const auto it = m_.find(name);
  if (it == m_.end()) throw std::runtime_error("no material '" + name + "'");
  return it->second;
}

// All outlines are wound the same way, so where two overlap under cairo's default winding rule
// their counts add up instead of cancelling into a hole.
Part solid(Shapes s, std::string material, double depth, bool far) {
  Part p;
  for (auto& q : s) p.shapes.push_back(ccw(std::move(q)));
  p.material = std::move(material);
  p.depth = depth;
  p.far = far;
  return p;
}

Part flat(Shapes s, std::string material, int tone, double alpha) {
  Part p = solid(std::move(s), std::move(material), 0);
  p.lineWeight = 0;
  p.silhouette = false;
  p.tone = tone;
  p.alpha = alpha;
  return p;
}

// The empty material name is harmless because `paint` skips effects before it looks up a material.
Part effect(Shapes s, Rgb colour) {
  Part p = flat(std::move(s), "");
  p.effect = colour;
  return p;
}

// `s_` is declared before `cr_`, and the context is created from the surface, so that member order
// must stay.
Raster::Raster(int w, int h, double ox, double oy)
    : w_(w), h_(h), ox_(ox), oy_(oy), s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(s_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_translate(cr_, ox, oy);
}
Raster::~Raster() {
  cairo_destroy(cr_);
  cairo_surface_destroy(s_);
}
// The stride is in bytes and may exceed width * 4, so the offset is added before the cast to
// texels.
std::uint32_t* Raster::row(int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_));
}

namespace {

// Only appends closed outlines to the current path; the callers start a new path first.
void trace(cairo_t* cr, const std::vector<Poly>& ps, Pt o) {
  for (const auto& p : ps) {
    if (p.empty()) continue;
    cairo_move_to(cr, p[0].x + o.x, p[0].y + o.y);
    for (std::size_t k = 1; k < p.size(); ++k) cairo_line_to(cr, p[k].x + o.x, p[k].y + o.y);
    cairo_close_path(cr);
  }
}

void clipTo(cairo_t* cr, const std::vector<Poly>& ps, Pt o = {}) {
  cairo_new_path(cr);
  trace(cr, ps, o);
  cairo_clip(cr);
}

void source(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// The light comes from the upper right, y being down; the length is close to 1, so a multiple of
// it is a shift of about that many texels.
constexpr Pt kLight{0.55, -0.83};
constexpr Pt kRing[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

// All outlines go into one path, so overlapping ones are blended once even when `alpha` is below
// 1.
void fillPolys(cairo_t* cr, const std::vector<Poly>& ps, Rgb c, Pt o, double alpha) {
  cairo_new_path(cr);
  trace(cr, ps, o);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
  cairo_fill(cr);
}

void paint(Raster& ras, const Figure& fig, const Materials& mats, const Swaps& swaps) {
  cairo_t* cr = ras.cr();
  // Swaps are looked up once and not chained: with "a" to "b" and "b" to "c", "a" is painted as
  // "b".
  auto material = [&](const std::string& name) -> const Material& {
    const auto it = swaps.find(name);
    return mats(it == swaps.end() ? name : it->second);
  };
  // Effects listed before the first body part lie behind the figure; the rest are laid over it at the end.
  std::size_t body = 0;
  while (body < fig.size() && fig[body].effect) ++body;
  for (std::size_t i = 0; i < body; ++i) fillPolys(cr, fig[i].shapes, *fig[i].effect);
  for (const auto& q : fig)
    if (!q.effect && q.silhouette)
      for (Pt o : kRing) fillPolys(cr, q.shapes, kInk, o);
  for (std::size_t i = 0; i < fig.size(); ++i) {
    const Part& q = fig[i];
    if (q.effect) continue;
    Material r = material(q.material);
    // A far limb loses its light tone, and its base moves 30% toward the shade: 0.8 with a shade
    // of 0.4 becomes 0.68.
    if (q.far) r = {r[1], mix(r[1], r[2], 0.3), r[2], r[3]};
    if (q.lineWeight > 0) {
      cairo_save(cr);
      if (q.open) {
        cairo_new_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // Under the even-odd rule the huge rectangle minus the open area is what stays drawable,
        // so the line is dropped there. The winding rule is put back before the line itself is
        // filled.
        trace(cr, {rect(-999, -999, 1998, 1998), *q.open}, {});
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      }
      // The line is the shape shifted by one texel and then covered by the fill, so only the rim
      // outside the shape remains. Weights below 0.7 keep just the lower edge.
      if (q.lineWeight >= 0.7)
        for (Pt o : kRing) fillPolys(cr, q.shapes, r[3], o);
      else
        fillPolys(cr, q.shapes, r[3], {0, 1});
      cairo_restore(cr);
    }
    const double d = q.depth;
    cairo_save(cr);
    clipTo(cr, q.shapes);
    if (d > 0) {
      source(cr, r[2]);
      cairo_paint(cr);
    } else {
      const Rgb c = r[std::size_t(std::clamp(q.tone, 0, 3))];
      cairo_set_source_rgba(cr, c.r, c.g, c.b, q.alpha);
      cairo_paint(cr);
    }
    if (d > 0) {
      std::vector<Poly> lit = q.shapes;
      lit.insert(lit.end(), q.ghost.begin(), q.ghost.end());
      cairo_save(cr);
      // Shifting the clip toward the light leaves the shade showing on the lower left. At depth 2
      // the base moves by (1.1, -1.66).
      clipTo(cr, lit, kLight * d);
      source(cr, r[1]);
      cairo_paint(cr);
      if (q.highlight) {
        // This clip adds to the one above. The light tone fills what is left, and the base,
        // shifted farther from the light, covers all but a thin rim on the lit side.
        clipTo(cr, lit, kLight * (-d * 0.22));
        source(cr, r[0]);
        cairo_paint(cr);
        fillPolys(cr, lit, r[1], kLight * (-d * 0.75));
      }
      cairo_restore(cr);
    }
    auto colour = [&](const Tone& t) {
      if (t.plain) return *t.plain;
      if (t.material.empty()) return r[std::size_t(t.index)];
      return material(t.material)[std::size_t(t.index)];
    };
    // Fills in the part's own tones lie under the shadows cast on it; strokes and other colours lie over them.
    auto details = [&](bool late) {
      for (const auto& e : q.details) {
        const bool isLate = e.line || e.tone.plain || !e.tone.material.empty();
        if (isLate != late) continue;
        if (!e.line) {
          fillPolys(cr, {e.path}, colour(e.tone));
        } else if (e.width >= 0.6) {
          // Strokes under 0.6 are left out and the rest are at least 0.9 wide, since a thinner one
          // could miss texels without anti-aliasing. Width 1 gives 0.9, width 2 gives 1.6.
          cairo_new_path(cr);
          for (Pt p : e.path) cairo_line_to(cr, p.x, p.y);
          cairo_set_line_width(cr, std::max(0.9, e.width * 0.8));
          source(cr, colour(e.tone));
          cairo_stroke(cr);
        }
      }
    };
    details(false);
    if (d > 0)
      for (std::size_t j = i + 1; j < fig.size(); ++j)
        if (fig[j].cast > 0 && !fig[j].effect) fillPolys(cr, fig[j].shapes, r[2], Pt{-0.35, 1} * fig[j].cast);
    details(true);
    cairo_restore(cr);
  }
  // The coloured part lines overwrite the ink where parts touch the outside: ink the outer ring again.
  cairo_surface_flush(ras.surface());
  // The mask shares size and origin with the picture, so the same coordinates hit the same texels
  // in both.
  Raster mask(ras.width(), ras.height(), ras.ox(), ras.oy());
  for (const auto& q : fig)
    if (!q.effect)
      for (Pt o : {Pt{0, 0}, kRing[0], kRing[1], kRing[2], kRing[3]}) fillPolys(mask.cr(), q.shapes, {1, 1, 1}, o);
  cairo_surface_flush(mask.surface());
  const int w = ras.width(), h = ras.height();
  auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && (mask.row(y)[x] >> 24) != 0; };
  // Packed as cairo's ARGB32; at full alpha the premultiplied values equal the plain ones.
  const std::uint32_t ink = 0xff000000u | std::uint32_t(kInk.r * 255 + 0.5) << 16 |
                            std::uint32_t(kInk.g * 255 + 0.5) << 8 | std::uint32_t(kInk.b * 255 + 0.5);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (solid(x, y) && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)))
        ras.row(y)[x] = ink;
  cairo_surface_mark_dirty(ras.surface());
  for (std::size_t i = body; i < fig.size(); ++i)
    if (fig[i].effect) fillPolys(cr, fig[i].shapes, *fig[i].effect);
  cairo_surface_flush(ras.surface());
}

// Only points move: depth, cast, line weight and stroke widths keep their size even when `m`
// scales.
void transform(Figure& f, const Map& m, std::size_t from) {
  auto move = [&](Poly& p) {
    for (auto& q : p) q = m(q);
  };
  for (std::size_t i = from; i < f.size(); ++i) {
    Part& q = f[i];
    for (auto& p : q.shapes) move(p);
    for (auto& p : q.ghost) move(p);
    for (auto& d : q.details) move(d.path);
    if (q.open) move(*q.open);
  }
}

}  // namespace bake::rig
