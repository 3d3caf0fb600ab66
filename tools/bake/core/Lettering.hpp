// Banner lettering from the packaged typefaces: filled in a colour, ringed in ink, with a coloured drop below.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace bake {

// The typeface file as a cairo face, loaded once per file and kept for the baker's run.
cairo_font_face_t* typeface(const std::filesystem::path& file);

// Glyphs without anti-aliasing or hinting, so that every letter lands on whole texels.
void crispGlyphs(cairo_t* cr);
// The same for shapes as well as glyphs.
void noAntialias(cairo_t* cr);

struct LetterStyle {
  double size = 16;
  double tilt = 0;  // degrees
  unsigned fill = 0xfff4b0, drop = 0xe02c34, ink = 0x1d0f24;
  double outline = 2;
};

// Draws `text` (UTF-8) centred on (x, y) without anti-aliasing.
void letter(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double x, double y, const LetterStyle& s);

}  // namespace bake
