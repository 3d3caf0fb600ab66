// The stages' contact sheet: every picture at full size with the camera's reach drawn over it, so that an edge
// that a fight could show is seen at a glance.
#include "Scenery.hpp"
#include "Stages.hpp"

#include <cairo.h>

#include <stdexcept>

namespace bake::stages {

namespace {

// The camera's target runs from -108 to 192 screen pixels (half that in view units) and its tilt from -40 to 15,
// and the 384 by 224 view follows it; the rectangles are the extreme views at rest and at the highest tilt.
struct View {
  double left, top;
  const char* label;
};
constexpr View views[] = {{-96, 20, "left"}, {54, 20, "right"}, {-96, -7.5, "left, high"}, {54, -7.5, "right, high"}};

}  // namespace

void drawStageSheet(const std::filesystem::path& root) {
  const auto& table = backdrops();
  const int cols = 2, pad = 16, label = 14, w = pictureWidth, h = pictureHeight;
  const int rows = int(table.size() + cols - 1) / cols;
  auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * (w + pad) + pad, rows * (h + pad + label) + pad);
  auto* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.12, 0.22);
  cairo_paint(cr);
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 11);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double x = pad + double(i % cols) * (w + pad), y = pad + double(i / cols) * (h + pad + label);
    auto* pic = cairo_image_surface_create_from_png((root / "assets/pictures" / (table[i].name + ".png")).c_str());
    if (cairo_surface_status(pic) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("no picture " + table[i].name);
    cairo_set_source_surface(cr, pic, x, y + label);
    cairo_paint(cr);
    cairo_surface_destroy(pic);
    cairo_set_source_rgb(cr, 1, 0.95, 0.8);
    cairo_move_to(cr, x, y + 10);
    cairo_show_text(cr, table[i].name.c_str());
    cairo_set_line_width(cr, 1);
    for (const auto& v : views) {
      const bool high = v.top < 0;
      cairo_set_source_rgba(cr, high ? 0.3 : 1, high ? 1 : 0.85, high ? 0.9 : 0.2, 0.9);
      cairo_rectangle(cr, x + v.left - pictureLeft + 0.5, y + label + v.top - pictureTop + 0.5, 383, 223);
      cairo_stroke(cr);
    }
    // The ground line, where the fighters' feet stand.
    cairo_set_source_rgba(cr, 1, 0.3, 0.3, 0.8);
    cairo_move_to(cr, x, y + label + groundLine - pictureTop + 0.5);
    cairo_line_to(cr, x + w, y + label + groundLine - pictureTop + 0.5);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  std::filesystem::create_directories(root / "docs/sheets");
  if (cairo_surface_write_to_png(sheet, (root / "docs/sheets/stages-camera.png").c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write the stage sheet");
  cairo_surface_destroy(sheet);
}

}  // namespace bake::stages
