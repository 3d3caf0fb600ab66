#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DisplayObject.hpp"
#include "engine/Fonts.hpp"
#include "engine/TextLayout.hpp"

namespace engine {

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
