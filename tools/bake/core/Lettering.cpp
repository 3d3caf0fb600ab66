/*
 * Loads typefaces for cairo through FreeType and draws outlined words with hard pixel edges.
 * typeface keeps each loaded face for the whole run, and letter takes such a face, centres the
 * text on a point, tilts it and paints it in layers from one copied outline.
 */
#include "Lettering.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <numbers>
#include <stdexcept>

namespace bake {

cairo_font_face_t* typeface(const std::filesystem::path& file) {
  // One lock covers both the library's start and the cache, as modules may ask for typefaces from
  // several threads.
  static std::mutex guard;
  const std::lock_guard lock(guard);
  static FT_Library ft = [] {
    FT_Library l;
    if (FT_Init_FreeType(&l)) throw std::runtime_error("cannot start FreeType");
    return l;
  }();
  static std::map<std::string, cairo_font_face_t*> faces;
  if (auto it = faces.find(file.string()); it != faces.end()) return it->second;
  FT_Face f;
  if (FT_New_Face(ft, file.c_str(), 0, &f)) throw std::runtime_error("cannot read typeface " + file.string());
  // The cairo face goes on using f, so f must stay open as long as the face is cached. Callers get
  // the cache's own pointer and must not destroy it.
  auto* face = cairo_ft_font_face_create_for_ft_face(f, 0);
  faces[file.string()] = face;
  return face;
}

namespace {
void rgb(cairo_t* cr, unsigned c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
}
}  // namespace

void crispGlyphs(cairo_t* cr) {
  auto* opts = cairo_font_options_create();
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, opts);
  cairo_font_options_destroy(opts);
}

void noAntialias(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  crispGlyphs(cr);
}

void letter(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double x, double y, const LetterStyle& s) {
  cairo_save(cr);
  // Set before measuring, because font options can change the extents.
  noAntialias(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, s.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, s.tilt * std::numbers::pi / 180);
  // Centres the ink, not the advance: width 40 with bearing 2 starts at -22, so the ink runs from
  // -20 to 20.
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The drop, then the ink ring round both, then the face.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, s.outline + 1);
  cairo_append_path(cr, path);
  rgb(cr, s.ink);
  cairo_set_line_width(cr, s.outline * 2);
  cairo_stroke_preserve(cr);
  rgb(cr, s.drop);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  rgb(cr, s.ink);
  cairo_set_line_width(cr, s.outline * 2);
  cairo_stroke_preserve(cr);
  rgb(cr, s.fill);
  cairo_fill(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

}  // namespace bake
