/*
 * Builds outlines as lists of commands and paints them onto a cairo image surface without
 * anti-aliasing. A Path stays plain data until a Canvas fills or clips with it; trace then feeds
 * it to cairo and picks a direction for each outline. The Canvas methods share one cairo context,
 * so a clip or operator set by one call governs the following ones until restore. inkOutline
 * bypasses cairo and edits the finished pixels, so it belongs after the drawing. Dice supplies
 * repeatable random numbers, and Palette supplies the named colours and strengths.
 */
#include "Paint.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace bake::stages {

// Takes bare digits without a leading '#', which would make seven characters and throw. "ff8000"
// gives r 1, g 128/255 (about 0.502) and b 0.
Rgb hex(std::string_view t) {
  if (t.size() != 6) throw std::runtime_error("colour is not six hex digits: " + std::string(t));
  auto byte = [&](int i) { return std::stoi(std::string(t.substr(i, 2)), nullptr, 16) / 255.0; };
  return {byte(0), byte(2), byte(4)};
}

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

Path& Path::move(double x, double y) {
  cmds_.push_back({Op::Move, {x, y}, {}, {}});
  last_ = {x, y};
  return *this;
}
Path& Path::line(double x, double y) {
  cmds_.push_back({Op::Line, {x, y}, {}, {}});
  last_ = {x, y};
  return *this;
}
// Stored as the equal cubic, so trace has one curve kind to handle. Each cubic control lies two
// thirds of the way from an end point to the quadratic control: from (0,0) by (3,3) to (6,0) they
// become (2,2) and (4,2). The start is last_, so a move or another drawing call must come first.
Path& Path::quad(double cx, double cy, double x, double y) {
  return cubic(last_.x + (cx - last_.x) * 2 / 3, last_.y + (cy - last_.y) * 2 / 3, x + (cx - x) * 2 / 3,
               y + (cy - y) * 2 / 3, x, y);
}
Path& Path::cubic(double ax, double ay, double bx, double by, double x, double y) {
  cmds_.push_back({Op::Cubic, {ax, ay}, {bx, by}, {x, y}});
  last_ = {x, y};
  return *this;
}
Path& Path::close() {
  cmds_.push_back({Op::Close, {}, {}, {}});
  return *this;
}
Path& Path::add(const Path& o) {
  cmds_.insert(cmds_.end(), o.cmds_.begin(), o.cmds_.end());
  last_ = o.last_;
  return *this;
}

