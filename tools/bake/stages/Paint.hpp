// Flat-colour painting for the backdrops: crisp pixel fills (no anti-aliasing), one texel per view unit.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake::stages {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb hex(std::string_view text);
Rgb mix(Rgb a, Rgb b, double t);
Rgb scale(Rgb a, double k);

struct Pt {
  double x = 0, y = 0;
};

// A closed or open outline kept as data, so that it can be moved, mirrored and re-traced for shading.
class Path {
 public:
  Path& move(double x, double y);
  Path& line(double x, double y);
  Path& quad(double cx, double cy, double x, double y);
  Path& cubic(double ax, double ay, double bx, double by, double x, double y);
  Path& close();
  Path& add(const Path& other);

  static Path rect(double x, double y, double w, double h);
  static Path ellipse(double cx, double cy, double rx, double ry);
  static Path poly(std::initializer_list<Pt> pts);
  static Path poly(const std::vector<Pt>& pts);
  // A tapering band along a polyline, radius interpolated from `r0` to `r1`.
  // A star of `n` points between radii `outer` and `inner`, the first point straight up.
  static Path star(double cx, double cy, double outer, double inner, int n);
  static Path band(const std::vector<Pt>& spine, double r0, double r1);

  // Affine copy: scaled by (sx, sy) about the origin, rotated by `deg`, then moved by (dx, dy).
  Path mapped(double dx, double dy, double sx = 1, double sy = 1, double deg = 0) const;
  void trace(cairo_t* cr) const;

 private:
  enum class Op { Move, Line, Cubic, Close };
  struct Cmd {
    Op op;
    Pt a, b, c;
  };
  std::vector<Cmd> cmds_;
  Pt last_;
};

struct Stop {
  double at;
  Rgb colour;
  double alpha = 1;
};

class Canvas {
 public:
  // Opaque pictures are RGB; sprites (`transparent`) start clear and keep their alpha.
  Canvas(int width, int height, double originX, double originY, bool transparent = false);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void fill(const Path& p, Rgb c, double alpha = 1, Pt offset = {});
  void fill(const std::vector<Path>& ps, Rgb c, double alpha = 1, Pt offset = {});
  void vgrad(const Path& p, double y0, double y1, const std::vector<Stop>& stops);
  void hgrad(const Path& p, double x0, double x1, const std::vector<Stop>& stops);
  void glow(double x, double y, double r, Rgb c, double alpha, double squash = 1);
  // The offset shading of a lit mass: shade inside, base shifted toward the light, light on the lit rim.
  void shaded(const Path& p, Rgb light, Rgb base, Rgb shade, double depth, Pt lightDir = {0.55, -0.83});
  void clip(const Path& p);
  void save();
  void restore();
  void additive(bool on);

  // Whole-picture area in drawing coordinates.
  Path all() const;
  double left() const { return -ox_; }
  double top() const { return -oy_; }
  double right() const { return w_ - ox_; }
  double bottom() const { return h_ - oy_; }

  // The pixel finish: a faint checker and a shared palette, then a PNG.
  void finish(int colours);
  // The sprite outline: inks every clear texel that touches an opaque one (alpha above `threshold`), or with
  // `inside` every opaque texel that touches a clear one.
  void inkOutline(Rgb ink, double threshold = 0.5, bool inside = false);
  cairo_surface_t* surface() { return surface_; }
  int width() const { return w_; }
  int height() const { return h_; }
  void writePng(const std::filesystem::path& file);
  cairo_t* cr() { return cr_; }

 private:
  int w_, h_;
  double ox_, oy_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// The baker's own generator, so that the same seed draws the same picture on every machine.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double u(double lo = 0, double hi = 1);
  bool chance(double p) { return u() < p; }
  int pick(int n) { return static_cast<int>(u() * n) % n; }

 private:
  std::uint64_t s_;
};

// A stage's named colours, read from its palette file.
class Palette {
 public:
  static Palette load(const std::filesystem::path& file);
  Rgb operator[](const std::string& name) const;
  // A plain number of the palette (a strength, an opacity), or `fallback` when the file has none.
  double number(const std::string& name, double fallback) const;

 private:
  std::map<std::string, Rgb> colours_;
  std::map<std::string, double> numbers_;
  std::string file_;
};

}  // namespace bake::stages
