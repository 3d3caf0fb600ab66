/*
 * Measures how well a drawn blow fills its attack box, and lays frames out on one PNG for checking
 * by eye. The measurement reads the canvas's pixels directly and tests each texel against the
 * frame's body boxes. The sheet is made in two passes over the same sprite order: the first fixes
 * every tile's place and so the sheet's size, the second paints each tile with its boxes and name.
 * The two share no state.
 */
#include "Sheet.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace bake::opponents {

Reach reach(Canvas& canvas, const Box& strike, const std::vector<Box>& frameBoxes) {
  cairo_surface_flush(canvas.surface());
  const auto* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  // Rounding outwards counts partly covered texels: x 10.4 with width 5.2 scans columns 10 to 15.
  // Clamping to the canvas keeps the pixel reads in bounds.
  const int x0 = std::max(0, int(std::floor(strike.x))), y0 = std::max(0, int(std::floor(strike.y)));
  const int x1 = std::min(canvas.width(), int(std::ceil(strike.x + strike.w)));
  const int y1 = std::min(canvas.height(), int(std::ceil(strike.y + strike.h)));
  auto inBody = [&](double x, double y) {
    return std::any_of(frameBoxes.begin(), frameBoxes.end(), [&](const Box& b) {
      return !b.attack && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
    });
  };
  // With no texel outside the body boxes, beyond is reported as 1, so callers need beyondArea to
  // tell that from a filled region.
  int area = 0, filled = 0, beyond = 0, beyondFilled = 0;
  for (int y = y0; y < y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = x0; x < x1; ++x) {
      // Alpha is the top byte, so a texel counts from 128 up and faint edges don't.
      const bool opaque = (row[x] >> 24) > 127;
      ++area;
      filled += opaque;
      if (!inBody(x + 0.5, y + 0.5)) ++beyond, beyondFilled += opaque;
    }
  }
  // A box wholly off the canvas is filled by nothing.
  return {area ? double(filled) / area : 0, beyond ? double(beyondFilled) / beyond : 1, beyond};
}

void contactSheet(const std::filesystem::path& file, const std::vector<Sprite>& sprites, const Boxes& boxes) {
  const int pad = 6, label = 12, maxWidth = 2800, zoom = 2;
  // Lay the frames out left to right, wrapping before the sheet gets too wide.
  struct Place {
    int x, y;
  };
  std::vector<Place> at;
  int x = pad, y = pad, row = 0, width = 0;
  auto area = [](const Sprite& s) {
    // A view without width means the whole canvas is shown.
    return s.view.w > 0 ? std::array<double, 4>{s.view.x, s.view.y, s.view.w, s.view.h}
                        : std::array<double, 4>{0, 0, double(s.canvas->width()), double(s.canvas->height())};
  };
  for (const auto& s : sprites) {
    const int w = int(area(s)[2]) * zoom, h = int(area(s)[3]) * zoom + label;
    // The x > pad test lets a frame wider than the sheet stay on its own row instead of wrapping
    // from an empty one.
    if (x + w + pad > maxWidth && x > pad) x = pad, y += row + pad, row = 0;
    at.push_back({x, y});
    x += w + pad;
    row = std::max(row, h);
    width = std::max(width, x);
  }
  auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), y + row + pad);
  auto* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.36, 0.3, 0.44);
  cairo_paint(cr);
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const auto& s = sprites[i];
    const auto [vx, vy, vw, vh] = area(s);
    // Puts the view's corner on the tile's corner: with the tile at 6 and vx 10, fx is -14, and
    // canvas x 10 lands at -14 + 20 = 6.
    const double fx = at[i].x - vx * zoom, fy = at[i].y + label - vy * zoom;
    cairo_save(cr);
    cairo_rectangle(cr, at[i].x, at[i].y + label, vw * zoom, vh * zoom);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.3, 0.25, 0.38);
    cairo_paint(cr);
    cairo_translate(cr, fx, fy);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, s.canvas->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, at[i].x, at[i].y + label, vw * zoom, vh * zoom);
    cairo_clip(cr);
    if (auto it = boxes.find(s.name); it != boxes.end())
      for (const auto& b : it->second) {
        cairo_set_source_rgba(cr, b.attack ? 1 : 0.3, b.attack ? 0.2 : 1, 0.3, 0.9);
        cairo_set_line_width(cr, 1);
        // The half-pixel inset keeps the one-pixel stroke crisp and inside the box's zoomed edges.
        cairo_rectangle(cr, fx + b.x * zoom + 0.5, fy + b.y * zoom + 0.5, b.w * zoom - 1, b.h * zoom - 1);
        cairo_stroke(cr);
      }
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 0.95, 0.85);
    cairo_move_to(cr, at[i].x, at[i].y + 9);
    cairo_show_text(cr, s.name.c_str());
  }
  cairo_destroy(cr);
  std::filesystem::create_directories(file.parent_path());
  if (cairo_surface_write_to_png(sheet, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
  cairo_surface_destroy(sheet);
}

}  // namespace bake::opponents
