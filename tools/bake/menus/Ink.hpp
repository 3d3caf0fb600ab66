// The menus' and the story's shared drawing kit: plates with gold trim, bevels, discs, stars and outlined lettering,
// all without anti-aliasing so that every texel is one unit of the view.
#pragma once

#include "core/Atlas.hpp"
#include "core/Lettering.hpp"
#include "rig/Paint.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace bake::ink {

using rig::Raster;
using rig::Rgb;

constexpr double kPi = std::numbers::pi;

// Light, base, shade and line of one material.
struct Pal {
  Rgb light, base, shade, line;
};

inline Pal pal(const rig::Materials& m, const std::string& name) {
  const auto& x = m(name);
  return {x[0], x[1], x[2], x[3]};
}

inline Pal palOf(const char* l, const char* b, const char* s, const char* n) {
  return {rig::hex(l), rig::hex(b), rig::hex(s), rig::hex(n)};
}

inline void rgb(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// A fixed sequence of dice, so that every bake scatters the same way.
struct Dice {
  std::uint32_t s;
  double next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0;
  }
  double in(double a, double b) { return a + (b - a) * next(); }
};

// Rectangle with its corners cut by `c` texels.
inline void cut(cairo_t* cr, double x, double y, double w, double h, double c) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x + c, y);
  cairo_line_to(cr, x + w - c, y);
  cairo_line_to(cr, x + w, y + c);
  cairo_line_to(cr, x + w, y + h - c);
  cairo_line_to(cr, x + w - c, y + h);
  cairo_line_to(cr, x + c, y + h);
  cairo_line_to(cr, x, y + h - c);
  cairo_line_to(cr, x, y + c);
  cairo_close_path(cr);
}

inline void fillCut(cairo_t* cr, double x, double y, double w, double h, double c, Rgb col, double a = 1) {
  cut(cr, x, y, w, h, c);
  rgb(cr, col, a);
  cairo_fill(cr);
}

inline void rect(cairo_t* cr, double x, double y, double w, double h, Rgb col, double a = 1) {
  cairo_rectangle(cr, x, y, w, h);
  rgb(cr, col, a);
  cairo_fill(cr);
}

// Lit from the top left: a light rim above and left, a shade rim below and right, the base between.
inline void bevel(cairo_t* cr, double x, double y, double w, double h, double c, const Pal& p, double d = 1) {
  fillCut(cr, x, y, w, h, c, p.light);
  fillCut(cr, x + d, y + d, w - d, h - d, c, p.shade);
  fillCut(cr, x + d, y + d, w - 2 * d, h - 2 * d, std::max(0.0, c - d), p.base);
}

// Ink, gold trim and a bevelled face: the finish of every plate.
inline void plate(cairo_t* cr, double x, double y, double w, double h, double c, const Pal& trim, const Pal& face) {
  fillCut(cr, x, y, w, h, c, rig::kInk);
  bevel(cr, x + 1, y + 1, w - 2, h - 2, c, trim);
  fillCut(cr, x + 3, y + 3, w - 6, h - 6, std::max(0.0, c - 2), trim.line);
  bevel(cr, x + 4, y + 4, w - 8, h - 8, std::max(0.0, c - 3), face);
}

// A face that runs from its light at the top to its shade at the bottom in a few hard bands.
inline void bands(cairo_t* cr, double x, double y, double w, double h, const Pal& p, int n = 4) {
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / (n - 1);
    const Rgb c = t < 0.5 ? rig::mix(p.light, p.base, t * 2) : rig::mix(p.base, p.shade, (t - 0.5) * 2);
    const double y0 = std::round(y + h * i / n), y1 = std::round(y + h * (i + 1) / n);
    rect(cr, x, y0, w, y1 - y0, c);
  }
}

inline void disc(cairo_t* cr, double cx, double cy, double r, Rgb c, double a = 1) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  rgb(cr, c, a);
  cairo_fill(cr);
}

