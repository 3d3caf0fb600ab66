#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fonts.hpp"
#include "engine/Geometry.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
  static constexpr float nativeSize = -1;  // a bitmap font at the size it was drawn at
  std::string font = "fontPressStart";
  float size = 12;
  std::uint32_t color = 0xFFFFFF;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
  float leading = 0;  // extra space between lines; may be negative
  bool kerning = true;
};

// One laid-out character, in the field's space. x is the pen position, y the baseline.
struct PlacedGlyph {
  char32_t id = 0;
  float x = 0;
  float y = 0;
  float scale = 1;  // of the bitmap font; vector glyphs have size instead
  float size = 0;
  std::uint32_t color = 0xFFFFFF;
  int line = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::string> lines;  // the text of each line shown (without markup)
  Rect bounds;                     // of the shown text, in the field's space
};

// Lays the text out in a box of width by height: words wrap at blanks (a word longer than the line breaks where
// it must), line feeds break lines, lines are aligned in the box, and lines that do not fit in its height are left
// out. With markup, <font color='#rrggbb' size='n'> ... </font> change colour and size, and <br> breaks a line.
TextLayout layoutText(const FontLibrary& fonts, std::string_view text, const TextFormat& format, float width,
                      float height, bool markup);

}  // namespace engine