Path Path::rect(double x, double y, double w, double h) {
  return poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::ellipse(double cx, double cy, double rx, double ry) {
  constexpr double k = 0.5523;
  Path p;
  p.move(cx + rx, cy)
      .cubic(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry)
      .cubic(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy)
      .cubic(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry)
      .cubic(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy)
      .close();
  return p;
}

Path Path::poly(std::initializer_list<Pt> pts) { return poly(std::vector<Pt>(pts)); }
Path Path::poly(const std::vector<Pt>& pts) {
  Path p;
  for (std::size_t i = 0; i < pts.size(); ++i) i == 0 ? p.move(pts[i].x, pts[i].y) : p.line(pts[i].x, pts[i].y);
  return p.close();
}

// Corners alternate between the radii every 180/n degrees: n = 5 gives ten corners 36 degrees
// apart, the even ones on `outer`. The minus before the cosine points the first one up, as y grows
// downward.
Path Path::star(double cx, double cy, double outer, double inner, int n) {
  std::vector<Pt> pts;
  for (int i = 0; i < 2 * n; ++i) {
    const double a = i * std::numbers::pi / n, r = i % 2 ? inner : outer;
    pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return poly(pts);
}

// Offsets each spine point to both sides, then joins one side to the other in reverse so that the
// outline runs once around. The radius follows the point's index and not the distance along the
// spine: with three points the middle one gets the mean of r0 and r1 wherever it lies.
Path Path::band(const std::vector<Pt>& s, double r0, double r1) {
  std::vector<Pt> left, right;
  const auto n = s.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt a = s[i == 0 ? 0 : i - 1], b = s[i + 1 < n ? i + 1 : n - 1];
    // The direction at a point runs from its previous to its next neighbour, with the ends reusing
    // themselves. The tiny addend avoids dividing by zero when those neighbours coincide, as with
    // a single point.
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy) + 1e-9;
    const double r = r0 + (r1 - r0) * (n > 1 ? double(i) / double(n - 1) : 0);
    left.push_back({s[i].x - dy / len * r, s[i].y + dx / len * r});
    right.push_back({s[i].x + dy / len * r, s[i].y - dx / len * r});
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  return poly(left);
}

Path Path::mapped(double dx, double dy, double sx, double sy, double deg) const {
  const double a = deg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  auto f = [&](Pt p) { return Pt{p.x * sx * c - p.y * sy * s + dx, p.x * sx * s + p.y * sy * c + dy}; };
  Path out = *this;
  // Points that a command doesn't use are mapped as well, which is harmless because trace never
  // reads them. With sx -1 and dx 10, (3,4) lands on (7,4), and the outline's direction flips,
  // which trace evens out.
  for (auto& m : out.cmds_) m = {m.op, f(m.a), f(m.b), f(m.c)};
  out.last_ = f(last_);
  return out;
}

// Every closed outline is traced counter-clockwise, so that overlapping shapes of one fill add up instead of
// cancelling under the winding rule, whichever way they were drawn or mirrored.
void Path::trace(cairo_t* cr) const {
  std::size_t i = 0;
  while (i < cmds_.size()) {
    std::size_t end = i + 1;
    while (end < cmds_.size() && cmds_[end].op != Op::Move) ++end;
    // Shoelace sum, twice the signed area, taken over the control points of curves instead of the
    // curves themselves. The square (0,0), (1,0), (1,1), (0,1) sums to +2 and is kept as drawn;
    // its mirror image sums to -2 and is reversed.
    double area = 0;
    Pt prev = cmds_[i].a;
    for (std::size_t j = i + 1; j < end; ++j) {
      const auto& m = cmds_[j];
      if (m.op == Op::Close) continue;
      const Pt to = m.op == Op::Cubic ? m.c : m.a;
      for (Pt q : m.op == Op::Cubic ? std::vector<Pt>{m.a, m.b, m.c} : std::vector<Pt>{m.a}) {
        area += prev.x * q.y - q.x * prev.y;
        prev = q;
      }
      prev = to;
    }
    area += prev.x * cmds_[i].a.y - cmds_[i].a.x * prev.y;
    const bool closed = cmds_[end - 1].op == Op::Close;
    // Open outlines keep their direction, since the reversing branch always ends by closing the
    // path.
    if (area >= 0 || !closed) {
      for (std::size_t j = i; j < end; ++j) {
        const auto& m = cmds_[j];
        switch (m.op) {
          case Op::Move:
            cairo_move_to(cr, m.a.x, m.a.y);
            break;
          case Op::Line:
            cairo_line_to(cr, m.a.x, m.a.y);
            break;
          case Op::Cubic:
            cairo_curve_to(cr, m.a.x, m.a.y, m.b.x, m.b.y, m.c.x, m.c.y);
            break;
          case Op::Close:
            cairo_close_path(cr);
            break;
        }
      }
    } else {
      // Holds the start point and then the end point of each drawing command, so ends[k] is where
      // the command after it began. Triangle A, B, C is replayed as C, B, A and closed.
      std::vector<Pt> ends = {cmds_[i].a};
      for (std::size_t j = i + 1; j < end; ++j)
        if (cmds_[j].op != Op::Close) ends.push_back(cmds_[j].op == Op::Cubic ? cmds_[j].c : cmds_[j].a);
      cairo_move_to(cr, ends.back().x, ends.back().y);
      std::size_t k = ends.size() - 1;
      for (std::size_t j = end; j-- > i + 1;) {
        const auto& m = cmds_[j];
        if (m.op == Op::Close) continue;
        --k;
        // A curve run backwards swaps its two control points.
        if (m.op == Op::Cubic)
          cairo_curve_to(cr, m.b.x, m.b.y, m.a.x, m.a.y, ends[k].x, ends[k].y);
        else
          cairo_line_to(cr, ends[k].x, ends[k].y);
      }
      cairo_close_path(cr);
    }
    i = end;
  }
}

Canvas::Canvas(int w, int h, double ox, double oy, bool transparent) : w_(w), h_(h), ox_(ox), oy_(oy) {
  surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_translate(cr_, ox, oy);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

Path Canvas::all() const { return Path::rect(left() - 1, top() - 1, w_ + 2, h_ + 2); }

// The offset is in force only while the path is traced. Cairo transforms points as they are added,
// and restore brings back the matrix but not the old path, so the shifted outline survives for the
// fill.
void Canvas::fill(const Path& p, Rgb c, double alpha, Pt o) {
  cairo_save(cr_);
  cairo_translate(cr_, o.x, o.y);
  cairo_new_path(cr_);
  p.trace(cr_);
  cairo_restore(cr_);
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
  cairo_fill(cr_);
}

// Joining the paths first makes them one fill, so at alpha 0.5 an overlap is covered once instead
// of twice.
void Canvas::fill(const std::vector<Path>& ps, Rgb c, double alpha, Pt o) {
  Path joined;
  for (const auto& p : ps) joined.add(p);
  fill(joined, c, alpha, o);
}

// Takes ownership of `g`: the context holds its own reference after cairo_set_source, so this one
// is dropped at the end.
static void gradient(cairo_t* cr, cairo_pattern_t* g, const Path& p, const std::vector<Stop>& stops) {
  for (const auto& s : stops) cairo_pattern_add_color_stop_rgba(g, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
  cairo_new_path(cr);
  p.trace(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Canvas::vgrad(const Path& p, double y0, double y1, const std::vector<Stop>& stops) {
  gradient(cr_, cairo_pattern_create_linear(0, y0, 0, y1), p, stops);
}
void Canvas::hgrad(const Path& p, double x0, double x1, const std::vector<Stop>& stops) {
  gradient(cr_, cairo_pattern_create_linear(x0, 0, x1, 0), p, stops);
}

// Alpha falls with the square of the remaining distance, approximated by seven stops: halfway out
// a quarter of `alpha` is left, and at `r` nothing. The scale flattens gradient and circle
// together, so `squash` must not be 0.
void Canvas::glow(double x, double y, double r, Rgb c, double alpha, double squash) {
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, 1, squash);
  auto* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  for (int i = 0; i <= 6; ++i) {
    const double t = i / 6.0;
    cairo_pattern_add_color_stop_rgba(g, t, c.r, c.g, c.b, alpha * (1 - t) * (1 - t));
  }
  cairo_set_source(cr_, g);
  cairo_arc(cr_, 0, 0, r, 0, 2 * std::numbers::pi);
  cairo_fill(cr_);
  cairo_pattern_destroy(g);
  cairo_restore(cr_);
}

// Shade goes down first, and base moved toward the light leaves it showing on the far side. The
// light colour then floods a narrower clip and base moved the other way covers all but a band. For
// d = 10 that band runs roughly from 2.2 to 7.5 units inside the lit edge, with base outside it.
// The clips only ever narrow, so both restores are needed to undo them.
void Canvas::shaded(const Path& p, Rgb light, Rgb base, Rgb shade, double d, Pt l) {
  save();
  clip(p);
  fill(p, shade);
  save();
  clip(p.mapped(l.x * d, l.y * d));
  fill(p, base, 1, {l.x * d, l.y * d});
  clip(p.mapped(-l.x * d * 0.22, -l.y * d * 0.22));
  fill(all(), light);
  fill(p, base, 1, {-l.x * d * 0.75, -l.y * d * 0.75});
  restore();
  restore();
}

void Canvas::clip(const Path& p) {
  cairo_new_path(cr_);
  p.trace(cr_);
  cairo_clip(cr_);
}
void Canvas::save() { cairo_save(cr_); }
void Canvas::restore() { cairo_restore(cr_); }
void Canvas::additive(bool on) { cairo_set_operator(cr_, on ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER); }

// Reads the alpha byte, which carries meaning only on a transparent canvas. Neighbours are the
// four direct ones, and texels beyond the picture count as clear, so with `inside` a shape cut off
// by the border is inked there too. A threshold of 0.5 gives limit 127, making 128 the lowest
// solid alpha.
void Canvas::inkOutline(Rgb ink, double threshold, bool inside) {
  cairo_surface_flush(surface_);
  auto* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const int limit = static_cast<int>(threshold * 255);
  auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w_ && y < h_ && data[y * stride + x * 4 + 3] > limit;
  };
  // Collected before anything is written; inking during the scan would turn new texels solid and
  // let the outline spread.
  std::vector<std::pair<int, int>> ring;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (inside ? solid(x, y) && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))
                 : !solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
        ring.push_back({x, y});
  for (auto [x, y] : ring) {
    auto* p = data + y * stride + x * 4;
    // ARGB32 lies in little-endian memory as blue, green, red, alpha. Its colours are
    // premultiplied, which changes nothing at full alpha.
    p[0] = std::uint8_t(ink.b * 255), p[1] = std::uint8_t(ink.g * 255), p[2] = std::uint8_t(ink.r * 255), p[3] = 255;
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::writePng(const std::filesystem::path& file) {
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

// Each call advances the state once, so adding, removing or reordering a draw changes all values
// after it.
double Dice::u(double lo, double hi) {
  // splitmix64: fixed across compilers and standard libraries.
  std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits fill a double's precision exactly, giving a factor from 0 up to but not
  // including 1.
  return lo + (hi - lo) * double(z >> 11) * 0x1.0p-53;
}

Palette Palette::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  Palette p;
  p.file_ = file.string();
  const auto doc = nlohmann::json::parse(in);
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // Anything that isn't a number must be a six-digit colour string; other kinds of value make
    // the load throw.
    if (it.value().is_number())
      p.numbers_[it.key()] = it.value().get<double>();
    else
      p.colours_[it.key()] = hex(it.value().get<std::string>());
  }
  return p;
}

// A missing colour stops the bake with the file's name, whereas number quietly returns its
// fallback.
Rgb Palette::operator[](const std::string& name) const {
  const auto it = colours_.find(name);
  if (it == colours_.end()) throw std::runtime_error(file_ + " has no colour '" + name + "'");
  return it->second;
}

double Palette::number(const std::string& name, double fallback) const {
  const auto it = numbers_.find(name);
  return it == numbers_.end() ? fallback : it->second;
}

}  // namespace bake::stages
