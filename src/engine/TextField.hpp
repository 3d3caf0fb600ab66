#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DisplayObject.hpp"
#include "engine/Fonts.hpp"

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

// A box of text. Its size is the box's, whatever the text; textBounds() gives where the text lies.
class TextField : public DisplayObject {
 public:
  TextField(const FontLibrary& fonts, float width, float height, std::string text = {}, TextFormat format = {});
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextFormat& format() const { return format_; }
  void setFormat(TextFormat format);
  // Whether the text carries font tags.
  bool markup() const { return markup_; }
  void setMarkup(bool on);
  void setBoxSize(float width, float height);
  float boxWidth() const { return w_; }
  float boxHeight() const { return h_; }

  const TextLayout& layout() const;
  Rect textBounds() const { return layout().bounds; }
  // The text without markup, as it reads.
  std::string plainText() const;

  Rect localBounds() const override { return {0, 0, w_, h_}; }
  void render(RenderState& state) override;

 private:
  struct Raster;
  void invalidate();
  const FontLibrary& fonts_;
  float w_;
  float h_;
  std::string text_;
  TextFormat format_;
  bool markup_ = false;
  mutable std::unique_ptr<TextLayout> layout_;
  std::unique_ptr<Raster> raster_;  // vector text rasterised at the last output resolution
};

}  // namespace engine
