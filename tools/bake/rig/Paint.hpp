// The pixel painter of the fighters. A figure is a back-to-front list of parts; each part is filled with the shade of
// its material, refilled with the base shifted toward the light and lit on its rim, ringed in its line colour (except
// where an `open` area drops the line at a joint), and takes the shadows that later parts cast. Finally one dark ink
// rings the whole silhouette. Effects listed before the first part lie behind the figure, later ones over it.
// Anti-aliasing is off: every texel is one unit of the view.
#pragma once

#include "Geometry.hpp"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bake::rig {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb hex(std::string_view text);
Rgb mix(Rgb a, Rgb b, double t);

// Light, base, shade and line.
using Material = std::array<Rgb, 4>;

class Materials {
 public:
  static Materials load(const std::filesystem::path& file);
  void merge(const Materials& other);
  const Material& operator()(const std::string& name) const;
  bool has(const std::string& name) const { return every_ || m_.count(name) > 0; }
  void set(const std::string& name, Material m) { m_[name] = m; }
  // Every name answered with `m`: a fighter cast in one stone.
  static Materials uniform(const Material& m);

 private:
  std::map<std::string, Material> m_;
  std::optional<Material> every_;
};

extern const Rgb kInk;

// A colour as the details name it: a tone of the part's own material, a tone of another material, or a plain colour.
struct Tone {
  int index = 1;
  std::string material;  // empty: the part's own
  std::optional<Rgb> plain;
};

struct Detail {
  bool line = false;  // a stroke of `width`, else a fill
  Poly path;
  Tone tone;
  double width = 1;
};

struct Part {
  std::vector<Poly> shapes;
  std::string material;
  double depth = 2;
  bool far = false;
  double cast = 0;
  std::optional<Poly> open;
  double lineWeight = 1;
  bool highlight = true;
  bool silhouette = true;
  std::vector<Poly> ghost;
  std::vector<Detail> details;
  std::optional<Rgb> effect;  // a flat effect shape (smear, beam) drawn behind the figure, outside the ink
  int tone = 1;               // the tone an unshaded part (depth 0) is filled with
  double alpha = 1;           // of that fill
};

using Figure = std::vector<Part>;

// A lined part of `material`, shaded to `depth` (0 fills it flat); `far` draws it a step darker, as a limb behind.
Part solid(Shapes s, std::string material, double depth, bool far = false);
// An unlined fill in one tone of a material (0 light, 1 base, 2 shade, 3 line), inside the ink.
Part flat(Shapes s, std::string material, int tone = 1, double alpha = 1);
// A flat effect: behind the figure when it comes before the first part, over it otherwise.
Part effect(Shapes s, Rgb colour);

// Renames materials for a costume ("shirt" -> "royal").
using Swaps = std::map<std::string, std::string>;

// An ARGB picture with its origin: drawing coordinates (0, 0) fall on texel (ox, oy).
class Raster {
 public:
  Raster(int w, int h, double ox, double oy);
  ~Raster();
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;
  cairo_t* cr() { return cr_; }
  cairo_surface_t* surface() { return s_; }
  int width() const { return w_; }
  int height() const { return h_; }
  double ox() const { return ox_; }
  double oy() const { return oy_; }
  std::uint32_t* row(int y);

 private:
  int w_, h_;
  double ox_, oy_;
  cairo_surface_t* s_;
  cairo_t* cr_;
};

void paint(Raster& r, const Figure& f, const Materials& m, const Swaps& swaps = {});
// Every point of the parts from `from` on moved through `m`: a whole body turned in a tumble, or shrunk onto a plinth.
void transform(Figure& f, const Map& m, std::size_t from = 0);
void fillPolys(cairo_t* cr, const std::vector<Poly>& ps, Rgb c, Pt offset = {}, double alpha = 1);

}  // namespace bake::rig