inline void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double a = 1) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  rgb(cr, c, a);
  cairo_fill(cr);
}

// A ball shaded by offset: shade, then the base shifted toward the light, then a glint.
inline void ball(cairo_t* cr, double cx, double cy, double r, const Pal& p) {
  disc(cr, cx, cy, r + 1, rig::kInk);
  disc(cr, cx, cy, r, p.shade);
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_clip(cr);
  disc(cr, cx - r * 0.22, cy - r * 0.26, r * 0.9, p.base);
  if (r >= 3) disc(cr, cx - r * 0.42, cy - r * 0.45, r * 0.32, p.light);
  cairo_restore(cr);
}

// A star of `n` points between radii r0 (tips) and r1 (notches).
inline void starPath(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    const double a = turn + kPi * i / n;
    const double r = i % 2 ? r1 : r0;
    const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
    i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
  }
  cairo_close_path(cr);
}

inline void star(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double turn, Rgb c, double a = 1) {
  starPath(cr, cx, cy, r0, r1, n, turn);
  rgb(cr, c, a);
  cairo_fill(cr);
}

// A polygon from a flat list of points.
inline void poly(cairo_t* cr, std::initializer_list<double> xy) {
  cairo_new_sub_path(cr);
  const double* p = xy.begin();
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
    i ? cairo_line_to(cr, p[i], p[i + 1]) : cairo_move_to(cr, p[i], p[i + 1]);
  cairo_close_path(cr);
}

inline void fillPoly(cairo_t* cr, std::initializer_list<double> xy, Rgb c, double a = 1) {
  poly(cr, xy);
  rgb(cr, c, a);
  cairo_fill(cr);
}

// Rings every opaque shape of the raster with one texel of `c`, as the fighters are ringed.
inline void ring(Raster& r, Rgb c = rig::kInk) {
  cairo_surface_flush(r.surface());
  const int w = r.width(), h = r.height();
  std::vector<std::uint32_t> src;
  src.reserve(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y) src.insert(src.end(), r.row(y), r.row(y) + w);
  auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && (src[std::size_t(y) * std::size_t(w) + std::size_t(x)] >> 24) >= 128;
  };
  const std::uint32_t ink = 0xff000000u | (std::uint32_t(std::lround(c.r * 255)) << 16) |
                            (std::uint32_t(std::lround(c.g * 255)) << 8) | std::uint32_t(std::lround(c.b * 255));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))) r.row(y)[x] = ink;
  cairo_surface_mark_dirty(r.surface());
}

// A picture drawn on a fresh raster without anti-aliasing, kept at its whole size or trimmed to what it covers.
inline Frame canvas(const std::string& name, int w, int h, const std::function<void(Raster&, cairo_t*)>& draw,
                    bool whole = false) {
  Raster r(w, h, 0, 0);
  noAntialias(r.cr());
  draw(r, r.cr());
  return whole ? wholeFrame(name, r) : frameOf(name, r);
}

// How a word is cut: hard-edged or smoothed shapes (the glyphs are always crisp), the ring's corners, and the shares
// of the text's height that its light takes at the top and its shade at the bottom.
struct WordCut {
  bool hardEdges = true;
  bool roundJoins = true;
  double light = 0.4, shade = 0.18;
};

// Lettering: a drop below in `drop`, an ink ring round both, the face in the palette's base with its light on the
// upper part and its shade on the lowest rows. Returns the width of the text.
inline double word(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double size,
                   const Pal& fill, Rgb drop, double depth, double outline, double tilt, double stretch,
                   const WordCut& cut) {
  cairo_save(cr);
  if (cut.hardEdges)
    noAntialias(cr);
  else
    crispGlyphs(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt * kPi / 180);
  cairo_scale(cr, stretch, 1);
  cairo_new_path(cr);
  cairo_move_to(cr, std::round(-e.width / 2 - e.x_bearing), std::round(-e.height / 2 - e.y_bearing));
  cairo_text_path(cr, text.c_str());
  cairo_path_t* path = cairo_copy_path(cr);
  const double top = std::round(-e.height / 2), bottom = top + e.height;
  cairo_new_path(cr);
  if (depth > 0) {
    cairo_save(cr);
    cairo_translate(cr, 0, depth);
    cairo_append_path(cr, path);
    rgb(cr, rig::kInk);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    rgb(cr, drop);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_append_path(cr, path);
  rgb(cr, rig::kInk);
  cairo_set_line_width(cr, outline * 2);
  if (cut.roundJoins) cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  rgb(cr, fill.base);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -1000, top - 10, 2000, 10 + std::round(e.height * cut.light));
  rgb(cr, fill.light);
  cairo_fill(cr);
  cairo_rectangle(cr, -1000, bottom - std::max(1.0, std::round(e.height * cut.shade)), 2000, 20);
  rgb(cr, fill.shade);
  cairo_fill(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
  return e.x_advance * stretch;
}

inline double word(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double size,
                   const Pal& fill, Rgb drop, double depth, double outline, double tilt = 0, double stretch = 1) {
  return word(cr, face, text, cx, cy, size, fill, drop, depth, outline, tilt, stretch, WordCut{});
}

// Plain text without outline (small print on papers and screens).
inline void print(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double x, double y, double size, Rgb c,
                  double a = 1) {
  cairo_save(cr);
  noAntialias(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  rgb(cr, c, a);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

// Mixes every texel's colour toward `c` by `t`, keeping its coverage (a lightning flash, a dimmed state).
inline void tint(Raster& r, Rgb c, double t, bool keepInk = true) {
  cairo_surface_flush(r.surface());
  for (int y = 0; y < r.height(); ++y) {
    std::uint32_t* row = r.row(y);
    for (int x = 0; x < r.width(); ++x) {
      const std::uint32_t v = row[x];
      const std::uint32_t a = v >> 24;
      if (!a) continue;
      double cr_ = ((v >> 16) & 255) / double(a), cg = ((v >> 8) & 255) / double(a), cb = (v & 255) / double(a);
      if (keepInk && cr_ + cg + cb < 0.45) continue;
      cr_ += (c.r - cr_) * t, cg += (c.g - cg) * t, cb += (c.b - cb) * t;
      auto q = [a](double k) { return std::uint32_t(std::lround(std::clamp(k, 0.0, 1.0) * a)); };
      row[x] = (a << 24) | (q(cr_) << 16) | (q(cg) << 8) | q(cb);
    }
  }
  cairo_surface_mark_dirty(r.surface());
}

// A lightning flash: every colour but the ink falls on a three-step cold ramp by its brightness, white on the lit
// side, ice in the middle, blue in the shade.
inline void flash(Raster& r) {
  cairo_surface_flush(r.surface());
  for (int y = 0; y < r.height(); ++y) {
    std::uint32_t* row = r.row(y);
    for (int x = 0; x < r.width(); ++x) {
      const std::uint32_t v = row[x], a = v >> 24;
      if (!a) continue;
      const double cr_ = ((v >> 16) & 255) / double(a), cg = ((v >> 8) & 255) / double(a), cb = (v & 255) / double(a);
      const double l = 0.3 * cr_ + 0.55 * cg + 0.15 * cb;
      if (l < 0.16) continue;
      const std::uint32_t c = l > 0.62 ? 0xffffff : l > 0.4 ? 0xc8ecff : l > 0.26 ? 0x7c9cf0 : 0x4a4aa8;
      auto q = [a](std::uint32_t k) { return (k * a + 127) / 255; };
      row[x] = (a << 24) | (q(c >> 16) << 16) | (q((c >> 8) & 255) << 8) | q(c & 255);
    }
  }
  cairo_surface_mark_dirty(r.surface());
}

}  // namespace bake::ink
